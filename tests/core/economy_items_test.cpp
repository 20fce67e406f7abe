// Items: resource tokens, equipment pieces, the pile.
#include "core/fixture.h"
#include "core/modules/item/pile.h"
#include "core/rules/gestures.h"

namespace fief::test {

class ItemTest : public WorldTest {
protected:
    void SetUp() override { w->bare_run(); }
    GameMainData& r() { return w->run(); }
    CellPtr cell(Coord c) { return w->tools().cell_at(c); }
};

TEST_F(ItemTest, TokensTurnIntoTheirStoreAndLeave) {
    struct Case {
        const char* cls;
        std::int64_t level;
        // Points to the getter of the store that the token should fill, so one loop can read all
        // three stores.
        std::int64_t (GameMainData::*store)() const;
        std::int64_t gain;
        const char* desc;
    };
    const std::vector<Case> cases{
        {"FNo1", 1, &GameMainData::cereal, 1, "点击获得 1 粮食"},
        {"FNo2", 2, &GameMainData::wood, 2, "点击获得 2 木头"},
        {"FNo3", 4, &GameMainData::stone, 13, "点击获得 13 石头"},
    };
    for (const auto& c : cases) {
        auto token = w->put(0, 0, c.cls, c.level);
        // The token's cost doubles as its yield. It does not simply equal the level: level 4 gives
        // 13.
        EXPECT_EQ(token->cost, c.gain);
        EXPECT_EQ(token->type, "资源");
        EXPECT_EQ(token->get_desc(), c.desc);
        // Read before each tap, so the test measures the gain and does not depend on what the run
        // starts with.
        const std::int64_t before = (r().*c.store)();
        // The tap follows a selection, as in play; the last case below calls click directly.
        select_cell_at({0, 0});
        tap_cell({0, 0});
        EXPECT_EQ((r().*c.store)(), before + c.gain) << c.cls;
        EXPECT_FALSE(w->tools().module_at({0, 0})) << c.cls;
    }
    // At the cap the token is still used up.
    r().set_wood(100);
    w->put(0, 0, "FNo2", 2)->click(cell({0, 0}));
    EXPECT_EQ(r().wood(), 100);
    EXPECT_FALSE(w->tools().module_at({0, 0}));
}

TEST_F(ItemTest, EquipmentPiecesDescribeWhoWearsThem) {
    // The upgrades have to be in place before the pieces are made, since a module takes its level
    // cap at creation: 5 + 2 = 7.
    r().intensify_level = std::make_shared<IntensifyLevel>();
    r().intensify_level->soldier_level_up = 2;
    const std::vector<std::pair<const char*, const char*>> pieces{
        {"EQNo1", "弓箭"}, {"EQNo2", "盾牌"}, {"EQNo3", "大刀"}, {"EQNo4", "马"},
        {"EQNo5", "手枪"}, {"EQNo6", "步枪"}, {"EQNo7", "狙击枪"}};
    for (const auto& [cls, shown] : pieces) {
        auto m = w->make(cls, 1);
        EXPECT_EQ(m->name, shown);
        EXPECT_EQ(m->type, "装备");
        EXPECT_EQ(m->max_level, 7);
        EXPECT_EQ(m->cost, 0);
        // Only EQNo3 also names the shield guards. The std::string is needed because == on two
        // const char* would compare addresses, not text.
        EXPECT_EQ(m->get_desc(), std::string(cls) == "EQNo3" ? "给同等级精锐/盾卫装备，升级兵种"
                                                             : "给同等级精锐装备，升级兵种");
    }
}

TEST_F(ItemTest, PileHandsOutItsModulesOneByOne) {
    auto pile = std::make_shared<Pile>();
    // The order matters: the pile hands out its front entry first.
    pile->data_arr = {w->make("FNo1", 1), w->make("FNo2", 3)};
    ASSERT_TRUE(w->tools().add_cell({2, 2}, pile));
    EXPECT_EQ(pile->get_desc(), "剩余数量2");

    // A click puts one module on a free cell beside the pile.
    pile->click(cell({2, 2}));
    ASSERT_TRUE(w->tools().module_at({1, 2}));  // the cell above comes first
    EXPECT_EQ(w->tools().module_at({1, 2})->class_name(), "FNo1");
    EXPECT_EQ(pile->get_desc(), "剩余数量1");

    pile->click(cell({2, 2}));
    // The cell above is now taken, so the second module goes to the left.
    EXPECT_EQ(w->tools().module_at({2, 1})->class_name(), "FNo2");
    EXPECT_FALSE(w->tools().module_at({2, 2}));  // empty: the pile is gone
}

TEST_F(ItemTest, PileOnAFullBoardKeepsEverything) {
    auto pile = std::make_shared<Pile>();
    pile->data_arr = {w->make("FNo1", 1)};
    w->tools().add_cell({0, 0}, pile);
    while (w->tools().isHavespace()) w->put(0, 0, "FNo3", 1);
    pile->click(cell({0, 0}));
    // Without room the click must neither drop the module nor remove it from the pile.
    EXPECT_EQ(pile->data_arr.size(), 1u);
    EXPECT_EQ(w->tools().module_at({0, 0}), pile);
    // Piles are kept from merging with each other.
    EXPECT_FALSE(pile->can_compound);
}

}  // namespace fief::test
