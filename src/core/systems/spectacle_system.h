// Wonders in a run: the answer to the wonder question of the bout cycle.
#pragma once

namespace fief {

// Handles the answer; raises game_start of the main screen when done.
void spectacle_create(bool yes);

}  // namespace fief
