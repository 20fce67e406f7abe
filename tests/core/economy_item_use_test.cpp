// Consumables on soldiers and enemies, and siege engines striking enemies,
// through the drops that use them.
#include "core/fixture.h"
#include "core/modules/enemy/enemy.h"
#include "core/modules/item/equipment.h"
#include "core/modules/item/miscellaneous.h"
#include "core/modules/soldier/soldier.h"
#include "core/rules/gestures.h"

namespace fief::test {

namespace {
// Adds nothing to Soldier but a class name, so the numbers in these tests come from the helper
// below and not from a particular kind of soldier.
class Trooper : public Soldier {
public:
    FIEF_MODULE_CLASS(Trooper)
};
// The same for enemies: a plain Enemy whose hit points the helper sets.
class Raider : public Enemy {
public:
    FIEF_MODULE_CLASS(Raider)
};
}  // namespace

class ItemUseTest : public WorldTest {
protected:
    void SetUp() override { w->bare_run(); }
    GameMainData& r() { return w->run(); }
    CellPtr cell(Coord c) { return w->tools().cell_at(c); }
    // A level-1 soldier of the given strength (power 10 x strength) on a cell.
    std::shared_ptr<Trooper> soldier(Coord at, double strength = 10) {
        auto s = std::make_shared<Trooper>();
        s->name = "士兵";
        // Strength is set before up_level and placement. The default of 10 gives a maximum power
        // of 100, which the salve test relies on.
        s->strength = strength;
        s->up_level(1);
        w->tools().add_cell(at, s);
        return s;
    }
    std::shared_ptr<Raider> enemy(Coord at, std::int64_t hp = 1000) {
        auto e = std::make_shared<Raider>();
        e->name = "山贼";
        e->up_level(1);
        // Set after up_level, so the value the test asks for stands whatever the level brings.
        e->hp = hp;
        w->tools().add_cell(at, e);
        return e;
    }
    // Returns the text of every message, whatever its kind. A comparison with a single entry
    // therefore also shows that nothing else was said.
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const auto& m : w->shell.messages) out.push_back(m.text);
        return out;
    }
};

TEST_F(ItemUseTest, SalveHealsUpToTheMaximumAndIsUsedUp) {
    auto s = soldier({0, 0});
    ASSERT_EQ(s->max_cp(), 100);
    // Only 5 below the maximum, so the cap decides the result and not the strength of the salve.
    s->cp = 95;
    w->put(0, 1, "MNo4", 1);
    // Using an item up on a soldier is reported as a merge, and the cell it came from is left
    // empty.
    EXPECT_EQ(drop_cell({0, 1}, {0, 0}), DropResult::merge);
    EXPECT_EQ(s->cp, 100);
    EXPECT_FALSE(w->tools().module_at({0, 1}));
    EXPECT_EQ(w->make("MNo4", 9)->get_desc(), "移至士兵身上，治疗士兵9200战力");
}

TEST_F(ItemUseTest, SoldierItemsChangeTheSoldier) {
    struct Case {
        const char* cls;
        std::int64_t level;
        std::function<bool(const Trooper&)> check;
    };
    const std::vector<Case> cases{
        {"MNo5", 2, [](const Trooper& s) { return s.add_cp == 2000 && s.cp_recovery == 600; }},
        {"MNo6", 3, [](const Trooper& s) { return s.status_dic.get("封印") == 1; }},
        {"MNo7", 2, [](const Trooper& s) { return s.max_cp_add == 6; }},
        {"MNo8", 3, [](const Trooper& s) { return s.cp_recovery == 60; }},
        {"MNo9", 2, [](const Trooper& s) { return s.status_dic.get("毒素") == 3 + 4; }},
        {"MNo10", 1, [](const Trooper& s) { return s.status_dic.get("飓风") == 2; }},
        {"MNo11", 4, [](const Trooper& s) { return s.status_dic.get("吸血") == 1; }},
    };
    for (const auto& c : cases) {
        // A new run for each row, so that the effect of one item cannot add to that of the next.
        w->bare_run();
        auto s = soldier({0, 0});
        // Every soldier starts with 3 layers of poison. MNo9 at level 2 adds 4 to make 7, which
        // shows that it adds to the stack and does not replace it.
        s->status_dic["毒素"] = 3;
        w->put(1, 0, c.cls, c.level);
        EXPECT_EQ(drop_cell({1, 0}, {0, 0}), DropResult::merge) << c.cls;
        // The checks read the soldier through s, so they need the same object to stay in place
        // after the item is gone.
        EXPECT_TRUE(c.check(*s)) << c.cls;
        EXPECT_FALSE(w->tools().module_at({1, 0})) << c.cls;
    }
    // Layers grow by 2 a level: the table has 2 at level 1, and the text names 6 at level 3.
    EXPECT_EQ(w->make("MNo10", 3)->get_desc(), "使一只部队获得词条-飓风6：攻击前，降低对方6层飞行");
    EXPECT_EQ(w->make("MNo9", 3)->get_desc(), "使一只部队获得词条-毒素6：攻击前，对敌人施加6层毒素");
}

TEST_F(ItemUseTest, ItemsOnTheWrongKindAreRefused) {
    auto e = enemy({0, 0});
    auto s = soldier({0, 1});
    auto salve = w->make("MNo4", 1);
    auto water = w->make("MNo12", 1);
    // use is called directly, without a drop, so its own answer is tested. The static cast makes
    // no check and relies on these classes deriving from Miscellaneous.
    EXPECT_FALSE(std::static_pointer_cast<Miscellaneous>(salve)->use(e));
    EXPECT_FALSE(std::static_pointer_cast<Miscellaneous>(water)->use(s));
    EXPECT_FALSE(std::static_pointer_cast<Miscellaneous>(w->make("MNo1", 1))->use(s));
    EXPECT_EQ(w->make("MNo2", 1)->get_desc(), "成箱的木材，商人最爱的商品之一");
}

TEST_F(ItemUseTest, StrippersRemoveStacksOfTheirStatus) {
    auto e = enemy({0, 0});
    // Without rebirth the holy water stays: the drop ends as a swap.
    w->put(0, 1, "MNo12", 1);
    EXPECT_EQ(drop_cell({0, 1}, {0, 0}), DropResult::swap);
    EXPECT_EQ(w->tools().module_at({0, 0})->class_name(), "MNo12");

    // The swap moved the enemy to the other cell, so the test starts over on a new board.
    w->bare_run();
    e = enemy({0, 0});
    e->status_dic["重生"] = 3;
    e->status_dic["飞行"] = 2;
    w->put(0, 1, "MNo12", 2);
    // A stripper that works counts as a fight. Level 2 takes 2 of the 3 layers of rebirth and
    // leaves the flight layers to the next item.
    EXPECT_EQ(drop_cell({0, 1}, {0, 0}), DropResult::fight);
    EXPECT_EQ(e->status_dic.get("重生"), 1);
    EXPECT_FALSE(w->tools().module_at({0, 1}));
    w->put(0, 1, "MNo13", 3);
    drop_cell({0, 1}, {0, 0});
    // When a stripper takes the last layers, the entry is erased and not kept at zero.
    EXPECT_FALSE(e->status_dic.contains("飞行"));

    // The number of layers comes from a list by level and is not proportional to it: 1, 2, 5, 12,
    // 25.
    const std::vector<std::pair<std::int64_t, std::string>> strip{{1, "1"}, {2, "2"}, {3, "5"}, {4, "12"}, {5, "25"}};
    for (const auto& [level, n] : strip) EXPECT_EQ(w->make("MNo15", level)->get_desc(), "消除敌人" + n + "层隐形");
    EXPECT_EQ(w->make("MNo14", 1)->get_desc(), "消除敌人1层圣盾");
}

TEST_F(ItemUseTest, CatapultStrikesThenCoolsDown) {
    r().set_stone(100);
    // The buff is a percentage: 120 x 130 / 100 = 156. The description and the strike have to show
    // the same figure.
    r().equipment_buff = 130;
    auto e = enemy({0, 0});
    auto catapult = std::dynamic_pointer_cast<Equipment>(w->put(0, 1, "EQUNo1", 1));
    EXPECT_EQ(catapult->get_desc(), "消耗30石头，对其造成156伤害，冷却3");
    EXPECT_EQ(drop_cell({0, 1}, {0, 0}), DropResult::fight);
    EXPECT_EQ(e->hp, 1000 - 156);
    EXPECT_EQ(r().stone(), 70);
    EXPECT_EQ(catapult->cd, 3);
    EXPECT_EQ(w->tools().module_at({0, 1}), catapult);  // the engine stays

    // While the engine cools, the drop is held: both modules stay where they are and no second
    // strike lands.
    EXPECT_EQ(drop_cell({0, 1}, {0, 0}), DropResult::held);
    EXPECT_EQ(errors(), std::vector<std::string>{"投石机尚未准备完毕"});
    EXPECT_EQ(e->hp, 1000 - 156);
    // Three bouts bring the countdown from 3 to 0, and the second shot then takes another 156.
    for (int i = 0; i < 3; ++i) catapult->next_bout();
    drop_cell({0, 1}, {0, 0});
    EXPECT_EQ(e->hp, 1000 - 312);

    // Short of stone: a message and no shot.
    for (int i = 0; i < 3; ++i) catapult->next_bout();
    // One stone short of the price of 30.
    r().set_stone(29);
    EXPECT_EQ(drop_cell({0, 1}, {0, 0}), DropResult::held);
    EXPECT_EQ(errors().back(), "石头不足");
    EXPECT_EQ(e->hp, 1000 - 312);
    // A shot that was not fired starts no cooldown, so the engine can fire as soon as there is
    // stone.
    EXPECT_EQ(catapult->cd, 0);
}

TEST_F(ItemUseTest, BallistaAndFieldGunNeedEveryStore) {
    auto e = enemy({0, 0});
    r().set_wood(50);
    // Metal is one short of 10. The wood must stay at 50, so both stores are tested before either
    // is charged.
    r().set_metal(9);
    auto ballista = std::dynamic_pointer_cast<Equipment>(w->put(0, 1, "EQUNo2", 1));
    drop_cell({0, 1}, {0, 0});
    EXPECT_EQ(errors(), std::vector<std::string>{"木头或金属不足"});
    EXPECT_EQ(e->hp, 1000);
    EXPECT_EQ(r().wood(), 50);
    r().set_metal(10);
    drop_cell({0, 1}, {0, 0});
    EXPECT_EQ(e->hp, 1000 - 180);
    EXPECT_EQ(r().wood(), 40);
    EXPECT_EQ(r().metal(), 0);

    r().set_metal(100);
    // The field gun is tried the same way, with plenty of metal and one gunpowder too few.
    r().gunpowder = 1;
    auto gun = w->put(1, 0, "EQUNo4", 1);
    EXPECT_EQ(gun->get_desc(), "消耗20金属，2火药，对其造成600伤害，冷却3");
    drop_cell({1, 0}, {0, 0});
    EXPECT_EQ(errors().back(), "金属/火药不足");
    r().gunpowder = 2;
    drop_cell({1, 0}, {0, 0});
    EXPECT_EQ(e->hp, 1000 - 180 - 600);
    EXPECT_EQ(r().gunpowder, 0);
    EXPECT_EQ(r().metal(), 80);
}

TEST_F(ItemUseTest, DynamiteIsFreeAndGoesWithItsShot) {
    // With 5000 hit points the enemy survives the 1800 damage, so the loss can be read off.
    auto e = enemy({0, 0}, 5000);
    w->put(0, 1, "EQUNo3", 3);
    const std::int64_t stone = r().stone();
    EXPECT_EQ(drop_cell({0, 1}, {0, 0}), DropResult::fight);
    EXPECT_EQ(e->hp, 5000 - 1800);
    EXPECT_FALSE(w->tools().module_at({0, 1}));
    EXPECT_EQ(r().stone(), stone);
}

TEST_F(ItemUseTest, AKillingShotEndsTheEnemy) {
    // The catapult's plain strike of 120 is more than these 100 hit points.
    auto e = enemy({0, 0}, 100);
    r().set_stone(100);
    w->put(0, 1, "EQUNo1", 1);
    drop_cell({0, 1}, {0, 0});
    // Asks only that the enemy has left the cell, not that the cell is empty.
    EXPECT_NE(w->tools().module_at({0, 0}), e);
    EXPECT_GT(r().now_exp(), 0);
}

TEST_F(ItemUseTest, MergedEnginesKeepTheSurvivorsCooldownAndTickOnce) {
    auto a = std::dynamic_pointer_cast<Equipment>(w->put(0, 0, "EQUNo1", 1));
    auto b = std::dynamic_pointer_cast<Equipment>(w->put(0, 1, "EQUNo1", 1));
    // The two countdowns differ, so the result tells whose was kept. The engine on the target cell
    // survives with its 2 and ticks once to 1; a second tick would give 0, as would taking the
    // other's.
    a->cd = 2;
    b->cd = 0;
    EXPECT_EQ(drop_cell({0, 1}, {0, 0}), DropResult::merge);
    EXPECT_EQ(a->level, 2);
    EXPECT_EQ(a->cd, 1);
}

}  // namespace fief::test
