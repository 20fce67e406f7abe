// The end of a run: the gemstone settlement, the run save, and the video bonus.
#include "core/meta/end_of_run.h"

#include "core/fixture.h"

namespace fief::test {
namespace {

// Follows gemstones from a finished run into the permanent purse, and times the advert that earns
// extra ones. The watch test feeds pairs of result code and clock to a fresh RewardedVideoWatch.
// The World tests bring the run's life to 0, which switches the scene to EndController and settles
// at once: the payout is added to the permanent gemstones, the run's own count drops to 0 and the
// run save is emptied. The video bonus comes on top of that, after the settlement.
TEST(RewardedVideoWatch, FollowsTheResultCodes) {
    struct Case {
        std::vector<std::pair<std::string, std::int64_t>> codes;  // code, clock
        RewardedVideoWatch::Outcome last;
    };
    using O = RewardedVideoWatch::Outcome;
    // Times are in milliseconds. From "200" at 1000 to "202" at 26001 is 25001, just over the 25 s
    // bar, while 26000 gives exactly 25000 and falls short. A "206" in between lowers the bar:
    // 12001 is enough and 11999 is not.
    const std::vector<Case> cases = {
        {{{"200", 1000}, {"202", 26001}}, O::earned},
        {{{"200", 1000}, {"202", 26000}}, O::too_short},  // strictly more than 25 s
        {{{"200", 1000}, {"206", 1000}, {"202", 13001}}, O::earned},
        {{{"200", 1000}, {"206", 1000}, {"202", 12999}}, O::too_short},
        {{{"202", 30001}}, O::earned},  // no "200": measured from 0 against 30 s
        {{{"202", 29000}}, O::too_short},
        {{{"500 no fill", 0}}, O::failed},
        {{{"204", 0}}, O::nothing},
    };
    for (const auto& c : cases) {
        RewardedVideoWatch w;
        O got = O::nothing;
        // The watch carries state from one code to the next, so just the outcome of the last code
        // is compared.
        for (const auto& [code, at] : c.codes) got = w.on_result(code, at);
        EXPECT_EQ(got, c.last) << c.codes.back().first << " at " << c.codes.back().second;
    }
}

TEST_F(WorldTest, EndScreenSettlesOnceAndEmptiesTheRunSave) {
    auto& run = w->new_run();
    run.set_gemstone(37);
    run.add_gemstone_buff = 20;
    // A save has to exist beforehand, or finding none after the settlement would prove nothing.
    ASSERT_TRUE(w->services.save_game_manager.save_game());
    ASSERT_TRUE(w->services.save_game_manager.hava_save_game());
    const std::int64_t before = w->game().gemstone();

    run.set_hp(0);
    auto* end = w->game().scene_as<EndController>();
    ASSERT_NE(end, nullptr);
    // 37 gemstones with a 20 percent buff make 44.4, cut to 44.
    EXPECT_EQ(end->earned, 44);
    EXPECT_EQ(w->game().gemstone(), before + 44);
    EXPECT_EQ(run.gemstone(), 0);
    EXPECT_FALSE(w->services.save_game_manager.hava_save_game());

    // The permanent gemstones are on disk already: a new start reads them back.
    World again(w->temp.path);
    EXPECT_EQ(again.game().gemstone(), before + 44);
}

TEST_F(WorldTest, PayoutTruncatesAndNeverGoesNegative) {
    auto& run = w->new_run();
    const std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>> cases = {
        {37, 20, 44}, {0, 20, 0}, {10, -50, 5}, {9, -50, 4}, {100, -150, 0},
    };
    for (auto [gems, buff, paid] : cases) {
        run.set_gemstone(gems);
        run.add_gemstone_buff = buff;
        // The buff is a percentage added to 100: 9 at -50 is 4.5 and pays 4, while 100 at -150
        // would be -50 and pays 0.
        EXPECT_EQ(run_gemstone_payout(run), paid) << gems << " at " << buff;
    }
}

TEST_F(WorldTest, VideoBonusPaysFortyPercentOnce) {
    auto& run = w->new_run();
    run.set_gemstone(37);
    run.add_gemstone_buff = 20;
    run.set_hp(0);
    auto* end = w->game().scene_as<EndController>();
    ASSERT_NE(end, nullptr);
    // Read after the settlement, so the later difference is the bonus alone.
    const std::int64_t after_settle = w->game().gemstone();

    // No advertising service here: the request fails and the offer stays open.
    end->offer_video();
    ASSERT_TRUE(w->shell.has_question());
    EXPECT_EQ(w->shell.question(), "是否观看广告来获得40%额外宝石");
    w->shell.answer(true);
    EXPECT_TRUE(end->video_offered);
    EXPECT_EQ(w->shell.messages.back().text, "加载广告失败500 no advertising service");

    w->clock.advance(1000);
    end->on_ad_result("200");
    w->clock.advance(25001);
    end->on_ad_result("202");
    // The repeated "202" must pay nothing more. The bonus is 40 percent of the 44 paid out, 17.6
    // cut to 17; taken from the raw 37 it would be 14.
    end->on_ad_result("202");
    EXPECT_EQ(w->game().gemstone(), after_settle + 17);
    EXPECT_FALSE(end->video_offered);
    EXPECT_EQ(w->shell.messages.back().text, "恭喜你额外获得17宝石");
}

}  // namespace
}  // namespace fief::test
