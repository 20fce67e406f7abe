// The core half of the main screen: it lays out a new run, rebuilds the shown
// board when it grows, and places waiting modules after merges.
#pragma once

#include "core/context/scenes.h"
#include "core/run/cell.h"
#include "core/util/signal.h"

namespace fief {

class MainController : public SceneController {
public:
    // Makes a record if none is current, shares the wonder map, enrolls, lays out.
    MainController();
    std::string scene_name() const override { return screen::main; }

    // The shown board was rebuilt (the app rebuilds its cell views).
    Signal<> board_rebuilt;
    // Raised when the wonder question has been dealt with; the bout cycle resumes on it.
    Signal<> game_start;
    // The main screen's side panels appear with the systems they show.
    bool order_panel_visible = false;
    bool money_reward_panel_visible = false;
    // New orders or bounties were drawn at the end of a bout; the panel shows its mark.
    bool order_new_mark = false;
    bool money_reward_new_mark = false;

    // The next-bout press that NEXT_BOUT_EXECUTE asks for (the window sends the session's `bout` instead).
    void _on_button_pressed();

    void expansion();

private:
    void start_layout();
};

}  // namespace fief
