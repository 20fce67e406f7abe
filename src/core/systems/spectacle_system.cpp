/*
 * Emits the main screen's game_start signal, whichever answer is passed in.
 */
#include "core/systems/spectacle_system.h"

#include "core/game/main_controller.h"
#include "core/game/services.h"

namespace fief {

void spectacle_create(bool) {
    if (auto* main = ctx().game.scene_as<MainController>()) main->game_start.emit();
}

}  // namespace fief
