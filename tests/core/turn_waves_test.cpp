// Enemy waves: the budget, the boss, the magic picks, the passes and the cap,
// and the placement queue behind its guard flag.
#include "core/fixture.h"
#include "core/meta/difficulty.h"
#include "core/turn/waves.h"

namespace fief::test {

namespace {
std::vector<std::string> names(const ModuleList& list) {
    std::vector<std::string> out;
    for (const auto& m : list) out.push_back(m->class_name() + ":" + std::to_string(m->level));
    return out;
}

class Guild : public Module {
public:
    FIEF_MODULE_CLASS(Guild)
    Guild() {
        name = "冒险工会";
        type = "建筑";
        only_one = true;
    }
};
}  // namespace

class WavesTest : public WorldTest {
protected:
    void SetUp() override { w->new_run(); }
    GameMainData& r() { return w->run(); }
};

TEST_F(WavesTest, WavesWithoutModifiersComeOutAsWorkedOut) {
    struct Case {
        std::int64_t bout;
        std::vector<std::string> wave;
    };
    const std::vector<Case> cases{
        {9, {}},
        {10, {"ENo1:1"}},
        {11, {}},
        {12, {}},
        {13, {}},
        {14, {}},
        {15, {"ENo3:1"}},
        {30, {"ENo4:2", "ENo3:1"}},
    };
    for (const auto& c : cases) EXPECT_EQ(names(compose_wave(c.bout)), c.wave) << "bout " << c.bout;
}

TEST_F(WavesTest, TheBossComesOnTopOfTheBudgetEveryFortyBoutsFromEighty) {
    auto wave = compose_wave(80);
    ASSERT_FALSE(wave.empty());
    EXPECT_EQ(names({wave.back()}), std::vector<std::string>{"AENo1:1"});
    EXPECT_LE(wave.size() - 1, 5u) << "at most cap + 1 ordinary enemies";
    for (std::size_t i = 0; i + 1 < wave.size(); ++i) EXPECT_EQ(wave[i]->class_name().rfind("ENo", 0), 0u);
    // Without a boss the ordinary part spends the same budget the same way.
    for (std::int64_t b : {40, 100}) {
        for (const auto& m : compose_wave(b)) EXPECT_NE(m->class_name(), "AENo1") << b;
    }
}

TEST_F(WavesTest, MagicEnemiesJoinAboveLevelFourAfterTheOrdinaryOnes) {
    // Level 4 waves hold no magic enemies.
    ASSERT_TRUE(choose_difficulty(4));
    w->game().end_frame();
    for (const auto& m : compose_wave(120)) EXPECT_NE(m->class_name().rfind("MENo", 0), 0u);

    ASSERT_TRUE(choose_difficulty(5));
    w->game().end_frame();
    // A budget of (23 x 0.6 + 10.31) x 5 = 120.5 at bout 120: room for four level-5
    // magic picks (100) and ordinary enemies after them, whatever the level's file says.
    r().enemy_base_cp = 10;
    r().enemy_base_cp_add = 0;
    auto wave = compose_wave(120);
    ASSERT_GE(wave.size(), 5u);
    // The side list (boss, then 1 + 120 / 40 magic picks) follows the ordinary enemies.
    const std::size_t side = wave.size() - 5;
    EXPECT_EQ(wave[side]->class_name(), "AENo1");
    for (std::size_t i = side + 1; i < wave.size(); ++i) EXPECT_EQ(wave[i]->class_name().rfind("MENo", 0), 0u);
    for (std::size_t i = 0; i < side; ++i) EXPECT_EQ(wave[i]->class_name().rfind("ENo", 0), 0u);
}

TEST_F(WavesTest, AWaveTakesCopiesAndLeavesTheCatalogueAlone) {
    auto wave = compose_wave(30);
    ASSERT_EQ(wave.size(), 2u);
    for (const auto& kind : w->services.item_manager.init_enemy_arr) {
        EXPECT_EQ(kind->level, 0);
        EXPECT_NE(kind, wave[0]);
    }
    auto fig = wave_figures(wave[0]);
    ASSERT_TRUE(fig);
    EXPECT_EQ(fig->strength, 2);
    EXPECT_EQ(fig->appear_bout, 10);
    EXPECT_FALSE(wave_figures(w->make("PNo1", 1)));
}

TEST_F(WavesTest, AFullBoardKeepsTheWaveWaitingInOrder) {
    while (w->tools().isHavespace()) w->tools().add_cell({4, 3}, w->make("PNo1", 1));
    r().set_bout(30);
    r().bout_add();
    ASSERT_EQ(names(r().enemy_arr), (std::vector<std::string>{"ENo4:2", "ENo3:1"}));
    // Freeing one cell places the first in line there.
    w->tools().del_data(Coord{4, 3});
    ASSERT_EQ(names(r().enemy_arr), std::vector<std::string>{"ENo3:1"});
    ASSERT_TRUE(w->tools().module_at({4, 3}));
    EXPECT_EQ(w->tools().module_at({4, 3})->class_name(), "ENo4");
}

TEST_F(WavesTest, PlacementRunsOnceAtATimeAndDropsWhatTheBoardRefuses) {
    w->tools().add_cell({3, 3}, std::make_shared<Guild>());
    auto boar = w->make("ENo1", 1);
    r().enemy_arr = {std::make_shared<Guild>(), boar};
    // A placement already under way: the nested call returns at once.
    w->game().can_set_enemy_flag = false;
    r().set_enemy();
    EXPECT_EQ(r().enemy_arr.size(), 2u);
    w->game().can_set_enemy_flag = true;
    r().set_enemy();
    EXPECT_TRUE(r().enemy_arr.empty());
    EXPECT_TRUE(w->tools().select_cell(boar));
    EXPECT_EQ(w->shell.messages.back().text, "唯一建筑，无法建造多个");
    EXPECT_TRUE(w->game().can_set_enemy_flag);
}

TEST_F(WavesTest, ThreatTexts) {
    r().add_enemy_progress_dic["资源"] = 250;
    r().add_enemy_progress_dic["部队"] = 3;
    EXPECT_EQ(threat_lines(), (std::vector<std::string>{"250/1000", "0/1000", "3/1500", "0/1500"}));
    EXPECT_EQ(threat_panel_text("资源"), "野兽\n25%");
    EXPECT_EQ(threat_panel_text("高级资源"), "反抗军\n0%");
    EXPECT_EQ(threat_panel_text("别的"), "");
}

}  // namespace fief::test
