// The run save written on a worker thread: what is read back is always the newest save.
#include <mutex>

#include "core/fixture.h"
#include "core/save/atomic_file.h"
#include "core/save/background_writer.h"
#include "core/save/save_game_manager.h"
#include "core/save/save_records.h"

namespace fief::test {

TEST(BackgroundWriter, KeepsOrderAndTheNewestTextPerPath) {
    TempDir dir;
    std::vector<std::filesystem::path> failed;
    {
        BackgroundWriter writer([&](const std::filesystem::path& p, bool ok, const std::string&) {
            if (!ok) failed.push_back(p);
        });
        for (int i = 0; i < 200; ++i) writer.write(dir.path / "a", "a" + std::to_string(i));
        writer.write(dir.path / "b", "b");
        writer.write(dir.path / "a", "last");
        writer.flush();
        EXPECT_EQ(read_file(dir.path / "a").value(), "last");
        EXPECT_EQ(read_file(dir.path / "b").value(), "b");
        writer.write(dir.path / "no-such-dir-file" / "x" / "\0bad", "x");
    }  // the destructor drains the queue
    EXPECT_EQ(read_file(dir.path / "a").value(), "last");
    EXPECT_EQ(failed.size(), 1u);
}

// The worker cannot show anything: its results wait for the game thread, which
// tells the player once per failing streak and again after a success.
TEST_F(WorldTest, AFailedBackgroundSaveIsToldOnTheGameThreadOnce) {
    auto& saves = w->services.save_game_manager;
    saves.set_background_writes(true);
    w->new_run();
    // A folder where the file should be: the rename over it fails.
    std::filesystem::remove(saves.run_save_path());
    std::filesystem::create_directories(saves.run_save_path() / "blocked");
    const auto before = saves.failed_writes();
    ASSERT_TRUE(saves.save_game());  // queued
    saves.flush_run_saves();
    ASSERT_TRUE(saves.save_game());
    saves.flush_run_saves();
    EXPECT_EQ(saves.failed_writes(), before + 2);
    EXPECT_NE(saves.last_write_error().find("savegame: rename"), std::string::npos)
        << saves.last_write_error();
    auto errors = [&] {
        std::vector<std::string> out;
        for (const auto& m : w->shell.messages)
            if (m.kind == "error") out.push_back(m.text);
        return out;
    };
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0].rfind("存档失败：savegame: rename", 0), 0u) << errors()[0];

    std::filesystem::remove_all(saves.run_save_path());
    ASSERT_TRUE(saves.save_game());
    saves.flush_run_saves();
    EXPECT_TRUE(saves.hava_save_game());
    EXPECT_EQ(errors().size(), 1u);
    std::filesystem::remove(saves.run_save_path());
    std::filesystem::create_directories(saves.run_save_path() / "blocked");
    ASSERT_TRUE(saves.save_game());
    saves.flush_run_saves();
    EXPECT_EQ(errors().size(), 2u);
    std::filesystem::remove_all(saves.run_save_path());
    saves.set_background_writes(false);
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
    // Emptied on disk by the time the call returns: nothing waits in the worker's queue.
    SavedGame on_disk;
    std::string why;
    ASSERT_EQ(parse_run_save(read_file(saves.run_save_path()).value(), on_disk, why), SaveReadStatus::ok)
        << why;
    EXPECT_TRUE(on_disk.saved_data.empty());
    EXPECT_FALSE(saves.hava_save_game());
    saves.set_background_writes(false);
}

}  // namespace fief::test
