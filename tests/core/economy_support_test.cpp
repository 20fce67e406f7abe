// Support buildings: the buff dictionary of each level, its effect on the run,
// merges, deletion and descriptions.
#include "core/fixture.h"
#include "core/rules/gestures.h"
#include "core/save/json_fields.h"

namespace fief::test {

// Puts support buildings on a bare 5 by 4 board and compares three things: the buff dictionary
// each module holds, the totals the run derives from it, and the text shown to the player. SetUp
// gives each test its own empty run, and r() reads whichever run is current. Placing, merging and
// deleting go through the same tools and gestures the game uses, so a buff has to be added and
// taken back in step with the board.
class SupportTest : public WorldTest {
protected:
    void SetUp() override { w->bare_run(); }
    GameMainData& r() { return w->run(); }
};

TEST_F(SupportTest, EachKindCarriesTheBuffsOfItsLevel) {
    struct Case {
        const char* cls;
        std::int64_t level;
        std::vector<std::pair<std::string, double>> buff;
        std::int64_t cost;
        const char* desc;
    };
    // Keys are compared in iteration order, so ANo3 has to list its life cap before its
    // regeneration. The last row asks for ANo2 at level 12 and expects the 1400 of level 9: the
    // value stays at the top of the scale.
    const std::vector<Case> cases{
        {"ANo1", 4, {{"最大体力", 5}}, 50, "增加最大体力 5 点"},
        {"ANo2", 9, {{"资源上限", 1400}}, 80, "增加资源上限 1400 点"},
        {"ADANo2", 6, {{"资源上限", 625}}, 80, "增加资源上限 625 点"},
        {"ANo3", 8, {{"生命上限", 340}, {"生命回复", 3}}, 80, "增加生命上限 340 点，生命回复 3 点"},
        {"ANo4", 3, {{"生命回复", 2}, {"战力恢复", 27}}, 10, "每回合领地回复 2 点生命，士兵战力恢复 27"},
        {"ANo5", 4, {{"金属概率", 4}}, 50, "生产石头时，有4%概率生产金属"},
        {"ANo6", 9, {{"知识增幅", 89}}, 10, "建筑产出的知识+89"},
        {"ANo6", 8, {{"知识增幅", 55}}, 10, "建筑产出的知识+55"},
        {"ANo7", 5, {{"农田资源", 8}}, 10, "农田资源+8"},
        {"ANo8", 4, {{"伐木场资源", 5}}, 10, "伐木场资源+5"},
        {"ANo9", 7, {{"石头加工厂资源", 21}}, 10, "石头加工厂资源+21"},
        {"ANo10", 6, {{"木雕馆资源", 13}}, 10, "木雕馆资源+13"},
        {"ANo11", 2, {{"战力成长", 4}}, 10, "士兵战力成长+4"},
        {"ANo12", 3, {{"订单数量", 3}}, 10, "订单数量+3"},
        {"ANo2", 12, {{"资源上限", 1400}}, 80, "增加资源上限 1400 点"},
    };
    for (const auto& c : cases) {
        auto m = w->make(c.cls, c.level);
        std::vector<std::pair<std::string, double>> got(m->buff.begin(), m->buff.end());
        EXPECT_EQ(got, c.buff) << c.cls << " LV" << c.level;
        EXPECT_EQ(m->cost, c.cost) << c.cls << " LV" << c.level;
        EXPECT_EQ(m->get_desc(), c.desc) << c.cls << " LV" << c.level;
        EXPECT_EQ(m->type, "建筑");
    }
    // Before its first level change the fortress holds its life cap alone.
    auto fresh = module_registry().make("ANo3");
    // Made straight from the registry, so up_level has not run; at level 8 above, the same class
    // holds two entries.
    EXPECT_EQ(fresh->buff.size(), 1u);
    EXPECT_EQ(fresh->buff.get("生命上限"), 10);
}

TEST_F(SupportTest, WarehouseRaisesTheCapUntilDeleted) {
    w->put(0, 0, "ANo2", 3);
    EXPECT_EQ(r().max_source(), 150);
    // delete_selected works on the selection, so the cell is selected first. The module goes once
    // the question is answered yes.
    select_cell_at({0, 0});
    delete_selected();
    ASSERT_EQ(w->shell.question(), "是否删除仓库");
    w->shell.answer(true);
    // Level 3 added 50 to a base of 100, and the deletion takes exactly that back.
    EXPECT_EQ(r().max_source(), 100);
    EXPECT_FALSE(w->tools().module_at({0, 0}));
}

TEST_F(SupportTest, MergeReplacesBothDictionariesByTheNextLevel) {
    w->put(0, 0, "ANo2", 1);
    w->put(0, 1, "ANo2", 1);
    EXPECT_EQ(r().max_source(), 130);
    EXPECT_EQ(drop_cell({0, 1}, {0, 0}), DropResult::merge);
    // Two level-1 warehouses give 15 each and one of level 2 gives 30, so the cap holds at 130.
    // Were the old buffs left in place, it would read 160.
    EXPECT_EQ(r().max_source(), 130);
    EXPECT_EQ(w->tools().module_at({0, 0})->level, 2);

    w->put(1, 0, "ANo3", 1);
    w->put(1, 1, "ANo3", 1);
    EXPECT_EQ(r().max_hp(), 120);
    EXPECT_EQ(r().hp_add, 2);
    EXPECT_EQ(drop_cell({1, 1}, {1, 0}), DropResult::merge);
    EXPECT_EQ(r().max_hp(), 120);
    EXPECT_EQ(r().hp_add, 1);  // level 2 regenerates 1, as one level-1 fortress did

    w->put(2, 0, "ANo5", 1);
    w->put(2, 1, "ANo5", 1);
    drop_cell({2, 1}, {2, 0});
    EXPECT_EQ(r().metal_probability, 2);
}

TEST_F(SupportTest, WoodCarvingHallChangesNothingInTheRun) {
    const auto before = JsonWriter().write(r());
    auto hall = w->make("ANo10", 3);
    // Applied from the dictionary without placing the hall, because a module on the board would
    // itself show up in the JSON being compared.
    w->tools().buffUpdate(hall->buff, 1);
    EXPECT_EQ(JsonWriter().write(r()), before);
    EXPECT_TRUE(w->shell.messages.empty());
}

TEST_F(SupportTest, LevelCapsReadTheirUpgradeField) {
    r().intensify_level = std::make_shared<IntensifyLevel>();
    auto& up = *r().intensify_level;
    up.aNo1_level_up = up.aNo2_level_up = up.aNo3_level_up = up.aNo4_level_up = 1;
    up.aNo5_level_up = up.aNo6_level_up = up.aNo7_level_up = up.aNo8_level_up = 1;
    up.aNo9_level_up = up.aNo10_level_up = 1;
    // Two fields get values of their own, so a building reading the wrong one shows up: ANo2 and
    // ADANo2 reach 5 + 3 = 8, ANo6 reaches 5 + 2 = 7, and the others with a field stop at 6.
    up.aNo2_level_up = 3;
    up.aNo6_level_up = 2;
    const std::vector<std::pair<const char*, std::int64_t>> caps{
        {"ANo1", 6}, {"ANo2", 8}, {"ADANo2", 8}, {"ANo3", 6}, {"ANo4", 6}, {"ANo5", 6}, {"ANo6", 7},
        {"ANo7", 6}, {"ANo8", 6}, {"ANo9", 6}, {"ANo10", 6}, {"ANo11", 5}, {"ANo12", 7}};
    for (const auto& [cls, cap] : caps) EXPECT_EQ(w->make(cls, 1)->max_level, cap) << cls;

    // The dummy stops at 5 whatever the upgrades.
    w->put(0, 0, "ANo11", 5);
    // Two equal modules would normally merge; at their top level the drop trades places instead.
    w->put(0, 1, "ANo11", 5);
    EXPECT_EQ(drop_cell({0, 1}, {0, 0}), DropResult::swap);
}

}  // namespace fief::test
