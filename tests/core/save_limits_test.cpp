// Long runs forced to the bounds of the run record: every bout's save loads
// again, and the loaded run writes back exactly what the file holds.
#include <gtest/gtest.h>

#include "core/modules/module.h"
#include "core/rules/gestures.h"
#include "core/run/limits.h"
#include "core/save/json_fields.h"
#include "core/save/save_game_manager.h"
#include "fixture.h"
#include "protocol/commands.h"

namespace fief::test {
namespace {

// Runs command lines against one world. The shell's log is cleared before each line so that
// messages do not pile up over hundreds of bouts, and the frame is ended after it as in a running
// game.
struct Driver {
    World w;
    CommandTable table = all_commands(w.shell);
    CommandResult run(const std::string& line) {
        w.shell.clear_log();
        CommandResult r = table.run(line);
        w.game().end_frame();
        return r;
    }
};

// A crude player: soldiers go for the enemies, equal modules merge, and a fresh
// soldier joins the queue, so that fights, kills, merges and level-ups all happen.
void play_a_little(World& w) {
    // Collects the coordinates first and acts on them later, because a drop can change
    // module_cell_dic while it would still be iterated. Empty cells and keys that do not parse are
    // skipped.
    auto cells = [&w](auto wanted) {
        std::vector<Coord> found;
        for (const auto& [key, m] : w.run().module_cell_dic) {
            Coord c;
            if (m && parse_coord_key(key, c) && wanted(*m)) found.push_back(c);
        }
        return found;
    };
    auto enemies = cells([](const Module& m) { return m.is_enemy(); });
    auto soldiers = cells([](const Module& m) { return m.type == "部队" && m.cp > 0; });
    // Pairs the first soldier with the first enemy and so on; whatever is left over on the longer
    // side stays idle.
    for (std::size_t i = 0; i < soldiers.size() && i < enemies.size(); ++i)
        drop_cell(soldiers[i], enemies[i]);

    int merges = 0;
    // Looked up again after the attacks, since the fights may have emptied or changed cells.
    auto mergeable =
        cells([](const Module& m) { return m.can_compound && !m.is_enemy() && m.level < m.max_level; });
    for (std::size_t i = 0; i < mergeable.size() && merges < 3; ++i) {
        for (std::size_t j = i + 1; j < mergeable.size(); ++j) {
            // The list can be out of date after a merge in this same loop, so both cells are read
            // again and may turn out empty.
            ModulePtr a = w.tools().module_at(mergeable[i]);
            ModulePtr b = w.tools().module_at(mergeable[j]);
            if (a && b && a != b && a->class_name() == b->class_name() && a->level == b->level) {
                if (drop_cell(mergeable[i], mergeable[j]) == DropResult::merge) ++merges;
                // One partner is tried for each module, merged or not, because the drop may
                // already have changed the first cell.
                break;
            }
        }
    }
    if (ModulePtr s = w.make("SNo2", 3)) {
        w.run().enemy_arr.push_back(s);
        w.run().set_enemy();
    }
    w.game().end_frame();
}

struct ForcedRun {
    const char* what;
    int difficulty;
    int bouts;
    std::vector<std::string> setup;
};
// GoogleTest finds this by its name and signature and prints the case's text instead of the raw
// bytes of the struct.
void PrintTo(const ForcedRun& r, std::ostream* os) {
    *os << r.what;
}

std::vector<std::string> at_the_bounds(std::vector<std::string> more) {
    const std::string top = std::to_string(limits::amount);
    // The order matters: the setters clamp hp to max_hp and stores to max_source, so the caps are
    // raised first. The extra lines of a case run last and may rely on them.
    std::vector<std::string> lines{"set max_hp 1e12",         "set hp 1e12",
                                   "set hp_add " + top,       "set max_source " + top,
                                   "set cereal " + top,       "set wood " + top,
                                   "set stone " + top,        "set gold " + top,
                                   "set knowledge " + top,    "set gemstone " + top,
                                   "set money_reward " + top, "set physical_power " + top};
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

std::vector<ForcedRun> forced_runs() {
    const std::string top = std::to_string(limits::amount);
    // Two cases start just below a bound in order to run into it. Beginning 30 bouts before the
    // last one and playing 40 leaves about ten bouts that have to stay at the limit.
    return {
        {"stores, life and level at their bounds", 5, 150,
         at_the_bounds({"set level " + std::to_string(limits::run_level - 5), "set now_exp " + top})},
        {"the last bouts", 5, 40, at_the_bounds({"set bout " + std::to_string(limits::bout - 30)})},
        {"the largest board and a flood of experience", 3, 200,
         at_the_bounds({"set long 30", "set wide 30", "set exp_buff " + top})},
        {"modifiers at their bounds", 5, 60,
         at_the_bounds({"set cp_buff " + top, "set max_cp_add " + top, "set cp_add " + top,
                        "set equipment_buff " + top, "set aano6_add_buff " + top, "set knowledge_buff " + top,
                        "set knowledge_add " + top, "set metal_add " + top, "set pNo1_free_count " + top,
                        "set order_exp_buff " + top, "set spectacle_buff " + top, "set enemy_hp_buff " + top,
                        "set add_enemy_add_strength " + top, "set bout 800"})},
    };
}

class SaveLimits : public ::testing::TestWithParam<ForcedRun> {};

TEST_P(SaveLimits, LongForcedRunsSaveAndLoadAgainEveryBout) {
    const ForcedRun& forced = GetParam();
    {
        Driver d;
        ASSERT_TRUE(d.run("new " + std::to_string(forced.difficulty)).ok);
        for (const auto& line : forced.setup) {
            CommandResult r = d.run(line);
            // A refused setup line stops the test, as the run would otherwise be played far from
            // the bounds it is meant to reach.
            ASSERT_TRUE(r.ok) << line << ": " << r.error;
        }
        for (int b = 0; b < forced.bouts; ++b) {
            play_a_little(d.w);
            CommandResult r = d.run("bout");
            ASSERT_TRUE(r.ok) << "bout " << b << ": " << r.error;
            while (d.w.shell.has_question()) d.run("answer no");
            // Questions raised by the bout have been answered no by now. A run that had ended
            // could not be saved, so this reports the real cause before the save does.
            ASSERT_FALSE(run_has_ended(d.w.run())) << "bout " << b;
            // Taken before saving and compared after loading, so it catches a value that the save
            // drops as well as one that the load alters.
            const OrderedJson before = to_json(d.w.run(), /*persistent=*/true);
            r = d.run("save");
            ASSERT_TRUE(r.ok) << "bout " << b << ": " << r.error;
            r = d.run("load");
            // The default of false makes a reply without the field count as a failed load.
            ASSERT_TRUE(r.data.value("loaded", false)) << "bout " << b << ": " << r.data.dump();
            ASSERT_TRUE(r.data.value("matches_save", false)) << "bout " << b;
            ASSERT_EQ(to_json(d.w.run(), /*persistent=*/true), before) << "bout " << b;
        }
        const GameMainData& run = d.w.run();
        EXPECT_LE(run.wide(), limits::board_side);
        EXPECT_LE(run.long_(), limits::board_side);
        EXPECT_LE(run.level(), limits::run_level);
        EXPECT_LE(run.bout(), limits::bout);
        EXPECT_LE(run.enemy_arr.size(), limits::queue);
    }
}

// Makes one test of each forced run, so they pass or fail separately.
INSTANTIATE_TEST_SUITE_P(ForcedRuns, SaveLimits, ::testing::ValuesIn(forced_runs()));

}  // namespace
}  // namespace fief::test
