// The construction catalogue and the build command: room, cost, level scaling,
// experience, and the actions that place nothing.
#include "core/fixture.h"

namespace fief::test {

namespace {
// Stands in for the research institute: the build command only asks for its class.
class FakeInstitute : public Module {
public:
    // The class name is what counts: the research test shows that a module of another class under
    // the same name receives nothing.
    FIEF_MODULE_CLASS(AANo6)
    FakeInstitute() {
        // The research test reaches buildings through one_only_dic under this name and places this
        // object with add_cell alone, so both fields have to be set before placement.
        name = "研究院";
        only_one = true;
    }
    // Only sums up what it is given and has no levels of its own, so a test reads back exactly the
    // experience the build command handed over.
    void add_exp(std::int64_t e) override { exp += e; }
    std::int64_t exp = 0;
};
}  // namespace

// There is no SetUp: a test has to start its run with bare_run or new_run before it uses r(), and
// stores filled for one run do not carry over to the next.
class ConstructionTest : public WorldTest {
protected:
    GameMainData& r() { return w->run(); }
    void rich() {
        // The cap goes up first, since the stores are held to it and 100000 would be cut down
        // otherwise.
        r().set_max_source(1000000);
        for (auto set : {&GameMainData::set_cereal, &GameMainData::set_wood, &GameMainData::set_stone,
                         &GameMainData::set_meat, &GameMainData::set_advanced_wood, &GameMainData::set_advanced_stone,
                         &GameMainData::set_gold, &GameMainData::set_metal})
            (r().*set)(100000);
        // These two are plain fields without setters, so they stay out of the loop over member
        // function pointers.
        r().gunpowder = r().steel = 100000;
    }
    // Keeps messages of kind "error" in the order they came, so other notices cannot upset an
    // exact comparison. Call clear_log first when earlier errors should not count.
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const auto& m : w->shell.messages)
            if (m.kind == "error") out.push_back(m.text);
        return out;
    }
    // Fills every free cell but `leave` with stones.
    void fill_board(std::size_t leave) {
        while (r().cell_arr.size() - r().module_cell_dic.size() > leave) w->put(0, 0, "FNo3", 1);
    }
};

TEST_F(ConstructionTest, CatalogueRowsComeInScreenOrder) {
    const auto& rows = w->services.item_manager.construction_arr;
    // The order is not numeric: 46 stands between 36 and 37. A new row has to be entered here at
    // its place on the screen, and it shifts the fixed row numbers used further down.
    const std::vector<std::int64_t> ids{1, 7, 8, 15, 31, 5, 9, 10, 28, 11, 13, 18, 14, 16,
                                        23, 24, 25, 30, 32, 33, 34, 35, 36, 46, 37, 38, 39};
    // Stops the test on a wrong count, because the loop below would otherwise index past the end
    // of rows.
    ASSERT_EQ(rows.size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(rows[i]->id, ids[i]) << "row " << i;
        EXPECT_TRUE(rows[i]->unlock);
    }
    // Counting from 0, row 12 is id 14.
    const auto& lord = *rows[12];
    EXPECT_EQ(lord.name, "领主府");
    EXPECT_EQ(lord.type, "高级");
    EXPECT_EQ(lord.desc, "增加体力/血量上限，增加指令功能");
    ASSERT_EQ(lord.need_dic.size(), 2u);
    // Costs are read by position as well as by key, so the order in which need_dic holds them is
    // part of what is tested.
    EXPECT_EQ(lord.need_dic.at_index(0).first, "高级木材");
    EXPECT_EQ(lord.need_dic.at_index(1), (std::pair<std::string, std::int64_t>{"高级石料", 5}));
    // Row 24 is id 37, the stone thrower that BuildIdsMakeTheirKinds builds.
    EXPECT_EQ(rows[24]->need_dic.get("石头"), 15);
}

// Every build id of the economy's own kinds makes the right building.
TEST_F(ConstructionTest, BuildIdsMakeTheirKinds) {
    const std::vector<std::pair<std::int64_t, std::string>> table{
        {1, "农田"},    {2, "树林"},         {3, "矿山"},         {4, "小屋"},         {5, "训练场"},
        {7, "伐木场"},  {8, "采石场"},       {9, "木材\n加工厂"}, {10, "石料\n加工厂"}, {11, "仓库"},
        {12, "堡垒"},   {13, "医馆"},        {15, "学堂"},        {16, "学院"},         {17, "藏书阁"},
        {18, "勘探协会"}, {19, "农业协会"},   {20, "林业协会"},     {21, "石雕馆"},       {22, "木雕馆"},
        {27, "假人"},   {28, "美食街"},      {29, "驿站"},        {33, "高级\n农田"},   {34, "高级\n伐木场"},
        {35, "高级\n采石场"}, {36, "高级仓库"}, {39, "养马场"},     {40, "火药厂"},       {41, "钢铁厂"},
        {46, "武馆"},   {37, "投石机"},     {38, "床弩"},        {42, "炸药"},         {43, "野战炮"}};
    for (const auto& [id, shown] : table) {
        // A fresh board for each id leaves {0, 0} free, so the module found there can only be the
        // one just built. The stores have to be filled again after it.
        w->bare_run(6, 6);
        rich();
        w->tools().construction(id, 2);
        const ModulePtr m = w->tools().module_at({0, 0});
        ASSERT_TRUE(m) << "id " << id;
        EXPECT_EQ(m->name, shown) << "id " << id;
        EXPECT_EQ(m->level, 2) << "id " << id;
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(ConstructionTest, CostAndExperienceScaleWithTheLevel) {
    w->bare_run();
    r().set_cereal(40);
    r().set_stone(40);
    // Each level doubles the price. Level 3 costs 4 times the base: 8 x 4 = 32 of each leaves 40 -
    // 32 = 8, and the base experience of 10 becomes 40.
    w->tools().construction(7, 3);
    EXPECT_EQ(r().cereal(), 8);
    EXPECT_EQ(r().stone(), 8);
    EXPECT_EQ(r().now_exp(), 40);
    EXPECT_EQ(w->tools().module_at({0, 0})->level, 3);

    // Level 5 costs 16 times the base: 8 x 16 = 128 of each is more than there is.
    r().set_max_source(1000);
    // Wood is one short while stone is plentiful. The refusal has to leave both untouched, so the
    // whole price is tested before any of it is taken.
    r().set_wood(127);
    r().set_stone(500);
    w->tools().construction(1, 5);
    EXPECT_EQ(errors(), std::vector<std::string>{"资源不足"});
    EXPECT_EQ(r().wood(), 127);
    EXPECT_EQ(r().stone(), 500);
    EXPECT_EQ(r().module_cell_dic.size(), 1u);

    r().set_wood(128);
    w->tools().construction(1, 5);
    EXPECT_EQ(r().wood(), 0);
    EXPECT_EQ(r().stone(), 372);
    // Experience follows the same factor as the price: 10 x 16 = 160 on top of the 40 from the
    // first building.
    EXPECT_EQ(r().now_exp(), 40 + 160);
}

TEST_F(ConstructionTest, RoomTestCountsTheLevel) {
    w->bare_run();
    rich();
    fill_board(1);
    // A building needs as many free cells as its level. The board has 20 cells and one is free, so
    // level 2 is refused before anything is paid, while level 1 fits below.
    w->tools().construction(1, 2);
    EXPECT_EQ(errors(), std::vector<std::string>{"领地已满"});
    EXPECT_EQ(r().module_cell_dic.size(), 19u);
    EXPECT_EQ(r().wood(), 100000);

    w->tools().construction(1, 1);
    EXPECT_EQ(r().module_cell_dic.size(), 20u);
    EXPECT_EQ(r().wood(), 100000 - 8);

    // An unknown id passes nothing but the room test.
    w->shell.clear_log();
    w->tools().construction(50, 1);
    EXPECT_EQ(errors(), std::vector<std::string>{"领地已满"});
    w->tools().construction(49, 1);
    w->bare_run();
    w->shell.clear_log();
    // With room on the board an unknown id falls through without a message, a cost or a building.
    w->tools().construction(50, 1);
    EXPECT_TRUE(w->shell.messages.empty());
    EXPECT_TRUE(r().module_cell_dic.empty());
}

TEST_F(ConstructionTest, LandAndGemstonesAreBoughtOnAFullBoard) {
    // new_run is used for its starting board of 5 rows and 4 columns, on which the growth steps
    // below depend.
    w->new_run();
    rich();
    fill_board(0);
    const std::int64_t gold = r().gold();
    // Land is bought at level 5 on purpose: the price stays 150 instead of growing 16 times, and
    // the full board does not refuse it.
    w->tools().construction(25, 5);
    EXPECT_EQ(r().gold(), gold - 150);
    EXPECT_EQ(r().gold_exchange_expansion_num, 1);
    EXPECT_EQ(r().long_(), 5);  // 5 rows, 4 columns: a column first
    EXPECT_EQ(r().cell_arr.size(), 25u);

    // The new column brought free cells. They are filled again so that the next purchase also
    // meets a full board.
    fill_board(0);
    w->tools().construction(30, 1);
    EXPECT_EQ(r().long_(), 6);  // 5 x 5: a column again
    EXPECT_EQ(r().wood(), 100000 - 100);
    EXPECT_EQ(r().resoule_exchange_expansion_num, 1);

    fill_board(0);
    w->tools().construction(26, 1);
    // The gemstone price rises with the number already bought: 50 for the first, 100 for the
    // second.
    w->tools().construction(26, 1);
    EXPECT_EQ(r().gemstone(), 2);
    EXPECT_EQ(r().gold(), gold - 150 - 50 - 100);
    EXPECT_EQ(r().gold_exchange_gemstone_num, 2);
    EXPECT_TRUE(errors().empty());
}

TEST_F(ConstructionTest, ExpansionPricesFollowTheirLists) {
    w->new_run();
    // The cap has to lie above the highest price, 999999, or set_gold could not hold it.
    r().set_max_source(10000000);
    const std::vector<std::int64_t> gold_prices{150, 500, 1200, 99999, 99999, 999999, 999999};
    for (std::int64_t price : gold_prices) {
        // Each price is tried one coin short and then exactly. The refusal does not advance the
        // counter, so both tries meet the same entry of the list.
        r().set_gold(price - 1);
        w->tools().construction(25, 1);
        // An assertion, because a purchase at a wrong price would shift every later step of the
        // loop.
        ASSERT_EQ(r().gold(), price - 1);
        r().set_gold(price);
        w->tools().construction(25, 1);
        EXPECT_EQ(r().gold(), 0) << "price " << price;
    }
    EXPECT_EQ(r().gold_exchange_expansion_num, 7);
    EXPECT_EQ(errors(), std::vector<std::string>(gold_prices.size(), "金币不足"));

    w->shell.clear_log();
    r().set_wood(100);
    r().set_stone(100);
    w->tools().construction(30, 1);
    // The second step costs 400 of each. Wood is one short, and the failed try must leave the
    // counter at 1.
    r().set_wood(399);
    r().set_stone(500);
    w->tools().construction(30, 1);
    EXPECT_EQ(errors(), std::vector<std::string>{"资源不足"});
    EXPECT_EQ(r().resoule_exchange_expansion_num, 1);
    r().set_wood(400);
    r().set_stone(400);
    w->tools().construction(30, 1);
    EXPECT_EQ(r().resoule_exchange_expansion_num, 2);
    // The price is looked up by the number of purchases already made: 0 gives 100, 1 gives 400, 2
    // gives 1000.
    EXPECT_EQ(ToolManager::resoule_expansion_price(r().resoule_exchange_expansion_num), 1000);

    w->shell.clear_log();
    r().set_gold(99);
    // One earlier purchase puts the price at 100, so 99 gold is one short.
    r().gold_exchange_gemstone_num = 1;
    w->tools().construction(26, 1);
    EXPECT_EQ(errors(), std::vector<std::string>{"资源不足"});
    EXPECT_EQ(r().gemstone(), 0);
}

TEST_F(ConstructionTest, ResearchFeedsOnlyAnInstitute) {
    w->bare_run();
    r().set_knowledge(500);
    // Without an institute the research command does nothing: no knowledge is taken and no message
    // appears.
    w->tools().construction(47, 2);
    EXPECT_EQ(r().knowledge(), 500);
    EXPECT_TRUE(w->shell.messages.empty());

    // A unique building of another kind under the name is no institute.
    auto impostor = w->make("ANo2", 1);
    r().one_only_dic["研究院"] = impostor;
    w->tools().construction(47, 2);
    EXPECT_EQ(r().knowledge(), 500);
    r().one_only_dic.erase("研究院");

    auto institute = std::make_shared<FakeInstitute>();
    ASSERT_TRUE(w->tools().add_cell({0, 0}, institute));
    int redraws = 0;
    // Counts the cell's update signal: one successful research must redraw the institute's cell
    // exactly once.
    w->tools().cell_at({0, 0})->update_data.connect([&] { ++redraws; });
    // Research costs 100 knowledge at level 1 and doubles with each level, so level 2 takes 200 of
    // the 500. The experience is a separate figure, here 150.
    w->tools().construction(47, 2);
    EXPECT_EQ(r().knowledge(), 300);
    EXPECT_EQ(institute->exp, 150);
    EXPECT_EQ(redraws, 1);

    // Level 3 costs 400, so 399 is one short.
    r().set_knowledge(399);
    w->tools().construction(47, 3);
    EXPECT_EQ(errors(), std::vector<std::string>{"资源不足"});
    EXPECT_EQ(institute->exp, 150);
    // The room test holds for research too: 19 free cells, level 5 needs 5.
    fill_board(4);
    w->shell.clear_log();
    r().set_knowledge(2000);
    w->tools().construction(47, 5);
    EXPECT_EQ(errors(), std::vector<std::string>{"领地已满"});
}

TEST_F(ConstructionTest, TankUnlocksItsAchievement) {
    w->bare_run();
    // The limit lies far above the 1600 experience earned below, so the full amount can be read
    // from now_exp.
    r().set_max_exp(100000);
    // Level 2 costs 80 steel. One short, the build is refused, and a refused build must not unlock
    // the achievement.
    r().steel = 79;
    w->tools().construction(45, 2);
    EXPECT_EQ(errors(), std::vector<std::string>{"资源不足"});
    EXPECT_TRUE(w->store.achievements.empty());
    r().steel = 80;
    w->tools().construction(45, 2);
    ASSERT_TRUE(w->tools().module_at({0, 0}));
    EXPECT_EQ(w->tools().module_at({0, 0})->class_name(), "SNo12");
    EXPECT_EQ(r().steel, 0);
    EXPECT_EQ(r().now_exp(), 1600);
    EXPECT_EQ(w->store.achievements, std::vector<std::string>{"achievement_tank"});
}

TEST_F(ConstructionTest, ResearchReachesThePlacedInstitute) {
    w->bare_run();
    ASSERT_TRUE(w->put(0, 0, "AANo6", 1));
    r().set_knowledge(150);
    w->tools().construction(47, 1);
    EXPECT_EQ(r().knowledge(), 50);
}

TEST_F(ConstructionTest, BuildLevelsOutsideOneToFiveBuildNothing) {
    w->bare_run();
    rich();
    r().set_knowledge(100000);
    // Both sides of the range are tried for building and for research. By the doubling rule level
    // 64 would need a factor of 2^63, more than std::int64_t can hold.
    for (std::int64_t level : {0, -1, 6, 64}) {
        w->tools().construction(1, level);
        w->tools().construction(47, level);
    }
    EXPECT_TRUE(r().module_cell_dic.empty());
    EXPECT_EQ(r().wood(), 100000);
    EXPECT_EQ(r().knowledge(), 100000);
    // Buying a gemstone does not look at the level.
    w->tools().construction(26, 64);
    EXPECT_EQ(r().gemstone(), 1);
}

}  // namespace fief::test
