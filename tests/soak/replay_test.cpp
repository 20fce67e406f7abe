// Replays: a session is its seed and its command lines. Long simulated runs
// played again through the driver end on the same record, and a log file
// written by the driver replays to the record it names.
#include "core/history/recorder.h"
#include "cli/driver.h"
#include "cli/sim.h"
#include "core/fixture.h"
#include "core/save/json_fields.h"

namespace fief::test {
namespace {

std::int64_t highest_level() {
    World w;
    const auto& levels = w.services.item_manager.difficulty_dic;
    return levels.empty() ? 0 : levels.rbegin()->first;
}

TEST(Replay, SimulatedRunsEndOnTheSameRecord) {
    sim::SimOptions o;
    o.data_dir = data_dir();
    o.max_bouts = 200;
    o.record_commands = true;
    const std::int64_t levels[] = {0, 3, highest_level()};
    std::uint64_t seed = 11;
    for (std::int64_t level : levels) {
        o.difficulty = level;
        TempDir dir;
        const sim::RunResult played = sim::play_run(o, ++seed, dir.path / "bot");
        ASSERT_GT(played.command_log.size(), 50u) << "level " << level;

        cli::Driver driver(o.data_dir, dir.path / "replay", played.seed);
        for (const auto& line : played.command_log) {
            bool quit = false;
            driver.run_line(line, quit);
        }
        ASSERT_TRUE(current_run()) << "level " << level;
        EXPECT_EQ(comparable_record(*current_run()).dump(), played.final_state) << "level " << level;

        // The same session as a log file: replayed in a fresh folder, it names its own record.
        std::string why;
        cli::CommandLog log;
        ASSERT_TRUE(cli::parse_log(cli::log_text(driver.log()), log, why)) << why;
        EXPECT_EQ(log.lines, played.command_log);
        const cli::ReplayResult again = cli::replay(log, o.data_dir, dir.path / "again");
        EXPECT_TRUE(again.ok) << again.error;
        EXPECT_EQ(again.lines, played.command_log.size());
        EXPECT_EQ(again.matches, std::optional<bool>(true)) << "level " << level;
        // Another seed draws other enemies and options: the same lines end elsewhere.
        log.seed += 1;
        EXPECT_EQ(cli::replay(log, o.data_dir, dir.path / "other").matches, std::optional<bool>(false));
    }
}

TEST(Replay, ADifferentRecordDoesNotMatch) {
    TempDir dir;
    cli::Driver driver(data_dir(), dir.path / "a", 5);
    bool quit = false;
    for (const char* line : {"new", "# a comment", "bout", "help", "build 7 1", "bout"})
        driver.run_line(line, quit);
    cli::CommandLog log = driver.log();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"new", "bout", "build 7 1", "bout"}));
    ASSERT_TRUE(log.final_record);
    EXPECT_EQ(cli::replay(log, data_dir(), dir.path / "b").matches, std::optional<bool>(true));
    // A log without its last line ends elsewhere.
    log.lines.pop_back();
    EXPECT_EQ(cli::replay(log, data_dir(), dir.path / "d").matches, std::optional<bool>(false));
}

TEST(Replay, BrokenLogsAreRefused) {
    const std::pair<const char*, const char*> bad[] = {
        {"", "not a fiefdom command log"},
        {"new\nbout\n", "not a fiefdom command log"},
        {"# fiefdom command log 1\nnew\n", "the log names no seed"},
        {"# fiefdom command log 1\n# seed -4\nnew\n", "bad seed line: # seed -4"},
        {"# fiefdom command log 1\n# seed 12x\n", "bad seed line: # seed 12x"},
    };
    for (const auto& [text, reason] : bad) {
        cli::CommandLog log;
        std::string why;
        EXPECT_FALSE(cli::parse_log(text, log, why)) << text;
        EXPECT_EQ(why, reason);
    }
}

}  // namespace
}  // namespace fief::test
