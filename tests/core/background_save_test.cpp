// The run save written on a worker thread: what is read back is always the newest save.
#include "core/fixture.h"
#include "core/save/atomic_file.h"
#include "core/save/background_writer.h"

namespace fief::test {

TEST(BackgroundWriter, KeepsOrderAndTheNewestTextPerPath) {
    TempDir dir;
    std::vector<std::filesystem::path> failed;
    {
        BackgroundWriter writer([&](const std::filesystem::path& p) { failed.push_back(p); });
        for (int i = 0; i < 200; ++i) writer.write(dir.path / "a", "a" + std::to_string(i));
        writer.write(dir.path / "b", "b");
        writer.write(dir.path / "a", "last");
        writer.flush();
        EXPECT_EQ(read_file(dir.path / "a").value(), "last");
        EXPECT_EQ(read_file(dir.path / "b").value(), "b");
        writer.write(dir.path / "no-such-dir-file" / "x" / "\0bad", "x");
    }  // the destructor drains the queue
    EXPECT_EQ(read_file(dir.path / "a").value(), "last");
}

TEST_F(WorldTest, ABackgroundSaveIsWhatTheNextLoadReads) {
    auto& saves = w->services.save_game_manager;
    saves.set_background_writes(true);
    auto& run = w->new_run();
    run.set_cereal(77);
    ASSERT_TRUE(saves.save_game());
    run.set_cereal(5);
    ASSERT_TRUE(saves.load_game());  // waits for the pending write
    w->game().end_frame();
    EXPECT_EQ(w->run().cereal(), 77);
    EXPECT_TRUE(saves.hava_save_game());
    ASSERT_TRUE(saves.del_game_file());
    EXPECT_FALSE(saves.hava_save_game());
    saves.set_background_writes(false);
}

}  // namespace fief::test
