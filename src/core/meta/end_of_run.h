// Closing a run: the settlement of its gemstones into the permanent store, the
// end screen's rewarded-video bonus, and the way back to the home screen.
#pragma once

#include <cstdint>
#include <string>

#include "core/context/scenes.h"
#include "core/run/game_main_data.h"
#include "core/util/signal.h"

namespace fief {

// Follows one rewarded video through its result codes: "200" starts the clock
// and asks for 25 s, "206" asks for 12 s, "202" earns the reward only when more
// than the asked time has passed since the start (0 when no "200" came).
class RewardedVideoWatch {
  public:
    enum class Outcome { nothing, failed, started, earned, too_short };
    Outcome on_result(const std::string& code, std::int64_t now_ms);

    std::int64_t start_ms = 0;
    std::int64_t required_ms = 30000;
};

// The gemstones a finished run pays: gemstone × (100 + add_gemstone_buff) / 100, never below 0.
std::int64_t run_gemstone_payout(const GameMainData& run);
// Pays the run's gemstones into the permanent store (which writes the meta save),
// sets the run's gemstones to 0 and empties the run save. Returns what was paid.
std::int64_t settle_run(GameMainData& run);

// Leaves the run for a new home screen; `keep_save` false also empties the run save.
void leave_run(bool keep_save);

// The core half of the end screen: the settlement runs once, when it is made.
class EndController : public SceneController {
  public:
    EndController();
    std::string scene_name() const override { return screen::end; }

    std::int64_t earned = 0;
    // The video button is offered until a video is asked for or has paid.
    bool video_offered = true;
    bool bonus_granted = false;
    std::int64_t bonus = 0;
    // Raised whenever the screen must redraw (the video button's visibility).
    Signal<> changed;

    // The video button: asks first, then requests a rewarded video.
    void offer_video();
    void on_ad_result(const std::string& code);

    RewardedVideoWatch watch;
};

// The rewarded-video placement of this build.
inline constexpr const char* kRewardedVideoPlacement = "fiefdom_rewarded_video";

}  // namespace fief
