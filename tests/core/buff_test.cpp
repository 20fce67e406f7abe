// The buff table: every key's field, clamping, undo, flags and level caps.
#include "core/fixture.h"

namespace fief::test {

// Each test gets a bare run, whose starting values the expected figures build on: resource cap
// 100, wood and stone 10, knowledge 0.
class BuffTest : public WorldTest {
protected:
    void SetUp() override { w->bare_run(); }
    GameMainData& r() { return w->run(); }
    // Sends a single key through buffUpdate. A rate of 1 adds the amount and -1 takes it back,
    // except for the flag keys, which set either way.
    void apply(const std::string& key, double amount, std::int64_t rate = 1) {
        BuffMap b;
        b[key] = amount;
        w->tools().buffUpdate(b, rate);
    }
};

TEST_F(BuffTest, EveryFlatKeyReachesItsField) {
    struct Case {
        const char* key;
        std::function<double(GameMainData&)> read;
        double before;
    };
    // These two wrap a member pointer in a reader: il for fields of intensify_level, gm for fields
    // of the run itself. Both widen to double so one table can hold them.
    auto il = [](std::int64_t IntensifyLevel::*f) {
        return [f](GameMainData& r) { return static_cast<double>((*r.intensify_level).*f); };
    };
    auto gm = [](std::int64_t GameMainData::*f) { return [f](GameMainData& r) { return static_cast<double>(r.*f); }; };
    // Key, reader, and the field's value in a bare run. Most start at 0, but some multipliers
    // start at 100 and the physical power at 5.
    const std::vector<Case> cases{
        {"生命回复", gm(&GameMainData::hp_add), 0},
        {"经验获取效率", gm(&GameMainData::exp_buff), 0},
        {"知识产出", gm(&GameMainData::knowledge_add), 0},
        {"金属产出", gm(&GameMainData::metal_add), 0},
        {"农田资源", gm(&GameMainData::pNo1_free_count), 0},
        {"伐木场资源", gm(&GameMainData::pNo5_free_count), 0},
        {"采石场资源", gm(&GameMainData::pNo6_free_count), 0},
        {"金属概率", gm(&GameMainData::metal_probability), 0},
        {"知识增幅", gm(&GameMainData::knowledge_buff), 0},
        {"石头加工厂资源", gm(&GameMainData::pNo8_free_count), 0},
        {"木材加工厂资源", gm(&GameMainData::pNo7_free_count), 0},
        {"士兵战力", gm(&GameMainData::cp_buff), 100},
        {"战力成长", gm(&GameMainData::max_cp_add), 0},
        {"战力恢复", gm(&GameMainData::cp_add), 0},
        {"战斗器械伤害", gm(&GameMainData::equipment_buff), 100},
        {"订单经验", gm(&GameMainData::order_exp_buff), 0},
        {"法力增长", gm(&GameMainData::magic_buff), 100},
        {"魔法威力", gm(&GameMainData::mana_buff), 100},
        {"最大体力", gm(&GameMainData::max_physical_power), 5},
        {"订单数量", il(&IntensifyLevel::order_num), 0},
        {"订单间隔", il(&IntensifyLevel::order_time_num), 0},
        {"悬赏数量", il(&IntensifyLevel::money_reward_num), 0},
        {"悬赏工会点数", il(&IntensifyLevel::money_reward_num_buff), 0},
        {"钱袋可用次数", il(&IntensifyLevel::pRNo1_count_up), 0},
        {"扩张次数", il(&IntensifyLevel::expansion_num), 0},
        {"农田等级上限", il(&IntensifyLevel::pNo1_level_up), 0},
        {"训练所等级上限", il(&IntensifyLevel::pNo4_level_up), 0},
        {"伐木场等级上限", il(&IntensifyLevel::pNo5_level_up), 0},
        {"采石场等级上限", il(&IntensifyLevel::pNo6_level_up), 0},
        {"木料加工厂等级上限", il(&IntensifyLevel::pNo7_level_up), 0},
        {"石头加工厂等级上限", il(&IntensifyLevel::pNo8_level_up), 0},
        {"学堂等级上限", il(&IntensifyLevel::pNo9_level_up), 0},
        {"学院等级上限", il(&IntensifyLevel::pNo10_level_up), 0},
        {"美食街等级上限", il(&IntensifyLevel::pNo11_level_up), 0},
        {"小屋等级上限", il(&IntensifyLevel::aNo1_level_up), 0},
        {"仓库等级上限", il(&IntensifyLevel::aNo2_level_up), 0},
        {"堡垒等级上限", il(&IntensifyLevel::aNo3_level_up), 0},
        {"医馆等级上限", il(&IntensifyLevel::aNo4_level_up), 0},
        {"勘探协会等级上限", il(&IntensifyLevel::aNo5_level_up), 0},
        {"藏书阁等级上限", il(&IntensifyLevel::aNo6_level_up), 0},
        {"农业协会等级上限", il(&IntensifyLevel::aNo7_level_up), 0},
        {"林业协会等级上限", il(&IntensifyLevel::aNo8_level_up), 0},
        {"石雕馆等级上限", il(&IntensifyLevel::aNo9_level_up), 0},
        {"木雕馆等级上限", il(&IntensifyLevel::aNo10_level_up), 0},
        {"领主府等级上限", il(&IntensifyLevel::aaNo1_level_up), 0},
        {"铁匠铺等级上限", il(&IntensifyLevel::aaNo2_level_up), 0},
        {"军营等级上限", il(&IntensifyLevel::aaNo3_level_up), 0},
        {"投石机等级上限", il(&IntensifyLevel::equNo1_level_up), 0},
        {"床弩等级上限", il(&IntensifyLevel::equNo2_level_up), 0},
        {"工坊等级上限", il(&IntensifyLevel::oNo1_level_up), 0},
        {"资源等级上限", il(&IntensifyLevel::source_level_up), 0},
        {"士兵等级上限", il(&IntensifyLevel::soldier_level_up), 0},
    };
    for (const auto& c : cases) {
        // The rows share one run, so this check also catches a change an earlier key made to this
        // field and did not undo. For 士兵战力 the field goes 100, 103, 100.
        EXPECT_EQ(c.read(r()), c.before) << c.key;
        apply(c.key, 3);
        EXPECT_EQ(c.read(r()), c.before + 3) << c.key;
        apply(c.key, 3, -1);
        EXPECT_EQ(c.read(r()), c.before) << c.key;
    }
}

TEST_F(BuffTest, UnknownKeysAreSkippedAndTheOthersApply) {
    BuffMap b;
    // No field answers to this key. It must be skipped without a message and without stopping the
    // entry beside it.
    b["木雕馆资源"] = 5;
    b["生命回复"] = 2;
    w->tools().buffUpdate(b);
    EXPECT_EQ(r().hp_add, 2);
    EXPECT_TRUE(w->shell.messages.empty());
}

TEST_F(BuffTest, ResourceCapRoundTripNotifiesTwice) {
    std::vector<std::int64_t> seen;
    r().update_max_source.connect([&](std::int64_t c) { seen.push_back(c); });
    apply("资源上限", 15);
    apply("资源上限", 15, -1);
    EXPECT_EQ(r().max_source(), 100);
    // Listeners get the change, not the new cap: 100 to 115 sends 15, and back to 100 sends -15.
    EXPECT_EQ(seen, (std::vector<std::int64_t>{15, -15}));
}

TEST_F(BuffTest, SuppliesClampEachStore) {
    r().set_cereal(90);
    // One key feeds cereal, wood and stone, but each is clamped by itself: cereal 90 + 30 is cut
    // to the cap of 100, while wood and stone go from 10 to 40.
    apply("基础物资", 30);
    EXPECT_EQ(r().cereal(), 100);
    EXPECT_EQ(r().wood(), 40);
    EXPECT_EQ(r().stone(), 40);
    apply("高级物资", 7);
    EXPECT_EQ(r().meat(), 7);
    EXPECT_EQ(r().advanced_wood(), 7);
    EXPECT_EQ(r().advanced_stone(), 7);
    // Taking 5 from an empty store stops at 0 instead of going negative.
    apply("开局知识", 5, -1);
    EXPECT_EQ(r().knowledge(), 0);
    apply("开局金币", 500);
    // Gold obeys the resource cap as well, so 500 becomes 100. Maximum life does not, and reaches
    // 150.
    EXPECT_EQ(r().gold(), 100);
    apply("生命上限", 50);
    EXPECT_EQ(r().max_hp(), 150);
}

TEST_F(BuffTest, KeysApplyInTheirOrder) {
    BuffMap b;
    // The cap has to rise to 200 before the wood arrives: 10 + 150 = 160. Taken the other way
    // round, the wood would be cut to 100.
    b["资源上限"] = 100;
    b["开局木头"] = 150;
    w->tools().buffUpdate(b);
    EXPECT_EQ(r().wood(), 160);
}

TEST_F(BuffTest, RealAmountsOnIntegerFieldsTruncate) {
    // This field holds real numbers, so the halves add up to 3.0. The farm count below is an
    // integer, and 2.7 becomes 2.
    apply("雇佣兵强化", 0.5);
    apply("雇佣兵强化", 2.5);
    EXPECT_DOUBLE_EQ(r().intensify_level->sNo2_strength_add, 3.0);
    apply("农田资源", 2.7);
    EXPECT_EQ(r().pNo1_free_count, 2);
}

TEST_F(BuffTest, FlagsSetWhateverTheRate) {
    // A rate of -1 does not lock again: the flag is set just the same, so undoing a buff leaves
    // its unlocks in place.
    apply("政令解锁", 1, -1);
    EXPECT_TRUE(r().editc->edict_unlock);
    auto wonder = std::make_shared<Spectacle>();
    wonder->id = 5;
    w->game().spectacle_id_dic()->set(5, wonder);
    // For this key the amount is the id of the wonder to unlock, not a quantity. 6 misses the
    // wonder with id 5, and the later 5 finds it even at rate -1.
    apply("奇观", 6);
    EXPECT_FALSE(wonder->unlock);
    apply("奇观", 5, -1);
    EXPECT_TRUE(wonder->unlock);
}

TEST_F(BuffTest, LevelCapsReachOnlyModulesMadeAfterwards) {
    auto before = w->make("PNo1", 1);
    // The raised cap is taken in when a module is made. The farm made before keeps 5 and the one
    // made after gets 6, so the order of these three lines is the test.
    apply("农田等级上限", 1);
    auto after = w->make("PNo1", 1);
    EXPECT_EQ(before->max_level, 5);
    EXPECT_EQ(after->max_level, 6);
}

TEST(BuffWithoutRun, ReturnsAtOnce) {
    // A plain world with no run started. buffUpdate must neither touch the missing run nor create
    // one.
    World w;
    BuffMap b;
    b["资源上限"] = 10;
    w.tools().buffUpdate(b);
    EXPECT_EQ(w.game().game_main_data, nullptr);
}

}  // namespace fief::test
