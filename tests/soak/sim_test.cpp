// The simulator: a seed replays the same run, the batch does not depend on
// how many threads play it, the strong bot plays better than the simple one,
// widens its cavalry chain on a long ladder and uses the bounties where they are
// open and a wonder once one is unlocked.
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "cli/sim.h"
#include "cli/sim_player.h"
#include "core/fixture.h"

namespace fief::test {
namespace {

sim::SimOptions options(std::int64_t difficulty) {
    sim::SimOptions o;
    o.difficulty = difficulty;
    o.data_dir = data_dir();
    o.max_bouts = 150;
    o.record_commands = true;
    return o;
}

std::int64_t some_level() {
    World w;
    const auto& levels = w.services.item_manager.difficulty_dic;
    return levels.empty() ? 0 : levels.rbegin()->first;
}

TEST(Simulator, TheSameSeedPlaysTheSameRun) {
    TempDir dir;
    const auto o = options(some_level());
    const sim::RunResult a = sim::play_run(o, 77, dir.path / "a");
    const sim::RunResult b = sim::play_run(o, 77, dir.path / "b");
    ASSERT_GT(a.command_log.size(), 3u);
    EXPECT_EQ(a.command_log, b.command_log);
    EXPECT_EQ(a.final_state, b.final_state);
    EXPECT_EQ(a.bouts, b.bouts);
    EXPECT_GT(a.bouts, 0);
}

TEST(Simulator, ThreadsDoNotChangeTheBatch) {
    auto o = options(some_level());
    o.runs = 4;
    o.jobs = 1;
    const auto one = sim::play_runs(o, false);
    o.jobs = 3;
    const auto three = sim::play_runs(o, false);
    ASSERT_EQ(one.size(), three.size());
    for (std::size_t i = 0; i < one.size(); ++i) {
        EXPECT_EQ(one[i].seed, three[i].seed);
        EXPECT_EQ(one[i].final_state, three[i].final_state) << "run " << i;
    }
    // Different runs of a batch get different seeds.
    EXPECT_NE(one[0].seed, one[1].seed);
    auto s = sim::summarize(o, three, 1.0);
    EXPECT_EQ(s["runs"], 4);
    EXPECT_EQ(s["won"].get<std::int64_t>() + s["lost"].get<std::int64_t>() + s["unfinished"].get<std::int64_t>(), 4);
    EXPECT_TRUE(s.contains("median_bouts") && s.contains("defeat_causes") && s.contains("bouts_per_second"));
}

// Sixteen runs of `level` on a copy of the data in `dir` whose difficulty row for
// that level `change` edits, so that a fact does not follow the shipped tuning.
sim::SimOptions options_on_changed_level(const TempDir& dir, std::int64_t level,
                                         const std::function<void(nlohmann::ordered_json&)>& change) {
    std::filesystem::copy(data_dir(), dir.path / "data", std::filesystem::copy_options::recursive);
    const auto table = dir.path / "data" / "json" / "难度表.json";
    nlohmann::ordered_json j;
    std::ifstream(table) >> j;
    for (auto& row : j["data"])
        if (row["level"] == level) change(row);
    std::ofstream(table) << j.dump();

    sim::SimOptions o;
    o.difficulty = level;
    o.data_dir = dir.path / "data";
    o.runs = 16;
    o.seed = 1;
    o.jobs = 4;
    o.max_bouts = 150;
    return o;
}

// On a level-1 game whose enemies are nearly harmless, what wins is turning the
// economy into stage damage: the strong bot beats stages where the simple one
// beats none. The data are a copy with the level-1 row changed, so the fact does
// not follow the tuning of the shipped difficulty table.
TEST(Simulator, TheStrongBotBeatsMoreStagesThanTheSimpleOne) {
    TempDir dir;
    sim::SimOptions o = options_on_changed_level(dir, 1, [](nlohmann::ordered_json& row) {
        row["enemy_hp_buff"] = -90;
        row["battles_num"] = 2;
    });
    auto stages = [&o](sim::BotKind bot) {
        o.bot = bot;
        std::int64_t n = 0;
        for (const auto& r : sim::play_runs(o, false)) n += r.stages_beaten;
        return n;
    };
    const std::int64_t strong = stages(sim::BotKind::strong);
    const std::int64_t simple = stages(sim::BotKind::simple);
    EXPECT_GE(strong, 3);
    EXPECT_GT(strong, simple);
}

// A long ladder (three stages on 普通, in a copy of the data) keeps a run going
// past its chain's top: the strong bot then builds more food streets and horse
// farms at the chain's level, and some of its runs reach the third stage.
TEST(Simulator, TheStrongBotWidensItsChainOnALongLadder) {
    TempDir dir;
    sim::SimOptions o =
        options_on_changed_level(dir, 3, [](nlohmann::ordered_json& row) { row["battles_num"] = 3; });
    std::int64_t widened = 0, third = 0;
    for (const auto& r : sim::play_runs(o, false)) {
        for (const char* a : {"street", "horse farm"})
            if (auto it = r.actions.find(a); it != r.actions.end()) widened += it->second;
        third += r.stages_beaten >= 2 ? 1 : 0;
    }
    EXPECT_GT(widened, 0);
    EXPECT_GT(third, 0);
}

// From 噩梦 on the adventurers' guild is open: the strong bot's bounty cards go
// through the accept command, the summoned enemies fall, and their guild points
// buy in the bounty shop.
TEST(Simulator, TheStrongBotTakesBountiesAndSpendsTheirPoints) {
    auto o = options(5);
    o.record_commands = false;
    o.runs = 8;
    o.seed = 1;
    o.jobs = 4;
    std::int64_t taken = 0, bought = 0;
    for (const auto& r : sim::play_runs(o, false)) {
        if (auto it = r.actions.find("bounty"); it != r.actions.end()) taken += it->second;
        if (auto it = r.actions.find("bounty buy"); it != r.actions.end()) bought += it->second;
    }
    EXPECT_GT(taken, 0);
    EXPECT_GT(bought, 0);
}

// A wonder unlocked on the device (as the wonder pack leaves it) is chosen on the
// wonder screen, so that the stores of a lost run can go to it.
TEST(Simulator, TheStrongBotChoosesAnUnlockedWonder) {
    auto o = options(1);
    o.record_commands = false;
    TempDir user;
    sim::Session session(o, 3, user.path);
    auto wonders = session.services.game.spectacle_id_dic();
    ASSERT_TRUE(wonders && wonders->find(2) && *wonders->find(2));
    (*wonders->find(2))->unlock = true;
    sim::RunResult r = sim::make_strong_bot(session, 3, "")->play("new 1");
    EXPECT_GT(r.bouts, 40) << r.cause;
    EXPECT_EQ(r.actions["wonder chosen"], 1);
    ASSERT_TRUE(session.services.game.game_main_data && session.services.game.game_main_data->now_spectacle);
    EXPECT_EQ(session.services.game.game_main_data->now_spectacle->id, 2);
}

// The campaign's player climbs one level per win and, when told to, goes a level
// down for a few runs after a streak of losses at a level it has not won.
TEST(Campaign, TheLadderClimbsOnWinsAndFarmsAfterLosses) {
    struct Step {
        bool won;
        std::int64_t next;  // the level picked after this run
    };
    struct Case {
        const char* name;
        std::int64_t farm_after, farm_runs;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases{
        {"climbs, and stays on top once it is won", 0, 2,
         {{true, 2}, {true, 3}, {false, 3}, {false, 3}, {false, 3}, {true, 4}, {true, 4}, {false, 4}}},
        {"two losses at 4 send it to 3 for two runs", 2, 2,
         {{true, 2}, {true, 3}, {true, 4}, {false, 4}, {false, 3}, {true, 3}, {false, 4}, {true, 4}}},
        {"never below level 2: level 1 is cleared once", 1, 3, {{true, 2}, {false, 2}, {false, 2}, {true, 3}}},
        {"one loss, one run lower; none once the top is won", 1, 1,
         {{true, 2}, {true, 3}, {false, 2}, {true, 3}, {true, 4}, {true, 4}, {false, 4}}},
    };
    for (const auto& c : cases) {
        sim::CampaignLadder ladder(4, c.farm_after, c.farm_runs);
        std::int64_t played = ladder.next();
        EXPECT_EQ(played, 1) << c.name;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            ladder.record(played, c.steps[i].won);
            played = ladder.next();
            EXPECT_EQ(played, c.steps[i].next) << c.name << ", after run " << i + 1;
        }
    }
}

TEST(Campaign, ThreadsDoNotChangeTheCampaigns) {
    auto o = options(0);
    o.record_commands = false;
    o.campaign = 2;
    o.campaigns = 3;
    o.max_bouts = 40;
    o.jobs = 1;
    const auto one = sim::play_campaigns(o, false);
    o.jobs = 3;
    const auto three = sim::play_campaigns(o, false);
    ASSERT_EQ(one.size(), 3u);
    ASSERT_EQ(one.size(), three.size());
    for (std::size_t c = 0; c < one.size(); ++c) {
        ASSERT_EQ(one[c].size(), 2u);
        ASSERT_EQ(one[c].size(), three[c].size());
        for (std::size_t i = 0; i < one[c].size(); ++i) {
            EXPECT_EQ(one[c][i].seed, three[c][i].seed);
            EXPECT_EQ(one[c][i].bouts, three[c][i].bouts);
            EXPECT_EQ(one[c][i].difficulty, 1) << "every campaign starts at level 1";
        }
    }
    EXPECT_NE(one[0][0].seed, one[1][0].seed);
}

}  // namespace
}  // namespace fief::test
