/*
 * Builds and owns the game's services, handing each its seed or folder from the config and
 * exposing it by reference. The constructor body runs once they all exist: it registers the
 * screens, then has the save manager initialise and load its config. Two helpers copy the
 * catalog's battles and locate the data folder.
 */
#include "core/game/services.h"

#include "core/context/scenes.h"
#include "core/util/paths.h"

namespace fief {

Services::Services(Ports ports, ServicesConfig cfg)
    : installer_(this),
      shell(ports.shell),
      clock(ports.clock),
      ads(ports.ads),
      store(ports.store),
      config(std::move(cfg)),
      event_manager_(std::make_unique<EventManager>()),
      event_manager(*event_manager_),
      game_(std::make_unique<Game>()),
      game(*game_),
      tool_manager_(std::make_unique<ToolManager>(config.seed)),
      tool_manager(*tool_manager_),
      item_manager_(std::make_unique<ItemManager>(config.data_dir)),
      item_manager(*item_manager_),
      save_game_manager_(std::make_unique<SaveGameManager>(config.user_dir)),
      save_game_manager(*save_game_manager_),
      run_history_(std::make_unique<RunHistory>(config.user_dir)),
      run_history(*run_history_) {
    register_core_scenes(game.scene_factories);
    save_game_manager.init_gmae();
    save_game_manager.load_config();
}

Services::~Services() = default;

// Copies each Battles object, not just its pointer, so changing a returned battle's own fields
// leaves the catalog entry alone. Catalog entries must not be null.
std::vector<std::shared_ptr<Battles>> Services::fresh_battles() const {
    std::vector<std::shared_ptr<Battles>> out;
    out.reserve(item_manager.battles_arr.size());
    for (const auto& b : item_manager.battles_arr) out.push_back(std::make_shared<Battles>(*b));
    return out;
}

void Services::write_meta_save() {
    save_game_manager.save_game_data();
}

std::filesystem::path default_data_dir(const std::filesystem::path& executable) {
    std::error_code ec;
    auto beside = executable.parent_path() / "data";
    // The error_code overload reports a folder that can't be examined as absent instead of
    // throwing. The source path at the end is returned unchecked.
    if (std::filesystem::exists(beside / "json", ec)) return beside;
    auto installed = installed_content_dir(executable) / "data";
    if (std::filesystem::exists(installed / "json", ec)) return installed;
    return std::filesystem::path(FIEF_SOURCE_DATA_DIR);
}

}  // namespace fief
