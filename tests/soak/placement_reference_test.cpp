// The nearest-free-cell search against a plain breadth-first search that asks
// the placement map cell by cell, on random boards and odd map keys.
#include <deque>
#include <random>

#include "core/fixture.h"

namespace fief::test {
namespace {

// Checks the placement tools' nearest-free-cell search against a simple breadth-first search that
// looks up each cell's key in the placement map. Both searches run on the same board and must
// agree on whether a cell is found and on which one, so the order in which neighbours are visited
// is part of the contract. The first test covers random boards, the second a 2 by 2 board with
// malformed and outlying keys.
std::optional<Coord> reference_nearest(const GameMainData& run, Coord start) {
    auto valid = [&](Coord c) { return c.x >= 0 && c.x < run.wide() && c.y >= 0 && c.y < run.long_(); };
    if (!valid(start)) return std::nullopt;
    auto taken = [&](Coord c) { return run.module_cell_dic.contains(coord_key(c)); };
    if (!taken(start)) return start;
    std::vector<std::vector<bool>> seen(run.wide(), std::vector<bool>(run.long_()));
    std::deque<Coord> q{start};
    // Cells are marked when queued, not when taken out, so none enters the queue twice and the
    // loop ends.
    seen[start.x][start.y] = true;
    // This order settles ties between equally near cells: from a taken 0,0 the cell 1,0 is queued
    // before 0,1 and wins if both are free.
    const Coord steps[4] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    while (!q.empty()) {
        Coord c = q.front();
        q.pop_front();
        if (!(c == start) && !taken(c)) return c;
        for (auto s : steps) {
            Coord n{c.x + s.x, c.y + s.y};
            if (valid(n) && !seen[n.x][n.y]) {
                seen[n.x][n.y] = true;
                q.push_back(n);
            }
        }
    }
    return std::nullopt;
}

TEST(NearestFreeCell, AgreesWithCellByCellSearchOnRandomBoards) {
    World w;
    std::mt19937_64 rng(2024);
    for (int round = 0; round < 400; ++round) {
        const std::int64_t rows = 1 + static_cast<std::int64_t>(rng() % 9);
        const std::int64_t cols = 1 + static_cast<std::int64_t>(rng() % 9);
        auto& run = w.bare_run(rows, cols);
        // 0 leaves the board empty and 100 fills it, so both a free start and a search that finds
        // nothing can occur.
        const int fill = static_cast<int>(rng() % 101);  // percent of cells taken
        for (std::int64_t x = 0; x < rows; ++x) {
            for (std::int64_t y = 0; y < cols; ++y) {
                if (static_cast<int>(rng() % 100) < fill) run.module_cell_dic[coord_key(x, y)] = w.make("PNo1", 1);
            }
        }
        for (int probe = 0; probe < 5; ++probe) {
            // Starts may lie just off the board. With 3 rows, x runs from -1 to 2 on the first
            // probe and from 0 to 3 on the others; y can equal cols.
            Coord start{static_cast<std::int64_t>(rng() % (rows + 1)) - (probe == 0 ? 1 : 0),
                        static_cast<std::int64_t>(rng() % (cols + 1))};
            auto expect = reference_nearest(run, start);
            auto got = w.tools().find_nearest_empty_coordinate(start);
            // Must stop the test on a mismatch, since got is dereferenced below.
            ASSERT_EQ(expect.has_value(), got.has_value()) << rows << "x" << cols << " from " << coord_key(start);
            if (expect) {
                EXPECT_EQ(coord_key(*expect), coord_key(*got));
            }
        }
    }
}

// Keys that coord_key never writes name no cell: the search must treat those cells as free.
TEST(NearestFreeCell, KeysThatNameNoCellLeaveTheCellFree) {
    World w;
    auto& run = w.bare_run(2, 2);
    // Only 0,0 matches a cell of this board. The last two keys are well formed but lie outside it.
    for (const char* key : {"0,0", "00,1", "1,01", "+1,0", "-0,1", "1,1 ", "1;1", "1,", ",1", "99,99", "1,-1"})
        run.module_cell_dic[key] = w.make("PNo1", 1);
    // Taken: only "0,0". Free: 0,1 / 1,0 / 1,1; the first one met from (0, 0) is 1,0.
    auto got = w.tools().find_nearest_empty_coordinate({0, 0});
    ASSERT_TRUE(got);
    EXPECT_EQ(coord_key(*got), coord_key(*reference_nearest(run, {0, 0})));
    run.module_cell_dic["0,1"] = w.make("PNo1", 1);
    run.module_cell_dic["1,0"] = w.make("PNo1", 1);
    run.module_cell_dic["1,1"] = w.make("PNo1", 1);
    // All four cells now have their exact keys, so the search must come back empty.
    EXPECT_FALSE(w.tools().find_nearest_empty_coordinate({0, 0}));
}

}  // namespace
}  // namespace fief::test
