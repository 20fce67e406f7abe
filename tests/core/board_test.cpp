// Placement, removal, the unique-building rule, board growth and merging.
#include "core/fixture.h"
#include "core/modules/enemy/strikes.h"
#include "core/rules/gestures.h"
#include "soak/invariants.h"

namespace fief::test {

namespace {
// A module kind with the knobs the board rules look at.
class Probe : public Module {
public:
    FIEF_MODULE_CLASS(Probe)
    explicit Probe(std::string n = "探针", std::string t = "建筑", std::int64_t cap = 9) {
        name = std::move(n);
        type = std::move(t);
        max_level = cap;
    }
    // The buff is rebuilt from the level, so an older level's amount cannot linger. At level 2 it
    // raises the resource cap by 20, and the cap checks below read that sum.
    void update_level() override {
        buff.clear();
        buff["资源上限"] = static_cast<double>(10 * level);
    }
    // Counting the calls lets the merge test see that the raised target gets exactly one bout.
    void next_bout() override { ++harvests; }
    // The sum is kept raw, without levelling up, so a test can read the exact amount handed over.
    void add_exp(std::int64_t e) override { exp += e; }
    int harvests = 0;
    std::int64_t exp = 0;
};

// The level is raised before placement, so the buff is already filled when add_cell applies it.
// Two probes made with the defaults share a name and can merge at equal levels.
std::shared_ptr<Probe> probe(std::int64_t level, std::string n = "探针", std::string t = "建筑", std::int64_t cap = 9) {
    auto p = std::make_shared<Probe>(std::move(n), std::move(t), cap);
    p->up_level(level);
    return p;
}
}  // namespace

// Tests start on a bare 5x4 board (x 0 to 4, y 0 to 3) with a resource cap of 100, the base of the
// cap figures below.
class BoardTest : public WorldTest {
protected:
    void SetUp() override { w->bare_run(); }
    ToolManager& t() { return w->tools(); }
    GameMainData& r() { return w->run(); }
    // The cells must be free, since add_cell moves a module wished onto a taken cell elsewhere.
    // Names differ by cell, so no two stones are alike. Stones are probes too, and each one placed
    // adds 10 to the resource cap.
    void fill(std::initializer_list<Coord> cells) {
        for (auto c : cells) t().add_cell(c, probe(1, "石块" + coord_key(c), "杂物"));
    }
};

TEST_F(BoardTest, NearestFreeCellFollowsTheSearchOrder) {
    // Examination order from (0,0) on 5x4: the k-th free cell found is the k-th in this list.
    const std::vector<Coord> order{{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1}, {0, 2}, {3, 0}, {2, 1}, {1, 2}, {0, 3},
                                   {4, 0}, {3, 1}, {2, 2}, {1, 3}, {4, 1}, {3, 2}, {2, 3}, {4, 2}, {3, 3}, {4, 3}};
    // The expected order walks the diagonals of equal x + y, with the larger x first: (2,0),
    // (1,1), (0,2) for sum 2. Cells off the board are passed over, so sum 4 starts at (4,0) and
    // ends at (1,3). Filling the cell just found makes the next search give the following one.
    for (const auto& expected : order) {
        auto c = t().find_nearest_empty_coordinate({0, 0});
        ASSERT_TRUE(c);
        EXPECT_EQ(*c, expected);
        fill({*c});
    }
    // After 20 stones the board is full. Placement then fails by its return value alone, with no
    // message to the player, unlike the refusal of a second unique building.
    EXPECT_FALSE(t().isHavespace());
    EXPECT_FALSE(t().find_nearest_empty_coordinate({0, 0}));
    EXPECT_FALSE(t().add_cell({0, 0}, probe(1)));
    EXPECT_TRUE(w->shell.messages.empty());
}

TEST_F(BoardTest, PlacementLandsOnTheWishedOrNearestCell) {
    auto a = probe(1);
    EXPECT_TRUE(t().add_cell({2, 3}, a));
    EXPECT_EQ(t().module_at({2, 3}), a);
    EXPECT_EQ(t().cell_at({2, 3})->data, a);
    fill({{0, 0}, {1, 0}});
    auto b = probe(1);
    // With (0,0) and (1,0) taken, the next cell in the search order is (0,1).
    EXPECT_TRUE(t().add_cell({0, 0}, b));
    EXPECT_EQ(t().module_at({0, 1}), b);
    // A wish off the board is refused outright, not moved to the nearest free cell, though many
    // are free here.
    EXPECT_FALSE(t().add_cell({-1, 0}, probe(1)));
    EXPECT_FALSE(t().add_cell({5, 0}, probe(1)));
}

TEST_F(BoardTest, PlacementAppliesBuffsAndRemovalDoesNot) {
    auto a = probe(2);
    t().add_cell({0, 0}, a);
    EXPECT_EQ(r().max_source(), 120);
    t().del_data(Coord{0, 0});
    EXPECT_FALSE(t().module_at({0, 0}));
    // del_data takes the module away but leaves its buff in the run: the cap stays at 100 + 20. A
    // caller that wants the buff undone has to do that itself; selling does, as tested further
    // down.
    EXPECT_EQ(r().max_source(), 120);
}

TEST_F(BoardTest, SecondUniqueBuildingIsRefused) {
    auto first = probe(1, "研究院");
    first->only_one = true;
    auto second = probe(1, "研究院");
    second->only_one = true;
    EXPECT_TRUE(t().add_cell({0, 0}, first));
    EXPECT_FALSE(t().add_cell({0, 1}, second));
    ASSERT_EQ(w->shell.messages.size(), 1u);
    EXPECT_EQ(w->shell.messages[0].text, "唯一建筑，无法建造多个");
    // The refused building must not leave an entry behind, although free cells were at hand.
    EXPECT_EQ(r().module_cell_dic.size(), 1u);
}

TEST_F(BoardTest, HighBuildingsTrainTheResearchInstitute) {
    auto institute = probe(1, "研究院", "建筑");
    institute->only_one = true;
    t().add_cell({0, 0}, institute);
    struct Case {
        std::int64_t level;
        std::string type;
        std::int64_t exp;
    };
    // The gain rises from level 5 to 9 but is back at 10 for level 12, so it does not simply grow
    // with the level. The last row shows that a level 7 module of another type gives nothing.
    for (auto [level, type, exp] : std::vector<Case>{{4, "建筑", 0}, {5, "建筑", 10}, {7, "建筑", 50}, {9, "建筑", 170},
                                                    {12, "建筑", 10}, {7, "部队", 0}}) {
        // One institute serves all rows, so its sum is cleared before each placement. The wished
        // cell is free for the first row alone; later buildings land nearby, which does not affect
        // the gain.
        institute->exp = 0;
        t().add_cell({4, 3}, probe(level, "房" + std::to_string(level) + type, type));
        EXPECT_EQ(institute->exp, exp) << level << type;
    }
}

TEST_F(BoardTest, ModulesKeepTheirCellsWhenTheBoardGrows) {
    auto a = probe(1);
    t().add_cell({2, 3}, a);
    // Raising the length from 4 to 5 adds the row y = 4, and expansion() then builds the shown
    // cells: 5 x 5 = 25.
    r().set_long(5);
    t().expansion();
    EXPECT_EQ(t().cell_at({2, 3})->data, a);
    for (std::int64_t x = 0; x < 5; ++x) EXPECT_FALSE(t().cell_at({x, 4})->data);
    EXPECT_EQ(r().cell_arr.size(), 25u);
}

TEST_F(BoardTest, SelectCellFindsTheShownCellOfAModule) {
    auto a = probe(1);
    t().add_cell({1, 2}, a);
    ASSERT_TRUE(t().select_cell(a));
    EXPECT_EQ(t().select_cell(a)->coordinate, (Coord{1, 2}));
    // The lookup goes by the module itself: a new probe with the same name and level is not found.
    EXPECT_FALSE(t().select_cell(probe(1)));
}

TEST_F(BoardTest, QueuedModulesTakeFreeCellsAndTheRestWait) {
    fill({{0, 0}});
    // One stone leaves 19 free cells, so of 25 queued modules numbers 0 to 18 are placed and 6
    // wait, with number 19 at the front.
    for (int i = 0; i < 25; ++i) r().enemy_arr.push_back(probe(1, "货" + std::to_string(i), "杂物"));
    r().set_enemy();
    EXPECT_EQ(r().module_cell_dic.size(), 20u);
    EXPECT_EQ(r().enemy_arr.size(), 6u);
    EXPECT_EQ(r().enemy_arr.front()->name, "货19");
    t().del_data(Coord{3, 3});  // a freed cell takes the next in line at once
    EXPECT_EQ(t().module_at({3, 3})->name, "货19");
    EXPECT_TRUE(w->game().can_set_enemy_flag);
}

TEST_F(BoardTest, MergeRaisesTheTargetOnceAndGivesExperience) {
    auto target = probe(2), dragged = probe(2);
    t().add_cell({0, 0}, target);
    t().add_cell({0, 1}, dragged);
    EXPECT_EQ(r().max_source(), 140);
    // The dragged cell comes first, the target second. Both buffs of 20 are taken back and the
    // level 3 buff of 30 is applied: 140 - 40 + 30 = 130.
    EXPECT_EQ(drop_cell({0, 1}, {0, 0}), DropResult::merge);
    EXPECT_EQ(target->level, 3);
    EXPECT_EQ(target->harvests, 1);
    EXPECT_EQ(r().max_source(), 130);  // only the new level's buff remains
    EXPECT_EQ(r().now_exp(), 3);
    EXPECT_FALSE(t().module_at({0, 1}));
    EXPECT_FALSE(t().cell_at({0, 1})->data);
}

TEST_F(BoardTest, DropsThatDoNotMergeSwapOrMove) {
    struct Case {
        std::int64_t target_level, dragged_level, cap;
        bool target_can_compound;
        DropResult result;
    };
    const std::vector<Case> cases{
        {2, 3, 9, true, DropResult::swap},   // levels differ
        {5, 5, 5, true, DropResult::swap},   // at the cap
        {2, 2, 9, false, DropResult::swap},  // the target refuses merges
        {2, 2, 9, true, DropResult::merge},
    };
    for (const auto& c : cases) {
        // drop_cell takes no world, so it acts on the one made last. A new world per row also
        // keeps modules and buffs of earlier rows out; once it is gone, the drops after the loop
        // act on the fixture's world again.
        World fresh;
        fresh.bare_run();
        auto target = probe(c.target_level, "探针", "建筑", c.cap);
        target->can_compound = c.target_can_compound;
        auto dragged = probe(c.dragged_level, "探针", "建筑", c.cap);
        fresh.tools().add_cell({0, 0}, target);
        fresh.tools().add_cell({0, 1}, dragged);
        EXPECT_EQ(drop_cell({0, 1}, {0, 0}), c.result);
        if (c.result == DropResult::swap) {
            EXPECT_EQ(fresh.tools().module_at({0, 0}), dragged);
            EXPECT_EQ(fresh.tools().module_at({0, 1}), target);
        }
    }
    auto a = probe(1);
    t().add_cell({0, 0}, a);
    EXPECT_EQ(drop_cell({0, 0}, {3, 3}), DropResult::move);
    EXPECT_EQ(t().module_at({3, 3}), a);
    EXPECT_FALSE(t().module_at({0, 0}));
    EXPECT_EQ(drop_cell({3, 3}, {3, 3}), DropResult::none);
    // An empty dragged cell does nothing even though the target holds a module; it must not turn
    // into a swap that would pull the module over.
    EXPECT_EQ(drop_cell({0, 0}, {3, 3}), DropResult::none);  // empty dragged cell
}

TEST_F(BoardTest, MergeThatGrowsTheBoardLeavesNoGhost) {
    r().set_level(4);
    // At level 4 with 299 experience, the little a merge gives is enough for level 5, so the board
    // grows while the merge is still under way.
    r().set_now_exp(299);
    auto target = probe(1), dragged = probe(1);
    t().add_cell({4, 3}, target);
    t().add_cell({4, 2}, dragged);
    auto* main_rebuilds = &r().cell_arr;
    EXPECT_EQ(drop_cell({4, 2}, {4, 3}), DropResult::merge);
    EXPECT_EQ(r().level(), 5);
    EXPECT_EQ(r().long_(), 5);
    t().expansion();  // what the main screen does on EXPANSION
    // The rebuilt board must not bring the dragged module back in its old cell, and the target
    // must still be in its own.
    EXPECT_FALSE(t().cell_at({4, 2})->data);
    EXPECT_EQ(t().cell_at({4, 3})->data, target);
    (void)main_rebuilds;
}

TEST_F(BoardTest, SellZoneAndDeleteButton) {
    auto cheap = probe(1);  // cost 0
    t().add_cell({0, 0}, cheap);
    // A module of cost 0 is turned down with a message and no question.
    sell_cell({0, 0});
    ASSERT_EQ(w->shell.messages.back().text, "无法出售");
    EXPECT_TRUE(t().module_at({0, 0}));

    auto unique = probe(1, "商会");
    unique->only_one = true;
    unique->cost = 10;
    t().add_cell({1, 1}, unique);
    EXPECT_EQ(r().max_source(), 120);
    sell_cell({1, 1});
    EXPECT_EQ(w->shell.question(), "是否删除商会");
    w->shell.answer(false);
    EXPECT_TRUE(t().module_at({1, 1}));
    sell_cell({1, 1});
    w->shell.answer(true);
    EXPECT_FALSE(t().module_at({1, 1}));
    // Selling takes the buff back, 120 - 10 = 110, where a bare del_data would have left it.
    EXPECT_EQ(r().max_source(), 110);
    auto again = probe(1, "商会");
    again->only_one = true;
    EXPECT_TRUE(t().add_cell({1, 1}, again));  // the name was released

    select_cell_at({0, 0});
    // Deleting the selected module works for the same cost 0 probe that the sell zone refused.
    delete_selected();
    EXPECT_EQ(w->shell.question(), "是否删除探针");
    w->shell.answer(true);
    EXPECT_FALSE(t().module_at({0, 0}));
    delete_selected();  // the selected cell is empty now: nothing is asked
    EXPECT_FALSE(w->shell.has_question());
}

TEST_F(BoardTest, TapSelectsThenActivates) {
    struct Clicker : Probe {
        void click(const CellPtr&) override { ++clicks; }
        int clicks = 0;
    };
    auto c = std::make_shared<Clicker>();
    // Made without the probe() helper, so the level has to be raised here.
    c->up_level(1);
    t().add_cell({0, 0}, c);
    EXPECT_TRUE(tap_cell({0, 0}));
    EXPECT_EQ(c->clicks, 0);
    EXPECT_TRUE(tap_cell({0, 0}));
    EXPECT_EQ(c->clicks, 1);
    EXPECT_FALSE(tap_cell({2, 2}));  // an empty cell starts nothing
    // Tapping an empty cell leaves the earlier selection standing.
    EXPECT_EQ(w->game().now_select_cell, t().cell_at({0, 0}));
}


// The per-kind lists the strikes read name the same cells, in the same order, as a
// scan of the shown board, through placement, moves, swaps, merges, removal and growth.
TEST_F(BoardTest, PerKindListsFollowEveryChangeOfTheBoard) {
    // Soldiers are compared as ordered lists, so a right set of cells in the wrong order fails
    // too. The trace names the step after which the lists went wrong.
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(cell_index_faults(r()), std::vector<std::string>{});
        std::vector<Coord> soldiers;
        for (const auto& cell : soldier_cells()) soldiers.push_back(cell->coordinate);
        std::vector<Coord> shown;
        for (const auto& cell : r().cell_arr)
            if (cell->data && cell->data->is_soldier()) shown.push_back(cell->coordinate);
        EXPECT_EQ(soldiers, shown);
    };
    w->put(3, 0, "SNo1", 1);
    w->put(0, 2, "ENo1", 1);
    w->put(1, 1, "SNo1", 1);
    t().add_cell({2, 2}, probe(1));
    t().add_cell({4, 3}, probe(2, "独", "建筑"));
    t().add_cell({0, 0}, probe(1, "石块", "杂物"));
    check("placed");
    drop_cell({3, 0}, {4, 0});  // a move to an empty cell
    check("moved");
    drop_cell({4, 0}, {0, 0});  // a soldier dropped on a stone: the two swap
    check("swapped");
    w->put(4, 1, "SNo1", 1);
    drop_cell({4, 1}, {1, 1});  // two equal soldiers merge
    check("merged");
    t().del_data(Coord{0, 2});
    check("removed");
    r().grow_board();
    t().expansion();
    check("grown");
}

// A walk holds cells by address: a board rebuilt under it (a merge that grows the
// territory, say) keeps the old cells alive until the walk closes, and a strike
// through an old cell lands on the shown board.
TEST_F(BoardTest, AWalkOutlivesTheBoardRebuiltUnderIt) {
    w->put(1, 1, "SNo1", 1);
    w->put(3, 2, "SNo1", 1);
    // A weak pointer watches the old cell without keeping it alive, so its expiry shows when the
    // walk lets go.
    std::weak_ptr<Cell> old_cell = t().cell_at({1, 1});
    {
        auto cells = soldier_cells();
        ASSERT_EQ(cells.size(), 2u);
        {
            // The board is rebuilt inside a nested walk. Closing that inner walk must not free the
            // old cells, because the outer one still holds plain pointers to them.
            auto nested = soldier_cells();
            r().grow_board();
            t().expansion();
        }
        EXPECT_FALSE(old_cell.expired()) << "freed while the outer walk is open";
        EXPECT_NE(t().cell_at({1, 1}).get(), cells[0]);
        // The blow is far beyond a level 1 soldier's strength. It is struck through the old cell,
        // so the soldier must vanish from the new board and from module_cell_dic, while the one at
        // (3,2) stays.
        strike_soldier(*cells[0], 1'000'000);
        EXPECT_EQ(cells[0]->coordinate, (Coord{1, 1}));
    }
    EXPECT_TRUE(old_cell.expired());
    EXPECT_FALSE(t().cell_at({1, 1})->data);
    EXPECT_FALSE(r().module_cell_dic.contains(coord_key(1, 1)));
    EXPECT_TRUE(t().cell_at({3, 2})->data);
    EXPECT_EQ(cell_index_faults(r()), std::vector<std::string>{});
}

}  // namespace fief::test
