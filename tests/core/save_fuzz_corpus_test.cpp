// Replays the save-reader fuzz corpus, so every input the fuzzer kept is also
// checked by the ordinary test run.
#include <gtest/gtest.h>

#include "../../fuzz/save_fuzz.h"
#include "core/save/atomic_file.h"
#include "fixture.h"

namespace fief::test {
namespace {

TEST(SaveFuzzCorpus, EveryKeptInputIsHandledSoundly) {
    World w;
    const auto corpus = std::filesystem::path(FIEF_SOURCE_DATA_DIR).parent_path() / "fuzz" / "save_corpus";
    ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
    std::size_t inputs = 0, accepted = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        auto text = read_file(entry.path());
        ASSERT_TRUE(text);
        SCOPED_TRACE(entry.path().filename().string());
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(text->data());
        EXPECT_EQ(fuzz::run_save_input(bytes, text->size()), "");
        ++inputs;
        if (!text->empty()) {
            std::string why;
            const std::string body = text->substr(1);
            if ((*text)[0] % 2 == 0) {
                SavedGame s;
                accepted += parse_run_save(body, s, why) == SaveReadStatus::ok;
            } else {
                GameSaveData m;
                accepted += parse_meta_save(body, m, why) == SaveReadStatus::ok;
            }
        }
    }
    EXPECT_GE(inputs, 6u);
    // The seeds of real saves must be accepted, or the fuzzer would only see refusals.
    EXPECT_GE(accepted, 3u);
}

}  // namespace
}  // namespace fief::test
