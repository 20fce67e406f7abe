// Production buildings: bout output into the accumulators or the stores, clicks,
// counters, merges and descriptions.
#include "core/fixture.h"
#include "core/modules/production/production_buildings.h"
#include "core/modules/advanced/advanced_buildings.h"
#include "core/modules/soldier/kinds.h"
#include "core/rules/gestures.h"

namespace fief::test {

class ProductionTest : public WorldTest {
protected:
    void SetUp() override { w->bare_run(); }
    GameMainData& r() { return w->run(); }
    CellPtr cell(Coord c) { return w->tools().cell_at(c); }
    // Gives the text of every message of the test so far, whatever its kind, so counts grow from
    // one refused click to the next.
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const auto& m : w->shell.messages) out.push_back(m.text);
        return out;
    }
};

TEST_F(ProductionTest, ProducersAddTheirOutputToTheBout) {
    struct Case {
        const char* cls;
        std::int64_t level;
        // Points to the accumulator a producer fills. The stores themselves are not touched until
        // the bout is settled.
        std::int64_t GameMainData::*bout;
        std::int64_t expected;
    };
    // Flat extras added to every output of their kind. The advanced building shares the extra of
    // its basic one: APNo1 uses pNo1_free_count. knowledge_buff is a flat amount too, not a
    // percentage.
    r().pNo1_free_count = 1;
    r().pNo5_free_count = 2;
    r().knowledge_buff = 3;
    const std::vector<Case> cases{
        {"PNo1", 2, &GameMainData::bout_cereal, 5 + 1},  {"APNo1", 2, &GameMainData::bout_cereal, 12 + 1},
        {"PNo5", 9, &GameMainData::bout_wood, 144 + 2},  {"APNo5", 12, &GameMainData::bout_wood, 356 + 2},
        {"PNo9", 4, &GameMainData::bout_knowledge, 5 + 3}, {"PNo10", 3, &GameMainData::bout_knowledge, 11 + 3},
    };
    for (const auto& c : cases) {
        // next_bout adds to the accumulator and several rows share one, so it is cleared for each
        // row.
        r().*c.bout = 0;
        // The building is made but never placed; its output does not depend on a cell.
        w->make(c.cls, c.level)->next_bout();
        EXPECT_EQ(r().*c.bout, c.expected) << c.cls << " LV" << c.level;
    }
}

TEST_F(ProductionTest, QuarryFindsMetalByChance) {
    r().pNo6_free_count = 2;
    auto quarry = w->make("PNo6", 1);
    // Each bout gives 5 stone with the extra of 2 included, so 20 bouts give 100. With the chance
    // of metal left alone, none turns up.
    for (int i = 0; i < 20; ++i) quarry->next_bout();
    EXPECT_EQ(r().bout_stone, 100);
    EXPECT_EQ(r().metal(), 0);

    r().bout_stone = 0;
    // A chance of 100 makes the find certain and takes the randomness out of the test.
    r().metal_probability = 100;
    quarry->next_bout();
    EXPECT_EQ(r().bout_stone, 5);
    EXPECT_EQ(r().metal(), 5);  // at once, not through an accumulator

    r().set_metal(0);
    // The advanced quarry finds as much metal as it cuts stone: 8 of its own and the extra of 2.
    w->make("APNo6", 1)->next_bout();
    EXPECT_EQ(r().metal(), 8 + 2);
}

TEST_F(ProductionTest, ProcessingPlantsTestTheStoreBeforeTheBout) {
    // Enough for one level 2 plant, which uses 10. Both still run, because a plant looks at the
    // store and books its use in the accumulator.
    r().set_wood(10);
    auto a = w->make("PNo7", 2), b = w->make("PNo7", 2);
    a->next_bout();
    b->next_bout();
    // Both saw 10 wood; the store clamps at 0 when the bout adds its gains.
    EXPECT_EQ(r().bout_wood, -20);
    EXPECT_EQ(r().bout_advanced_wood, 4);

    // Level 3 needs 18 stone. With 17 the plant stands still and yields nothing, not a smaller
    // share.
    r().set_stone(17);
    w->make("PNo8", 3)->next_bout();
    EXPECT_EQ(r().bout_stone, 0);
    EXPECT_EQ(r().bout_advanced_stone, 0);
    r().set_stone(18);
    w->make("PNo8", 3)->next_bout();
    EXPECT_EQ(r().bout_stone, -18);
    EXPECT_EQ(r().bout_advanced_stone, 4);

    // Exactly the amount needed is enough.
    r().set_cereal(60);
    w->make("PNo11", 5)->next_bout();
    EXPECT_EQ(r().bout_cereal, -60);
    EXPECT_EQ(r().bout_meat, 16);
}

TEST_F(ProductionTest, MergesHarvestOnlyWhereTheKindSaysSo) {
    w->put(0, 0, "PNo6", 1);
    w->put(0, 1, "PNo6", 1);
    // Metal is made certain so that a harvest during the merge could not go unnoticed. The quarry
    // merges without one.
    r().metal_probability = 100;
    EXPECT_EQ(drop_cell({0, 1}, {0, 0}), DropResult::merge);
    EXPECT_EQ(r().bout_stone, 0);
    EXPECT_EQ(r().metal(), 0);

    r().set_wood(100);
    w->put(1, 0, "PNo7", 1);
    w->put(1, 1, "PNo7", 1);
    EXPECT_EQ(drop_cell({1, 1}, {1, 0}), DropResult::merge);
    // The timber works does run once on merging: 10 wood for 2 advanced wood, the figures of one
    // plant at the new level 2.
    EXPECT_EQ(r().bout_wood, -10);
    EXPECT_EQ(r().bout_advanced_wood, 2);

    // The horse farm's food leaves the store at once and its countdown moves.
    r().set_cereal(100);
    w->put(2, 0, "PNo12", 1);
    w->put(2, 1, "PNo12", 1);
    EXPECT_EQ(drop_cell({2, 1}, {2, 0}), DropResult::merge);
    EXPECT_EQ(r().cereal(), 90);
    // The merge counts as one fed bout, so the countdown goes from 3 to 2.
    EXPECT_EQ(std::dynamic_pointer_cast<PNo12>(w->tools().module_at({2, 0}))->cd, 2);
}

// The stone works has no building type, so it trains no institute; the timber works does.
TEST_F(ProductionTest, OnlyTypedBuildingsTrainTheInstitute) {
    // Placed in the far corner, away from the cells where the merges happen.
    auto institute = std::dynamic_pointer_cast<AANo6>(w->put(4, 3, "AANo6", 1));
    ASSERT_TRUE(institute);
    w->put(0, 0, "PNo8", 4);
    w->put(0, 1, "PNo8", 4);
    EXPECT_EQ(drop_cell({0, 1}, {0, 0}), DropResult::merge);
    // Merging the two stone works leaves the institute's experience at 0.
    EXPECT_EQ(institute->now_exp, 0);
    w->put(1, 0, "PNo7", 4);
    w->put(1, 1, "PNo7", 4);
    EXPECT_EQ(drop_cell({1, 1}, {1, 0}), DropResult::merge);
    EXPECT_EQ(institute->now_exp, 10);
}

TEST_F(ProductionTest, HorseFarmRaisesAHorseEveryThirdFedBout) {
    auto farm = std::dynamic_pointer_cast<PNo12>(w->put(0, 0, "PNo12", 2));
    // One short of the 10 cereal a bout costs. An unfed bout takes nothing and does not move the
    // countdown.
    r().set_cereal(9);
    farm->next_bout();
    EXPECT_EQ(r().cereal(), 9);
    EXPECT_EQ(farm->cd, 3);

    // Exactly three feedings of 10. The first two only count down; the third raises the horse and
    // sets the countdown back to 3.
    r().set_cereal(30);
    farm->next_bout();
    farm->next_bout();
    EXPECT_TRUE(r().enemy_arr.empty());
    farm->next_bout();
    // The horse is queued in enemy_arr and not put on the board by the farm. It carries the farm's
    // level.
    ASSERT_EQ(r().enemy_arr.size(), 1u);
    EXPECT_EQ(r().enemy_arr[0]->class_name(), "EQNo4");
    EXPECT_EQ(r().enemy_arr[0]->level, 2);
    EXPECT_EQ(farm->cd, 3);
    EXPECT_EQ(r().cereal(), 0);
    EXPECT_EQ(farm->get_desc(), "回合结束时消耗10食物，每3回合召唤一匹马");
}

TEST_F(ProductionTest, WoodsSpendStaminaOrFreeUsesAndRunOut) {
    auto woods = w->put(0, 0, "PNo2", 1);
    // A free use goes before stamina, so the first tap leaves the 30 untouched. It still counts
    // against the 20 uses.
    woods->free_count = 1;
    r().set_physical_power(30);
    select_cell_at({0, 0});
    tap_cell({0, 0});
    EXPECT_EQ(woods->free_count, 0);
    EXPECT_EQ(r().physical_power(), 30);
    ASSERT_TRUE(w->tools().module_at({1, 0}));
    EXPECT_EQ(w->tools().module_at({1, 0})->class_name(), "FNo2");
    EXPECT_EQ(woods->can_count, 19);
    EXPECT_EQ(woods->get_desc(), "点击消耗1体力，生产木头，剩余可用次数19");

    // Tokens are cleared away as they come, so the board never fills.
    for (int i = 0; i < 19; ++i) {
        // Removing the token first frees {1, 0} for the next one. The token of the last click is
        // not removed, which the final check relies on.
        w->tools().del_data({1, 0});
        woods->click(cell({0, 0}));
    }
    // The 19 clicks cost 1 stamina each: 30 - 19 = 11.
    EXPECT_EQ(r().physical_power(), 11);
    EXPECT_FALSE(w->tools().module_at({0, 0}));  // the 20th use removed it
    EXPECT_TRUE(w->tools().module_at({1, 0}));
}

TEST_F(ProductionTest, MineWithoutStaminaOrRoomMakesNothing) {
    auto mine = w->put(0, 0, "PNo3", 1);
    // Without stamina the click makes no token and costs no use; the mine stays alone on the
    // board.
    r().set_physical_power(0);
    mine->click(cell({0, 0}));
    EXPECT_EQ(r().module_cell_dic.size(), 1u);
    EXPECT_EQ(mine->can_count, 20);

    r().set_physical_power(5);
    while (w->tools().isHavespace()) w->put(0, 0, "FNo1", 1);
    mine->click(cell({0, 0}));
    // Room is tested before payment: a full board costs neither stamina nor a use.
    EXPECT_EQ(r().physical_power(), 5);
    EXPECT_EQ(mine->can_count, 20);
    // A mine with no uses left goes at the next click, room or not.
    mine->can_count = 0;
    mine->click(cell({0, 0}));
    EXPECT_FALSE(w->tools().module_at({0, 0}));
}

TEST_F(ProductionTest, MartialHallGathersExperienceAndRecruits) {
    auto hall = std::dynamic_pointer_cast<PNo13>(w->put(0, 0, "PNo13", 2));
    hall->next_bout();
    hall->next_bout();
    // Level 2 gathers 20 a bout, so two bouts give 40. The remark shows the same number as text
    // and has to follow each change.
    EXPECT_EQ(hall->martial_arts_exp, 40);
    EXPECT_EQ(hall->remark, "40");
    EXPECT_EQ(hall->get_desc(),
              "每回合增加20点武学经验,消耗20食物和100武学经验，招募一位LV1武馆学徒,可将武馆学徒放进武馆，"
              "吸取武馆的武学经验，当前武学经验40");
    hall->click(cell({0, 0}));
    EXPECT_EQ(errors(), std::vector<std::string>{"物品不足"});

    // Experience is now enough, but the food is one short of 20. The refusal must leave the
    // experience whole.
    hall->martial_arts_exp = 150;
    r().set_cereal(19);
    hall->click(cell({0, 0}));
    EXPECT_EQ(errors().size(), 2u);
    EXPECT_EQ(hall->martial_arts_exp, 150);
}

TEST_F(ProductionTest, MartialHallRecruitsAndFeedsApprentices) {
    auto hall = std::dynamic_pointer_cast<PNo13>(w->put(0, 0, "PNo13", 1));
    // One recruit costs 100 experience and 20 cereal, leaving 150 and 30. The remaining 150 feed
    // the apprentice below.
    hall->martial_arts_exp = 250;
    r().set_cereal(50);
    hall->click(cell({0, 0}));
    auto apprentice = std::dynamic_pointer_cast<SNo9>(w->tools().module_at({1, 0}));
    ASSERT_TRUE(apprentice);
    EXPECT_EQ(apprentice->level, 1);
    EXPECT_EQ(hall->martial_arts_exp, 150);
    EXPECT_EQ(r().cereal(), 30);

    // Dropped on the hall, the apprentice takes all of its experience; the drop still swaps.
    const std::int64_t before = apprentice->martial_arts_exp;
    EXPECT_EQ(drop_cell({1, 0}, {0, 0}), DropResult::swap);
    EXPECT_EQ(hall->martial_arts_exp, 0);
    EXPECT_EQ(hall->remark, "0");
    EXPECT_EQ(apprentice->level, 2);  // 100 of the 150 buy the first level
    EXPECT_EQ(apprentice->martial_arts_exp, before + 50);

    // On a full board the hall refuses before paying anything.
    hall->martial_arts_exp = 100;
    while (w->tools().isHavespace()) w->put(0, 0, "FNo1", 1);
    const std::size_t on_board = r().module_cell_dic.size();
    // The swap moved the hall, so its cell is looked up anew and not assumed to be {0, 0}.
    hall->click(w->tools().select_cell(hall));
    EXPECT_EQ(hall->martial_arts_exp, 100);
    EXPECT_EQ(r().cereal(), 30);
    EXPECT_EQ(r().module_cell_dic.size(), on_board);
    EXPECT_EQ(errors(), std::vector<std::string>{"领地已满"});
}

TEST_F(ProductionTest, WorksPayFromStoresAndYieldWithTheBonus) {
    r().set_advanced_wood(4);
    r().set_advanced_stone(4);
    // The bonus is a percentage and fractions are dropped: a plain yield of 1 becomes 1.3 and
    // counts as 1.
    r().aano6_add_buff = 130;
    w->make("PNo14", 1)->next_bout();
    // Gunpowder goes straight into its store, while the advanced wood and stone it costs are
    // booked in the accumulators. The 4 stone in store are just enough.
    EXPECT_EQ(r().gunpowder, 1);
    EXPECT_EQ(r().bout_advanced_wood, -1);
    EXPECT_EQ(r().bout_advanced_stone, -4);
    EXPECT_EQ(w->make("PNo14", 4)->get_desc(), "每回合消耗7高级木料，25高级石料， 生产10火药");

    r().set_metal(11);
    r().set_advanced_wood(7);
    w->make("PNo15", 2)->next_bout();
    // Metal is taken from the store at once, all 11 of it, unlike the booked costs of the powder
    // works.
    EXPECT_EQ(r().metal(), 0);
    EXPECT_EQ(r().steel, 2);
    // One metal short of 11: no steel is made and the metal stays.
    r().set_metal(10);
    w->make("PNo15", 2)->next_bout();
    EXPECT_EQ(r().metal(), 10);
    EXPECT_EQ(r().steel, 2);
}

TEST_F(ProductionTest, FiguresAndTexts) {
    struct Case {
        const char* cls;
        std::int64_t level;
        const char* desc;
        std::int64_t cost;
        const char* type;
    };
    // The costs of PNo4 do not grow evenly, 30 at level 3 and 80 at level 11, so both ends are
    // kept. PNo8 has an empty type, on which OnlyTypedBuildingsTrainTheInstitute depends.
    const std::vector<Case> cases{
        {"PNo1", 1, "回合结束时，获得3食物", 0, "建筑"},
        {"APNo6", 2, "回合结束时，获得12石头", 0, "建筑"},
        {"PNo3", 1, "点击消耗1体力，生产石头，剩余可用次数20", 10, "建筑"},
        {"PNo4", 3, "点击消耗36食物，生产LV3新兵", 30, "建筑"},
        {"PNo4", 11, "点击消耗1690食物，生产LV11新兵", 80, "建筑"},
        {"PNo7", 4, "回合结束时消耗33木头，生产8高级木材", 0, "建筑"},
        {"PNo8", 1, "回合结束时消耗5石头，生产1高级石料", 0, ""},
        {"PNo11", 6, "回合结束时消耗110食物，生产32高级食材", 0, "建筑"},
        {"PNo10", 9, "回合结束时获得199知识", 0, "建筑"},
        {"PNo15", 1, "每回合消耗4高级木料，6金属， 生产1钢铁", 0, "建筑"},
    };
    for (const auto& c : cases) {
        auto m = w->make(c.cls, c.level);
        EXPECT_EQ(m->get_desc(), c.desc) << c.cls;
        EXPECT_EQ(m->cost, c.cost) << c.cls;
        EXPECT_EQ(m->type, c.type) << c.cls;
    }
    // A cap of 1 means woods cannot rise by merging.
    EXPECT_EQ(w->make("PNo2", 1)->max_level, 1);
    EXPECT_EQ(w->make("APNo1", 1)->show_color, (Color{0.656, 0.778, 0.899, 1.0, true}));
}

TEST_F(ProductionTest, LevelCapsFollowTheUpgradesAtCreation) {
    // The upgrades have to be set before the buildings are made. Each cap is 5 plus its upgrade: 5
    // + 2 = 7 for PNo1 and APNo1, 5 + 3 = 8 for PNo14.
    r().intensify_level = std::make_shared<IntensifyLevel>();
    r().intensify_level->pNo1_level_up = 2;
    r().intensify_level->soldier_level_up = 1;
    r().intensify_level->pNo14_level_up = 3;
    EXPECT_EQ(w->make("PNo1", 1)->max_level, 7);
    EXPECT_EQ(w->make("APNo1", 1)->max_level, 7);
    // The horse farm follows the soldiers' upgrade, not one of its own: 5 + 1 = 6.
    EXPECT_EQ(w->make("PNo12", 1)->max_level, 6);
    EXPECT_EQ(w->make("PNo14", 1)->max_level, 8);
    // PNo5 has no upgrade here and keeps the plain cap of 5, so one building's upgrade does not
    // leak into another.
    EXPECT_EQ(w->make("PNo5", 1)->max_level, 5);
}

}  // namespace fief::test
