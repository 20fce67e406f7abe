// The services context: one object owns the global services of the game.
// main() makes one, every test fixture makes a fresh one; code reaches the
// current one through ctx().
#pragma once

#include <filesystem>
#include <optional>

#include "core/catalog/item_manager.h"
#include "core/events/event_manager.h"
#include "core/game/game.h"
#include "core/game/tool_manager.h"
#include "core/history/run_history.h"
#include "core/ports/ad_service.h"
#include "core/ports/clock.h"
#include "core/ports/shell.h"
#include "core/ports/store_service.h"
#include "core/save/save_game_manager.h"
#include "core/util/log.h"

namespace fief {

struct Ports {
    Shell& shell;
    Clock& clock;
    AdService& ads;
    StoreService& store;
};

struct ServicesConfig {
    std::filesystem::path data_dir;  // holds json/ with the data files
    std::filesystem::path user_dir;  // per-user folder for saves and settings
    std::optional<std::uint64_t> seed;
};

class Services {
    // Declared first so that the context is current while the services below are built.
    struct Installer {
        explicit Installer(Services* s);
        ~Installer();
        Services* self;
        Services* previous;
    };
    Installer installer_;

public:
    Services(Ports ports, ServicesConfig config);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    Shell& shell;
    Clock& clock;
    AdService& ads;
    StoreService& store;
    ServicesConfig config;
    ErrorLog error_log;

    // Declaration order is creation order: the catalogues are filled before the meta save is read.
    EventManager event_manager;
    Game game;
    ToolManager tool_manager;
    ItemManager item_manager;
    SaveGameManager save_game_manager;
    RunHistory run_history;

    // The stage battles a new run starts with: fresh copies of the catalogue's rows.
    std::vector<std::shared_ptr<Battles>> fresh_battles() const;
};

// The current services context; services_if_any() is null when none exists.
Services& ctx();
Services* services_if_any();

// The current run record, or null between runs.
GameMainData* current_run();

// The data folder shipped with the game: beside the executable (the build
// folder), else in the installed content folder, else the source tree.
std::filesystem::path default_data_dir(const std::filesystem::path& executable);

}  // namespace fief
