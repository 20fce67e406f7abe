// Where the per-user data and the shipped content live when nobody says otherwise.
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

// The running program's own file. argv[0] alone is not enough: a program
// started through PATH (a launcher's Exec=fiefdom) gets a bare name there.
inline std::filesystem::path executable_path(const char* argv0) {
    std::error_code ec;
    if (auto self = std::filesystem::read_symlink("/proc/self/exe", ec); !ec && !self.empty()) return self;
    return std::filesystem::absolute(argv0 ? argv0 : "", ec);
}

// The content folder of an installed program: ../share/fiefdom beside its bin/.
inline std::filesystem::path installed_content_dir(const std::filesystem::path& executable) {
    return executable.parent_path().parent_path() / "share" / "fiefdom";
}

}  // namespace fief
