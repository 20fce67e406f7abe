// The event bus and the global game services.
#include "core/fixture.h"
#include "core/save/atomic_file.h"
#include "core/turn/main_controller.h"

namespace fief::test {

// Exercises the event bus directly, then the services whose behaviour hangs on object lifetime and
// on when files are written. Each listener enrolls under a LifeToken, and send calls the live
// entries in the order they were enrolled. The scene tests rely on end_frame, which releases a
// screen that setScene has replaced. The meta test separates in-place edits, which stay in memory,
// from setters, which write the file.
TEST_F(WorldTest, EventsReachListenersInOrderWithDuplicatesAndRemoval) {
    auto& bus = w->services.event_manager;
    std::string log;
    LifeToken a, b;
    bus.send(EventId::CLICK, {});  // nobody listens: nothing happens
    bus.enroll(EventId::CLICK, a, [&](const EventArgs&) { log += "a"; });
    bus.enroll(EventId::CLICK, b, [&](const EventArgs&) { log += "b"; });
    bus.enroll(EventId::CLICK, a, [&](const EventArgs&) { log += "A"; });
    bus.send(EventId::CLICK, {});
    EXPECT_EQ(log, "abA");
    log.clear();
    bus.remove(EventId::CLICK, a);  // the last entry of a
    bus.send(EventId::CLICK, {});
    EXPECT_EQ(log, "ab");
}

TEST_F(WorldTest, DestroyedListenersAreSkipped) {
    auto& bus = w->services.event_manager;
    int seen = 0;
    {
        LifeToken gone;
        // The token dies at the closing brace. Adding 100 makes a call to the dead listener plain:
        // the total would be 101 instead of 1.
        bus.enroll(EventId::EXPANSION, gone, [&](const EventArgs&) { seen += 100; });
    }
    LifeToken alive;
    bus.enroll(EventId::EXPANSION, alive, [&](const EventArgs&) { ++seen; });
    bus.send(EventId::EXPANSION, {});
    EXPECT_EQ(seen, 1);
}

TEST_F(WorldTest, SendsNestAndCarryTheirArguments) {
    auto& bus = w->services.event_manager;
    std::string log;
    LifeToken t;
    bus.enroll(EventId::ADD_ENEMY_PROGRESS, t, [&](const EventArgs& args) {
        const std::string* kind = event_arg<std::string>(args, 0);
        log += kind ? *kind : "?";
        // The nested send runs to its end before this handler goes on: "outer", then "inner", "."
        // and "|" from the inner send, then "." and "|" from the outer one. The check on "outer"
        // stops the recursion after one level.
        if (kind && *kind == "outer") bus.send(EventId::ADD_ENEMY_PROGRESS, {std::string("inner")});
        log += ".";
    });
    bus.enroll(EventId::ADD_ENEMY_PROGRESS, t, [&](const EventArgs&) { log += "|"; });
    bus.send(EventId::ADD_ENEMY_PROGRESS, {std::string("outer")});
    EXPECT_EQ(log, "outerinner.|.|");
}

TEST_F(WorldTest, OnlyTheNewMainScreenHearsExpansion) {
    w->new_run();
    auto first = w->game().scene_controller;
    w->game().setScene("page/main");
    w->game().end_frame();  // the first main screen is destroyed at the end of the frame
    // This local copy would keep the old screen alive past end_frame, so it is dropped before the
    // board changes.
    first.reset();
    int rebuilt = 0;
    auto* main = w->game().scene_as<MainController>();
    ASSERT_NE(main, nullptr);
    main->board_rebuilt.connect([&] { ++rebuilt; });
    w->run().set_long(5);
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(w->run().cell_arr.size(), 25u);
}

TEST_F(WorldTest, TheReplacedScreenLivesToTheEndOfTheFrame) {
    w->new_run();
    // A weak pointer watches the old screen without prolonging its life.
    std::weak_ptr<SceneController> old = w->game().scene_controller;
    w->game().setScene("home/home");
    EXPECT_FALSE(old.expired());
    w->game().end_frame();
    EXPECT_TRUE(old.expired());
}

TEST_F(WorldTest, MetaValuesWriteTheMetaFileOnAssignmentOnly) {
    auto meta = w->services.save_game_manager.meta_save_path();
    EXPECT_FALSE(std::filesystem::exists(meta));
    w->game().need_save_dic()["难度1"] = 12;  // in place: no write
    EXPECT_FALSE(std::filesystem::exists(meta));
    w->game().add_gemstone(0);  // an add of 0 still writes, and takes the in-place change along
    ASSERT_TRUE(std::filesystem::exists(meta));
    auto text = read_file(meta).value();
    EXPECT_NE(text.find("难度1"), std::string::npos);

    // A fresh start reads the values back.
    w->game().set_gemstone(37);
    World again(w->temp.path);
    // The first World is still alive here, so the 37 reached the disk through the setter and not
    // through a save at shutdown.
    EXPECT_EQ(again.game().gemstone(), 37);
    EXPECT_EQ(again.game().need_save_dic()["难度1"], 12);
}

}  // namespace fief::test
