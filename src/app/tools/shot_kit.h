// What the screenshot tools share: an offscreen game on a manual clock in a
// scratch user folder, settling the event loop, and writing the window to a PNG.
#pragma once

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/app.h"
#include "app/app_window.h"
#include "core/game/services.h"
#include "core/ports/clock.h"

namespace fief::app::shots {

// Lets posted events, end-of-frame deletions and deferred deletes run out.
inline void settle(App& app) {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        app.services().game.end_frame();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

inline void shot(App& app, const std::filesystem::path& dir, const std::string& stem) {
    settle(app);
    const auto file = dir / (stem + ".png");
    if (!app.window().grab().save(QString::fromStdString(file.string())))
        std::cerr << "cannot write " << file << "\n";
    else
        std::cout << file.string() << "\n";
}

// The output folder (argv[1], else docs/screenshots), a fresh scratch user folder
// and a silent, manually clocked configuration. Call after the QApplication exists.
struct Setup {
    Setup(int argc, char** argv, const char* scratch_name, std::uint64_t seed) {
        install_fonts();
        const std::filesystem::path exe = std::filesystem::absolute(argv[0]);
        out = argc > 1 ? argv[1] : "docs/screenshots";
        std::filesystem::create_directories(out);
        const auto user = std::filesystem::temp_directory_path() / scratch_name;
        std::filesystem::remove_all(user);
        std::filesystem::create_directories(user);
        // The first-run guide and the hints are seen: a tool that shows them starts them itself.
        std::ofstream(user / "config.ini") << "[player]\nGuideDone=1\nHintsShown=7\n";
        cfg.data_dir = default_data_dir(exe);
        cfg.assets_dir = default_assets_dir(exe);
        cfg.user_dir = user;
        cfg.seed = seed;
        cfg.audio = false;
        cfg.clock = &clock;
        cfg.manual_frames = true;
        cfg.button_delay_ms = 0;
    }
    std::filesystem::path out;
    ManualClock clock{1'000'000};
    AppConfig cfg;
};

}  // namespace fief::app::shots
