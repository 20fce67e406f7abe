// fiefdom-screenshots: starts the game on the offscreen platform, walks
// through the main screens and writes one PNG each into a folder.
#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <iostream>

#include "app/app.h"
#include "app/app_window.h"
#include "app/platform/overlays.h"
#include "app/screens/intensify_page.h"
#include "app/screens/main_page.h"
#include "app/tools/shot_kit.h"
#include "app/widgets/cell_view.h"
#include "core/meta/run_start.h"
#include "core/modules/registry.h"
#include "core/context/scenes.h"

namespace {

using fief::app::shots::settle;

// The numbers that begin the names keep the files sorted in the order of the walk.
void shot(fief::app::App& app, const std::filesystem::path& dir, const char* name) {
    fief::app::shots::shot(app, dir, std::string("") + name);
}

// A dialog is a window of its own: it is drawn over the window's picture, centred, as it stands.
void shot_with_dialog(fief::app::App& app, QWidget* dialog, const std::filesystem::path& dir,
                      const char* name) {
    // Pending work is finished first, so the window is grabbed in its final state.
    settle(app);
    QImage image = app.window().grab().toImage();
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is saved.
        QPainter p(&image);
        // Dims the window with black at alpha 90 of 255, about a third, so the dialog stands out.
        p.fillRect(image.rect(), QColor(0, 0, 0, 90));
        const QPixmap box = dialog->grab();
        // Centres the dialog: 250 pixels wide in a 450 pixel window starts at x = 100. One larger
        // than the window gets a negative offset and is cut equally on both sides.
        p.drawPixmap((image.width() - box.width()) / 2, (image.height() - box.height()) / 2, box);
    }
    const auto file = dir / (std::string(name) + ".png");
    // The format follows from the ".png" suffix. A failed write is only reported, and the walk
    // goes on to the next shot.
    if (image.save(QString::fromStdString(file.string())))
        std::cout << file.string() << "\n";
    else
        std::cerr << "cannot write " << file << "\n";
}

// Questions are answered with false, so closing one never agrees to what it asks.
void close_overlays(fief::app::App& app) {
    for (auto* w : app.window().findChildren<fief::app::MessageOverlay*>()) w->close_button()->click();
    for (auto* w : app.window().findChildren<fief::app::AskOverlay*>()) w->answer(false);
    for (auto* w : app.window().findChildren<fief::app::ErrorBox*>()) w->expire();
    settle(app);
}

}  // namespace

int main(int argc, char** argv) {
    // Has to be set before QApplication is constructed, as Qt loads its platform plugin there; an
    // existing value is left as it is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    fief::app::shots::Setup setup(argc, argv, "fiefdom-screenshots", 7);
    const std::filesystem::path& out = setup.out;
    fief::ManualClock& clock = setup.clock;
    fief::app::AppConfig& cfg = setup.cfg;
    fief::app::install_style(cfg.assets_dir);
    fief::app::App app(cfg);
    auto& w = app.window();
    w.resize(450, 800);
    w.show();
    fief::Services& s = app.services();

    shot(app, out, "01_start");
    s.game.setScene(fief::screen::home);
    // Given before the picture, so that home shows a balance to spend.
    s.game.set_gemstone(120);
    shot(app, out, "02_home");
    s.game.open_page(fief::screen::difficulty, "");
    shot(app, out, "03_difficulty");

    auto& items = s.item_manager.difficulty_dic;
    fief::start_run(items.count(5) ? items[5] : nullptr);
    settle(app);
    auto& tools = s.tool_manager;
    // Places a module at a fixed cell of the current run. A class the registry cannot make is
    // skipped. It goes through the tool manager on each call, so it also serves the runs started
    // later.
    auto put = [&](const char* cls, int level, fief::Coord at) {
        if (auto m = fief::module_registry().make(cls)) {
            m->up_level(level);
            tools.add_cell(at, m);
        }
    };
    put("PNo1", 1, {2, 0});
    put("PNo1", 1, {2, 1});
    put("SNo1", 2, {3, 0});
    put("ENo1", 1, {4, 3});
    put("ENo2", 2, {4, 2});
    shot(app, out, "04_main");

    // Null unless the main page is the current scene, in which case the shots that depend on it
    // are skipped.
    auto* page = w.scene_as<fief::app::MainPage>();
    if (page) {
        if (auto* v = page->cell_view(0, 0)) {
            // The events below go to the native window and not to the cell, so the cell's centre
            // is first mapped to window coordinates.
            const QPoint c = v->mapTo(&w, v->rect().center());
            QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, c);
            // The clock is moved by hand, so without this step press and release would carry the
            // same time.
            clock.advance(80);
            QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, c);
        }
        s.game.game_main_data->add_cereal(12);
        s.game.game_main_data->add_hp(-10);
        // Moves time on a little and runs one frame by hand, which catches the resource changes
        // while they are still on display.
        clock.advance(300);
        app.frames().tick();
        shot(app, out, "05_main_select_and_changes");
        // A much longer step with another frame lets those changes run out before the help is
        // pictured.
        clock.advance(2000);
        app.frames().tick();
        page->help_button()->click();
        shot(app, out, "06_help");
        close_overlays(app);
        page->attributes_button()->click();
        shot(app, out, "07_attributes");
        close_overlays(app);
        page->video_button()->click();
        shot(app, out, "08_ask_video");
        // The video question is turned down here, so nothing is granted before the later shots.
        close_overlays(app);
        s.game.show_error_message("资源不足");
        shot(app, out, "09_error");
        close_overlays(app);
        s.game.open_page(fief::screen::construction, "");
        shot(app, out, "09b_construction");
    }
    s.game.open_page(fief::screen::settings, "");
    shot(app, out, "10_settings");
    // The gemstone figures are set while the run's data is still at hand and before the end scene
    // is built.
    s.game.game_main_data->set_gemstone(37);
    s.game.game_main_data->add_gemstone_buff = 20;
    s.game.setScene(fief::screen::end);
    shot(app, out, "11_end");
    s.game.setScene(fief::screen::win);
    shot(app, out, "12_win");
    s.game.setScene(fief::screen::home);
    s.game.open_page(fief::screen::intensify, "");
    shot(app, out, "13_intensify");
    if (auto* scr = w.page<fief::app::IntensifyScreen>()) {
        // Pictures the choice that follows a draw, which is why the gemstones were handed out near
        // the start.
        scr->draw_button()->click();
        shot(app, out, "14_intensify_pick");
    }
    s.game.setScene(fief::screen::home);
    w.resize(360, 640);
    fief::start_run(items.count(1) ? items[1] : nullptr);
    shot(app, out, "15_main_small");

    // The close request during a run.
    w.resize(450, 800);
    settle(app);
    // The close request is expected to return with the dialog still open, so the dialog can then
    // be looked up by its object name.
    w.close();
    if (auto* box = w.findChild<QMessageBox*>("quitDialog")) {
        shot_with_dialog(app, box, out, "16_exit_dialog");
        // Cancelling keeps the window open for the shots that follow.
        box->button(QMessageBox::Cancel)->click();
    }
    s.game.setScene(fief::screen::home);
    w.resize(360, 640);
    s.game.open_page(fief::screen::intensify, "");
    shot(app, out, "17_intensify_small");
    s.game.setScene(fief::screen::home);
    w.resize(1200, 1000);
    // A new run has a new board, so the modules are placed again for the large window.
    fief::start_run(items.count(5) ? items[5] : nullptr);
    put("PNo1", 2, {2, 0});
    put("SNo1", 2, {3, 0});
    shot(app, out, "18_large_window");
    return 0;
}
