// The simulator: a seed replays the same run, and the batch does not depend on
// how many threads play it.
#include "cli/sim.h"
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

}  // namespace
}  // namespace fief::test
