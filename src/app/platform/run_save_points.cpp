#include "app/platform/run_save_points.h"

#include "core/game/services.h"
#include "core/turn/main_controller.h"

namespace fief::app {

std::shared_ptr<GameMainData> RunSavePoints::saveable(Services& s) {
    Game& game = s.game;
    std::shared_ptr<GameMainData> run = game.game_main_data;
    // Only the main screen plays a run; during a bout (or its wonder question) the
    // save of the press holds it, and an ended run is never written.
    if (!run || !game.scene_as<MainController>() || !game.can_next_bout || run_has_ended(*run))
        return nullptr;
    return run;
}

void RunSavePoints::at_rest(Services& s) {
    SaveGameManager& saves = s.save_game_manager;
    saves.report_background_writes();
    std::shared_ptr<GameMainData> run = saveable(s);
    if (!run || !saves.autosave) return;
    const bool fresh = saved_run_.lock() != run;
    if (!fresh && saved_bout_ == run->bout()) return;
    saved_run_ = run;
    saved_bout_ = run->bout();
    saves.save_game();
    if (fresh) saves.flush_run_saves();
}

void RunSavePoints::now(Services& s) {
    SaveGameManager& saves = s.save_game_manager;
    if (std::shared_ptr<GameMainData> run = saveable(s); run && saves.autosave) {
        saved_run_ = run;
        saved_bout_ = run->bout();
        saves.save_game();
    }
    // The process may be ended without another word: the meta save and the settings
    // go too, in case a change reached them without its own write. A meta save
    // refused for its version stays untouched (it was told at start-up).
    if (saves.meta_writable()) saves.save_game_data();
    saves.save_config();
    saves.flush_run_saves();
}

}  // namespace fief::app
