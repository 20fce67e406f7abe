// Replays the command-parser fuzz corpus, so every input the fuzzer kept is a
// regression test without a fuzzing build.
#include <fstream>

#include "core/fixture.h"
#include "fuzz/command_fuzz.h"

namespace fief::test {
namespace {

TEST(CommandCorpus, EveryInputRunsCleanly) {
    const std::filesystem::path corpus = FIEF_FUZZ_CORPUS_DIR;
    ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
    TempDir user;
    fuzz::CommandFuzzWorld world(data_dir(), user.path);
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(fuzz::run_command_input(world, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), "")
            << entry.path().filename();
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
}

}  // namespace
}  // namespace fief::test
