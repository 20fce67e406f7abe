// Enemies: life by level, the damage arithmetic and the fight, death and the
// money bag, the bout step, arrival and bout effects.
#include <optional>

#include "core/fixture.h"
#include "core/modules/enemy/kinds.h"
#include "core/modules/loot/loot.h"
#include "core/modules/soldier/soldier.h"
#include "core/rules/gestures.h"
#include "core/run/limits.h"

namespace fief::test {

namespace {
// A plain soldier that remembers the kills it was told about.
class Probe : public Soldier {
  public:
    FIEF_MODULE_CLASS(Probe)
    explicit Probe(std::int64_t power) {
        name = "探子";
        level = 1;
        cp = power;
    }
    void kill(const EnemyPtr& e, std::int64_t hurt) override {
        // The figure goes into the list before the base class runs, so it is recorded exactly as
        // the fight passed it, whatever Soldier::kill does afterwards.
        kills.push_back(hurt);
        Soldier::kill(e, hurt);
    }
    std::vector<std::int64_t> kills;
};

// Builds the status map by assignment through the key, so a key given twice keeps its last value.
// An empty list gives an empty map, which the tests use to mean "no status left".
CountMap counts(std::initializer_list<std::pair<const char*, std::int64_t>> l) {
    CountMap m;
    for (const auto& [k, v] : l) m[k] = v;
    return m;
}
}  // namespace

// Each test starts on a bare run, so experience, stores and cells hold nothing from the test
// before. Table tests that need the same guarantee for each row call bare_run again themselves.
class EnemyTest : public WorldTest {
  protected:
    void SetUp() override { w->bare_run(); }
    GameMainData& r() { return w->run(); }
    // Placing an enemy also runs its arrival effect, so soldiers that should be hit must stand on
    // the board before this call. The cast gives null if the class is not an Enemy.
    std::shared_ptr<Enemy> enemy(std::int64_t x, std::int64_t y, const std::string& cls, std::int64_t level) {
        return std::dynamic_pointer_cast<Enemy>(w->put(x, y, cls, level));
    }
    // Adds the soldier straight to its cell, with exactly the power asked for. The returned
    // pointer stays valid after the soldier is deleted, so a test can still read cp and kills from
    // it.
    std::shared_ptr<Probe> probe(std::int64_t x, std::int64_t y, std::int64_t power) {
        auto p = std::make_shared<Probe>(power);
        w->tools().add_cell({x, y}, p);
        return p;
    }
    ModulePtr at(std::int64_t x, std::int64_t y) { return w->tools().module_at({x, y}); }
    // Adds up the truth values of is_soldier over the placed modules. Modules waiting in the queue
    // are not counted.
    std::int64_t soldiers_on_board() {
        std::int64_t n = 0;
        for (const auto& [k, m] : r().module_cell_dic) n += m->is_soldier();
        return n;
    }
};

// Life grows with level and is then raised by the run's percentage: ENo1 at level 2 has 60 * 2 =
// 120, and a buff of 50 makes it 120 * 150 / 100 = 180. Some kinds also start with statuses, a few
// of which grow with level.
TEST_F(EnemyTest, LifeByLevelDifficultyAndKind) {
    struct Case {
        const char* cls;
        std::int64_t level;
        std::int64_t hp_buff;
        std::int64_t hp;
        CountMap statuses;
    };
    const Case cases[] = {
        {"ENo1", 2, 0, 120, {}},
        {"ENo1", 2, 50, 180, {}},
        {"ENo8", 2, 0, 1000, counts({{"防御", 240}})},
        {"ENo15", 3, 0, 1950, counts({{"隐形", 2}})},
        {"MENo1", 1, 0, 350, counts({{"闪烁", 1}})},
        {"MENo1", 4, 0, 1400, counts({{"闪烁", 3}})},
        {"MENo2", 1, 0, 650, {}},
        {"MENo4", 1, 0, 390, counts({{"飞行", 1}})},
        {"MENo5", 3, 0, 1500, counts({{"隐形", 2}})},
        {"MENo6", 2, 0, 1000, counts({{"圣盾", 2}, {"防御", 240}})},
        {"MRENo2", 3, 0, 900, counts({{"重生", 2}})},
        {"MRENo8", 1, 0, 10000, counts({{"飞行", 5}})},
        {"MRENo8", 1, 10, 11000, counts({{"飞行", 5}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " LV" + std::to_string(c.level));
        // Must be set before the enemy is made, because life is worked out then. Writing it for
        // every row, zero included, keeps one row's buff out of the next.
        r().enemy_hp_buff = c.hp_buff;
        auto e = std::dynamic_pointer_cast<Enemy>(w->make(c.cls, c.level));
        ASSERT_TRUE(e);
        EXPECT_EQ(e->hp, c.hp);
        // The whole map is compared, so a status too many fails as surely as one missing.
        EXPECT_EQ(e->status_dic, c.statuses);
        EXPECT_EQ(e->type, "敌人");
        EXPECT_FALSE(e->can_compound);
    }
}

// One row for each status that bends the exchange. Without any, power and life cancel out: 100
// against 60 kills and leaves the soldier 40, while 50 against 60 leaves the enemy 10 and deletes
// the soldier.
TEST_F(EnemyTest, FightExchangesPowerAgainstLifeThroughTheStatuses) {
    struct Case {
        const char* what;
        CountMap statuses;
        std::int64_t hp;
        std::int64_t cp;
        std::optional<std::int64_t> enemy_hp;    // none: dead, a money bag on its cell
        std::optional<std::int64_t> soldier_cp;  // none: deleted
        CountMap statuses_after;
    };
    // Flying halves the blow: 150 counts as 75 and leaves 25 of 100. Poison 5 adds half: 80 counts
    // as 120, so 100 life costs 66 power and 14 remain. Defence 120 adds to the price of a kill,
    // 400 - 240 - 120 = 40, but a blow of 100 still lowers 240 to 140. The holy shield is used up
    // and keeps the life whole, though the soldier still pays 100.
    const Case cases[] = {
        {"plain kill", {}, 60, 100, std::nullopt, 40, {}},
        {"plain loss", {}, 60, 50, 10, std::nullopt, {}},
        {"flying", counts({{"飞行", 1}}), 100, 150, 25, std::nullopt, counts({{"飞行", 1}})},
        {"poison", counts({{"毒素", 5}}), 100, 80, std::nullopt, 14, {}},
        {"defence not passed", counts({{"防御", 120}}), 240, 100, 140, std::nullopt, counts({{"防御", 120}})},
        {"defence passed", counts({{"防御", 120}}), 240, 400, std::nullopt, 40, {}},
        {"holy shield", counts({{"圣盾", 1}}), 100, 500, 100, 400, {}},
        {"rebirth", counts({{"重生", 1}}), 60, 100, 150, 40, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh run for each row empties both cells and resets experience, so the 15 expected
        // below comes from this row's kill alone.
        w->bare_run();
        auto e = enemy(0, 0, "ENo3", 1);  // level life 150
        // Overrides the current life only. Rebirth ignores this figure and restores the life of
        // the level, which is why that row ends at 150 and not at 60.
        e->hp = c.hp;
        e->status_dic = c.statuses;
        auto s = probe(0, 1, c.cp);
        EXPECT_EQ(drop_cell({0, 1}, {0, 0}), DropResult::fight);
        if (c.enemy_hp) {
            EXPECT_EQ(at(0, 0), e);
            EXPECT_EQ(e->hp, *c.enemy_hp);
            EXPECT_EQ(e->status_dic, c.statuses_after);
        } else {
            ASSERT_TRUE(at(0, 0));
            EXPECT_EQ(at(0, 0)->class_name(), "PRNo1");
            // The cell's own pointer and the module lookup are two records of the same placement.
            // Replacing the dead enemy with the bag has to update both.
            EXPECT_EQ(w->tools().cell_at({0, 0})->data, at(0, 0));
            // Experience is 10 * level * strength, here 10 * 1 * 1.5.
            EXPECT_EQ(r().now_exp(), 15);
        }
        if (c.soldier_cp) {
            EXPECT_EQ(at(0, 1), s);
            EXPECT_EQ(s->cp, *c.soldier_cp);
        } else {
            EXPECT_EQ(at(0, 1), nullptr);
        }
        // kill hears of the enemy's life before the fight, and only of a death.
        const std::vector<std::int64_t> expected_kills =
            c.enemy_hp ? std::vector<std::int64_t>{} : std::vector<std::int64_t>{c.hp};
        EXPECT_EQ(s->kills, expected_kills);
    }
}

// Without lock-on the drop is not an attack at all: the two modules change places. The enemy is
// then on (0, 1), which is why the sniper is dragged there.
TEST_F(EnemyTest, InvisibleEnemiesFightOnlySoldiersWithLockOn) {
    auto e = enemy(0, 0, "ENo3", 1);
    e->status_dic["隐形"] = 1;
    probe(0, 1, 500);
    EXPECT_EQ(drop_cell({0, 1}, {0, 0}), DropResult::swap);
    EXPECT_EQ(at(0, 1), e);

    auto sniper = std::dynamic_pointer_cast<Soldier>(w->put(1, 1, "SNo15", 1));  // 150, lock-on
    EXPECT_EQ(drop_cell({1, 1}, {0, 1}), DropResult::fight);
    EXPECT_EQ(at(0, 1)->class_name(), "PRNo1");
    // Equal figures kill both sides: the enemy falls and leaves its bag, and a soldier with no
    // power left is deleted too.
    EXPECT_EQ(sniper->cp, 0 + 150 - 150 + 0) << "150 against 150 leaves nothing";
    EXPECT_EQ(at(1, 1), nullptr);
}

// The fireball lands before the blow and blink cancels the blow only. The first drop costs 200 and
// uses up the blink; the second costs 200 again and then the full 350 of life, so 800 becomes 250.
TEST_F(EnemyTest, BlinkVoidsTheAttackAfterTheFirstStrikes) {
    auto mage = enemy(0, 0, "MENo1", 1);  // 350 life, blink 1, fireball 200
    auto s = probe(0, 1, 1000);
    EXPECT_EQ(drop_cell({0, 1}, {0, 0}), DropResult::fight);
    EXPECT_EQ(mage->hp, 350);
    EXPECT_FALSE(mage->has_status("闪烁"));
    EXPECT_EQ(s->cp, 800);
    EXPECT_EQ(drop_cell({0, 1}, {0, 0}), DropResult::fight);
    EXPECT_EQ(at(0, 0)->class_name(), "PRNo1");
    EXPECT_EQ(s->cp, 600 - 350);

    // A fireball that spends the attacker removes it, blink or not.
    auto other = enemy(1, 0, "MENo1", 1);
    // 150 power cannot survive the fireball of 200, so the soldier is gone before any blow and the
    // mage keeps its 350.
    probe(1, 1, 150);
    EXPECT_EQ(drop_cell({1, 1}, {1, 0}), DropResult::fight);
    EXPECT_EQ(at(1, 1), nullptr);
    EXPECT_EQ(other->hp, 350);
}

TEST_F(EnemyTest, MoneyBagLevelFollowsLevelTimesStrength) {
    // The bounds are 4, 8, 12, 20, 32 and 52, and each belongs to the higher bag: 7.9 still gives
    // 2 while 8 gives 3. Level 7 is the top, however large the product.
    const std::pair<double, std::int64_t> cases[] = {{3.6, 1},  {4, 2},  {7.9, 2},  {8, 3},  {12, 4}, {20, 5},
                                                     {31.9, 5}, {32, 6}, {51.9, 6}, {52, 7}, {500, 7}};
    for (const auto& [ls, bag] : cases) EXPECT_EQ(money_bag_level(ls), bag) << ls;

    // A level-10 soldier enemy (strength 1.5) leaves a level-4 bag and 150 experience.
    auto e = enemy(2, 2, "ENo3", 10);
    // The ceiling is raised far above the 150 about to be earned, so that now_exp shows the whole
    // gain.
    r().set_max_exp(100000);
    // die is called directly with the enemy's cell, without a fight. 10 * 1.5 = 15 lies between 12
    // and 20, hence the level-4 bag.
    EXPECT_TRUE(e->die(w->tools().cell_at({2, 2})));
    ASSERT_TRUE(at(2, 2));
    EXPECT_EQ(at(2, 2)->name, "钱袋");
    EXPECT_EQ(at(2, 2)->level, 4);
    EXPECT_EQ(r().now_exp(), 150);
}

TEST_F(EnemyTest, AssassinTradesBlowsWithARandomSoldier) {
    auto s = probe(3, 3, 1000);
    auto a = std::dynamic_pointer_cast<Enemy>(w->make("ENo5", 1));  // 300 life
    // Enemies enter play through this queue; set_enemy moves them to free cells and runs their
    // arrival effects.
    r().enemy_arr.push_back(a);
    r().set_enemy();
    // Life is not stopped at zero: the answering blow of 500 takes 300 down to -200.
    EXPECT_EQ(a->hp, -200);
    EXPECT_EQ(s->cp, 1400);
    ASSERT_TRUE(at(0, 0));
    EXPECT_EQ(at(0, 0)->class_name(), "PRNo1") << "the assassin died where it arrived";
    EXPECT_TRUE(r().enemy_arr.empty());
}

// The step works on the enemy itself and needs no cell, so a waiting enemy does the same harm as a
// placed one. Each takes 5 * 3 = 15 cereal.
TEST_F(EnemyTest, BoutStepDecaysStatusesAndHarmsTheTerritoryAlsoWhileWaiting) {
    auto placed = enemy(0, 0, "ENo1", 3);
    placed->status_dic = counts({{"飞行", 1}, {"隐形", 2}, {"毒素", 3}, {"防御", 5}});
    auto waiting = std::dynamic_pointer_cast<Enemy>(w->make("ENo1", 3));
    placed->next_bout();
    waiting->next_bout();
    // The truncation comes before the factor: 4 * 0.6 = 2.4 for each enemy. Multiplying first
    // would give 2.7. The sum is a floating-point value, hence the tolerance.
    EXPECT_NEAR(r().bout_hp, -4.8, 1e-9) << "1.5 * 3 truncated to 4, times 0.6, twice";
    EXPECT_EQ(r().bout_cereal, -30);
    // Flying and invisibility lose one per bout, and a status that reaches zero leaves the map.
    // Poison and defence do not wear off.
    EXPECT_EQ(placed->status_dic, counts({{"隐形", 1}, {"毒素", 3}, {"防御", 5}}));
}

// Gold and metal leave the store at once, while cereal, wood, stone and meat are booked in the
// bout's totals. At level 2 ENo2 takes 2 gold and 6 cereal; ENo4 at level 3 takes 3 of each of its
// goods.
TEST_F(EnemyTest, RaidersTakeStoresEachBout) {
    r().set_gold(10);
    r().set_metal(10);
    enemy(0, 0, "ENo2", 2)->next_bout();
    EXPECT_EQ(r().gold(), 8);
    EXPECT_EQ(r().bout_cereal, -6);
    enemy(0, 1, "ENo4", 3)->next_bout();
    EXPECT_EQ(r().metal(), 7);
    EXPECT_EQ(r().bout_advanced_wood, -3);
    EXPECT_EQ(r().bout_advanced_stone, -3);
    EXPECT_EQ(r().bout_meat, -3);
}

// Three ways of hitting soldiers, run on one board, so each part starts from the power the part
// before it left behind.
TEST_F(EnemyTest, StrikesOnSoldiers) {
    // The strongest soldier takes the musketeer's shot; equals go by layout order.
    auto weak = probe(1, 0, 100);
    auto strong = probe(1, 1, 900);
    auto also_strong = probe(2, 0, 900);
    enemy(0, 0, "ENo11", 2);  // arrival: 400 on the strongest
    EXPECT_EQ(strong->cp, 500);
    EXPECT_EQ(also_strong->cp, 900);
    EXPECT_EQ(weak->cp, 100);

    // The poisoner hits everyone and clears the fallen without placing waiting modules.
    auto poisoner = enemy(0, 1, "ENo6", 2);
    r().enemy_arr.push_back(w->make("ENo1", 1));
    // 100 off everyone: the weak soldier falls to zero and its cell is cleared, yet the queued
    // boar stays in the queue. Filling the cell here would make the size below 0.
    poisoner->next_bout();
    EXPECT_EQ(at(1, 0), nullptr);
    EXPECT_EQ(strong->cp, 400);
    EXPECT_EQ(also_strong->cp, 800);
    EXPECT_EQ(r().enemy_arr.size(), 1u);

    // The warrior deletes the fallen: waiting modules take their cells.
    probe(3, 3, 50);
    r().enemy_arr.clear();
    r().enemy_arr.push_back(w->make("ENo1", 1));
    r().enemy_arr.push_back(w->make("MENo2", 1));  // 100 on every soldier
    // The soldier of 50 cannot stand the warrior's 100 and is deleted, which leaves the two strong
    // ones. Both queued enemies find a cell.
    r().set_enemy();
    EXPECT_EQ(strong->cp, 300);
    EXPECT_EQ(also_strong->cp, 700);
    EXPECT_EQ(soldiers_on_board(), 2);
    EXPECT_TRUE(r().enemy_arr.empty());
}

// With a single soldier on the board, random targets and "strongest" targets are the same one, so
// each loss is exact without fixing the random numbers.
TEST_F(EnemyTest, ArrivalStrikesOnALoneSoldier) {
    struct Case {
        const char* cls;
        std::int64_t level;
        std::int64_t soldier_loses;
        std::int64_t territory_loses;
    };
    const Case cases[] = {
        {"ENo1", 2, 0, 0},                             // no arrival effect
        {"ENo9", 3, 0, 3},                             // scout: the territory at once
        {"ENo10", 2, 900, 0},                          // three strikes of 300 on the only soldier
        {"ENo11", 2, 400, 0},                          // the strongest soldier
        {"ENo14", 1, 300, 0},   {"MENo2", 2, 200, 0},  // 20 * level * strength on every soldier
        {"MENo4", 3, 600, 0},                          // one random strike
        {"MRENo6", 1, 300, 0},                         // drain
        {"MRENo8", 2, 1000, 0},                        // breath
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        w->bare_run();
        // 10000 is more than any row takes, so the soldier survives to be read. The far cell
        // leaves (0, 0) free for the newcomer.
        auto s = probe(4, 3, 10000);
        r().enemy_arr.push_back(w->make(c.cls, c.level));
        r().set_enemy();
        EXPECT_EQ(s->cp, 10000 - c.soldier_loses);
        EXPECT_EQ(r().hp(), 100 - c.territory_loses);
        EXPECT_EQ(at(0, 0)->class_name(), c.cls);
    }
}

TEST_F(EnemyTest, CavalryStrikesThreeTimesAtRandom) {
    auto s = probe(2, 2, 1000);
    enemy(0, 0, "ENo10", 1);
    EXPECT_EQ(s->cp, 1000 - 3 * 150);
}

// The arrival strike does not shorten the wait: two bouts pass quietly, the third strikes for
// another 300 and the counter returns to 3.
TEST_F(EnemyTest, HeavyCavalryStrikesOnArrivalAndEveryThirdBout) {
    auto s = probe(2, 2, 10000);
    auto hc = std::dynamic_pointer_cast<ENo14>(enemy(0, 0, "ENo14", 1));
    EXPECT_EQ(s->cp, 9700);
    hc->next_bout();
    hc->next_bout();
    EXPECT_EQ(s->cp, 9700);
    hc->next_bout();
    EXPECT_EQ(s->cp, 9400);
    EXPECT_EQ(hc->cd, 3);
}

// The commander adds 8 % to every enemy, itself included, and the result is truncated: 60 becomes
// 64.8 and so 64, and 650 becomes 702.
TEST_F(EnemyTest, EnemiesThatStrengthenEnemies) {
    auto a = enemy(0, 0, "ENo1", 1);           // 60
    auto b = enemy(0, 1, "ENo2", 1);           // 100
    auto commander = enemy(0, 2, "ENo15", 1);  // 650
    commander->next_bout();
    EXPECT_EQ(a->hp, 64);
    EXPECT_EQ(b->hp, 108);
    EXPECT_EQ(commander->hp, 702);

    auto priest = enemy(1, 0, "MENo7", 3);  // arrival: holy shield +2 for all
    EXPECT_EQ(a->status_dic, counts({{"圣盾", 2}}));
    // The priest is already on the board when its arrival effect runs, so it shields itself as
    // well.
    EXPECT_EQ(priest->status_dic, counts({{"圣盾", 2}}));

    auto strongman = enemy(1, 1, "ENo7", 2);  // 800, +20 % a bout
    strongman->next_bout();
    EXPECT_EQ(strongman->hp, 960);
}

// The rally truncates at each step: 60 becomes 66 on arrival, then 72.6 is cut to 72 at the end of
// the bout. The general counts among those it strengthens.
TEST_F(EnemyTest, GeneralRalliesAndStrikesTheTerritoryAtOnce) {
    auto a = enemy(0, 0, "ENo1", 1);
    auto general = enemy(0, 1, "AENo1", 1);  // 1500; arrival: +10 %
    EXPECT_EQ(a->hp, 66);
    EXPECT_EQ(general->hp, 1650);
    general->status_dic["飞行"] = 2;
    general->next_bout();
    EXPECT_EQ(r().hp(), 85);
    // The 15 points came straight off the territory's life; nothing was booked in the bout's
    // total, unlike the harm done by the boar.
    EXPECT_EQ(r().bout_hp, 0);
    EXPECT_EQ(a->hp, 72);
    EXPECT_EQ(general->status_dic.get("飞行"), 2) << "its bout step has no decay";
    EXPECT_EQ(general->get_desc(), "登场，结束：增加所有敌人10%当前战力，被攻击时，召唤小兵");
}

TEST_F(EnemyTest, ScoutStrikesTheTerritoryOnArrival) {
    enemy(0, 0, "ENo9", 3);
    EXPECT_EQ(r().hp(), 97);
}

// A building at level 1 cannot be picked, so all three picks fall on the farm for as long as it
// stands above that level.
TEST_F(EnemyTest, DemolisherLowersBuildingsAfterEachBoutAndAtDeath) {
    auto farm = w->put(1, 0, "PNo1", 2);
    auto low = w->put(1, 1, "PNo1", 1);
    auto d = enemy(0, 0, "ENo12", 1);
    d->next_bout();
    EXPECT_EQ(farm->level, 1) << "three picks of the only building: it stops at level 1";
    EXPECT_EQ(low->level, 1);
    farm->up_level(3);
    d->status_dic["重生"] = 1;
    // Rebirth refuses the first death and is used up by it, so the same call succeeds the second
    // time and takes the farm from 4 to 1.
    EXPECT_FALSE(d->die(w->tools().cell_at({0, 0})));
    EXPECT_EQ(farm->level, 4) << "a refused death demolishes nothing";
    EXPECT_TRUE(d->die(w->tools().cell_at({0, 0})));
    EXPECT_EQ(farm->level, 1);
}

// The summoned eagle has the hunter's level and takes a free cell at once, so its own arrival
// strike of 200 * 2 = 400 lands while the hunter is still being placed.
TEST_F(EnemyTest, HunterCallsAGiantEagleThatStrikes) {
    auto s = probe(3, 3, 5000);
    enemy(0, 0, "MENo3", 2);
    ASSERT_TRUE(at(1, 0));
    EXPECT_EQ(at(1, 0)->name, "巨鹰");
    EXPECT_EQ(at(1, 0)->level, 2);
    EXPECT_EQ(s->cp, 4600) << "the eagle's arrival strike";
    s->cp = 5000;
    // A stronger soldier stands beside the target, so the loss below shows that the first strike
    // hits the cell handed to sente and not the strongest soldier.
    probe(3, 2, 10000);
    // The hunter's first strike: 50 * 2 * 5.
    auto hunter = std::dynamic_pointer_cast<Enemy>(at(0, 0));
    hunter->sente(w->tools().cell_at({3, 3}));
    EXPECT_EQ(s->cp, 4500);
}

// A waiting enemy has no cell, so its death has no place for a bag. It must still leave the queue,
// or it would be placed later although dead.
TEST_F(EnemyTest, AWaitingThiefThatFallsLeavesTheQueueWithoutLoot) {
    // A full board: the thief waits.
    for (std::int64_t x = 0; x < 5; ++x)
        for (std::int64_t y = 0; y < 4; ++y)
            if (!(x == 0 && y == 0)) w->put(x, y, "PNo1", 1);
    auto s = probe(0, 0, 100000);
    auto thief = std::dynamic_pointer_cast<Enemy>(w->make("MENo5", 1));
    r().enemy_arr.push_back(thief);
    r().set_enemy();
    // Guards the setup: if the thief had found a cell, the rest would test an ordinary death.
    ASSERT_EQ(r().enemy_arr.size(), 1u);
    thief->next_bout();
    EXPECT_TRUE(r().enemy_arr.empty());
    EXPECT_EQ(at(0, 0), s);
    EXPECT_EQ(r().now_exp(), 0) << "no loot and no experience";
    for (const auto& [k, m] : r().module_cell_dic) EXPECT_NE(m->name, "钱袋");
}

// On a board of three cells the strike leaves the soldier 100 of 600. The warrior takes (0, 2) and
// its 100 on everyone deletes the soldier, then the boar moves into (0, 1). When the fight
// resumes, clearing the attacker's cell by coordinate would remove the boar.
TEST_F(EnemyTest, TheFightNeverDeletesAModuleThatTookTheAttackersCell) {
    w->bare_run(1, 3);
    auto necro = enemy(0, 0, "MRENo7", 1);  // 2000 life; first strike 500, then a summon
    auto s = probe(0, 1, 600);
    // The summon places the queue: the warrior's arrival spends the attacker, and the
    // boar behind it takes the attacker's freed cell during the fight.
    r().enemy_arr.push_back(w->make("MENo2", 1));
    r().enemy_arr.push_back(w->make("ENo1", 1));
    EXPECT_EQ(drop_cell({0, 1}, {0, 0}), DropResult::fight);
    ASSERT_TRUE(at(0, 1));
    EXPECT_EQ(at(0, 1)->name, "野猪");
    EXPECT_EQ(at(0, 2)->name, "战士");
    EXPECT_EQ(at(0, 0), necro);
    EXPECT_EQ(r().enemy_arr.size(), 1u) << "the skeleton waits";
}

// Equipment and consumables reach an enemy through different calls, use_from and use_on, and the
// drop is a fight only when the call is made and returns true.
TEST_F(EnemyTest, EnginesAndItemsDroppedOnAnEnemy) {
    class Engine : public Module {
      public:
        FIEF_MODULE_CLASS(Engine)
        Engine() {
            name = "机";
            level = 1;
        }
        bool is_equipment() const override { return true; }
        // Records the target and reports success. The engine is not used up: it is still on (0, 1)
        // for the second drop.
        bool use_from(const CellPtr&, const CellPtr& target) override {
            hits.push_back(target->coordinate);
            return true;
        }
        std::vector<Coord> hits;
    };
    class Net : public Module {
      public:
        FIEF_MODULE_CLASS(Net)
        Net() {
            name = "网";
            level = 1;
        }
        bool is_consumable() const override { return true; }
        bool use_on(const ModulePtr& t) override {
            auto* s = t->statuses();
            // Returning false before touching anything tells the gesture that the item was not
            // used, so the drop falls back to a swap and the net survives.
            if (!t->is_enemy() || !s || !s->contains("飞行")) return false;
            s->erase("飞行");
            return true;
        }
    };
    auto e = enemy(0, 0, "ENo3", 1);
    auto engine = std::make_shared<Engine>();
    w->tools().add_cell({0, 1}, engine);
    EXPECT_EQ(drop_cell({0, 1}, {0, 0}), DropResult::fight);
    EXPECT_EQ(engine->hits, (std::vector<Coord>{Coord{0, 0}}));
    e->status_dic["隐形"] = 1;
    EXPECT_EQ(drop_cell({0, 1}, {0, 0}), DropResult::swap);
    // Still one hit: invisibility is checked before use_from is called.
    EXPECT_EQ(engine->hits.size(), 1u);

    auto target = enemy(2, 2, "ENo3", 1);
    w->tools().add_cell({2, 3}, std::make_shared<Net>());
    EXPECT_EQ(drop_cell({2, 3}, {2, 2}), DropResult::swap) << "nothing to take away";
    target->status_dic["飞行"] = 1;
    // The earlier swap exchanged the two, so the net now lies on (2, 2) and the enemy on (2, 3).
    // This time the net works and is consumed.
    EXPECT_EQ(drop_cell({2, 2}, {2, 3}), DropResult::fight);
    EXPECT_FALSE(target->has_status("飞行"));
    EXPECT_EQ(at(2, 2), nullptr);
}

TEST_F(EnemyTest, DescriptionsStartWithTheStatuses) {
    auto boar = enemy(0, 0, "ENo1", 2);
    boar->status_dic = counts({{"毒素", 2}, {"圣盾", 1}});
    // The figures follow the level: 5 * 2 = 10 cereal, and 1.5 * 2 * 0.6 = 1.8 harm.
    EXPECT_EQ(boar->get_desc(), "毒素2，圣盾1，每回合偷取 10 粮食，对领地造成 1.8 伤害");
    auto mage = enemy(0, 1, "MENo1", 1);
    EXPECT_EQ(mage->get_desc(),
              "闪烁1，战力-30%,火球术：被攻击时，对攻击单位造成200的伤害，对领地造成 5 伤害");
    EXPECT_EQ(enemy(0, 2, "ENo14", 1)->get_desc(),
              "防御200,登场，每3回合：对最高战力士兵造成300的伤害，每回合对领地造成 9 伤害");
}

}  // namespace fief::test

namespace fief::test {

// A damaged save may carry any strength: life stops at the bound a save holds or reads 0, never undefined.
TEST_F(EnemyTest, DamagedStrengthsGiveSaturatedFigures) {
    auto e = std::dynamic_pointer_cast<Enemy>(w->make("ENo1", 1));
    e->strength = 1e300;
    e->update_level();
    EXPECT_EQ(e->hp, static_cast<std::int64_t>(limits::life));
    e->strength = std::nan("");
    e->update_level();
    EXPECT_EQ(e->hp, 0);
    auto s = std::dynamic_pointer_cast<Soldier>(w->make("SNo2", 1));
    // Growth uses the square root of the strength, which is NaN for a negative number; it has to
    // count as no growth.
    s->strength = -4;
    r().max_cp_add = 5;
    s->next_bout();
    EXPECT_EQ(s->add_cp, 0);
}

}  // namespace fief::test
