// The first-run guide's steps: each ends only on its own action as the rules
// report it, a skip ends the guide where it stands, and the settings file keeps
// the flag and the UI scale (a broken value reads as the default).
#include <gtest/gtest.h>

#include <fstream>

#include "core/guide/guide.h"
#include "core/guide/hints.h"
#include "core/progression/battles.h"
#include "core/rules/gestures.h"
#include "fixture.h"

using namespace fief;
using namespace fief::test;

TEST(GuideActs, AwaitedActionsMatchAsWritten) {
    const struct {
        const char* awaited;
        const char* act;
        bool match;
    } cases[] = {
        {"merge", "merge", true},    {"merge", "move", false},        {"build:*", "build:1", true},
        {"build:*", "bout", false},  {"build:2+", "build:2", true},   {"build:2+", "build:5", true},
        {"build:2+", "build:1", false}, {"build:2+", "build:", false}, {"build:2+", "build:2x", false},
        {"build:2+", "open:2", false}, {"", "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(guide_act_matches(c.awaited, c.act), c.match) << c.awaited << " / " << c.act;
}

TEST_F(WorldTest, EachStepWaitsForItsOwnActionDoneOnTheBoard) {
    Guide guide(w->services.event_manager);
    int changes = 0;
    guide.on_change = [&] { ++changes; };
    GameMainData& run = w->bare_run(5, 5);
    // Before the guide starts, nothing is counted.
    w->tools().construction(1, 1);
    EXPECT_FALSE(guide.active());
    guide.start();
    ASSERT_EQ(guide.index(), 0u);

    // Step 1: a build from the construction list; a move is no build.
    w->put(4, 4, "PNo1", 1);
    w->put(4, 3, "PNo1", 1);
    drop_cell({4, 4}, {3, 3});
    EXPECT_EQ(guide.index(), 0u);
    run.add_wood(100);
    run.add_stone(100);
    w->tools().construction(1, 1);
    EXPECT_EQ(guide.index(), 1u);
    // Step 2: a merge by drag.
    EXPECT_EQ(drop_cell({3, 3}, {4, 3}), DropResult::merge);
    EXPECT_EQ(guide.index(), 2u);
    // Steps 3 and 4: a tap selects, a second tap uses.
    ASSERT_TRUE(tap_cell({4, 3}));
    EXPECT_EQ(guide.index(), 3u);
    ASSERT_TRUE(tap_cell({4, 3}));
    EXPECT_EQ(guide.index(), 4u);
    // Step 5: the next bout.
    w->services.event_manager.send(EventId::NEXT_BOUT, {});
    EXPECT_EQ(guide.index(), 5u);
    // Step 6: a fight; a swap is not one.
    w->put(1, 1, "SNo1", 5);
    w->put(1, 2, "ENo1", 1);
    w->put(2, 1, "PNo2", 1);
    drop_cell({2, 1}, {1, 1});
    EXPECT_EQ(guide.index(), 5u);
    EXPECT_EQ(drop_cell({2, 1}, {1, 2}), DropResult::fight);
    EXPECT_EQ(guide.index(), 6u);
    // Step 7: a sale is counted once the question is answered yes.
    auto sold = w->put(0, 4, "PNo1", 1);
    sold->cost = 10;  // a module worth something, so the sale is asked
    sell_cell(w->tools().select_cell(sold)->coordinate);
    EXPECT_EQ(guide.index(), 6u);
    ASSERT_TRUE(w->shell.answer(true));
    EXPECT_EQ(guide.index(), 7u);
    // Step 8: a build at level 2 or more; level 1 does not do.
    run.add_wood(100);
    run.add_stone(100);
    w->tools().construction(1, 1);
    EXPECT_EQ(guide.index(), 7u);
    w->tools().construction(1, 2);
    EXPECT_EQ(guide.index(), 8u);
    // Step 9: an attack on the stage ends the guide.
    w->services.event_manager.send(EventId::PLAYER_ACT, {std::string("attack")});
    EXPECT_FALSE(guide.active());
    EXPECT_TRUE(guide.done());
    EXPECT_EQ(guide.step(), nullptr);
    EXPECT_EQ(changes, 1 + static_cast<int>(guide_steps().size()));
}

TEST_F(WorldTest, ASkipEndsTheGuideWhereItStands) {
    Guide guide(w->services.event_manager);
    guide.start();
    guide.skip();
    EXPECT_TRUE(guide.done());
    w->bare_run();
    w->services.event_manager.send(EventId::NEXT_BOUT, {});
    EXPECT_EQ(guide.index(), 0u);
    guide.start();
    EXPECT_TRUE(guide.active());
    EXPECT_EQ(guide.index(), 0u);
}

TEST(GuidePrefs, TheSettingsFileKeepsTheFlagAndTheScale) {
    TempDir dir;
    {
        World w(dir.path);
        EXPECT_FALSE(w.services.save_game_manager.prefs.guide_done);
        EXPECT_EQ(w.services.save_game_manager.prefs.ui_scale, 1.0);
        w.services.save_game_manager.prefs.guide_done = true;
        w.services.save_game_manager.prefs.ui_scale = 1.5;
        ASSERT_TRUE(w.services.save_game_manager.save_config());
    }
    {
        World w(dir.path);
        EXPECT_TRUE(w.services.save_game_manager.prefs.guide_done);
        EXPECT_EQ(w.services.save_game_manager.prefs.ui_scale, 1.5);
        EXPECT_EQ(w.services.save_game_manager.audio.master, AudioVolumes{}.master) << "the volumes are kept apart";
    }
    for (const char* scale : {"9", "0.1", "nan", "x"}) {
        std::ofstream(dir.path / "config.ini") << "[player]\nGuideDone=1\nUiScale=" << scale << "\n";
        World w(dir.path);
        const double s = w.services.save_game_manager.prefs.ui_scale;
        EXPECT_GE(s, PlayerPrefs::min_scale) << scale;
        EXPECT_LE(s, PlayerPrefs::max_scale) << scale;
    }
}

TEST_F(WorldTest, EachHintComesOnceWhenItsSituationFirstHolds) {
    GameMainData& run = w->bare_run(2, 3);
    BattlesPtr stage = current_battle();
    ASSERT_TRUE(stage);
    const CountMap entries = stage->entry_arr;
    stage->entry_arr.clear();
    std::int64_t shown = 0;
    EXPECT_FALSE(next_hint(run, shown)) << "an empty board, no enemy, a stage without entries";
    // An enemy stronger than the only soldier.
    w->put(0, 0, "SNo1", 1);
    auto enemy = w->put(0, 1, "ENo1", 5);
    ASSERT_GT(*enemy->life(), 10.0);
    auto text = next_hint(run, shown);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("士兵"), std::string::npos);
    EXPECT_EQ(shown, static_cast<std::int64_t>(Hint::enemy_outmatches));
    EXPECT_FALSE(next_hint(run, shown)) << "once only";
    // Four of six cells taken: nearly full.
    w->put(1, 0, "PNo1", 1);
    w->put(1, 1, "PNo1", 2);
    text = next_hint(run, shown);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("领地快满了"), std::string::npos);
    EXPECT_FALSE(next_hint(run, shown));
    // A stronger soldier settles the enemy hint for a fresh player too.
    std::int64_t fresh = static_cast<std::int64_t>(Hint::board_full);
    w->put(1, 2, "SNo1", 8);
    EXPECT_FALSE(next_hint(run, fresh));
    // The first stage battle with entries.
    stage->entry_arr = entries;
    if (stage->entry_arr.empty()) stage->entry_arr["防御"] = 1;
    text = next_hint(run, shown);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("词条"), std::string::npos);
    EXPECT_EQ(shown, 7);
    // A lord's mansion opens nothing until its edicts unlock; a chamber of commerce does at once.
    w->put(0, 2, "AANo1", 1);
    ASSERT_TRUE(run.editc);
    run.editc->edict_unlock = false;
    EXPECT_FALSE(next_hint(run, shown));
    run.editc->edict_unlock = true;
    text = next_hint(run, shown);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("「领主府」"), std::string::npos) << *text;
    EXPECT_EQ(shown, all_hints);
    GameMainData& next = w->bare_run(2, 3);
    w->put(1, 1, "AANo4", 1);
    EXPECT_FALSE(next_hint(next, shown)) << "one hint for the first system only";
    std::int64_t other = all_hints & ~static_cast<std::int64_t>(Hint::system_unlock);
    text = next_hint(next, other);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("「商会」"), std::string::npos) << *text;
}
