// Everything the front end owns, built in order: clock, ports, frame driver,
// the core's services, audio and the window. main() makes one; so does every
// app test, with audio off, a manual clock and manual frames.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QStringList>
#include <Qt>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/audio/music_manager.h"
#include "app/frame_driver.h"
#include "app/platform/desktop_ads.h"
#include "app/platform/local_store.h"
#include "app/platform/run_save_points.h"
#include "app/qt_shell.h"
#include "core/game/services.h"
#include "core/session/session.h"
#include "core/context/scenes.h"

namespace fief::app {

class AppWindow;

struct AppConfig {
    std::filesystem::path data_dir;
    std::filesystem::path user_dir;
    std::filesystem::path assets_dir;
    std::optional<std::uint64_t> seed;
    bool audio = true;
    Clock* clock = nullptr;      // null: the system clock
    bool manual_frames = false;  // no frame timer; the caller ticks
    int button_delay_ms = 120;
    std::string first_scene = screen::start;
};

class App {
  public:
    // How many moves of a bout the main screen's undo can take back.
    static constexpr std::size_t kUndoDepth = 32;

    explicit App(AppConfig config);
    ~App();

    Services& services() { return *services_; }
    // The one entry point through which the window's gestures and buttons act on the run.
    Session& session() { return *session_; }
    AppWindow& window() { return *window_; }
    FrameDriver& frames() { return frames_; }
    MusicManager& music() { return music_; }
    DesktopAdService& ads() { return ads_; }
    LocalStoreService& store() { return store_; }
    const Clock& clock() const { return clock_; }
    const AppConfig& config() const { return config_; }
    std::filesystem::path asset(const std::string& name) const { return config_.assets_dir / name; }

    // The event loop has gone idle: save results are told and the run saved after a
    // bout (main() calls it on every idle turn; tests call it where a turn would end).
    void at_rest();
    // The window closes or the app is put away: the run as it stands, on disk.
    void save_now();
    // Hidden or suspended (a phone's home key, a task switch): the process may be
    // ended without another word, so the run is written first.
    void on_application_state(Qt::ApplicationState state);
    // Runs `f` once the window's first frame has been painted (audio opens then).
    void after_first_frame(std::function<void()> f);

  private:
    AppConfig config_;
    SystemClock system_clock_;
    Clock& clock_;
    QtShell shell_;
    DesktopAdService ads_;
    LocalStoreService store_;
    FrameDriver frames_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<Session> session_;
    MusicManager music_;
    std::unique_ptr<AppWindow> window_;
    RunSavePoints save_points_;
    QMetaObject::Connection state_watch_, quit_watch_;
    std::vector<std::function<void()>> first_frame_;
    std::unique_ptr<QObject> first_frame_watch_;
    bool first_frame_done_ = false;
};

// The assets shipped with the program: in the installed content folder, else
// beside the executable or a folder above it (the build folder), else the source tree.
std::filesystem::path default_assets_dir(const std::filesystem::path& executable);
// The application font's families, in order: the game's Chinese face, the fallbacks
// that are present, colour emoji last.
QStringList ui_font_families();
// Sets the application font to those families; false when no CJK font exists.
bool install_fonts();
// Loads the game's style sheet.
void install_style(const std::filesystem::path& assets_dir);

}  // namespace fief::app
