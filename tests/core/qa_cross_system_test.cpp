// Cases where two systems meet in one action: a run that ends while the wonder
// question is open, and the like.
#include "core/fixture.h"
#include "core/progression/battles.h"
#include "core/turn/bout_cycle.h"
#include "core/turn/wonder_system.h"

namespace fief::test {

// Ends a run, by a won battle or by life set to zero, while the wonder question of a stopped bout
// is still open, then answers yes. The late answer must pay nothing into the wonder, spend no
// cereal, advance no bout and leave no save behind.
class CrossSystemTest : public WorldTest {
protected:
    void SetUp() override { w->new_run(); }
    GameMainData& r() { return w->run(); }
    // Bout 49 with an unlocked wonder: the next press stops at the wonder question.
    SpectaclePtr ask_wonder_question() {
        auto s = std::make_shared<Spectacle>();
        s->id = 1;
        s->spectacle_name = "奇观1";
        s->needed_source_num = 100000;
        s->unlock = true;
        (*w->game().spectacle_id_dic())[1] = s;
        r().spectacle_unlock = true;
        r().set_bout(49);
        // This figure is read back after the answer: anything but 50 would mean the wonder took
        // its payment from the ended run.
        r().set_cereal(50);
        EXPECT_TRUE(next_bout_press());
        EXPECT_TRUE(w->shell.has_question());
        return s;
    }
};

TEST_F(CrossSystemTest, AnAnswerAfterTheRunEndedTouchesNeitherTheStoresNorTheRunSave) {
    struct Case {
        const char* name;
        bool win;
    };
    for (const Case c : {Case{"win", true}, Case{"loss", false}}) {
        SCOPED_TRACE(c.name);
        w->new_run();
        auto wonder = ask_wonder_question();
        // Held by its own shared pointer, so the record can still be read if the game lets go of
        // it.
        std::shared_ptr<GameMainData> ended = w->game().game_main_data;
        if (c.win) {
            r().battles_num = 1;
            ModulePtr soldier = w->put(4, 3, "SNo2", 9);
            ASSERT_EQ(battles_attack(soldier).result, AttackResult::won);
        } else {
            r().set_hp(0);
        }
        w->game().end_frame();
        // With no save here, a save found after the answer can only come from the answer or the
        // frame that follows it.
        ASSERT_FALSE(w->services.save_game_manager.hava_save_game());
        ASSERT_TRUE(w->shell.answer(true));
        w->game().end_frame();
        EXPECT_FALSE(w->services.save_game_manager.hava_save_game()) << "the ended run came back as a save";
        EXPECT_EQ(wonder->now_source_num, 0);
        EXPECT_EQ(ended->cereal(), 50);
        EXPECT_EQ(ended->bout(), 49) << "the suspended bout must not run on an ended run";
    }
}

}  // namespace fief::test
