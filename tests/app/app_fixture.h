// A whole front end per test: a private user folder, a manual clock, manual
// frames, no audio, and the window shown on the offscreen platform.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QWindow>
#include <filesystem>
#include <memory>
#include <random>

#include "app/app.h"
#include "app/app_window.h"
#include "app/platform/overlays.h"
#include "app/screens/main_page.h"
#include "app/widgets/cell_view.h"
#include "app/widgets/game_top.h"
#include "core/guide/hints.h"
#include "core/meta/run_start.h"
#include "core/modules/registry.h"

namespace fief::app::test {

// Starts an App with a fixed seed on a clock the test controls, then offers helpers to fill the
// board, send mouse input and find cells or overlays. Game time moves when the clock is advanced,
// as run_for and tap do, and run_for also ticks the frames. After changing state directly, a test
// calls settle so that posted events, the end of the frame and deferred deletes take effect before
// it looks at widgets.
inline std::filesystem::path env_dir(const char* var, const char* fallback) {
    // A variable that is set but empty counts as unset and gives the fallback.
    if (const char* d = std::getenv(var); d && *d) return d;
    return fallback;
}

struct TempDir {
    TempDir() {
        std::random_device rd;
        // Two random numbers in the name keep tests that run side by side out of each other's
        // folder.
        path = std::filesystem::temp_directory_path() /
               ("fief-app-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        // The error_code form reports a failed removal instead of throwing, and an exception
        // leaving a destructor would end the test program.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

struct AppWorld {
    // Passing another world's folder as user starts a second app on the files the first one wrote.
    // Such a folder is not removed by this world, which deletes only its own temp.
    explicit AppWorld(std::string first_scene = "home/home", std::filesystem::path user = {}, bool guide_done = true) {
        AppConfig cfg;
        cfg.data_dir = env_dir("FIEF_DATA_DIR", FIEF_SOURCE_DATA_DIR);
        cfg.assets_dir = env_dir("FIEF_ASSETS_DIR", FIEF_SOURCE_ASSETS_DIR);
        cfg.user_dir = user.empty() ? temp.path : user;
        cfg.seed = 42;
        cfg.audio = false;
        cfg.clock = &clock;
        cfg.manual_frames = true;
        cfg.button_delay_ms = 0;
        cfg.first_scene = std::move(first_scene);
        app = std::make_unique<App>(cfg);
        app->services().error_log.echo = false;
        // The first-run guide stays out of the way unless a test starts it.
        app->services().save_game_manager.prefs.guide_done = guide_done;
        // With guide_done false the hints are left as the preferences have them.
        if (guide_done) app->services().save_game_manager.prefs.hints_shown = all_hints;
        win().resize(450, 800);
        win().show();
        settle();
    }
    ~AppWorld() {
        // The app goes first, while its clock and user folder still exist. Deletes it deferred are
        // then delivered by hand, as no event loop may run again to do it.
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Members are destroyed in reverse order, so keep temp and clock above app, which uses both.
    TempDir temp;
    ManualClock clock{1'000'000};
    std::unique_ptr<App> app;

    AppWindow& win() { return app->window(); }
    Services& s() { return app->services(); }
    QWindow* handle() { return win().windowHandle(); }

    // One turn of the event loop: posted events, the end of the frame, deferred deletes.
    void settle() {
        QApplication::processEvents();
        s().game.end_frame();
        // processEvents leaves deferred deletes pending when called outside a running loop, so
        // they are sent explicitly, and last, to catch those queued by the two steps above.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Moves the clock in frame steps, ticking the frame driver each time.
    void run_for(std::int64_t ms, std::int64_t step = 16) {
        // Only whole steps are taken, so the time is rounded up: run_for(100) ticks 7 times and
        // moves the clock 112 ms.
        for (std::int64_t t = 0; t < ms; t += step) {
            clock.advance(step);
            app->frames().tick();
        }
    }

    MainPage* main() { return win().scene_as<MainPage>(); }
    // A run on a board without the starting buildings' clutter: everything but the layout removed.
    MainPage* start_run(std::int64_t level = 0) {
        auto& dic = s().item_manager.difficulty_dic;
        // Level 0 or an unknown level starts with no difficulty; count is asked first because
        // dic[level] would insert an empty entry. The fief:: is needed, since plain start_run
        // names this member.
        fief::start_run(level && dic.count(level) ? dic[level] : nullptr);
        settle();
        return main();
    }
    MainPage* empty_board() {
        MainPage* page = start_run();
        auto& run = *s().game.game_main_data;
        for (const auto& c : run.cell_arr)
            if (c->data) s().tool_manager.del_data(c);
        run.one_only_dic.clear();
        return page;
    }
    ModulePtr put(std::int64_t x, std::int64_t y, const std::string& cls, std::int64_t level) {
        ModulePtr m = module_registry().make(cls);
        // Level 0 leaves the module as the registry made it. The result can be null, which callers
        // test for before using it.
        if (m && level) m->up_level(level);
        s().tool_manager.add_cell({x, y}, m);
        return m;
    }
    // For modules the test built itself, such as a class of its own with fields already set.
    ModulePtr place(std::int64_t x, std::int64_t y, ModulePtr m) {
        s().tool_manager.add_cell({x, y}, m);
        return m;
    }
    CellView* view(std::int64_t x, std::int64_t y) { return main() ? main()->cell_view(x, y) : nullptr; }
    // In window coordinates, because the mouse events go to the window's handle and not to the
    // widget.
    QPoint centre(QWidget* w) { return w->mapTo(&win(), w->rect().center()); }

    void press(QPoint p) { QTest::mousePress(handle(), Qt::LeftButton, {}, p); }
    void release(QPoint p) { QTest::mouseRelease(handle(), Qt::LeftButton, {}, p); }
    // Moves in small steps, as a finger does.
    void drag_to(QPoint from, QPoint to, int steps = 8) {
        // The start point is not sent again and the last step lands exactly on the target: 80
        // pixels in 8 steps gives 10, 20 and so on up to 80.
        for (int i = 1; i <= steps; ++i) QTest::mouseMove(handle(), from + (to - from) * i / steps);
    }
    void tap(QWidget* w, std::int64_t hold_ms = 80) {
        // Worked out once, so the release hits the same point even if the press moves the widget.
        // The hold passes on the manual clock, without real waiting.
        const QPoint c = centre(w);
        press(c);
        clock.advance(hold_ms);
        release(c);
    }
    void drop(QWidget* from, QPoint to) {
        const QPoint a = centre(from);
        press(a);
        drag_to(a, to);
        release(to);
        settle();
    }

    template <class T>
    std::vector<T*> overlays() {
        std::vector<T*> out;
        // A hidden overlay stays a child of the window until it is deleted, so being found is not
        // enough to count as open.
        for (T* o : win().findChildren<T*>())
            if (o->isVisible()) out.push_back(o);
        return out;
    }
    template <class T>
    T* overlay() {
        auto v = overlays<T>();
        return v.empty() ? nullptr : v.back();
    }
};

}  // namespace fief::app::test
