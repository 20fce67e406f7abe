// The driver's commands that write the run or the meta values: a refusal says why
// and changes nothing, a clamp reports what was stored, and nothing the driver
// accepts leaves a run or a meta save that the game cannot read again.
#include <gtest/gtest.h>

#include "core/run/limits.h"
#include "core/save/atomic_file.h"
#include "core/save/json_fields.h"
#include "core/save/save_game_manager.h"
#include "core/turn/bout_cycle.h"
#include "fixture.h"
#include "protocol/commands.h"

namespace fief::test {
namespace {

struct Driver {
    explicit Driver(std::filesystem::path user = {}) : w(std::move(user)) {}
    World w;
    CommandTable table = all_commands(w.shell);
    CommandResult run(const std::string& line) {
        CommandResult r = table.run(line);
        w.game().end_frame();
        return r;
    }
    OrderedJson state() { return JsonWriter().write(w.run()); }
    std::string occupied_cell() {
        for (const auto& [key, m] : w.run().module_cell_dic)
            if (m) return key;
        return {};
    }
};

// Each line answers an error with a reason and leaves the run as it was.
template <std::size_t N>
void expect_refused_unchanged(Driver& d, const char* const (&lines)[N]) {
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const OrderedJson before = d.state();
        CommandResult r = d.run(line);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
        EXPECT_EQ(d.state(), before);
    }
}

std::string as_args(std::string key) {
    key[key.find(',')] = ' ';
    return key;
}

TEST(SetCommand, RefusesWhatTheFieldCannotHoldAndChangesNothing) {
    Driver d;
    ASSERT_TRUE(d.run("new 1").ok);
    const char* refused[] = {
        "set cereal 1e300",   // beyond any store
        "set cereal 1.5",     // a store is whole
        "set cereal abc",     // not a number
        "set cereal true",    //
        "set hp nan",         // not finite (read as text)
        "set hp 1e13",        // beyond the bound of life
        "set max_hp -1e300",  //
        "set long 0",         // a board has a column
        "set long 31",        // growth stops at 30
        "set level 10001",    //
        "set bout 1000001",   //
        "set gemstone 9223372036854775807",
        "set cp_buff 1e300",       // a plain number field
        "set cp_buff 2.5",         // ... that holds integers
        "set cp_buff -1e13",       //
        "set spectacle_unlock 3",  // a flag
        "set module_cell_dic 1",   // not a plain value
        "set no_such_field 1",     //
        "set class GameMainData",
        "set cereal",  // no value
    };
    expect_refused_unchanged(d, refused);
}

TEST(SetCommand, AClampingSetterReportsTheValueStored) {
    Driver d;
    ASSERT_TRUE(d.run("new 1").ok);
    ASSERT_TRUE(d.run("set max_source 100").ok);
    ASSERT_TRUE(d.run("set max_hp 50").ok);
    struct Case {
        const char* line;
        OrderedJson stored;
    };
    const Case cases[] = {
        {"set cereal 500", 100},  // the store's cap
        {"set cereal -5", 0},     // stores never go below zero
        {"set hp 80", 50.0},      // life stops at its cap
        {"set bout -3", 0},      {"set max_source 7", 7},
        {"set exp_buff 12", 12},  // a plain field stores what it is given
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        CommandResult r = d.run(c.line);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.data["value"], c.stored);
        EXPECT_EQ(d.state()[r.data["field"].get<std::string>()], c.stored);
    }
}

TEST(SetCommand, ABoardDoesNotShrinkUnderItsModules) {
    Driver d;
    ASSERT_TRUE(d.run("new 1").ok);
    const std::int64_t last = d.w.run().long_() - 1;
    for (std::int64_t x = 0; x < d.w.run().wide(); ++x) {
        if (d.w.tools().module_at({x, last})) continue;
        ASSERT_TRUE(d.run("put " + std::to_string(x) + " " + std::to_string(last) + " SNo2 1").ok);
        break;
    }
    const OrderedJson before = d.state();
    CommandResult r = d.run("set long 1");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("off the board"), std::string::npos) << r.error;
    EXPECT_EQ(d.state(), before);
}

TEST(DriverCommands, OffBoardAndNonFiniteArgumentsAreRefused) {
    Driver d;
    ASSERT_TRUE(d.run("new 1").ok);
    const char* refused[] = {
        "put 99 99 SNo2 1", "put -1 0 SNo2 1", "put 0 0 SNo2 1000", "put 0 0 NoSuchClass 1",
        "hold 0 0 nan",     "hold 0 0 inf",    "hold 0 0 -1",       "hold 0 0 1e300",
    };
    expect_refused_unchanged(d, refused);
}

TEST(DriverCommands, APutThatPlacesNothingIsRefused) {
    Driver d;
    ASSERT_TRUE(d.run("new 1").ok);
    ASSERT_TRUE(d.run("put 0 0 AANo6 1").ok);
    OrderedJson before = d.state();
    CommandResult r = d.run("put 0 0 AANo6 1");  // a second research institute
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(d.state(), before);

    for (std::int64_t x = 0; x < d.w.run().wide(); ++x)
        for (std::int64_t y = 0; y < d.w.run().long_(); ++y)
            if (!d.w.tools().module_at({x, y})) {
                ASSERT_TRUE(d.w.put(x, y, "SNo2", 1));
            }
    before = d.state();
    r = d.run("put 0 0 SNo2 1");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("full"), std::string::npos) << r.error;
    EXPECT_EQ(d.state(), before);
}

TEST(DriverCommands, GemstonesBeyondTheBoundAreRefusedAndTheMetaSaveStaysReadable) {
    TempDir dir;
    {
        Driver d(dir.path);
        ASSERT_TRUE(d.run("gemstones 12").ok);
        const auto meta = read_file(d.w.services.save_game_manager.meta_save_path());
        for (const char* line : {"gemstones 9223372036854775807", "gemstones -1", "gemstones 1000000000001",
                                 "gemstones 1.5", "gemstones x"}) {
            SCOPED_TRACE(line);
            CommandResult r = d.run(line);
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(d.w.game().gemstone(), 12);
            EXPECT_EQ(read_file(d.w.services.save_game_manager.meta_save_path()), meta);
        }
        ASSERT_TRUE(d.run("gemstones " + std::to_string(limits::amount)).ok);
    }
    Driver again(dir.path);
    EXPECT_EQ(again.w.game().gemstone(), limits::amount);
    EXPECT_TRUE(again.w.services.error_log.lines.empty());
}

TEST(DriverCommands, TheClockStopsAtItsLatestInsteadOfOverflowing) {
    Driver d;
    const std::string huge = "clock 9223372036854775807";
    ASSERT_TRUE(d.run(huge).ok);
    CommandResult r = d.run(huge);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.data["now_ms"], ManualClock::latest);
    EXPECT_FALSE(d.run("clock -1").ok);
}

TEST(DriverCommands, ALoadClosesTheQuestionOfTheRunItReplaced) {
    Driver d;
    ASSERT_TRUE(d.run("new 1").ok);
    ASSERT_TRUE(d.run("save").ok);
    const std::string cell = d.occupied_cell();
    ASSERT_FALSE(cell.empty());
    ASSERT_TRUE(d.run("select " + as_args(cell)).ok);
    ASSERT_TRUE(d.run("delete").ok);
    ASSERT_TRUE(d.w.shell.has_question());
    CommandResult r = d.run("load");
    ASSERT_TRUE(r.data.value("loaded", false)) << r.data.dump();
    EXPECT_FALSE(d.w.shell.has_question());
    const OrderedJson loaded = d.state();
    r = d.run("answer yes");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(d.state(), loaded);
    EXPECT_NE(d.w.run().module_cell_dic.find(cell), nullptr);
}

TEST(DriverCommands, AFinishedRunIsNeitherSavedNorPlayedOn) {
    Driver d;
    auto& saves = d.w.services.save_game_manager;
    ASSERT_TRUE(d.run("new 1").ok);
    ASSERT_TRUE(d.run("save").ok);
    ASSERT_TRUE(d.run("set hp -9").ok);
    ASSERT_TRUE(run_has_ended(d.w.run()));
    const OrderedJson dead = d.state();

    CommandResult r = d.run("save");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("ended"), std::string::npos) << r.error;
    EXPECT_FALSE(saves.save_game());
    EXPECT_FALSE(d.run("bout").ok);
    d.w.game().can_next_bout = true;
    EXPECT_FALSE(next_bout_press());  // nor when the bout button is pressed directly
    EXPECT_EQ(d.state(), dead);
    // The end of the run took its save away: there is nothing to continue.
    EXPECT_FALSE(saves.hava_save_game());
    r = d.run("load");
    EXPECT_FALSE(r.data.value("loaded", true));
}

}  // namespace
}  // namespace fief::test
