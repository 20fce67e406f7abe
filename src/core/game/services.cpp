#include "core/game/services.h"

#include <cassert>

#include "core/util/paths.h"

namespace fief {

namespace {
// One context per thread: the simulator plays runs on several threads at once.
thread_local Services* g_current = nullptr;
}  // namespace

Services::Installer::Installer(Services* s) : self(s), previous(g_current) {
    g_current = s;
}
Services::Installer::~Installer() {
    if (g_current == self) g_current = previous;
}

Services::Services(Ports ports, ServicesConfig cfg)
    : installer_(this),
      shell(ports.shell),
      clock(ports.clock),
      ads(ports.ads),
      store(ports.store),
      config(std::move(cfg)),
      tool_manager(config.seed),
      item_manager(config.data_dir),
      save_game_manager(config.user_dir),
      run_history(config.user_dir) {
    register_core_scenes(game.scene_factories);
    save_game_manager.init_gmae();
    save_game_manager.load_config();
}

Services::~Services() = default;

Services& ctx() {
    assert(g_current && "no services context");
    return *g_current;
}

Services* services_if_any() {
    return g_current;
}

GameMainData* current_run() {
    return g_current ? g_current->game.game_main_data.get() : nullptr;
}

std::filesystem::path default_data_dir(const std::filesystem::path& executable) {
    std::error_code ec;
    auto beside = executable.parent_path() / "data";
    if (std::filesystem::exists(beside / "json", ec)) return beside;
    auto installed = installed_content_dir(executable) / "data";
    if (std::filesystem::exists(installed / "json", ec)) return installed;
    return std::filesystem::path(FIEF_SOURCE_DATA_DIR);
}

}  // namespace fief
