// Soldiers: power and its effective maximum, growth and recovery, merges,
// equip upgrades, first strikes, firearms and the martial-arts line.
#include "core/fixture.h"
#include "core/modules/enemy/kinds.h"
#include "core/modules/production/production_buildings.h"
#include "core/modules/soldier/kinds.h"
#include "core/rules/gestures.h"

namespace fief::test {

// Every test gets a bare run with no bonuses, so the power figures below come from class and level
// alone unless a test sets a bonus itself.
class SoldierTest : public WorldTest {
  protected:
    void SetUp() override { w->bare_run(); }
    GameMainData& r() { return w->run(); }
    template <class T>
    std::shared_ptr<T> put(std::int64_t x, std::int64_t y, const std::string& cls, std::int64_t level) {
        // Gives null when the placed class is not a T, so a wrong class code shows up at the first
        // use of the pointer.
        return std::dynamic_pointer_cast<T>(w->put(x, y, cls, level));
    }
    ModulePtr at(std::int64_t x, std::int64_t y) { return w->tools().module_at({x, y}); }
};

// The soldier on the target cell survives the merge and rises a level, and the growth of both is
// added up: 7 + 3 = 10. The effective maximum is the stored one plus that growth, 57 + 10 = 67,
// and the merge fills the power up to it.
TEST_F(SoldierTest, MadeAtFullPowerAndMergesCarryTheGrowth) {
    auto a = put<Soldier>(0, 0, "SNo2", 1);
    EXPECT_EQ(a->stored_max_cp(), 20);
    EXPECT_EQ(a->max_cp(), 20);
    EXPECT_EQ(a->cp, 20);

    auto b = put<Soldier>(0, 1, "SNo2", 1);
    a->add_cp = 7;
    b->add_cp = 3;
    // Recovery and status are set on the dragged soldier to show that neither passes to the
    // survivor.
    b->cp_recovery = 50;
    b->status_dic["吸血"] = 1;
    EXPECT_EQ(drop_cell({0, 1}, {0, 0}), DropResult::merge);
    EXPECT_EQ(a->level, 2);
    EXPECT_EQ(a->stored_max_cp(), 57);
    EXPECT_EQ(a->add_cp, 10);
    EXPECT_EQ(a->max_cp(), 67);
    EXPECT_EQ(a->cp, 67);
    EXPECT_EQ(a->cp_recovery, 0) << "only the dragged soldier's growth survives";
    EXPECT_TRUE(a->status_dic.empty());
    EXPECT_EQ(at(0, 1), nullptr);
    EXPECT_EQ(r().now_exp(), 2);

    // The run's percentage is applied when max_cp is called, so it changes soldiers that are
    // already on the board.
    r().cp_buff = 105;
    EXPECT_EQ(a->max_cp(), 70) << "67 * 105 / 100 truncated";
}

// The upgrades have to be set before the soldier is made: strength becomes 2 + 0.5 and level-1
// power is 10 * 2.5 = 25.
TEST_F(SoldierTest, MercenaryReadsItsUpgradesWhenMade) {
    r().intensify_level->soldier_level_up = 2;
    r().intensify_level->sNo2_strength_add = 0.5;
    auto m = put<Soldier>(0, 0, "SNo2", 1);
    EXPECT_EQ(m->max_level, 7);
    EXPECT_DOUBLE_EQ(m->strength, 2.5);
    EXPECT_EQ(m->cp, 25);
}

// Growth comes before recovery within a bout, so recovery can fill the room just gained: in the
// second bout the growth reaches 6, the maximum 36, and the power ends at 36 and not at 33.
TEST_F(SoldierTest, GrowsAndRecoversEachBoutUpToTheMaximum) {
    auto e = put<Soldier>(0, 0, "SNo3", 1);  // strength 3, maximum 30
    r().max_cp_add = 2;
    e->cp = 10;
    e->next_bout();
    EXPECT_EQ(e->add_cp, 3) << "2 * sqrt(3) truncated";
    // run level 1 + own level 1, capped at the new maximum of 33
    EXPECT_EQ(e->cp, 12);
    // Far more recovery than there is room for, so the result shows the cap.
    r().cp_add = 100;
    e->next_bout();
    EXPECT_EQ(e->add_cp, 6);
    EXPECT_EQ(e->cp, 36);
}

// Arrival doubles the power to 100, twice the maximum. The base recovery adds nothing to such a
// surplus and does not cut it either, otherwise the bonus would be lost after one bout.
TEST_F(SoldierTest, CavalryArrivesWithDoublePowerAndDoesNotRecoverAboveIt) {
    auto c = put<Soldier>(0, 0, "SNo7", 1);
    EXPECT_EQ(c->max_cp(), 50);
    EXPECT_EQ(c->cp, 100);
    c->next_bout();
    EXPECT_EQ(c->cp, 100);
}

TEST_F(SoldierTest, KindsWithTheirOwnBoutStep) {
    struct Case {
        const char* cls;
        std::int64_t add_cp_after;  // growth of the bout at level 2, no run bonuses
        std::int64_t cp_after;      // from cp 1
    };
    // Recovery of the base step is run level 1 + own level 2 = 3.
    const Case cases[] = {
        {"SNo2", 0, 4},
        {"SNo5", 0, 24},   // +10 * level after the base step
        {"SNo6", 10, 24},  // +5 * level growth first
        {"SNo8", 10, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        auto s = std::dynamic_pointer_cast<Soldier>(w->make(c.cls, 2));
        // Starting at 1 keeps the power well below the maximum, so the cap cannot hide what each
        // kind adds. For SNo5 that is 1 + 3 + 10 * 2 = 24.
        s->cp = 1;
        s->next_bout();
        EXPECT_EQ(s->add_cp, c.add_cp_after);
        EXPECT_EQ(s->cp, c.cp_after);
    }
    // The capped additions pull a surplus down to the maximum.
    auto shield = std::dynamic_pointer_cast<Soldier>(w->make("SNo5", 1));
    // This differs from the cavalry: the shield soldier's extra recovery ends by limiting the
    // power to the maximum, so 1000 does not survive the bout.
    shield->cp = 1000;
    shield->next_bout();
    EXPECT_EQ(shield->cp, shield->max_cp());
}

// A stage whose by_flag is set is passed over, and the damage, 10 * 3 = 30, is added to sub_cp of
// the next one. Wearing a stage down does not set its flag.
TEST_F(SoldierTest, ArcherWearsDownTheFirstUnbeatenStage) {
    auto first = std::make_shared<Battles>();
    first->by_flag = true;
    auto second = std::make_shared<Battles>();
    r().battles_arr = {first, second};
    auto archer = put<Soldier>(0, 0, "SNo4", 3);
    archer->next_bout();
    EXPECT_EQ(first->sub_cp, 0);
    EXPECT_EQ(second->sub_cp, 30);
    EXPECT_FALSE(second->by_flag);
    EXPECT_EQ(archer->get_desc(), ",战斗力：260/260，每回合对当前关卡造成30伤害（无法击败）");
}

// The upgrade creates a new soldier instead of changing the old one. Growth and statuses are lost,
// and the newcomer is placed like any other, so the cavalry's doubling on arrival applies.
TEST_F(SoldierTest, EquipUpgradeReplacesTheSoldierOnItsOwnCell) {
    auto elite = put<Soldier>(1, 1, "SNo3", 2);
    elite->add_cp = 40;
    elite->status_dic["毒素"] = 2;
    w->put(0, 0, "EQNo4", 2);  // horse, same level
    // A waiting enemy must not take the freed cell before the newcomer does.
    r().enemy_arr.push_back(w->make("ENo1", 1));
    EXPECT_EQ(drop_cell({0, 0}, {1, 1}), DropResult::merge);
    auto now = std::dynamic_pointer_cast<Soldier>(at(1, 1));
    ASSERT_TRUE(now);
    EXPECT_EQ(now->class_name(), "SNo7");
    EXPECT_EQ(now->level, 2);
    EXPECT_EQ(now->add_cp, 0);
    EXPECT_TRUE(now->status_dic.empty());
    EXPECT_EQ(now->cp, 2 * now->max_cp());
    EXPECT_EQ(w->tools().cell_at({1, 1})->data, now);
    ASSERT_TRUE(at(0, 0));
    EXPECT_EQ(at(0, 0)->class_name(), "ENo1") << "the enemy took the item's cell";

    // The shield soldier takes only the broadsword.
    put<Soldier>(2, 0, "SNo5", 1);
    w->put(3, 0, "EQNo1", 1);  // bow
    // A refused item swaps places, so the shield soldier now stands on (3, 0), where the
    // broadsword is dropped next.
    EXPECT_EQ(drop_cell({3, 0}, {2, 0}), DropResult::swap);
    w->put(4, 0, "EQNo3", 1);  // broadsword
    EXPECT_EQ(drop_cell({4, 0}, {3, 0}), DropResult::merge);
    EXPECT_EQ(at(3, 0)->class_name(), "SNo6");
}

// The horse fits this soldier, as the test above shows, but item and soldier must have the same
// level; 2 on 1 only exchanges the cells.
TEST_F(SoldierTest, EquipOfAnotherLevelSwaps) {
    w->put(0, 0, "SNo3", 1);
    w->put(0, 1, "EQNo4", 2);
    EXPECT_EQ(drop_cell({0, 1}, {0, 0}), DropResult::swap);
    EXPECT_EQ(at(0, 0)->name, "马");
    EXPECT_EQ(at(0, 1)->name, "精锐");
}

// Each row gives the soldier's statuses and the enemy's before and after. The hurricane takes its
// count off flying, 8 - 6 = 2, stops at zero and leaves defence alone.
TEST_F(SoldierTest, FirstStrikesActInOrder) {
    auto make_counts = [](std::initializer_list<std::pair<const char*, std::int64_t>> l) {
        CountMap m;
        for (auto& [k, v] : l) m[k] = v;
        return m;
    };
    struct Row {
        CountMap soldier, before, after;
    };
    // The row with the seal settles the order: the seal wipes the enemy's statuses first, poison
    // included, and then the soldier's own poison is added. The result is 4; the other order would
    // leave nothing.
    const Row rows[] = {
        {make_counts({{"飓风", 6}}), make_counts({{"飞行", 5}}), make_counts({})},
        {make_counts({{"飓风", 6}}), make_counts({{"飞行", 8}}), make_counts({{"飞行", 2}})},
        {make_counts({{"飓风", 6}}), make_counts({{"防御", 8}}), make_counts({{"防御", 8}})},
        {make_counts({{"封印", 1}, {"毒素", 4}}), make_counts({{"圣盾", 2}, {"毒素", 1}, {"重生", 1}}),
         make_counts({{"毒素", 4}})},
        {make_counts({{"毒素", 4}}), make_counts({{"毒素", 1}}), make_counts({{"毒素", 5}})},
    };
    for (const auto& row : rows) {
        auto s = std::dynamic_pointer_cast<Soldier>(w->make("SNo2", 1));
        auto e = std::dynamic_pointer_cast<Enemy>(w->make("ENo1", 1));
        s->status_dic = row.soldier;
        e->status_dic = row.before;
        // First strikes are called directly, with no cell and no fight, so only the statuses
        // change hands.
        s->sente(e);
        EXPECT_EQ(e->status_dic, row.after);
    }
}

// The drain needs only the life figure passed to kill, so no enemy is given. Half of 60 lifts 40
// to 70; half of 1000 would give 570 and is cut to the maximum of 130.
TEST_F(SoldierTest, LifeDrainHealsHalfTheEnemysLifeAfterAKill) {
    auto s = put<Soldier>(0, 0, "SNo2", 3);  // 130
    s->status_dic["吸血"] = 1;
    s->cp = 40;
    s->kill(nullptr, 60);
    EXPECT_EQ(s->cp, 70);
    s->kill(nullptr, 1000);
    EXPECT_EQ(s->cp, 130);
}

// A long press calls this repeatedly, and the delay keeps the setting from racing. The first call
// steps at once, so 19 calls step at 1, 4, 7 and so on to 19: seven steps through the six settings
// 0 to 5.
TEST_F(SoldierTest, FirearmLongPressCyclesItsStrength) {
    auto sniper = put<Firearm>(0, 0, "SNo15", 1);
    EXPECT_EQ(sniper->left_remark, "0");
    EXPECT_TRUE(sniper->status_dic.contains("锁定"));
    CellPtr cell = w->tools().cell_at({0, 0});
    std::vector<std::int64_t> seen;
    for (int i = 0; i < 19; ++i) {
        const auto before = sniper->switch_type;
        sniper->long_press(cell);
        if (sniper->switch_type != before) seen.push_back(sniper->switch_type);
    }
    // The sniper steps every third call: its delay of 0.3 runs out after two calls of 0.2.
    EXPECT_EQ(seen, (std::vector<std::int64_t>{1, 2, 3, 4, 5, 0, 1}));
    EXPECT_EQ(sniper->left_remark, "1");

    auto pistol = put<Firearm>(0, 1, "SNo13", 1);
    CellPtr pcell = w->tools().cell_at({0, 1});
    std::int64_t steps = 0;
    // The longer delay needs three calls of 0.2 to run out, so of eight calls only the first and
    // the fifth step.
    for (int i = 0; i < 8; ++i) {
        const auto before = pistol->switch_type;
        pistol->long_press(pcell);
        steps += pistol->switch_type != before;
    }
    EXPECT_EQ(steps, 2) << "a delay of 0.5 lets a step through every fourth call";
}

// The comparison is strict for both stores: exactly 8 metal or exactly 2 gunpowder is not enough,
// and a refused shot takes nothing from either.
TEST_F(SoldierTest, FirearmShootsOnlyWhenBothStoresExceedThePrice) {
    auto pistol = put<Firearm>(0, 0, "SNo13", 1);
    pistol->switch_type = 2;                                        // 8 metal, 2 gunpowder, 400 damage
    auto e = std::dynamic_pointer_cast<Enemy>(w->make("ENo3", 5));  // 750 life
    // Raised before the metal is set, so that the store has room for it.
    r().set_max_source(1000);
    r().set_metal(8);
    r().gunpowder = 10;
    pistol->sente(e);
    EXPECT_EQ(e->hp, 750);
    EXPECT_EQ(r().metal(), 8);

    r().set_metal(9);
    r().gunpowder = 2;
    pistol->sente(e);
    EXPECT_EQ(e->hp, 750);

    r().gunpowder = 3;
    e->status_dic["毒素"] = 1;
    pistol->status_dic["毒素"] = 1;
    pistol->sente(e);
    EXPECT_EQ(r().metal(), 1);
    EXPECT_EQ(r().gunpowder, 1);
    // The pistol's poison joins the enemy's first, making 2, which adds 20 %: 400 * 1.2 = 480.
    EXPECT_EQ(e->hp, 750 - 480) << "the shot lands after the poison it just added";
    EXPECT_EQ(pistol->get_desc(),
              "毒素1，,战斗力：100/100，攻击前：消耗2火药,8金属，对目标造成400伤害，长按切换攻击强度");
}

// The kill is worth 40 * 3 * 10 = 1200 experience, which carries the apprentice past level 4.
// Reaching level 5 replaces it with a new level-1 expert on the same cell, so the old pointer no
// longer shows what stands there.
TEST_F(SoldierTest, ApprenticeKillsItsWayToExpert) {
    auto app = put<MartialSoldier>(2, 2, "SNo9", 4);
    EXPECT_FALSE(app->can_compound);
    app->martial_arts_exp = 700;
    auto foe = std::dynamic_pointer_cast<Enemy>(w->make("ENo4", 10));
    foe->strength = 3;
    app->kill(foe, 0);
    auto expert = std::dynamic_pointer_cast<MartialSoldier>(at(2, 2));
    ASSERT_TRUE(expert);
    EXPECT_EQ(expert->class_name(), "SNo10");
    EXPECT_EQ(expert->level, 1);
    EXPECT_EQ(expert->martial_arts_exp, 0) << "the surplus 950 is lost";
    EXPECT_EQ(w->tools().cell_at({2, 2})->data, expert);
}

// A rise takes its price and keeps the rest: 101 - 100 = 1. The next price is 200 and the gain per
// bout doubles to 10, as the description shows.
TEST_F(SoldierTest, MartialExperienceEachBoutRaisesTheLevel) {
    auto app = put<MartialSoldier>(0, 0, "SNo9", 1);
    app->martial_arts_exp = 96;
    app->cp = 1;
    app->next_bout();  // +5: 101 >= 100
    EXPECT_EQ(app->level, 2);
    EXPECT_EQ(app->martial_arts_exp, 1);
    EXPECT_EQ(app->max_cp(), 50);
    EXPECT_EQ(app->cp, 50) << "the level change fills the power, recovery finds it full";
    EXPECT_EQ(app->get_desc(),
              ",战斗力：50/"
              "50，无法合成，每回合增加10点武学经验，击杀敌人获得40*强度*"
              "等级的武学经验，等级5时更换成武馆高手LV1，当前经验1/200");
}

// Prices double with each level. An expert at level 5 needs 1600 to become a master, and the five
// amounts added next pay exactly for the master's levels 1 to 5.
TEST_F(SoldierTest, ExpertBecomesMasterAndTheMasterTeachesOnce) {
    auto expert = put<MartialSoldier>(0, 0, "SNo10", 5);
    expert->add_martial_arts_exp(1600);
    auto master = std::dynamic_pointer_cast<SNo11>(at(0, 0));
    ASSERT_TRUE(master);
    EXPECT_EQ(master->level, 1);
    EXPECT_TRUE(master->can_add_buff_flag);

    master->add_martial_arts_exp(100 + 200 + 400 + 800 + 1600);
    EXPECT_EQ(master->level, 6);
    // Taken before the last rise, since the top level is expected to add no power of its own.
    const auto max6 = master->max_cp();
    const auto before_buff = r().cp_buff, before_growth = r().max_cp_add, before_rec = r().cp_add;
    master->add_martial_arts_exp(3200 + 5000000);
    EXPECT_EQ(master->level, 7) << "no rise above level 7";
    EXPECT_FALSE(master->can_add_buff_flag);
    // The master grants one of three run bonuses at random, so the test adds up the changes of all
    // three and accepts any of the three possible amounts.
    const auto gained =
        (r().cp_buff - before_buff) + (r().max_cp_add - before_growth) + (r().cp_add - before_rec);
    EXPECT_TRUE(gained == 5 || gained == 10 || gained == 30) << gained;
    ASSERT_EQ(w->shell.messages.size(), 1u);
    // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
    // drawn bonus open.
    EXPECT_EQ(w->shell.messages[0].text.rfind("通过武馆大师获得", 0), 0u);
    EXPECT_EQ(w->store.achievements, std::vector<std::string>{"achievement_master"});
    // If the percentage bonus was drawn, it raises max_cp by itself and the comparison would fail
    // for that reason.
    if (r().cp_buff == before_buff) {
        EXPECT_EQ(master->max_cp(), max6) << "the top level keeps the power of level 6";
    }
}

// Using an item on a soldier reports a merge, where the same kind of use on an enemy reports a
// fight. Either way the item is gone afterwards.
TEST_F(SoldierTest, ItemsDroppedOnASoldierAreUsed) {
    // A stand-in consumable: the item family's own classes meet soldiers the same way.
    class Salve : public Module {
      public:
        FIEF_MODULE_CLASS(Salve)
        Salve() {
            name = "药";
            level = 1;
        }
        bool is_consumable() const override { return true; }
        bool use_on(const ModulePtr& target) override {
            // A refusal must leave the target unchanged, because the drop is then treated as if
            // nothing had been used.
            if (!target->is_soldier()) return false;
            target->cp += 5;
            return true;
        }
    };
    auto s = put<Soldier>(0, 0, "SNo2", 1);
    s->cp = 10;
    w->tools().add_cell({0, 1}, std::make_shared<Salve>());
    EXPECT_EQ(drop_cell({0, 1}, {0, 0}), DropResult::merge);
    EXPECT_EQ(s->cp, 15);
    EXPECT_EQ(at(0, 1), nullptr);
}

}  // namespace fief::test

namespace fief::test {

// The martial hall's experience may promote the apprentice dropped on it; the swap
// that follows moves the promoted soldier, never the apprentice it replaced.
TEST_F(SoldierTest, AnApprenticePromotedByTheHallIsTheOneThatMoves) {
    auto hall = w->put(0, 0, "PNo13", 1);
    auto app = put<MartialSoldier>(0, 1, "SNo9", 4);
    // Enough experience in the hall to take a level-4 apprentice over its last step while the drop
    // is still being handled.
    std::dynamic_pointer_cast<PNo13>(hall)->martial_arts_exp = 900;
    EXPECT_EQ(drop_cell({0, 1}, {0, 0}), DropResult::swap);
    ASSERT_TRUE(at(0, 0));
    EXPECT_EQ(at(0, 0)->class_name(), "SNo10");
    EXPECT_EQ(w->tools().cell_at({0, 0})->data, at(0, 0));
    EXPECT_EQ(at(0, 1), hall);
    // The replaced apprentice must not be found in any cell. A gesture that went on using the
    // pointer it started with would put it back on the board in place of the expert.
    EXPECT_EQ(w->tools().select_cell(app), nullptr);
}

}  // namespace fief::test
