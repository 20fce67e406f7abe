// The bout cycle: its order, the accumulators, the guard flag and the wonder question.
#include <functional>

#include "core/events/event_manager.h"
#include "core/fixture.h"
#include "core/turn/bout_cycle.h"
#include "core/turn/main_controller.h"

namespace fief::test {

namespace {
// A module whose bout step runs whatever the test gives it.
class Actor : public Module {
public:
    FIEF_MODULE_CLASS(Actor)
    explicit Actor(std::function<void()> step = {}) : step_(std::move(step)) {
        name = "演员";
        type = "杂物";
    }
    void next_bout() override {
        ++acted;
        if (step_) step_();
    }
    int acted = 0;

private:
    std::function<void()> step_;
};

// An enemy-like module waiting in the queue: it only reports that it acted.
class Waiter : public Actor {
public:
    FIEF_MODULE_CLASS(Waiter)
    Waiter() { family_ = family_enemy; }
};
}  // namespace

class BoutCycleTest : public WorldTest {
protected:
    void SetUp() override { w->new_run(); }
    GameMainData& r() { return w->run(); }
    MainController* main() { return w->game().scene_as<MainController>(); }
    std::shared_ptr<Actor> actor(Coord at, std::function<void()> step = {}) {
        auto a = std::make_shared<Actor>(std::move(step));
        w->tools().add_cell(at, a);
        return a;
    }
    // An unlocked wonder in the meta map, as the wonder catalogue would give it.
    SpectaclePtr wonder(std::int64_t id, bool unlock, bool completed) {
        auto s = std::make_shared<Spectacle>();
        s->id = id;
        s->spectacle_name = "奇观" + std::to_string(id);
        s->unlock = unlock;
        s->completed = completed;
        (*w->game().spectacle_id_dic())[id] = s;
        return s;
    }
};

TEST_F(BoutCycleTest, AccumulatorsLandAtTheEndInTheirStores) {
    r().set_max_source(100);
    r().set_cereal(95);
    r().knowledge_add = 2;
    r().metal_add = 3;
    r().hp_add = 4;
    r().set_hp(50);
    std::int64_t cereal_seen = -1;
    actor({2, 0}, [&] {
        r().bout_cereal += 20;
        r().bout_knowledge += 5;
        r().bout_hp -= 1.5;
    });
    // A consumer acting later in the same bout still sees the store as it stood.
    actor({2, 1}, [&] { cereal_seen = r().cereal(); });
    const std::int64_t wood_before = r().wood();
    ASSERT_TRUE(next_bout_press());
    EXPECT_EQ(cereal_seen, 95);
    // The starting farmland adds its own output; the cap holds.
    EXPECT_EQ(r().cereal(), 100);
    EXPECT_EQ(r().knowledge(), 7);
    // The metal-output bonus lands in metal, not in fine food.
    EXPECT_EQ(r().meat(), 0);
    EXPECT_EQ(r().metal(), 3);
    EXPECT_EQ(r().hp_raw(), 52.5);
    EXPECT_GT(r().wood(), wood_before);
    EXPECT_EQ(r().bout(), 2);
    EXPECT_TRUE(w->game().can_next_bout);
}

TEST_F(BoutCycleTest, TheSaveHoldsTheRunAsItStoodAtThePress) {
    r().set_bout(7);
    r().set_cereal(33);
    next_bout_press();
    auto saved = w->services.save_game_manager.read_run_save();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->bout(), 7);
    EXPECT_EQ(saved->cereal(), 33);
    EXPECT_EQ(r().bout(), 8);
}

TEST_F(BoutCycleTest, OnlyModulesPlacedBeforeTheBoutActAndOnlyWhileStillPlaced) {
    std::shared_ptr<Actor> late;
    auto victim = std::make_shared<Actor>();
    auto first = actor({2, 0}, [&] {
        w->tools().del_data(Coord{2, 1});
        late = std::make_shared<Actor>();
        w->tools().add_cell({2, 1}, late);
    });
    w->tools().add_cell({2, 1}, victim);
    next_bout_press();
    EXPECT_EQ(first->acted, 1);
    EXPECT_EQ(victim->acted, 0);
    EXPECT_EQ(late->acted, 0);
}

// A module acts while the key it was placed under still holds it: entries taken out
// before it move it to another place in the map, not off the board; one taken off and
// placed again under another key has left its key.
TEST_F(BoutCycleTest, ModulesActWhileTheirKeyStillHoldsThem) {
    auto gone = std::make_shared<Actor>();
    auto shifted = std::make_shared<Actor>();
    auto moved = std::make_shared<Actor>();
    bool once = false;
    auto first = actor({1, 1}, [&] {
        if (std::exchange(once, true)) return;
        w->tools().del_data(Coord{1, 0});
        w->tools().del_data(Coord{3, 0});
        w->tools().add_cell({4, 0}, moved);
    });
    w->tools().add_cell({1, 0}, gone);
    w->tools().add_cell({2, 0}, shifted);
    w->tools().add_cell({3, 0}, moved);
    auto last = actor({2, 1});
    next_bout_press();
    EXPECT_EQ(first->acted, 1);
    EXPECT_EQ(gone->acted, 0);
    EXPECT_EQ(shifted->acted, 1);
    EXPECT_EQ(moved->acted, 0);
    EXPECT_EQ(last->acted, 1);
    // The next bout walks the map as it now stands.
    next_bout_press();
    EXPECT_EQ(shifted->acted, 2);
    EXPECT_EQ(moved->acted, 1);
}

TEST_F(BoutCycleTest, WaitingEnemiesActAfterTheBoardHasActed) {
    while (w->tools().isHavespace()) w->tools().add_cell({4, 3}, std::make_shared<Actor>());
    auto waiting = std::make_shared<Waiter>();
    auto parcel = std::make_shared<Actor>();
    r().enemy_arr = {waiting, parcel};
    int redraws = 0;
    LifeToken token;
    w->services.event_manager.enroll(EventId::NEXT_BOUT, token, [&](const EventArgs&) {
        ++redraws;
        EXPECT_EQ(waiting->acted, 0) << "the queue acts after the board";
    });
    next_bout_press();
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(waiting->acted, 1);
    EXPECT_EQ(parcel->acted, 0) << "only enemies act while they wait";
    EXPECT_EQ(r().enemy_arr.size(), 2u);
}

TEST_F(BoutCycleTest, LifeAtZeroEndsTheRunAndTheBoutStillCompletes) {
    r().set_hp(5);
    actor({2, 0}, [&] { r().bout_hp -= 5; });
    next_bout_press();
    ASSERT_FALSE(w->shell.scenes.empty());
    EXPECT_EQ(w->shell.scenes.back(), "home/end_page");
    EXPECT_EQ(r().bout(), 2);
    EXPECT_GT(r().cereal(), 20);
    EXPECT_TRUE(w->game().can_next_bout);
}

TEST_F(BoutCycleTest, StagesAndWavesSeeTheNewBoutNumber) {
    r().set_bout(49);
    next_bout_press();
    EXPECT_EQ(r().battles_arr[0]->entry_appear_num, 1);
    ASSERT_FALSE(w->shell.messages.empty());
    EXPECT_TRUE(w->shell.messages.back().text.starts_with("关卡获得词条"));
    w->new_run();
    r().set_bout(9);
    next_bout_press();
    ASSERT_TRUE(w->tools().module_at({1, 0}));
    EXPECT_EQ(w->tools().module_at({1, 0})->class_name(), "ENo1");
}

TEST_F(BoutCycleTest, TheConstructionScreensButtonRunsTheBout) {
    w->services.event_manager.send(EventId::NEXT_BOUT_EXECUTE, {});
    EXPECT_EQ(r().bout(), 2);
    main()->_on_button_pressed();
    EXPECT_EQ(r().bout(), 3);
}

TEST_F(BoutCycleTest, ThePressIsIgnoredWithoutARunOrWhileABoutRuns) {
    w->game().can_next_bout = false;
    EXPECT_FALSE(next_bout_press());
    EXPECT_EQ(r().bout(), 1);
    w->game().can_next_bout = true;
    // A press from inside a module's step is a press during the bout.
    actor({2, 0}, [&] { EXPECT_FALSE(next_bout_press()); });
    EXPECT_TRUE(next_bout_press());
    EXPECT_EQ(r().bout(), 2);
    w->game().game_main_data = nullptr;
    EXPECT_FALSE(next_bout_press());
}

TEST_F(BoutCycleTest, WonderQuestionWaitsForTheAnswerBeforeAnyModuleActs) {
    wonder(1, false, false);
    wonder(2, true, false);
    r().spectacle_unlock = true;
    r().set_bout(49);
    auto a = actor({2, 0});
    ASSERT_TRUE(next_bout_press());
    ASSERT_TRUE(w->shell.has_question());
    EXPECT_EQ(w->shell.question(), "是否将当前所有资源用来建设奇观【奇观2】");
    EXPECT_EQ(r().now_spectacle->id, 2);
    EXPECT_EQ(a->acted, 0);
    EXPECT_EQ(r().bout(), 49);
    // Presses while the question is open are ignored.
    EXPECT_FALSE(next_bout_press());
    w->game().end_frame();
    ASSERT_TRUE(w->shell.answer(false));
    EXPECT_EQ(a->acted, 1);
    EXPECT_EQ(r().bout(), 50);
    EXPECT_TRUE(w->game().can_next_bout);
    // The resumed bout does not come back on a later game_start.
    main()->game_start.emit();
    EXPECT_EQ(r().bout(), 50);
}

TEST_F(BoutCycleTest, WonderQuestionComesOnlyOnItsBouts) {
    auto w1 = wonder(1, true, false);
    r().spectacle_unlock = true;
    // 44 + 1 is a multiple of 5, but 44 is not above 45; 48 + 1 is no multiple of 5.
    for (std::int64_t b : {44, 48}) {
        r().set_bout(b);
        next_bout_press();
        EXPECT_FALSE(w->shell.has_question()) << b;
    }
    EXPECT_EQ(r().now_spectacle, nullptr);
    // No unlocked unfinished wonder: the question never comes again in this run.
    w1->completed = true;
    r().set_bout(54);
    next_bout_press();
    EXPECT_FALSE(w->shell.has_question());
    EXPECT_FALSE(r().spectacle_unlock);
    EXPECT_EQ(r().now_spectacle, nullptr);

    // A wonder already in question keeps being asked about after it is completed.
    r().spectacle_unlock = true;
    r().now_spectacle = w1;
    r().set_bout(59);
    next_bout_press();
    ASSERT_TRUE(w->shell.has_question());
    EXPECT_EQ(w->shell.question(), "是否将当前所有资源用来建设奇观【奇观1】");
    w->shell.answer(true);
    EXPECT_EQ(r().bout(), 60);
}

TEST_F(BoutCycleTest, StartingARunWhileTheQuestionIsOpenLeavesTheNextRunPlayable) {
    wonder(1, true, false);
    r().spectacle_unlock = true;
    r().set_bout(49);
    next_bout_press();
    ASSERT_FALSE(w->game().can_next_bout);
    w->new_run();
    EXPECT_TRUE(next_bout_press());
    EXPECT_EQ(r().bout(), 2);
    // The stale answer does not resume anything on the new run.
    w->shell.answer(false);
    EXPECT_EQ(r().bout(), 2);
}

TEST_F(BoutCycleTest, LoadingARunWhileTheQuestionIsOpenLeavesItPlayable) {
    wonder(1, true, false);
    r().spectacle_unlock = true;
    r().set_bout(49);
    next_bout_press();
    ASSERT_FALSE(w->game().can_next_bout);
    ASSERT_TRUE(w->services.save_game_manager.load_game());
    w->game().end_frame();
    EXPECT_EQ(r().bout(), 49);
    EXPECT_TRUE(w->game().can_set_enemy_flag);
    EXPECT_TRUE(next_bout_press());
}

TEST_F(BoutCycleTest, OrdersRefreshOnTheirCounter) {
    struct Case {
        std::int64_t order_time_num;
        std::vector<std::int64_t> refresh_bouts;
    };
    for (const Case& c : {Case{0, {7, 14}}, Case{2, {5, 10, 15}}}) {
        w->new_run();
        main()->order_panel_visible = true;
        r().intensify_level->order_time_num = c.order_time_num;
        std::vector<std::int64_t> seen;
        for (int i = 0; i < 15; ++i) {
            main()->order_new_mark = false;
            next_bout_press();
            if (main()->order_new_mark) seen.push_back(r().bout());
        }
        EXPECT_EQ(seen, c.refresh_bouts) << c.order_time_num;
    }
}

TEST_F(BoutCycleTest, BountiesRefreshOnMultiplesOfSeven) {
    main()->money_reward_panel_visible = true;
    std::vector<std::int64_t> seen;
    for (int i = 0; i < 14; ++i) {
        main()->money_reward_new_mark = false;
        next_bout_press();
        if (main()->money_reward_new_mark) seen.push_back(r().bout());
    }
    EXPECT_EQ(seen, (std::vector<std::int64_t>{7, 14}));
}

}  // namespace fief::test
