// Whole-file writes: what is read back is exactly the last text written, whichever
// way the replaced version goes, and what stands in the way is never moved.
#include "core/fixture.h"
#include "core/save/atomic_file.h"
#include "core/save/save_game_manager.h"

namespace fief::test {

TEST(AtomicWrite, AFileRewrittenInPlaceHoldsExactlyTheLastText) {
    TempDir dir;
    const auto file = dir.path / "savegame";
    const auto spare = dir.path / "savegame.tmp";
    // Longer and shorter in turn: the spare written over in place must not keep the tail
    // of a longer version.
    const std::string texts[] = {std::string(9000, 'a'), "short", "", std::string(70000, 'b') + "end", "x"};
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        std::string why;
        ASSERT_TRUE(atomic_write(file, texts[i], &why, OldVersion::kept)) << why;
        EXPECT_EQ(read_file(file).value_or("<missing>"), texts[i]) << i;
        // The first write has nothing to swap with.
        EXPECT_EQ(read_file(spare).value_or("<missing>"), i == 0 ? "<missing>" : texts[i - 1]) << i;
    }
    // Dropped, the old version goes, and so does the spare.
    ASSERT_TRUE(atomic_write(file, "final", nullptr, OldVersion::dropped));
    EXPECT_EQ(read_file(file).value_or("<missing>"), "final");
    EXPECT_FALSE(std::filesystem::exists(spare));
}

TEST(AtomicWrite, WhatIsNotAPlainFileAtThePathStaysWhereItIs) {
    TempDir dir;
    const auto file = dir.path / "savegame";
    for (OldVersion old : {OldVersion::kept, OldVersion::dropped}) {
        std::filesystem::create_directories(file / "blocked");
        std::string why;
        EXPECT_FALSE(atomic_write(file, "text", &why, old));
        EXPECT_EQ(why.rfind("rename", 0), 0u) << why;
        EXPECT_TRUE(std::filesystem::is_directory(file / "blocked"));
        EXPECT_FALSE(std::filesystem::exists(dir.path / "savegame.tmp"));
        std::filesystem::remove_all(file);
    }
}

// The run save is rewritten every bout with its old version as the spare; the save of a
// run that has ended leaves no spare holding the run.
TEST_F(WorldTest, AnEndedRunLeavesNoEarlierSaveBeside) {
    auto& saves = w->services.save_game_manager;
    const auto spare = saves.run_save_path().string() + ".tmp";
    for (bool background : {false, true}) {
        saves.set_background_writes(background);
        w->new_run();
        ASSERT_TRUE(saves.save_game());
        ASSERT_TRUE(saves.save_game());
        saves.flush_run_saves();
        EXPECT_TRUE(std::filesystem::exists(spare));
        ASSERT_TRUE(saves.del_game_file());
        EXPECT_FALSE(std::filesystem::exists(spare));
        EXPECT_FALSE(saves.hava_save_game());
    }
    saves.set_background_writes(false);
}

}  // namespace fief::test
