// The services context: one object holds the global services of the game.
// main() makes one, every test fixture makes a fresh one; code reaches the
// current one through ctx().
//
// This header names the services without defining them, so that every layer of
// the core can reach them: a file includes the header of each service it uses.
// The services are built in core/game/services.cpp, where all of them are known.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "core/ports/ad_service.h"
#include "core/ports/clock.h"
#include "core/ports/shell.h"
#include "core/ports/store_service.h"
#include "core/util/log.h"

namespace fief {

class EventManager;
class Game;
class ToolManager;
class ItemManager;
class SaveGameManager;
class RunHistory;
class GameMainData;
struct Battles;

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
    // Each service is owned here and reached through the reference after it.
private:
    std::unique_ptr<EventManager> event_manager_;
public:
    EventManager& event_manager;
private:
    std::unique_ptr<Game> game_;
public:
    Game& game;
private:
    std::unique_ptr<ToolManager> tool_manager_;
public:
    ToolManager& tool_manager;
private:
    std::unique_ptr<ItemManager> item_manager_;
public:
    ItemManager& item_manager;
private:
    std::unique_ptr<SaveGameManager> save_game_manager_;
public:
    SaveGameManager& save_game_manager;
private:
    std::unique_ptr<RunHistory> run_history_;
public:
    RunHistory& run_history;

    // The stage battles a new run starts with: fresh copies of the catalogue's rows.
    std::vector<std::shared_ptr<Battles>> fresh_battles() const;
    // Writes the permanent meta values to the meta save.
    void write_meta_save();
};

// The current services context; services_if_any() is null when none exists.
Services& ctx();
Services* services_if_any();

// The current run record, or null between runs.
GameMainData* current_run();

}  // namespace fief
