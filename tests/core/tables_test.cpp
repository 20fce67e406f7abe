// Shared level tables, formulas, expansion prices, status icons and the data-file loader.
#include <fstream>

#include "core/fixture.h"

namespace fief::test {

TEST(LevelTables, EveryLevelIncludingOutOfRange) {
    struct Row {
        std::int64_t level, pro, ad, num, cost, cp;
    };
    // Levels 0, -1 and 12 expect the level 9 values, so a level outside 1 to 9 takes the top row
    // even when it is too low. The cost column stops rising earlier: it is 80 from level 5 on.
    const std::vector<Row> rows{
        {1, 3, 8, 1, 10, 10},       {2, 5, 12, 2, 20, 25},       {3, 8, 20, 5, 30, 65},
        {4, 13, 32, 13, 50, 150},   {5, 21, 52, 30, 80, 330},    {6, 34, 84, 66, 80, 700},
        {7, 55, 136, 140, 80, 1450}, {8, 89, 220, 290, 80, 3000}, {9, 144, 356, 600, 80, 6200},
        {0, 144, 356, 600, 80, 6200}, {12, 144, 356, 600, 80, 6200}, {-1, 144, 356, 600, 80, 6200},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(ToolManager::get_pro_num_by_level(r.level), r.pro) << r.level;
        EXPECT_EQ(ToolManager::get_ad_pro_num_by_level(r.level), r.ad) << r.level;
        EXPECT_EQ(ToolManager::get_num_by_level(r.level), r.num) << r.level;
        EXPECT_EQ(ToolManager::get_cost_by_level(r.level), r.cost) << r.level;
        EXPECT_EQ(ToolManager::get_soldier_cp(r.level), r.cp) << r.level;
    }
}

TEST(LevelTables, EnemyFormulas) {
    // The expected attack is 1.5 times the level with the fraction dropped: level 3 gives 4.5, so
    // 4, while level 4 gives exactly 6. Levels start at 1 and the list at 0, hence the index level
    // - 1.
    const std::vector<double> attack{1, 3, 4, 6, 7, 9, 10, 12, 13, 15};
    for (std::int64_t level = 1; level <= 10; ++level) {
        EXPECT_EQ(ToolManager::get_enemy_attack(level), attack[static_cast<std::size_t>(level - 1)]);
        EXPECT_EQ(ToolManager::get_enemy_hp(level), 100 * level);
    }
}

// An index past the table repeats its last price instead of failing: gold index 40 costs the same
// 999999 as index 5.
TEST(LevelTables, ExpansionPricesStayAtTheLastEntry) {
    EXPECT_EQ(ToolManager::resoule_expansion_price(0), 100);
    EXPECT_EQ(ToolManager::resoule_expansion_price(3), 99999);
    EXPECT_EQ(ToolManager::resoule_expansion_price(6), 99999);
    EXPECT_EQ(ToolManager::gold_expansion_price(2), 1200);
    EXPECT_EQ(ToolManager::gold_expansion_price(5), 999999);
    EXPECT_EQ(ToolManager::gold_expansion_price(40), 999999);
}

TEST(LevelTables, StatusIcons) {
    EXPECT_EQ(ToolManager::get_icon("防御"), "BLUE_DUN");
    EXPECT_EQ(ToolManager::get_icon("锁定"), "SUODING");
    EXPECT_EQ(ToolManager::get_icon("飞行"), "CHIBANG_WITER");
    // An unknown status name gives an empty string rather than an error.
    EXPECT_EQ(ToolManager::get_icon("不存在"), "");
}

// Both ends of 1 to 100 are allowed. The loop can catch a draw outside the range, but does not
// require that either end is reached.
TEST_F(WorldTest, RandomDrawStaysInRange) {
    for (int i = 0; i < 1000; ++i) {
        auto v = w->tools().get_random_one_best();
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 100);
    }
}

TEST_F(WorldTest, DataFileLoaderLogsItsTwoErrors) {
    auto& items = w->services.item_manager;
    auto dir = w->temp.path;
    // Cleared so that the exact comparison at the end sees only the lines of the loads below,
    // whatever the setup logged.
    w->services.error_log.lines.clear();
    EXPECT_FALSE(items.load_json_file(dir / "missing.json"));
    // This is valid JSON without a "data" object around the list, and it counts as the same read
    // error as the truncated file below. The temporary stream closes at the end of the statement,
    // so the text is on disk before the load.
    std::ofstream(dir / "list.json") << "[1, 2]";
    EXPECT_FALSE(items.load_json_file(dir / "list.json"));
    std::ofstream(dir / "broken.json") << "{\"data\": [";
    EXPECT_FALSE(items.load_json_file(dir / "broken.json"));
    // An empty list is a successful load and logs nothing, which is why three lines are expected
    // after four loads.
    std::ofstream(dir / "good.json") << "{\"data\": []}";
    EXPECT_TRUE(items.load_json_file(dir / "good.json"));
    EXPECT_EQ(w->services.error_log.lines,
              (std::vector<std::string>{"文件路径错误", "文件读写错误", "文件读写错误"}));
}

TEST(Catalogues, MissingDataFolderLeavesCataloguesEmptyAndStartsAnyway) {
    TempDir empty;
    World world({}, empty.path);
    EXPECT_TRUE(world.services.item_manager.difficulty_dic.empty());
    world.new_run();
    EXPECT_EQ(world.run().module_cell_dic.size(), 3u);
}

TEST(Catalogues, AFolderIsLoadedOnceSharedAndReloadedWhenAFileChanges) {
    TempDir data;
    // The test works on a copy because it breaks and replaces a file further down.
    std::filesystem::copy(data_dir() / "json", data.path / "json", std::filesystem::copy_options::recursive);
    const auto difficulty_file = data.path / "json" / std::filesystem::u8path("难度表.json");

    World first({}, data.path);
    World second({}, data.path);
    const auto& a = first.services.item_manager;
    const auto& b = second.services.item_manager;
    ASSERT_FALSE(a.difficulty_dic.empty());
    EXPECT_EQ(a.difficulty_dic.begin()->second, b.difficulty_dic.begin()->second) << "one record, shared";
    ASSERT_FALSE(a.intensify_dic.empty());
    EXPECT_NE(a.intensify_dic.begin()->second, b.intensify_dic.begin()->second)
        << "the owned marks of the upgrades are per context";
    EXPECT_EQ(a.order_level_dic.size(), b.order_level_dic.size());

    // A broken file is noticed at once, and its error line reaches every context that loads it.
    std::ofstream(difficulty_file, std::ios::trunc) << "{\"data\": [";
    World broken({}, data.path);
    World broken_again({}, data.path);
    EXPECT_TRUE(broken.services.item_manager.difficulty_dic.empty());
    EXPECT_TRUE(broken_again.services.item_manager.difficulty_dic.empty());
    EXPECT_EQ(broken.services.error_log.lines, (std::vector<std::string>{"文件读写错误"}));
    EXPECT_EQ(broken_again.services.error_log.lines, broken.services.error_log.lines);

    // The broken file is still in place, so without overwrite_existing this copy would fail
    // instead of mending it.
    std::filesystem::copy_file(data_dir() / "json" / std::filesystem::u8path("难度表.json"), difficulty_file,
                               std::filesystem::copy_options::overwrite_existing);
    World mended({}, data.path);
    // The reference a still points at the first world's catalogue, loaded before the file was
    // broken, so its size is the measure for the mended load.
    EXPECT_EQ(mended.services.item_manager.difficulty_dic.size(), a.difficulty_dic.size());
    EXPECT_TRUE(mended.services.error_log.lines.empty());
}

}  // namespace fief::test
