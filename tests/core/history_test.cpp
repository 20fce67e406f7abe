// The run history: its file's round trip and damage handling, the trimming to
// the last runs, and what the game records when a run is lost, left or resumed.
#include <fstream>

#include "core/fixture.h"
#include "core/history/recorder.h"
#include "core/meta/end_of_run.h"
#include "core/save/atomic_file.h"
#include "core/turn/bout_cycle.h"

namespace fief::test {

namespace {

// Builds sample runs, passes them through the history's text format and file, then checks what
// real play records. The HistoryFile tests use entry() and write() to plant good, damaged, newer
// and oversized files for RunHistory to read. The World tests play bouts, which add samples to the
// run's log, and end the run in different ways: life at 0 records a loss, and starting a new run
// records the unfinished one as abandoned. A run left with its save kept is not recorded until a
// new run replaces it. The last tests cover the met modules in the meta save and the switch that
// turns recording off.
RunEntry entry(const std::string& id, std::int64_t difficulty, RunResult result, std::int64_t bouts) {
    RunEntry e;
    e.id = id;
    e.date = "2026-01-01";
    e.difficulty = difficulty;
    e.difficulty_name = "难度" + std::to_string(difficulty);
    e.result = result;
    e.cause = "测试";
    e.bouts = bouts;
    // Integer division: 12 bouts give 1 stage, and fewer than 10 give 0.
    e.stages_beaten = bouts / 10;
    e.stages_total = 7;
    e.gemstones = bouts;
    e.top_modules = {{"农田", 3}};
    // A few samples are enough here; the file's size is not what these tests are about.
    for (std::int64_t b = 1; b <= std::min<std::int64_t>(bouts, 12); ++b) {
        BoutSample s;
        s.bout = b;
        // Values follow from the bout number, so a sample can be checked by its place: bout 12 has
        // hp 88 and threat 3.0.
        s.hp = 100 - b;
        s.threat = 0.25 * static_cast<double>(b);
        e.series.push_back(s);
    }
    return e;
}

void write(const std::filesystem::path& p, const std::string& text) {
    // Binary mode keeps the bytes as given, with no newline translation. The temporary stream
    // closes at the end of the statement, so the text is on disk before anyone reads it.
    std::ofstream(p, std::ios::binary) << text;
}

// Plays bouts until the run has seen `n` more of them.
void bouts(World& w, int n) {
    for (int i = 0; i < n; ++i) {
        // A failed ASSERT returns from this helper alone; the calling test goes on.
        ASSERT_TRUE(next_bout_press());
        w.game().end_frame();
    }
}

}  // namespace

TEST(HistoryFile, RoundTripKeepsEveryField) {
    HistoryData d;
    d.runs.push_back(entry("a", 3, RunResult::won, 12));
    // With 0 bouts the entry has no samples, which covers the empty series.
    d.runs.push_back(entry("b", 0, RunResult::abandoned, 0));
    // Filled by position, so the values must keep the order of the struct's members; the 80 is
    // read back below as fastest_win.
    d.older.push_back({5, "噩梦", 4, 1, 2, 1, 90, 6, 80, 40});
    HistoryData back;
    std::string why;
    ASSERT_EQ(parse_history(history_text(d), back, why), HistoryReadStatus::ok) << why;
    ASSERT_EQ(back.runs.size(), 2u);
    const RunEntry& a = back.runs[0];
    EXPECT_EQ(a.id, "a");
    EXPECT_EQ(a.result, RunResult::won);
    EXPECT_EQ(a.difficulty_name, "难度3");
    EXPECT_EQ(a.top_modules, (std::vector<std::pair<std::string, std::int64_t>>{{"农田", 3}}));
    ASSERT_EQ(a.series.size(), 12u);
    EXPECT_EQ(a.series[11].hp, 88);
    EXPECT_DOUBLE_EQ(a.series[11].threat, 3.0);
    EXPECT_TRUE(back.runs[1].series.empty());
    ASSERT_EQ(back.older.size(), 1u);
    EXPECT_EQ(back.older[0].fastest_win, 80);
    EXPECT_EQ(back.older[0].difficulty_name, "噩梦");
}

TEST(HistoryFile, DamageIsRefusedWithAReason) {
    // Three bouts give the hp series 99, 98, 97, which a case below cuts to one value.
    const std::string good = history_text(HistoryData{{entry("a", 1, RunResult::lost, 3)}, {}});
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        const auto at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        // If the writer's format changes and the text is not found, the check above fails and the
        // text goes back unaltered; replace would throw on npos.
        return at == std::string::npos ? t : t.replace(at, from.size(), to);
    };
    // Reasons carry the path to the field, with the run's index in it. 1e300 is a valid JSON
    // number but no integer, and 99999999999999999 would fit in 64 bits yet is refused, so the
    // accepted range is narrower than the type.
    const std::pair<std::string, std::string> cases[] = {
        {"", "not a JSON object"},
        {"garbage", "not a JSON object"},
        {good.substr(0, good.size() / 2), "not a JSON object"},
        {replaced("fiefdom-history", "fiefdom-meta"), "not a fiefdom-history file"},
        {replaced("\"result\":\"lost\"", "\"result\":\"draw\""), "runs.0.result: unknown"},
        {replaced("\"hp\":[99,98,97]", "\"hp\":[99]"), "runs.0.series.hp: not as long as the bouts"},
        {replaced("\"bouts\":3", "\"bouts\":\"3\""), "runs.0.bouts: not an integer"},
        {replaced("\"bouts\":3", "\"bouts\":1e300"), "runs.0.bouts: not an integer"},
        {replaced("\"gemstones\":3", "\"gemstones\":99999999999999999"), "runs.0.gemstones: out of range"},
        {std::string(40, '[') + std::string(40, ']'), "nested too deeply"},
    };
    for (const auto& [text, reason] : cases) {
        HistoryData out;
        // The marker entry shows whether a refused parse has touched its output.
        out.runs.push_back(entry("untouched", 1, RunResult::lost, 1));
        std::string why;
        EXPECT_EQ(parse_history(text, out, why), HistoryReadStatus::damaged) << text.substr(0, 60);
        EXPECT_EQ(why, reason);
        EXPECT_EQ(out.runs.front().id, "untouched") << "a refused file changes nothing";
    }
    HistoryData out;
    std::string why;
    // A higher version has a status of its own, so the file can be left in place instead of being
    // set aside as damaged.
    EXPECT_EQ(parse_history(replaced("\"version\":1", "\"version\":2"), out, why),
              HistoryReadStatus::newer_version);
}

TEST(HistoryFile, ADamagedFileIsKeptAsideAndANewHistoryBegins) {
    TempDir dir;
    RunHistory h(dir.path);
    // Written after h was constructed and still picked up, because the file is read when the data
    // is first asked for.
    write(h.path(), "{\"format\":\"fiefdom-history\",");
    EXPECT_TRUE(h.data().runs.empty());
    EXPECT_NE(h.problem().find("kept as runHistory.damaged"), std::string::npos) << h.problem();
    EXPECT_EQ(read_file(dir.path / "runHistory.damaged"), "{\"format\":\"fiefdom-history\",");
    // With the damaged file moved aside, the history's own name is free for a new file.
    ASSERT_TRUE(h.add(entry("a", 1, RunResult::lost, 2)));
    RunHistory again(dir.path);
    ASSERT_EQ(again.data().runs.size(), 1u);
    EXPECT_EQ(again.data().runs[0].id, "a");

    // A second damaged file takes the next free name; the first one stays.
    write(h.path(), "nonsense");
    // A new object is needed: h has already read its file and would not notice the change.
    RunHistory third(dir.path);
    EXPECT_TRUE(third.data().runs.empty());
    EXPECT_EQ(read_file(dir.path / "runHistory.damaged-2"), "nonsense");
    EXPECT_EQ(read_file(dir.path / "runHistory.damaged"), "{\"format\":\"fiefdom-history\",");
}

TEST(HistoryFile, ANewerFileIsLeftUntouched) {
    TempDir dir;
    RunHistory h(dir.path);
    const std::string newer = R"({"format":"fiefdom-history","version":9,"data":{}})";
    write(h.path(), newer);
    EXPECT_TRUE(h.data().runs.empty());
    // Adding has to fail here, since saving would overwrite what the newer version wrote.
    EXPECT_FALSE(h.add(entry("a", 1, RunResult::lost, 2)));
    EXPECT_EQ(read_file(h.path()), newer);
    EXPECT_FALSE(std::filesystem::exists(dir.path / "runHistory.damaged"));
}

TEST(HistoryFile, KeepsTheLastRunsAndFoldsTheOlderOnesPerDifficulty) {
    TempDir dir;
    auto numbered = [](int i) {
        // Odd numbers are level 5 and even ones level 2. The wins are r1 with 41 bouts and r3 with
        // 43; a lost run i has 10 + i bouts.
        const bool won = i == 1 || i == 3;
        return entry("r" + std::to_string(i), i % 2 ? 5 : 2, won ? RunResult::won : RunResult::lost,
                     won ? 40 + i : 10 + i);
    };
    // A file with more runs than are kept (another build's, say) is trimmed as it is read.
    HistoryData many;
    for (int i = 0; i < 204; ++i) many.runs.push_back(numbered(i));
    write(dir.path / "runHistory", history_text(many));
    RunHistory h(dir.path);
    // Reading 204 runs drops r0 to r3, and this one pushes out r4, leaving the 200 from r5 to
    // r204.
    ASSERT_TRUE(h.add(numbered(204)));
    // Read again from disk, so the trimmed list and the tallies are checked as they were saved.
    RunHistory reread(dir.path);
    const HistoryData& d = reread.data();
    ASSERT_EQ(d.runs.size(), kHistoryMaxRuns);
    EXPECT_EQ(d.runs.front().id, "r5");
    EXPECT_EQ(d.runs.back().id, "r204");
    // r0, r2, r4 (level 2) and r1, r3 (level 5, both wins) left the list.
    ASSERT_EQ(d.older.size(), 2u);
    EXPECT_EQ(d.older[0].difficulty, 2);
    EXPECT_EQ(d.older[0].runs, 3);
    EXPECT_EQ(d.older[0].lost, 3);
    EXPECT_EQ(d.older[1].won, 2);
    EXPECT_EQ(d.older[1].fastest_win, 41);

    const auto best = best_per_difficulty(d);
    ASSERT_EQ(best.size(), 2u);
    EXPECT_EQ(best[0].difficulty, 2);
    // Listed and folded runs are counted together: r0 to r204 hold 103 even numbers and 102 odd
    // ones.
    EXPECT_EQ(best[0].runs, 103);
    EXPECT_EQ(best[0].won, 0);
    EXPECT_EQ(best[0].most_bouts, 10 + 204);
    EXPECT_EQ(best[1].runs, 102);
    EXPECT_EQ(best[1].won, 2);
    EXPECT_EQ(best[1].fastest_win, 41) << "the fastest win survives in the tallies";

    // The same id again replaces its entry rather than adding one.
    ASSERT_TRUE(reread.add(entry("r204", 2, RunResult::won, 50)));
    // Had it been added as a new entry, the oldest run would have been pushed into the tallies a
    // second time.
    EXPECT_EQ(reread.data().runs.size(), kHistoryMaxRuns);
    EXPECT_EQ(reread.data().runs.back().result, RunResult::won);
}

TEST_F(WorldTest, ALostRunIsRecordedWithASampleForEveryBout) {
    GameMainData& run = w->new_run();
    bouts(*w, 4);
    // Copied before the run ends, to compare with the entry written afterwards.
    const std::string id = run.run_log->id;
    ASSERT_FALSE(id.empty());
    run.set_hp(0);
    w->game().end_frame();
    ASSERT_EQ(w->shell.scenes.back(), "home/end_page");

    const HistoryData& h = w->services.run_history.data();
    ASSERT_EQ(h.runs.size(), 1u);
    const RunEntry& e = h.runs[0];
    EXPECT_EQ(e.id, id);
    EXPECT_EQ(e.result, RunResult::lost);
    EXPECT_EQ(e.date, "2026-01-01");
    // The count starts at bout 1, so four presses reach bout 5.
    EXPECT_EQ(e.bouts, 5);
    EXPECT_EQ(e.cause, "领地生命耗尽");
    EXPECT_EQ(e.difficulty_name, "无难度");
    ASSERT_EQ(e.series.size(), 5u) << "the start and one sample per bout";
    for (std::size_t i = 0; i < e.series.size(); ++i)
        EXPECT_EQ(e.series[i].bout, static_cast<std::int64_t>(i + 1));
    // The loss shows in the sample of bout 5 itself; a sixth is not added for it.
    EXPECT_EQ(e.series.back().hp, 0);
    EXPECT_EQ(e.series.front().cereal, 20);
    EXPECT_DOUBLE_EQ(e.series.front().threat, 0.91) << "the first wave's budget at bout 10";
    EXPECT_FALSE(e.top_modules.empty()) << "the starting buildings";

    // Leaving the end screen adds nothing more.
    leave_run(false);
    // The loss was recorded when life ran out, so leaving must not record the same run twice.
    EXPECT_EQ(w->services.run_history.data().runs.size(), 1u);
    // The starting buildings are met for good.
    EXPECT_TRUE(w->game().met_dic().contains("PNo1"));
}

TEST_F(WorldTest, TheStrongestSoldierAndTheEnemiesOnTheBoardAreSampled) {
    GameMainData& run = w->bare_run();
    w->put(0, 0, "SNo1", 3);
    auto strong = w->put(0, 1, "SNo1", 5);
    auto enemy = w->put(1, 0, "ENo1", 2);
    auto other = w->put(1, 1, "ENo3", 1);
    const BoutSample s = sample_run(run);
    EXPECT_EQ(s.soldier, strong->cp);
    // Soldiers count by the strongest alone, enemies by the sum of their life. The sum is cut to
    // an integer once, after adding, so fractions from both enemies can still make up a whole
    // point.
    EXPECT_EQ(s.enemy, static_cast<std::int64_t>(*enemy->life() + *other->life()));
}

TEST_F(WorldTest, AnUnfinishedRunIsRecordedAsAbandonedWhenAnotherReplacesIt) {
    w->new_run();
    bouts(*w, 2);
    // A copy, since the next new_run replaces the run this id belongs to.
    const std::string first = w->run().run_log->id;
    w->new_run();
    const HistoryData& h = w->services.run_history.data();
    ASSERT_EQ(h.runs.size(), 1u);
    EXPECT_EQ(h.runs[0].id, first);
    EXPECT_EQ(h.runs[0].result, RunResult::abandoned);
    // The starting sample and one for each of the two bouts.
    EXPECT_EQ(h.runs[0].series.size(), 3u);
    EXPECT_NE(w->run().run_log->id, first);
}

TEST_F(WorldTest, ASavedRunReplacedByANewOneIsAbandonedAndOneResumedKeepsItsSamples) {
    w->new_run();
    bouts(*w, 3);
    const std::string id = w->run().run_log->id;
    // Home with the save kept: nothing is recorded yet.
    leave_run(true);
    // The saved run can still be resumed, so its result is open.
    EXPECT_TRUE(w->services.run_history.data().runs.empty());

    // Resumed, the run goes on with the samples its save held (the save is from the start of bout 3).
    ASSERT_TRUE(w->services.save_game_manager.load_game());
    w->game().end_frame();
    EXPECT_EQ(w->run().run_log->id, id);
    // Three presses took the run to bout 4, but the last save dates from before the third one took
    // effect, so the fourth sample is gone.
    EXPECT_EQ(w->run().run_log->samples.size(), 3u);
    bouts(*w, 1);
    // The save is written at the start of each bout: it still holds the same three samples.
    leave_run(true);

    // Saying no to the save and starting afresh leaves the saved run for good.
    w->new_run();
    const HistoryData& h = w->services.run_history.data();
    ASSERT_EQ(h.runs.size(), 1u);
    EXPECT_EQ(h.runs[0].id, id);
    EXPECT_EQ(h.runs[0].result, RunResult::abandoned);
    EXPECT_EQ(h.runs[0].series.size(), 3u);
    // The entry is built from the save, so the bout played after it does not count.
    EXPECT_EQ(h.runs[0].bouts, 3);
}

TEST(HistoryMeta, MetModulesReachTheMetaSaveAndOldSavesLoadWithNone) {
    TempDir dir;
    {
        // The World gets dir.path as its user folder, which outlives it; the next World then has
        // just the files to go by.
        World w(dir.path);
        w.new_run();
        EXPECT_TRUE(w.game().met_dic().contains("PNo1"));
    }
    World again(dir.path);
    EXPECT_TRUE(again.game().met_dic().contains("PNo1"));

    // A meta save written before the met list existed.
    TempDir old;
    write(
        old.path / "saveGamData",
        R"({"format":"fiefdom-meta","version":1,"data":{"class":"GameSaveData","gemstone":7,"need_save_dic":{}}})");
    World w(old.path);
    // Reading the 7 shows that the old file was accepted, not replaced by defaults.
    EXPECT_EQ(w.game().gemstone(), 7);
    EXPECT_TRUE(w.game().met_dic().empty());
    // A missing met list counts as empty and is not reported as an error.
    EXPECT_TRUE(w.services.error_log.lines.empty());
}

TEST(HistorySwitch, TheSimulatorsRunsLeaveNoHistory) {
    World w;
    // Switched off before the first run starts, because sampling begins with the run.
    w.services.run_history.enabled = false;
    w.new_run();
    ASSERT_TRUE(next_bout_press());
    // Replacing an unfinished run would normally record it as abandoned; here not even the file
    // may appear.
    w.new_run();
    EXPECT_TRUE(w.run().run_log->samples.empty());
    EXPECT_FALSE(std::filesystem::exists(w.services.run_history.path()));
}

}  // namespace fief::test
