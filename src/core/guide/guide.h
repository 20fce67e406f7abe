// The first-run guide: a fixed walk through the main gestures, each step waiting
// for the player to do it for real. It listens to the actions the rules report
// (PLAYER_ACT, NEXT_BOUT) and knows nothing of widgets; a screen shows its step.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/events/event_manager.h"
#include "core/util/signal.h"

namespace fief {

struct GuideStep {
    std::string text;    // what to do, shown to the player
    std::string target;  // the object name of the control to highlight ("boardArea", "nextBoutButton")
    std::string act;     // the action that ends the step: a PLAYER_ACT name, a prefix ending in '*', or "bout"
};

// The steps, in order.
const std::vector<GuideStep>& guide_steps();
// Whether an action reported by the rules ends a step waiting for `awaited`.
bool guide_act_matches(const std::string& awaited, const std::string& act);

class Guide {
  public:
    explicit Guide(EventManager& events);

    // Starts from the first step (the first run, or a replay from the settings).
    void start();
    // Leaves the guide at the current step; done() is then true.
    void skip();
    bool active() const { return active_; }
    bool done() const { return !active_ && finished_; }
    std::size_t index() const { return index_; }
    const GuideStep* step() const;

    // Called after every change of step and at the end (finished or skipped).
    std::function<void()> on_change;

  private:
    void saw(const std::string& act);
    EventManager& events_;
    LifeToken token_;
    bool active_ = false;
    bool finished_ = false;
    std::size_t index_ = 0;
};

}  // namespace fief
