// Where the per-user data lives when nobody says otherwise.
#pragma once

#include <cstdlib>
#include <filesystem>

namespace fief {

// $XDG_DATA_HOME/fiefdom, else ~/.local/share/fiefdom, else ./fiefdom-data.
inline std::filesystem::path default_user_dir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "fiefdom";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "fiefdom";
    return std::filesystem::current_path() / "fiefdom-data";
}

}  // namespace fief
