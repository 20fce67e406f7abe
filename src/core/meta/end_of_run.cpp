/*
 * Settles a run when the end screen opens, pays the optional video bonus on top, and handles
 * leaving a run. EndController's constructor settles first and then enters the run in the history;
 * the paid amount stays in `earned`, from which the bonus is later worked out. Result codes of the
 * advertising service pass through RewardedVideoWatch, which judges the timing, while on_ad_result
 * acts on its verdict.
 */
#include "core/meta/end_of_run.h"

#include "core/context/context.h"
#include "core/context/game.h"
#include "core/history/recorder.h"
#include "core/run/game_main_data.h"
#include "core/save/save_game_manager.h"
#include "core/util/format.h"

namespace fief {

RewardedVideoWatch::Outcome RewardedVideoWatch::on_result(const std::string& code, std::int64_t now_ms) {
    // Matched as a prefix, so a failure code with more text after "500" counts too.
    if (code.rfind("500", 0) == 0) return Outcome::failed;
    if (code == "200") {
        start_ms = now_ms;
        required_ms = 25000;
        return Outcome::started;
    }
    if (code == "206") {
        required_ms = 12000;
        return Outcome::started;
    }
    // The limit itself is still too short: with "200" at 1000 ms, a "202" at 26000 ms fails and
    // one at 26001 ms earns.
    if (code == "202") return now_ms - start_ms > required_ms ? Outcome::earned : Outcome::too_short;
    return Outcome::nothing;
}

// Whole-number division drops the fraction: 33 gemstones with a buff of 25 pay 33 * 125 / 100 =
// 41.
std::int64_t run_gemstone_payout(const GameMainData& run) {
    // A difficulty file with a bonus below -100 % must not take permanent gemstones away.
    const std::int64_t g = run.gemstone() * (100 + run.add_gemstone_buff) / 100;
    return g < 0 ? 0 : g;
}

std::int64_t settle_run(GameMainData& run) {
    Services& s = ctx();
    // Worked out before the run's gemstones are set to 0; settled_gemstone keeps the amount
    // afterwards.
    const std::int64_t g = run_gemstone_payout(run);
    s.game.add_gemstone(g);
    run.set_gemstone(0);
    run.settled_gemstone += g;
    run.settled = true;
    s.save_game_manager.del_game_file();
    return g;
}

void leave_run(bool keep_save) {
    SaveGameManager& saves = ctx().save_game_manager;
    if (!keep_save) history_run_left(current_run());
    keep_save ? saves.game_re_statr_two() : saves.game_re_statr();
}

EndController::EndController() {
    if (auto* run = current_run()) {
        earned = settle_run(*run);
        history_run_finished(*run, RunResult::lost);
    }
}

void EndController::offer_video() {
    if (!video_offered) return;
    // The callbacks capture `this`, so each tests this token before touching the controller, which
    // may be gone when the answer or the result arrives.
    std::weak_ptr<const void> alive = token.weak();
    ctx().game.ask("是否观看广告来获得40%额外宝石", [this, alive](bool yes) {
        if (!yes || alive.expired()) return;
        video_offered = false;
        changed.emit();
        ctx().ads.show_video(kRewardedVideoPlacement, 1, [this, alive](const std::string& code) {
            if (!alive.expired()) on_ad_result(code);
        });
    });
}

void EndController::on_ad_result(const std::string& code) {
    Services& s = ctx();
    switch (watch.on_result(code, s.clock.now_ms())) {
        case RewardedVideoWatch::Outcome::failed:
            s.game.show_message_box(format("加载广告失败%s", code), "");
            video_offered = true;
            changed.emit();
            break;
        case RewardedVideoWatch::Outcome::earned: {
            // One video pays once, however often the service repeats its "202".
            if (bonus_granted) break;
            // Rounded down: 99 earned gives 39.
            bonus = static_cast<std::int64_t>(static_cast<double>(earned) * 0.4);
            video_offered = false;
            bonus_granted = true;
            s.game.add_gemstone(bonus);
            s.game.show_error_message(format("恭喜你额外获得%s宝石", bonus));
            changed.emit();
            break;
        }
        default:
            break;
    }
}

}  // namespace fief
