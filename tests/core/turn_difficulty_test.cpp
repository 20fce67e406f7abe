// Difficulty levels: the shipped file, the loader's checks, the screen's texts and the choice.
#include <fstream>
#include <set>

#include "core/fixture.h"
#include "core/meta/difficulty.h"
#include "core/progression/battles.h"

namespace fief::test {

namespace {
// A data folder holding only a difficulty file with the given text.
std::filesystem::path data_with(const TempDir& dir, const std::string& text) {
    // An output file stream does not create missing folders, so json must exist before the file is
    // opened. Without it the write would fail silently and the tests would see an absent file.
    std::filesystem::create_directories(dir.path / "json");
    // The stream is a temporary, so the text is flushed and the file closed when this statement
    // ends, before a World reads the folder. The name goes through u8path because its bytes are
    // UTF-8, whatever the platform's own path encoding is.
    std::ofstream(dir.path / "json" / std::filesystem::u8path("难度表.json")) << text;
    return dir.path;
}

// Builds one complete row whose modifiers are zero and whose battles_num is 7, so it loads unless
// extra spoils it. The extra text is spliced in before the closing brace and must start with its
// own comma. The name is not escaped, so it must hold no quotes or backslashes.
std::string row(std::int64_t level, const std::string& name, const std::string& extra = "") {
    return R"({"level":)" + std::to_string(level) + R"(,"name":")" + name +
           R"(","desc":"","enemy_hp_buff":0,"spectacle_buff":0,"gemstone_num":0,"battles_num":7,)"
           R"("enemy_base_cp":0,"enemy_base_cp_add":0,"add_gemstone_buff":0,"success_need_level":0)" +
           extra + "}";
}
}  // namespace

TEST(DifficultyFile, ShipsSevenLevelsEachHarderThanTheLast) {
    World w;
    const auto& dic = w.services.item_manager.difficulty_dic;
    ASSERT_EQ(dic.size(), 7u);
    EXPECT_TRUE(w.services.error_log.lines.empty());
    std::set<std::string> names;
    const DifficultyBuff* prev = nullptr;
    for (const auto& [level, d] : dic) {
        // The set grows by one with each new name, so the first entry must be level 1, the second
        // level 2, and so on. This also proves the ascending order that the comparison with prev
        // relies on. A repeated name would upset the count for the levels after it.
        EXPECT_EQ(d->level, static_cast<std::int64_t>(names.size() + 1));
        EXPECT_TRUE(names.insert(d->name).second) << d->name;
        EXPECT_GE(d->battles_num, 1);
        EXPECT_LE(d->battles_num, 13);
        // A change of -100 percent would leave nothing of the quantity it modifies, so the
        // percentages must stay above it.
        for (auto pct : {d->enemy_hp_buff, d->spectacle_buff, d->add_gemstone_buff}) EXPECT_GT(pct, -100);
        if (prev) {
            // Never easier on any axis than the level below (tougher enemies, stronger
            // waves, no shorter ladder, no cheaper wonder, no smaller reward), and
            // harder on at least one of them.
            EXPECT_GE(d->enemy_hp_buff, prev->enemy_hp_buff) << level;
            EXPECT_GE(d->battles_num, prev->battles_num) << level;
            EXPECT_GE(d->enemy_base_cp, prev->enemy_base_cp) << level;
            EXPECT_GE(d->enemy_base_cp_add, prev->enemy_base_cp_add) << level;
            // This modifier runs the other way: a lower value makes the wonder harder to build, so
            // it may only fall or stay level.
            EXPECT_LE(d->spectacle_buff, prev->spectacle_buff) << level;
            EXPECT_GE(d->add_gemstone_buff, prev->add_gemstone_buff) << level;
            // The reward is left out here: a level that only pays more gemstones does not count as
            // harder.
            const bool harder = d->enemy_hp_buff > prev->enemy_hp_buff || d->battles_num > prev->battles_num ||
                                d->enemy_base_cp > prev->enemy_base_cp ||
                                d->enemy_base_cp_add > prev->enemy_base_cp_add ||
                                d->spectacle_buff < prev->spectacle_buff;
            EXPECT_TRUE(harder) << "level " << level << " is no harder than the one below";
        }
        // The raw pointer stays valid because the catalogue owns the entry and the loop does not
        // change the catalogue.
        prev = d.get();
    }
}

TEST(DifficultyFile, UnusableRowsAreSkippedWithAReason) {
    struct Case {
        std::string bad_row;
        std::string reason;
    };
    // The values sit just outside what is accepted: 14 and 0 are one step beyond either end of 1
    // to 13, and -100 is the first percentage refused. The others lack fields, put text where a
    // number belongs, or give a fraction for a whole number.
    const std::vector<Case> cases{
        {R"({"level":2,"name":"缺"})", "\"enemy_hp_buff\" is missing"},
        {row(2, "文", R"(,"enemy_hp_buff":"many")"), "\"enemy_hp_buff\""},
        {row(2, "多", R"(,"battles_num":14)"), "battles_num"},
        {row(2, "零", R"(,"battles_num":0)"), "battles_num"},
        {row(2, "减", R"(,"add_gemstone_buff":-100)"), "above -100"},
        {row(2, "半", R"(,"gemstone_num":1.5)"), "\"gemstone_num\""},
    };
    for (const auto& c : cases) {
        TempDir data;
        // Later keys override earlier ones in a JSON object, so each case spoils one field.
        World w({}, data_with(data, R"({"data":[)" + row(1, "一") + "," + c.bad_row + "]}"));
        const auto& dic = w.services.item_manager.difficulty_dic;
        // One entry is left: the good level 1 row survives beside the refused one, so a bad row
        // does not cost the rest of the file.
        EXPECT_EQ(dic.size(), 1u) << c.bad_row;
        ASSERT_FALSE(w.services.error_log.lines.empty()) << c.bad_row;
        EXPECT_NE(w.services.error_log.lines[0].find(c.reason), std::string::npos) << w.services.error_log.lines[0];
    }
}

TEST(DifficultyFile, ALaterRowReplacesItsLevelAndGapsAreReported) {
    TempDir data;
    World w({}, data_with(data, R"({"data":[)" + row(1, "旧") + "," + row(1, "新") + "," + row(3, "三") + "]}"));
    const auto& dic = w.services.item_manager.difficulty_dic;
    // Three rows give two levels, since both level 1 rows share one entry. Level 3 is kept
    // although level 2 below it is missing; the gap is only reported.
    ASSERT_EQ(dic.size(), 2u);
    EXPECT_EQ(dic.at(1)->name, "新");
    // The difficulty file loads first; the other files are absent from this folder.
    ASSERT_FALSE(w.services.error_log.lines.empty());
    EXPECT_EQ(w.services.error_log.lines[0], "难度表.json: level 2 is missing");
}

TEST(DifficultyFile, AFileThatIsNoObjectLeavesNoLevels) {
    TempDir data;
    // The text is valid JSON, but its top level is an array, so there is no "data" member to read
    // rows from.
    World w({}, data_with(data, "[1, 2]"));
    EXPECT_TRUE(w.services.item_manager.difficulty_dic.empty());
    ASSERT_FALSE(w.services.error_log.lines.empty());
    EXPECT_EQ(w.services.error_log.lines[0], "文件读写错误");
}

TEST(DifficultyScreen, DescriptionLinesAreColouredByWhetherTheyHelp) {
    struct Case {
        void (*set)(DifficultyBuff&);
        std::vector<std::string> lines;  // label|value|colour
    };
    // A field left at zero gives no line. Enemy life is shown in E4080A when it rises, while the
    // other numbers here take that colour when they fall. Only the percentage fields carry a
    // percent sign; battles_num, gemstone_num and the two strength fields are plain signed
    // numbers.
    const std::vector<Case> cases{
        {[](DifficultyBuff&) {}, {}},
        {[](DifficultyBuff& d) { d.enemy_hp_buff = 50; }, {"敌人生命|+50%|E4080A"}},
        {[](DifficultyBuff& d) { d.enemy_hp_buff = -20; }, {"敌人生命|-20%|7DDA58"}},
        {[](DifficultyBuff& d) { d.spectacle_buff = -10; }, {"奇观建设进度|-10%|E4080A"}},
        {[](DifficultyBuff& d) { d.gemstone_num = -2; }, {"等级宝石加成|-2|E4080A"}},
        {[](DifficultyBuff& d) { d.battles_num = 9; }, {"关卡数|+9|7DDA58"}},
        {[](DifficultyBuff& d) { d.enemy_base_cp = 1.5; }, {"敌人基础战斗力|+1.5|7DDA58"}},
        {[](DifficultyBuff& d) { d.enemy_base_cp_add = -0.2; }, {"敌人成长战斗力|-0.2|E4080A"}},
        {[](DifficultyBuff& d) { d.add_gemstone_buff = -10; }, {"结算宝石|-10%|E4080A"}},
        {[](DifficultyBuff& d) { d.desc = "没有商会"; }, {"|没有商会|E4080A"}},
        {[](DifficultyBuff& d) { d.desc = "开局拥有商会"; }, {"|开局拥有商会|7DDA58"}},
    };
    World w;
    for (const auto& c : cases) {
        DifficultyBuff d;
        // Any non-zero battles_num prints a line of its own, so it is cleared to leave each case
        // with just the line of the field it sets.
        d.battles_num = 0;
        c.set(d);
        std::vector<std::string> got;
        for (const auto& l : difficulty_desc_lines(d)) got.push_back(l.label + "|" + l.value + "|" + l.color);
        EXPECT_EQ(got, c.lines);
    }
}

TEST(DifficultyScreen, ArrowsColoursAndTheBeginnerLock) {
    World w;
    // Past either end of the ladder there is no neighbour and the result is null, so callers must
    // check it before reading a level.
    EXPECT_EQ(difficulty_neighbour(1, -1), nullptr);
    EXPECT_EQ(difficulty_neighbour(1, +1)->level, 2);
    EXPECT_EQ(difficulty_neighbour(7, +1), nullptr);
    EXPECT_EQ(difficulty_name_color(1), "FFFFFF");
    EXPECT_EQ(difficulty_name_color(5), "FE9900");
    EXPECT_EQ(difficulty_name_color(7), "ff0000");
    EXPECT_EQ(difficulty_fastest_text(1), "");

    // Clearing the beginner level once locks it.
    ASSERT_TRUE(choose_difficulty(1));
    auto& run = w.run();
    EXPECT_EQ(run.difficulty_level(), 1);
    // Marks every stage but the last as beaten; with 7 stages that is indexes 0 to 5. The single
    // attack below then meets the final stage, and winning it clears the run.
    for (std::int64_t i = 0; i + 1 < run.battles_num; ++i) run.battles_arr[static_cast<std::size_t>(i)]->by_flag = true;
    // Set before the winning attack, because the bout at the moment of victory is what the
    // fastest-clear text shows further down.
    run.set_bout(33);
    auto t = w.make("PNo1", 1);
    t->type = "部队";
    t->cp = 1'000'000;
    w.tools().add_cell({4, 3}, t);
    ASSERT_EQ(battles_attack(t).result, AttackResult::won);
    EXPECT_TRUE(difficulty_locked(1));
    EXPECT_FALSE(difficulty_locked(2));
    EXPECT_EQ(difficulty_fastest_text(1), "（最快通关回合：33）");
    // The old run is dropped first, so that a null run after the refused choice proves that no new
    // one was started.
    w.game().game_main_data = nullptr;
    EXPECT_FALSE(choose_difficulty(1));
    EXPECT_EQ(w.game().game_main_data, nullptr);
    EXPECT_FALSE(choose_difficulty(8));
    EXPECT_TRUE(choose_difficulty(2));
}

TEST(DifficultyChoice, TheRunCarriesTheChosenModifiers) {
    World w;
    ASSERT_TRUE(choose_difficulty(5));
    auto& run = w.run();
    // A reference to the catalogue's own entry, not a copy, so the run is compared with the
    // figures as loaded.
    const auto& d = *w.services.item_manager.difficulty_dic.at(5);
    EXPECT_EQ(w.game().currentScene, "page/main");
    EXPECT_EQ(run.difficulty_level(), 5);
    EXPECT_EQ(run.battles_num, d.battles_num);
    EXPECT_EQ(run.enemy_hp_buff, d.enemy_hp_buff);
    EXPECT_EQ(run.enemy_base_cp, d.enemy_base_cp);
    EXPECT_EQ(run.add_gemstone_buff, d.add_gemstone_buff);
    // Compares pointers, not contents. If the run shared the catalogue's object, a modifier
    // changed during play would carry over into later runs at that level.
    EXPECT_NE(run.difficultyBuff, w.services.item_manager.difficulty_dic.at(5)) << "the run keeps its own copy";
}

}  // namespace fief::test
