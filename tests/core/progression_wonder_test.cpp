// Wonders: the catalogue file, the answer to the wonder question and the wonder
// screen's browsing.
#include <fstream>

#include "core/fixture.h"
#include "core/turn/bout_cycle.h"
#include "core/turn/main_controller.h"
#include "core/turn/wonder_system.h"

namespace fief::test {

namespace {

// Builds small wonder records and follows them from the choice on the wonder screen, through the
// question and its answer, to the progress kept between runs. An answer of yes turns most of the
// run's stores into progress on the permanent record with the chosen id, and either answer lets
// the bout go on. The screen may choose any wonder; whether it can be built is decided only at the
// answer. The last tests reload the catalogue from disk, once as shipped and once from damaged
// files.
SpectaclePtr wonder(std::int64_t id, std::int64_t needed, std::string buff, std::int64_t amount,
                    bool unlock = true) {
    auto s = std::make_shared<Spectacle>();
    s->id = id;
    s->spectacle_name = "奇观" + std::to_string(id);
    s->needed_source_num = needed;
    s->buff_name = std::move(buff);
    s->buff_num = amount;
    s->unlock = unlock;
    return s;
}

}  // namespace

// Runs on three records: 1 is locked, 2 and 3 are open, and 3 needs 5000 where the others need
// 1000. The records map is shared with the game, so a test can change a record directly and see
// there what the game wrote to it.
class SpectacleTest : public WorldTest {
  protected:
    void SetUp() override {
        records = std::make_shared<SpectacleMap>();
        (*records)[1] = wonder(1, 1000, "生命上限", 200, false);
        (*records)[2] = wonder(2, 1000, "士兵战力", 10);
        (*records)[3] = wonder(3, 5000, "士兵战力", 20);
        // The records go in before the run starts, so that the run finds them in place.
        w->game().restore_meta(0, {}, records, nlohmann::json::object());
        w->new_run();
        auto* main = w->game().scene_as<MainController>();
        ASSERT_NE(main, nullptr);
        // Counts how often the bout is set going again; each answer, even a refusal, must do it
        // exactly once.
        main->game_start.connect(token, [this] { ++resumed; });
    }
    GameMainData& r() { return w->run(); }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& m : w->shell.messages) out.push_back(m.text);
        return out;
    }
    void fill_stores() {
        // The limit is raised before the amounts are set so that none of them can be cut by it.
        // The amounts together are worth 500, the figure the tests below build on.
        r().set_max_source(1000);
        r().set_cereal(100);
        r().set_wood(100);
        r().set_stone(100);
        r().set_gold(50);
        r().set_meat(10);
        r().set_advanced_wood(0);
        r().set_advanced_stone(0);
        r().set_metal(0);
    }
    std::shared_ptr<SpectacleMap> records;
    LifeToken token;
    int resumed = 0;
};

TEST_F(SpectacleTest, ContributionWeighsTheStoresAndTheDifficultyPercentage) {
    fill_stores();
    for (auto [buff, value] :
         std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 500}, {-20, 400}, {15, 575}}) {
        r().spectacle_buff = buff;
        // The buff is a percentage on top of 100: 500 at -20 gives 400, at 15 gives 575.
        EXPECT_EQ(spectacle_contribution(r()), value) << buff;
    }
    r().spectacle_buff = 0;
    r().set_cereal(0);
    r().set_wood(0);
    r().set_stone(0);
    r().set_gold(0);
    r().set_meat(0);
    r().set_advanced_wood(1);
    r().set_advanced_stone(1);
    r().set_metal(1);
    EXPECT_EQ(spectacle_contribution(r()), 13);
    r().spectacle_buff = -50;
    // Half of 13 is 6.5, and the fraction is dropped.
    EXPECT_EQ(spectacle_contribution(r()), 6) << "truncated toward zero";
}

TEST_F(SpectacleTest, YesPoursTheStoresInAndCompletesAtExactlyTheNeed) {
    SpectaclePtr target = (*records)[2];
    // Half done already, so the 500 from the stores lands exactly on the need of 1000; reaching it
    // is enough and it need not be passed.
    target->now_source_num = 500;
    r().now_spectacle = target;
    fill_stores();
    r().set_knowledge(33);
    r().steel = 4;
    spectacle_create(true);
    EXPECT_EQ(target->now_source_num, 1000);
    EXPECT_TRUE(target->completed);
    EXPECT_EQ(texts(), std::vector<std::string>{"你已建设奇观【奇观2】"});
    EXPECT_EQ(w->store.achievements, std::vector<std::string>{"achievement_wonder"});
    for (auto v : {r().cereal(), r().wood(), r().stone(), r().gold(), r().meat(), r().advanced_wood(),
                   r().advanced_stone(), r().metal()})
        EXPECT_EQ(v, 0);
    // Knowledge and steel are not among the stores poured in, so they keep their amounts.
    EXPECT_EQ(r().knowledge(), 33);
    EXPECT_EQ(r().steel, 4);
    EXPECT_EQ(r().cp_buff, 100) << "the bonus waits for the next run";
    EXPECT_EQ(resumed, 1);
}

TEST_F(SpectacleTest, RefusalsAndNoSpendNothingButResumeTheBout) {
    struct Case {
        std::int64_t id;
        bool yes;
        bool completed;
        std::vector<std::string> messages;
    };
    // A locked wonder, one already completed, and a plain no, which shows no message at all.
    const std::vector<Case> cases{
        {1, true, false, {"当前奇观未解锁"}},
        {2, true, true, {"当前奇观已建成，无需再建设"}},
        {2, false, false, {}},
    };
    for (const auto& c : cases) {
        // Messages, counter and record live on from case to case, so each case sets them back
        // first.
        w->shell.messages.clear();
        resumed = 0;
        (*records)[c.id]->completed = c.completed;
        (*records)[c.id]->now_source_num = 0;
        r().now_spectacle = (*records)[c.id];
        fill_stores();
        spectacle_create(c.yes);
        EXPECT_EQ(texts(), c.messages);
        EXPECT_EQ(r().cereal(), 100);
        EXPECT_EQ((*records)[c.id]->now_source_num, 0);
        EXPECT_EQ(resumed, 1);
    }
}

TEST_F(SpectacleTest, ProgressGoesToThePermanentRecordOfTheChosenId) {
    // A chosen wonder read from a save is a copy; its progress belongs to the meta record.
    auto copy = std::make_shared<Spectacle>(*(*records)[3]);
    r().now_spectacle = copy;
    fill_stores();
    spectacle_create(true);
    EXPECT_EQ((*records)[3]->now_source_num, 500);
}

TEST_F(SpectacleTest, BoutFortyNineAsksAndTheBoutCompletesAfterTheAnswer) {
    r().spectacle_unlock = true;
    r().set_bout(49);
    fill_stores();
    // The press is accepted but the bout stays open: only the answer moves it from 49 to 50.
    ASSERT_TRUE(next_bout_press());
    ASSERT_TRUE(w->shell.has_question());
    EXPECT_EQ(w->shell.question(), "是否将当前所有资源用来建设奇观【奇观2】");
    // The test chooses no wonder itself; the run ends up with record 2, the first that is not
    // locked.
    EXPECT_EQ(r().now_spectacle, (*records)[2]);
    EXPECT_FALSE(next_bout_press()) << "a press while the question is open";
    ASSERT_TRUE(w->shell.answer(true));
    EXPECT_EQ((*records)[2]->now_source_num, 500);
    EXPECT_EQ(r().bout(), 50);
    EXPECT_TRUE(w->game().can_next_bout);
}

TEST_F(SpectacleTest, ScreenStartsAtTheChoiceWrapsAndSelectsAnyWonder) {
    // With no choice made, the screen starts at the first wonder; going back from 1 wraps to 3,
    // and two steps forward pass 1 to reach 2.
    SpectacleBrowser first;
    EXPECT_EQ(first.shown()->id, 1);
    first.previous();
    EXPECT_EQ(first.shown()->id, 3);
    first.next();
    first.next();
    EXPECT_EQ(first.shown()->id, 2);
    (*records)[2]->now_source_num = 40;
    EXPECT_EQ(first.progress_text(), "40/1000");

    r().now_spectacle = (*records)[3];
    SpectacleBrowser second;
    EXPECT_EQ(second.shown()->id, 3);
    second.next();
    EXPECT_EQ(second.shown()->id, 1);
    // Wonder 1 is locked and can still be selected; the refusal comes later, when the question is
    // answered with yes.
    second.select();
    EXPECT_EQ(r().now_spectacle, (*records)[1]);
    fill_stores();
    spectacle_create(true);
    EXPECT_EQ(texts(), std::vector<std::string>{"当前奇观未解锁"});
}

// ---- the catalogue file ----

TEST(SpectacleCatalogue, ShipsTheSeventeenWondersTheUpgradesName) {
    World w;
    auto& items = w.services.item_manager;
    // Log and dictionary are emptied before the explicit load, so that what follows shows this
    // load alone.
    w.services.error_log.lines.clear();
    items.spectacle_id_dic.clear();
    items.load_all_spectacle_data();
    EXPECT_TRUE(w.services.error_log.lines.empty());
    const std::vector<std::string> names{
        "空中花园",   "大金字塔",   "巨像",         "兵马俑",       "古罗马斗兽场", "大浴场",
        "桑科雷大学", "大津巴布韦", "博尔戈尔山",   "西印度交易所", "威尼斯军械库", "紫禁城",
        "鲁尔山谷",   "大图书馆",   "潘塔纳尔湿地", "泰姬陵",       "金门大桥"};
    ASSERT_EQ(items.spectacle_id_dic.size(), names.size());
    std::set<std::string> buffs;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto& [id, s] = items.spectacle_id_dic.at_index(i);
        // Ids run from 1 without gaps in the order of the file, one ahead of the index.
        EXPECT_EQ(id, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(s->id, id);
        EXPECT_EQ(s->spectacle_name, names[i]);
        EXPECT_GT(s->needed_source_num, 0);
        EXPECT_FALSE(s->spectacle_desc.empty());
        EXPECT_TRUE(ToolManager::is_known_buff(s->buff_name)) << s->buff_name;
        EXPECT_NE(s->buff_name, "奇观");
        // insert reports false for a name already in the set, so two wonders sharing a buff name
        // fail here.
        EXPECT_TRUE(buffs.insert(s->buff_name).second)
            << "a second wonder with " << s->buff_name << " would be lost";
        EXPECT_FALSE(s->unlock);
        EXPECT_FALSE(s->completed);
    }
}

TEST(SpectacleCatalogue, BrokenFilesAndRowsAreLoggedAndLeftOut) {
    struct Case {
        const char* text;
        std::size_t loaded;
        std::size_t lines;
    };
    // A list at the top level and a text cut short each load nothing and log one line. In the
    // middle case the text id and the row lacking fields are logged, while the two rows with id 1
    // leave a single entry.
    const std::vector<Case> cases{
        {R"([{"id": 1}])", 0, 1},
        {R"({"data": [{"id": 1, "spectacle_name": "甲", "spectacle_desc": "", "needed_source_num": 10,
            "buff_name": "生命上限", "buff_num": 5},
           {"id": "2", "spectacle_name": "乙", "spectacle_desc": "", "needed_source_num": 10,
            "buff_name": "生命上限", "buff_num": 5},
           {"id": 3, "spectacle_name": "丙"},
           {"id": 1, "spectacle_name": "丁", "spectacle_desc": "", "needed_source_num": 20.9,
            "buff_name": "生命上限", "buff_num": 5}]})",
         1, 2},
        {"{\"data\": ", 0, 1},
    };
    for (const auto& c : cases) {
        TempDir data;
        std::filesystem::create_directories(data.path / "json");
        // The file has to be in place before the World that reads this directory is made. The
        // stream is a temporary, so it is closed and written out at the end of this statement.
        std::ofstream(data.path / "json" / std::filesystem::u8path("奇观表.json")) << c.text;
        World w({}, data.path);
        w.services.error_log.lines.clear();
        auto& items = w.services.item_manager;
        items.spectacle_id_dic.clear();
        items.load_all_spectacle_data();
        EXPECT_EQ(items.spectacle_id_dic.size(), c.loaded) << c.text;
        EXPECT_EQ(w.services.error_log.lines.size(), c.lines) << c.text;
        // Only the case with a loaded row has an entry 1 whose fields can be read.
        if (c.loaded) {
            EXPECT_EQ(items.spectacle_id_dic.get(1)->spectacle_name, "丁")
                << "a later row with the same id wins";
            // The number 20.9 in the file is cut to 20, not rounded to 21.
            EXPECT_EQ(items.spectacle_id_dic.get(1)->needed_source_num, 20);
        }
    }
}

}  // namespace fief::test
