// Undo through the session: a move or a sale is taken back exactly, random
// source included; anything that drew on chance, fought, merged or ended the
// bout is refused with its reason.
#include "core/history/recorder.h"
#include "core/save/json_fields.h"
#include "core/session/session.h"
#include "fixture.h"

namespace fief::test {
namespace {

struct UndoWorld {
    World w;
    Session s{[this](bool yes) { return w.shell.answer(yes); }, [this] { return w.shell.question(); }};
    UndoWorld() {
        s.keep_undo(3);
        w.new_run();
    }
    CommandResult apply(const std::string& line) {
        std::string why;
        auto c = parse_command(line, why);
        EXPECT_TRUE(c) << line << ": " << why;
        return c ? s.apply(*c) : CommandResult{};
    }
    std::string record() { return comparable_record(w.run()).dump() + w.tools().random.state(); }
    std::string undo_refusal() {
        CommandResult r = apply("undo");
        EXPECT_FALSE(r.ok);
        return r.error;
    }
};

TEST(Undo, MovesAndSalesComeBackExactly) {
    UndoWorld u;
    u.w.put(3, 3, "ANo1", 1);
    const std::string start = u.record();
    ASSERT_EQ(u.apply("drop 0 0 2 2").data["result"], "move");
    ASSERT_EQ(u.apply("drop 2 2 0 1").data["result"], "swap");
    const std::string swapped = u.record();
    u.apply("tap 1 1");  // a look at an empty cell changes nothing and keeps the history
    u.apply("sell 3 3");
    ASSERT_TRUE(u.apply("answer yes").ok);
    EXPECT_FALSE(u.w.tools().module_at({3, 3}));

    ASSERT_TRUE(u.apply("undo").ok);
    EXPECT_EQ(u.record(), swapped);
    ASSERT_TRUE(u.w.tools().module_at({3, 3}));
    EXPECT_EQ(u.w.tools().module_at({3, 3})->name, u.w.make("ANo1", 1)->name);
    EXPECT_TRUE(u.apply("undo").ok);
    EXPECT_TRUE(u.apply("undo").ok);
    EXPECT_EQ(u.record(), start);
    EXPECT_EQ(u.undo_refusal(), "nothing to undo");
    EXPECT_FALSE(u.w.game().now_select_cell);
}

// Twelve bouts with taps in between, after `first` (the services are global: one world at a time).
std::string play_on(const std::vector<std::string>& first) {
    UndoWorld u;
    for (const auto& line : first) EXPECT_TRUE(u.apply(line).ok) << line;
    for (int i = 0; i < 12; ++i)
        for (const char* line : {"bout", "tap 0 0", "tap 0 0", "tap 0 1", "tap 0 1"}) u.apply(line);
    EXPECT_EQ(u.w.run().bout(), 13);
    return u.record();
}

TEST(Undo, TheRunGoesOnAsIfTheMoveNeverHappened) {
    const std::string never_moved = play_on({});
    const std::string moved_back = play_on({"drop 0 0 3 3", "drop 0 1 3 2", "undo", "undo"});
    EXPECT_TRUE(moved_back == never_moved);
    EXPECT_FALSE(play_on({"drop 0 0 3 3"}) == never_moved);
}

TEST(Undo, RefusedWithItsReason) {
    UndoWorld u;
    EXPECT_EQ(u.undo_refusal(), "nothing to undo");

    u.w.put(3, 3, "PNo1", 1);
    u.w.put(3, 2, "PNo1", 1);
    const std::string before = u.record();
    ASSERT_EQ(u.apply("drop 3 3 3 2").data["result"], "merge");
    EXPECT_EQ(u.undo_refusal(), "a merge cannot be undone");
    EXPECT_NE(u.record(), before);

    u.apply("drop 0 0 2 2");
    u.apply("bout");
    EXPECT_EQ(u.undo_refusal(), "a new bout began");

    // A change made past the session (a driver write) leaves no earlier state to go back to.
    u.apply("drop 2 2 2 3");
    u.w.run().set_wood(7);
    EXPECT_EQ(u.undo_refusal(), "the run changed since the last move");
    EXPECT_EQ(u.w.run().wood(), 7);

    u.apply("drop 2 3 2 2");
    u.w.run().run_over = true;
    EXPECT_EQ(u.undo_refusal(), "the run is over");

    Session off([](bool) { return false; });
    EXPECT_EQ(off.apply(cmd::Undo{}).error, "undo is not kept in this session");
}

}  // namespace
}  // namespace fief::test
