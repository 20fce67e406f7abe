// Stage battles: the catalogue, the bout step, entries over time, attacks and the win.
#include "core/fixture.h"
#include "core/meta/difficulty.h"
#include "core/progression/battles.h"
#include "core/save/json_fields.h"

namespace fief::test {

namespace {
// A soldier with a fixed power, so the damage in each test is known in advance. The type puts it
// in the soldier list of the battle view.
class Trooper : public Module {
public:
    FIEF_MODULE_CLASS(Trooper)
    explicit Trooper(std::int64_t power) {
        name = "步兵";
        type = "部队";
        cp = power;
        level = 1;
    }
};

// Sums the levels of all entries, so a gain can be measured without knowing which entry received
// it.
std::int64_t entry_total(const Battles& b) {
    std::int64_t n = 0;
    for (const auto& [k, v] : b.entry_arr) n += v;
    return n;
}
}  // namespace

// Uses new_run() rather than the bare run of the trade tests, because the stages have to be copied
// into the run.
class BattlesTest : public WorldTest {
protected:
    void SetUp() override { w->new_run(); }
    GameMainData& r() { return w->run(); }
    // Takes the stage id, which starts at 1. An id of 0 wraps to a huge index, and at() throws
    // instead of reading outside the array.
    Battles& stage(std::size_t id) { return *r().battles_arr.at(id - 1); }
    ModulePtr trooper(std::int64_t power, Coord at = {3, 0}) {
        auto t = std::make_shared<Trooper>(power);
        w->tools().add_cell(at, t);
        return t;
    }
    bool on_board(const ModulePtr& m) { return w->tools().select_cell(m) != nullptr; }
};

TEST_F(BattlesTest, TheLadderHasThirteenStagesAndEveryRunCopiesIt) {
    const auto& cat = w->services.item_manager.battles_arr;
    ASSERT_EQ(cat.size(), 13u);
    std::int64_t expansions = 0;
    for (std::size_t i = 0; i < cat.size(); ++i) {
        // stage() above relies on this: the id is the position plus one.
        EXPECT_EQ(cat[i]->id, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(cat[i]->gemstone_num, 5 * cat[i]->id);
        // The growth per bout is a five-hundredth of the fixed power. Stage 2 has 12000 fixed and
        // gains 24 a bout; stage 1 has 5000 and gains 10.
        EXPECT_DOUBLE_EQ(cat[i]->add_cp * 500, cat[i]->fixed_cp);
        // Adds 1 for each stage with the flag set, since the comparison converts to 0 or 1.
        expansions += cat[i]->expansion_flag != 0;
    }
    EXPECT_EQ(expansions, 7);
    EXPECT_EQ(cat[8]->entry_arr.get("修复"), 4);
    EXPECT_EQ(cat[12]->entry_arr, cat[9]->entry_arr);
    // Writes through the run's stage and reads the catalogue's, so a shared pointer would show up
    // as 10.
    stage(1).sub_cp = 10;
    EXPECT_EQ(cat[0]->sub_cp, 0) << "the run changes its own copy";
}

TEST_F(BattlesTest, StagesSurviveTheRunSave) {
    stage(1).by_flag = true;
    Battles& s = stage(2);
    s.sub_cp = 123.5;
    s.entry_add_cp = 50;
    s.entry_arr["斥候"] = 3;
    s.entry_appear_num = 2;
    s.appear_bout = 44;
    ASSERT_TRUE(w->services.save_game_manager.save_game());
    auto saved = w->services.save_game_manager.read_run_save();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->battles_arr.size(), 13u);
    EXPECT_TRUE(saved->battles_arr[0]->by_flag);
    // Comparing the written text covers every field the writer puts out in one go, including those
    // set above.
    EXPECT_EQ(JsonWriter().write(*saved->battles_arr[1]), JsonWriter().write(s));
}

TEST_F(BattlesTest, AStageFallsOnlyWhenTheDamageExceedsItsPower) {
    // Stage 1 has 5000 + 10 × 20 = 5200 power at bout 20, so the first soldier equals it exactly.
    // That counts as a hit and uses up the soldier, but the stage stands.
    r().set_bout(20);
    auto first = trooper(5200);
    auto out = battles_attack(first);
    EXPECT_EQ(out.result, AttackResult::hit);
    EXPECT_EQ(out.power_line, "0/5200");
    EXPECT_FALSE(on_board(first));
    EXPECT_FALSE(stage(1).by_flag);
    // Damage at or above the power still shows 1 remaining.
    EXPECT_EQ(battles_view().power_line, "1/5200");

    const auto cols = r().long_();
    const auto gems = r().gemstone();
    // One more point brings the total damage to 5201, above 5200.
    auto second = trooper(1);
    EXPECT_EQ(battles_attack(second).result, AttackResult::beaten);
    EXPECT_TRUE(stage(1).by_flag);
    EXPECT_TRUE(on_board(second)) << "the soldier that beat the stage stays";
    EXPECT_EQ(r().gemstone(), gems + 5);
    EXPECT_EQ(r().long_(), cols + 1);
    EXPECT_EQ(w->shell.messages.back().text, "击败关卡1，获得5宝石");
    // The next stage records the bout at which it became current.
    EXPECT_EQ(stage(2).appear_bout, 20);
    ASSERT_TRUE(current_battle());
    EXPECT_EQ(current_battle()->id, 2);
}

TEST_F(BattlesTest, SturdinessSwallowsWeakBlowsAndHitsShowRealFigures) {
    // Each level takes 30 off a blow, so level 4 takes 120. A blow of 100 does nothing: no damage
    // is stored, no message appears and the soldier is kept.
    stage(1).entry_arr["坚固"] = 4;
    auto weak = trooper(100);
    EXPECT_EQ(battles_attack(weak).result, AttackResult::no_damage);
    EXPECT_TRUE(on_board(weak));
    EXPECT_EQ(stage(1).sub_cp, 0);
    EXPECT_TRUE(w->shell.messages.empty());

    // The half point makes any rounding visible. The power is 5000 + 10 at bout 1 plus 0.5, which
    // is 5010.5; the blow lands 400 - 120 = 280, leaving 4730.5.
    stage(1).entry_add_cp = 0.5;
    auto out = battles_attack(trooper(400));
    EXPECT_EQ(out.result, AttackResult::hit);
    EXPECT_EQ(stage(1).sub_cp, 280);
    EXPECT_EQ(out.power_line, "4730.5/5010.5");
}

TEST_F(BattlesTest, OnlyTheFirstUnbeatenStageActsEachBout) {
    stage(1).by_flag = true;
    Battles& s = stage(2);
    // Removes the shipped entries so that the figures below come from these three alone: shooting
    // 2 × 3 = 6, repair 1 × 100, building 2 × 50 = 100.
    s.entry_arr = {};
    s.entry_arr["射击"] = 2;
    s.entry_arr["修复"] = 1;
    s.entry_arr["建设"] = 2;
    // Less than the 100 that repair restores, so without a floor the damage would go to -50 and
    // the stage would gain power. Stage 3 gets the same damage to show that it is not repaired
    // while stage 2 is current.
    s.sub_cp = 50;
    stage(3).sub_cp = 50;
    r().bout_hp = 0;
    battles_next_bout();
    EXPECT_EQ(r().bout_hp, -6);
    EXPECT_EQ(s.sub_cp, 0) << "repair stops at 0";
    EXPECT_EQ(s.entry_add_cp, 100);
    EXPECT_EQ(s.power(r().bout()), 12000 + 24 + 100);
    EXPECT_EQ(stage(3).sub_cp, 50);
}

TEST_F(BattlesTest, EntriesGrowStrongerWithEachOneGained) {
    struct Step {
        std::int64_t bout;
        std::int64_t amount;
    };
    // The steps must run in this order, because each amount depends on the gains before it: the
    // first gain is 1, the second 3, the third 5. Bouts 45 and 55 bring nothing and must not
    // advance that count.
    for (Step st : {Step{45, 0}, Step{50, 1}, Step{55, 0}, Step{60, 3}, Step{70, 5}}) {
        r().set_bout(st.bout);
        const auto before = entry_total(stage(1));
        // Leaves just this step's message in the log, which has to end with the amount gained.
        w->shell.clear_log();
        battles_next_bout();
        EXPECT_EQ(entry_total(stage(1)) - before, st.amount) << st.bout;
        if (st.amount) {
            ASSERT_EQ(w->shell.messages.size(), 1u);
            EXPECT_TRUE(w->shell.messages[0].text.starts_with("关卡获得词条"));
            EXPECT_TRUE(w->shell.messages[0].text.ends_with(std::to_string(st.amount)));
        }
    }
    EXPECT_EQ(stage(1).entry_appear_num, 3);
    // A stage that first becomes current at bout 70 starts from its own count.
    stage(1).by_flag = true;
    // Still bout 70. Stage 2 gains 3, so it does not carry on from stage 1's 1, 3, 5.
    const auto before = entry_total(stage(2));
    battles_next_bout();
    EXPECT_EQ(entry_total(stage(2)) - before, 3);
}

TEST_F(BattlesTest, ScoutsJoinTheQueueOnEveryFifthBout) {
    stage(1).entry_arr["斥候"] = 2;
    // Of these bouts 5 and 10 are multiples of five, giving two scouts. The entry's value of 2
    // sets their level, not how many come at once.
    for (std::int64_t b : {4, 5, 6, 10}) {
        r().set_bout(b);
        battles_next_bout();
    }
    ASSERT_EQ(r().enemy_arr.size(), 2u);
    for (const auto& m : r().enemy_arr) {
        EXPECT_EQ(m->class_name(), "ENo9");
        EXPECT_EQ(m->level, 2);
    }
    // Two separate objects, so one scout's damage or move cannot affect the other.
    EXPECT_NE(r().enemy_arr[0], r().enemy_arr[1]);
}

TEST_F(BattlesTest, EntryTextsAndTheSoldierList) {
    EXPECT_EQ(battles_entry_text("坚固", 2), "减免60的伤害");
    EXPECT_EQ(battles_entry_text("射击", 2), "每回合对领地造成6点伤害");
    EXPECT_EQ(battles_entry_text("修复", 2), "每回合恢复200的战力");
    EXPECT_EQ(battles_entry_text("建设", 2), "每回合增加100的战力上限");
    // Scouts have no description, and the result is an empty text rather than an error.
    EXPECT_EQ(battles_entry_text("斥候", 2), "");
    auto t = trooper(300);
    auto view = battles_view();
    EXPECT_EQ(view.title, "关卡1");
    EXPECT_EQ(view.gemstones, "5宝石");
    // An entry at level 0 still gets its chip.
    EXPECT_EQ(view.chips, std::vector<std::string>{"坚固0"});
    EXPECT_TRUE(view.expansion);
    ASSERT_EQ(view.soldiers.size(), 1u);
    EXPECT_EQ(battles_soldier_label(view.soldiers[0]), "步兵LV1");
}

class BattlesWinTest : public BattlesTest {
protected:
    // Replaces the base class's new_run(), since a win is recorded against a chosen difficulty.
    void SetUp() override { start_level(3); }
    void start_level(std::int64_t level) {
        // A fatal assertion can stand only in a function returning void. It leaves this helper
        // alone, so the caller carries on even if the choice failed.
        ASSERT_TRUE(choose_difficulty(level));
        w->game().end_frame();
    }
    // Beats every counted stage but the last, then the last at bout b.
    AttackResult win_at(std::int64_t b) {
        // Sets the flags directly instead of fighting, so these stages pay no gemstones. That is
        // why the settlement sum below contains the last stage's reward and no others.
        for (std::int64_t i = 1; i < r().battles_num; ++i) stage(static_cast<std::size_t>(i)).by_flag = true;
        r().set_bout(b);
        return battles_attack(trooper(10'000'000)).result;
    }
};

TEST_F(BattlesWinTest, BeatingTheLastCountedStageWinsAndBanksTheGemstones) {
    // A seven-stage ladder, whatever the shipped level counts: stage 7 is the last.
    r().battles_num = 7;
    r().add_gemstone_buff = 10;  // the settlement bonus, whatever the shipped level pays
    r().set_gemstone(10);
    const auto meta_before = w->game().gemstone();
    // Puts a run save on disk first; without it the check that the win removes the save would pass
    // for nothing.
    ASSERT_TRUE(w->services.save_game_manager.save_game());
    ASSERT_EQ(win_at(120), AttackResult::won);
    EXPECT_FALSE(w->services.save_game_manager.hava_save_game()) << "the won run cannot be loaded again";
    // Stage 8 exists in the run but lies beyond battles_num, so the win does not wait for it.
    EXPECT_FALSE(stage(8).by_flag);
    EXPECT_EQ(w->shell.scenes.back(), "home/win_page");
    // 10 + stage 7's 35 + the level-3 reward 80, with the difficulty's 10 % settlement bonus.
    EXPECT_EQ(w->game().gemstone(), meta_before + (10 + 35 + 80) * 110 / 100);
    EXPECT_EQ(r().gemstone(), 0);
    // (10 + 35 + 80) × 110 / 100 is 137 in whole numbers, the half being dropped. The run's own
    // purse is emptied by then, so the win screen needs this separate figure.
    EXPECT_EQ(r().settled_gemstone, (10 + 35 + 80) * 110 / 100) << "the win screen shows what was paid";
    const auto& meta = w->game().need_save_dic();
    // This key counts wins, while the one below keeps the lowest winning bout: after wins at 120
    // and 150 they read 2 and 120.
    EXPECT_EQ(meta.at("通关难度-普通"), 1);
    EXPECT_EQ(meta.at("难度3"), 120);
    EXPECT_EQ(w->store.achievements, std::vector<std::string>{"achievement_ordinary"});
    ASSERT_EQ(w->store.scores.size(), 1u);
    EXPECT_EQ(w->store.scores[0].second, 120);

    // A slower second win counts, and keeps the fastest clear.
    start_level(3);
    ASSERT_EQ(win_at(150), AttackResult::won);
    EXPECT_EQ(w->game().need_save_dic().at("通关难度-普通"), 2);
    EXPECT_EQ(w->game().need_save_dic().at("难度3"), 120);
    EXPECT_EQ(difficulty_fastest_text(3), "（最快通关回合：120）");
}

TEST_F(BattlesWinTest, TheClearRecordsReachTheMetaSave) {
    ASSERT_EQ(win_at(90), AttackResult::won);
    const auto banked = w->game().gemstone();
    // Opens a second world on the same folder without an explicit save, so the win itself must
    // have written the records. The default of 0 turns a missing key into a failed comparison
    // instead of an exception.
    World reopened(w->temp.path);
    EXPECT_EQ(reopened.game().need_save_dic().value("难度3", 0), 90);
    EXPECT_EQ(reopened.game().need_save_dic().value("通关难度-普通", 0), 1);
    EXPECT_EQ(reopened.game().gemstone(), banked);
}

TEST_F(BattlesWinTest, AttacksStopOnceEveryCountedStageIsBeaten) {
    ASSERT_EQ(win_at(60), AttackResult::won);
    EXPECT_EQ(current_battle(), nullptr);
    auto t = trooper(100, {4, 3});
    // With no current stage the attack must return before touching one, and the view likewise
    // carries a null stage that its users have to check.
    EXPECT_EQ(battles_attack(t).result, AttackResult::no_stage);
    EXPECT_EQ(battles_view().stage, nullptr);
}

}  // namespace fief::test
