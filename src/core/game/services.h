// The services context with the definition of every service and of the run record,
// for the layers above the bout cycle (rules, families, session, driver, app, tests).
// The context itself is declared in core/context/context.h, which the layers below use.
#pragma once

#include <filesystem>

#include "core/catalog/item_manager.h"
#include "core/context/context.h"
#include "core/context/game.h"
#include "core/context/tool_manager.h"
#include "core/events/event_manager.h"
#include "core/history/run_history.h"
#include "core/run/cell.h"
#include "core/run/difficulty_buff.h"
#include "core/run/game_main_data.h"
#include "core/run/wonder.h"
#include "core/save/save_game_manager.h"

namespace fief {

// The data folder shipped with the game: beside the executable (the build
// folder), else in the installed content folder, else the source tree.
std::filesystem::path default_data_dir(const std::filesystem::path& executable);

}  // namespace fief
