// The three files in the per-user data folder: the run save, the meta save and
// the settings file.
#pragma once

#include <filesystem>
#include <string>

namespace fief {

class SaveGameManager {
public:
    explicit SaveGameManager(std::filesystem::path user_dir);

    std::filesystem::path user_dir;
    std::filesystem::path run_save_path() const { return user_dir / "savegame"; }
    std::filesystem::path meta_save_path() const { return user_dir / "saveGamData"; }
    std::filesystem::path config_path() const { return user_dir / "config.ini"; }

    // Writes the run save: the whole current run record.
    bool save_game();
    // Writes the meta save (gemstones, upgrades, wonders, other permanent values).
    bool save_game_data();
    // Reads the meta save at start-up and merges the wonder catalogue into it.
    void init_gmae();
};

}  // namespace fief
