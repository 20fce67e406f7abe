// The blacksmith, the barracks, the advanced clinic and the arms factory.
#include <set>

#include "core/fixture.h"
#include "core/modules/advanced/advanced_buildings.h"
#include "core/rules/gestures.h"

namespace fief::test {

// Taps workshop buildings on a bare board and compares the stores and the modules that appear
// before and after. A tap goes through the building's click with its own cell; others() then lists
// what stands on the board besides that building, which is how a product is recognised. Prices are
// probed from one unit short, where nothing may be made or paid. The run is fetched anew through
// r() on each use, so a test may call bare_run again midway.
class WorkshopTest : public WorldTest {
  protected:
    void SetUp() override { w->bare_run(); }
    GameMainData& r() { return w->run(); }
    // The modules on the board other than the given one.
    std::vector<ModulePtr> others(const ModulePtr& self) {
        std::vector<ModulePtr> out;
        for (const auto& [key, m] : r().module_cell_dic)
            if (m != self) out.push_back(m);
        return out;
    }
};

TEST_F(WorkshopTest, BlacksmithForgesARandomPieceForItsLevelsMetal) {
    ModulePtr smith = w->put(2, 2, "AANo2", 2);
    EXPECT_EQ(smith->get_desc(), "消耗9金属，打造一件随机LV1装备");
    // One short of the price of 9, so the tap must leave both the board and the store alone.
    r().set_metal(8);
    smith->click(w->tools().cell_at({2, 2}));
    EXPECT_TRUE(others(smith).empty());
    EXPECT_EQ(r().metal(), 8);

    r().set_metal(100);
    std::set<std::string> kinds;
    // Eleven pieces cost 99 of the 100 metal, so every tap can be paid.
    for (int i = 0; i < 11; ++i) smith->click(w->tools().cell_at({2, 2}));
    EXPECT_EQ(r().metal(), 100 - 11 * 9);
    auto made = others(smith);
    ASSERT_EQ(made.size(), 11u);
    for (const auto& m : made) {
        kinds.insert(m->class_name());
        EXPECT_EQ(m->level, 1);
    }
    for (const auto& k : kinds) EXPECT_TRUE(k == "EQNo1" || k == "EQNo2" || k == "EQNo3") << k;
    // The kind is drawn at random, so only a spread is asked for: eleven equal pieces would point
    // to a fixed choice.
    EXPECT_GE(kinds.size(), 2u);
    EXPECT_NE(r().module_cell_dic.find("2,1"), nullptr) << "the first piece lands beside the smithy";
}

TEST_F(WorkshopTest, NothingIsMadeOrPaidOnAFullBoard) {
    // A board of two cells, both taken below, leaves no room for a piece. Room has to be settled
    // before the metal is spent.
    w->bare_run(1, 2);
    ModulePtr smith = w->put(0, 0, "AANo2", 1);
    w->put(0, 1, "PNo1", 1);
    r().set_metal(50);
    smith->click(w->tools().cell_at({0, 0}));
    EXPECT_EQ(r().metal(), 50);
}

TEST_F(WorkshopTest, TwoClinicsHealMoreThanTheirMerge) {
    const std::int64_t regen = r().hp_add, recovery = r().cp_add;
    ModulePtr a = w->put(0, 0, "AANo5", 1);
    w->put(0, 1, "AANo5", 1);
    // Two level-1 clinics give 3 life and 22 recovery each. The level-2 clinic they merge into
    // gives 3 and 44, so the merge loses life regeneration but keeps the recovery.
    EXPECT_EQ(r().hp_add - regen, 6);
    EXPECT_EQ(r().cp_add - recovery, 44);
    ASSERT_EQ(drop_cell({0, 1}, {0, 0}), DropResult::merge);
    EXPECT_EQ(r().hp_add - regen, 3);
    EXPECT_EQ(r().cp_add - recovery, 44);
    EXPECT_EQ(a->get_desc(), "每回合领地回复 3 点生命，士兵战力恢复 44,消耗 19 粮食,制作一个LV2的伤药");
    // Removal has to take back the level-2 amounts, not those the clinic was first placed with, or
    // the run would not return to its starting values.
    remove_module(w->tools().cell_at({0, 0}));
    EXPECT_EQ(r().hp_add, regen);
    EXPECT_EQ(r().cp_add, recovery);
}

TEST_F(WorkshopTest, ClinicAndBarracksMakeTheirModules) {
    struct Case {
        const char* building;
        const char* product;
        std::function<void(std::int64_t)> fill;
        std::function<std::int64_t()> store;
        std::int64_t cost;
    };
    // The lambdas call r() when they run, not when the table is built, so they reach the current
    // run after each bare_run.
    const std::vector<Case> cases{
        {"AANo5", "MNo4", [&](std::int64_t v) { r().set_cereal(v); }, [&] { return r().cereal(); }, 19},
        {"AANo3", "SNo3", [&](std::int64_t v) { r().set_meat(v); }, [&] { return r().meat(); }, 10},
    };
    std::string missing;
    for (const auto& c : cases) {
        if (!module_registry().contains(c.product)) {
            missing += std::string(" ") + c.product;
            continue;
        }
        w->bare_run();
        ModulePtr b = w->put(0, 0, c.building, 2);
        c.fill(c.cost - 1);
        b->click(w->tools().cell_at({0, 0}));
        EXPECT_TRUE(others(b).empty()) << c.building;
        // Exactly the price is enough, and the store ends at 0.
        c.fill(c.cost);
        b->click(w->tools().cell_at({0, 0}));
        EXPECT_EQ(c.store(), 0) << c.building;
        auto made = others(b);
        ASSERT_EQ(made.size(), 1u) << c.building;
        EXPECT_EQ(made[0]->class_name(), c.product);
        EXPECT_EQ(made[0]->level, 2);
    }
    // Skips only after the cases whose product is registered have been checked.
    if (!missing.empty()) GTEST_SKIP() << "not built yet:" << missing;
}

TEST_F(WorkshopTest, ArmsFactorySwitchesAtTheFirstLongPressThenEveryFourth) {
    auto factory = std::dynamic_pointer_cast<AANo7>(w->put(0, 0, "AANo7", 3));
    ASSERT_TRUE(factory);
    EXPECT_EQ(factory->remark, "手枪");
    std::vector<std::int64_t> types;
    for (int i = 0; i < 9; ++i) {
        long_press_cell({0, 0});
        types.push_back(factory->switch_type);
    }
    // The type changes at presses 1, 5 and 9: 1 to 2, 2 to 3, and 3 back to 1.
    EXPECT_EQ(types, (std::vector<std::int64_t>{2, 2, 2, 2, 3, 3, 3, 3, 1}));
    EXPECT_EQ(factory->remark, "手枪");

    // Press 9 made the last switch, so presses 10 to 12 change nothing and press 13 brings type 2.
    long_press_cell({0, 0});
    long_press_cell({0, 0});
    long_press_cell({0, 0});
    long_press_cell({0, 0});
    ASSERT_EQ(factory->switch_type, 2);
    EXPECT_EQ(factory->get_desc(), "消耗9钢铁，打造一件LV2步枪,长按切换");
    r().steel = 8;
    factory->click(w->tools().cell_at({0, 0}));
    EXPECT_TRUE(others(factory).empty());
    r().steel = 20;
    factory->click(w->tools().cell_at({0, 0}));
    // The level-3 factory asks 9 steel for a level-2 rifle: 20 - 9 = 11.
    EXPECT_EQ(r().steel, 11);
    auto made = others(factory);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->class_name(), "EQNo6");
    EXPECT_EQ(made[0]->level, 2);
}

}  // namespace fief::test
