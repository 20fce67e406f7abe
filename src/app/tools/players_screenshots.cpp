// fiefdom-player-screenshots: plays a few short runs offscreen so that the run
// history has something to show, then writes the history list, one run's
// charts and the encyclopedia as PNGs.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "app/app.h"
#include "app/app_window.h"
#include "app/platform/overlays.h"
#include "app/scale/ui_scale.h"
#include "app/screens/encyclopedia/encyclopedia_page.h"
#include "app/screens/guide/guide_banner.h"
#include "app/screens/history/history_page.h"
#include "app/tools/shot_kit.h"
#include "app/widgets/module_art.h"
#include "core/guide/hints.h"
#include "core/meta/end_of_run.h"
#include "core/meta/run_start.h"
#include "core/modules/registry.h"
#include "core/turn/bout_cycle.h"
#include "core/context/scenes.h"

namespace {

using fief::app::shots::settle;
using fief::app::shots::shot;

// A run with a few producers and a soldier now and then, played until it falls or `bouts` pass.
void play(fief::app::App& app, std::int64_t level, int bouts, bool leave) {
    fief::Services& s = app.services();
    auto& levels = s.item_manager.difficulty_dic;
    // A level missing from the table starts the run from nullptr.
    fief::start_run(levels.count(level) ? levels[level] : nullptr);
    settle(app);
    // Places a module on the empty cell nearest the origin. It does nothing when there is no run,
    // no space or no such class. The run is read afresh on each call, because a bout in between
    // may have ended it.
    auto put = [&](const char* cls, std::int64_t lv) {
        auto* run = s.game.game_main_data.get();
        if (!run || !s.tool_manager.isHavespace()) return;
        if (auto m = fief::module_registry().make(cls)) {
            m->up_level(lv);
            if (auto at = s.tool_manager.find_nearest_empty_coordinate({0, 0}))
                s.tool_manager.add_cell(*at, m);
        }
    };
    put("PNo1", 2);
    put("PNo5", 2);
    for (int b = 0; b < bouts; ++b) {
        // A copy of the owning pointer, so this run stays alive to the end of the iteration even
        // if the bout drops it from the game.
        auto run = s.game.game_main_data;
        // Any scene other than main means the run has ended, so no further bout is pressed.
        if (!run || s.game.currentScene != fief::screen::main) break;
        // Adds a soldier every sixth bout, one level higher every twelve: bouts 0 and 6 give level
        // 1, 12 and 18 level 2, 24 level 3.
        if (b % 6 == 0) put("SNo1", 1 + b / 12);
        fief::next_bout_press();
        settle(app);
    }
    // Leaves only a run that is still being played; one that fell has already moved to another
    // scene.
    if (leave && s.game.currentScene == fief::screen::main) fief::leave_run(false);
    settle(app);
}

}  // namespace

int main(int argc, char** argv) {
    // Must precede QApplication, which chooses the platform plugin when constructed; a platform
    // set by the caller wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    fief::app::shots::Setup setup(argc, argv, "fiefdom-player-screenshots", 11);
    fief::app::install_style(setup.cfg.assets_dir);
    fief::app::App app(setup.cfg);
    auto& w = app.window();
    w.resize(450, 800);
    w.show();
    fief::Services& s = app.services();

    // The clock's date is moved before each run starts, so the runs fall on different days in the
    // history. Two of them may go on for up to 200 bouts, while the middle one is cut off at 25
    // and left on purpose, which gives the list runs of different kinds.
    setup.clock.set_date("2026-03-02");
    play(app, 2, 200, false);
    setup.clock.set_date("2026-03-04");
    play(app, 3, 25, true);
    setup.clock.set_date("2026-03-05");
    play(app, 5, 200, false);
    // The last run may have fallen or may still be on the main scene after its 200 bouts; either
    // way the history is opened from home.
    s.game.setScene(fief::screen::home);
    settle(app);

    s.game.open_page(fief::screen::history, "");
    shot(app, setup.out, "players_history");
    if (auto* page = w.page<fief::app::HistoryPage>()) {
        // Opens the run behind the last button. With an empty history nothing is clicked and the
        // second shot repeats the list.
        if (!page->run_buttons().empty()) page->run_buttons().back()->click();
        shot(app, setup.out, "players_run_charts");
        page->close_page();
    }
    settle(app);
    // The encyclopedia at phone size and in a large window: the top, one entry opened
    // from a module, and a search.
    for (auto [width, height, suffix] : {std::tuple{360, 640, "_small"}, std::tuple{1280, 900, "_large"}}) {
        w.resize(width, height);
        settle(app);
        // The page is opened twice per size, first with no class and then at one entry, and is
        // closed in between so that the second opening starts from a new state.
        s.game.open_page(fief::screen::encyclopedia, "");
        shot(app, setup.out, std::string("players_encyclopedia") + suffix);
        if (auto* page = w.page<fief::app::EncyclopediaPage>()) page->close_page();
        settle(app);
        s.game.open_page(fief::screen::encyclopedia, "SNo1");
        shot(app, setup.out, std::string("players_encyclopedia_entry") + suffix);
        if (auto* page = w.page<fief::app::EncyclopediaPage>()) {
            // Typed into the page that was opened at an entry, so the search shot follows from
            // there.
            page->search_box()->setText("毒");
            shot(app, setup.out, std::string("players_encyclopedia_search") + suffix);
            page->close_page();
        }
        settle(app);
    }
    // A board of soldiers and enemies carrying every status, in both palettes, at phone
    // size; and the encyclopedia's status list.
    w.resize(360, 640);
    // Marks the hints as already shown before the run starts, so that they do not come up over the
    // board.
    s.save_game_manager.prefs.hints_shown = fief::all_hints;
    fief::start_run(nullptr);
    settle(app);
    if (auto* run = s.game.game_main_data.get()) {
        // Empties the occupied cells of the new run, so that the modules below land on a board
        // with nothing else on it.
        for (const auto& c : run->cell_arr)
            if (c->data) s.tool_manager.del_data(c);
        // The index of one-only modules is cleared separately, so it does not go on naming modules
        // just taken off the board.
        run->one_only_dic.clear();
        const std::vector<std::pair<const char*, std::vector<std::string>>> cells{
            {"ENo1", {"防御", "圣盾", "重生"}},
            {"ENo2", {"隐形", "飞行", "闪烁", "毒素"}},
            {"SNo1", {"吸血", "封印", "锁定"}},
            {"SNo2", {"毒素", "飓风"}},
            {"ENo3", {"飞行"}},
            {"PNo1", {}},
            {"SNo3", {"锁定"}},
            {"ENo4", {"圣盾", "防御"}},
        };
        // Counts modules placed, not list entries: it advances only after a successful make, so an
        // unknown class leaves no gap. Cells fill in threes, for example 4 goes to {1, 1} and 7 to
        // {1, 2}.
        std::int64_t i = 0;
        for (const auto& [cls, statuses] : cells) {
            auto m = fief::module_registry().make(cls);
            if (!m) continue;
            m->up_level(2);
            // A null map means the module keeps no statuses, and it is then placed without any.
            // Each status is set to a count of 1 before the module goes on the board.
            if (fief::CountMap* st = m->statuses())
                for (const std::string& name : statuses) (*st)[name] = 1;
            s.tool_manager.add_cell({i % 3, i / 3}, m);
            ++i;
        }
    }
    settle(app);
    for (auto* box : w.findChildren<fief::app::MessageOverlay*>()) box->close_button()->click();
    settle(app);
    shot(app, setup.out, "players_statuses_small");
    // Switching the palette repaints the widgets, so the same board can be pictured again without
    // rebuilding it. It is switched back afterwards because the setting lives on the application
    // and would colour the later shots too.
    fief::app::set_colour_safe_palette(true);
    shot(app, setup.out, "players_statuses_colour_safe_small");
    fief::app::set_colour_safe_palette(false);
    fief::leave_run(false);
    s.game.setScene(fief::screen::home);
    settle(app);
    s.game.open_page(fief::screen::encyclopedia, "");
    settle(app);
    if (auto* page = w.page<fief::app::EncyclopediaPage>()) {
        page->search_box()->setText("层");
        shot(app, setup.out, "players_encyclopedia_statuses_small");
        page->close_page();
    }
    settle(app);
    // The first-run guide's first and fifth steps on a fresh run, at phone size and large.
    for (auto [width, height, suffix] : {std::tuple{360, 640, "_small"}, std::tuple{1280, 900, "_large"}}) {
        w.resize(width, height);
        fief::start_run(nullptr);
        settle(app);
        // Asks for the guide explicitly, so it begins at its first step for each window size,
        // whatever happened in earlier runs.
        fief::app::guide_host(app).replay();
        settle(app);
        shot(app, setup.out, std::string("players_guide_build") + suffix);
        if (auto* run = s.game.game_main_data.get()) {
            // Stock is added before the two constructions that follow, which draw on the run's
            // materials.
            run->add_wood(100);
            run->add_stone(100);
        }
        // Building the same thing twice is what carries the guide from its first step to the
        // merging step in the next shot.
        s.tool_manager.construction(1, 1);
        s.tool_manager.construction(1, 1);
        settle(app);
        shot(app, setup.out, std::string("players_guide_merge") + suffix);
        // The guide is ended before the run is left, so the next size begins with no guide in
        // progress.
        fief::app::guide_host(app).guide().skip();
        fief::leave_run(false);
        s.game.setScene(fief::screen::home);
        settle(app);
    }
    // The main screen and the settings under the UI scale: 360 × 640 at 100 % and with 200 %
    // chosen (which that window has no room for), and a 720 × 1280 window at 200 %.
    fief::start_run(nullptr);
    settle(app);
    // The start's notices would have gone by the time a player looks.
    for (auto* box : w.findChildren<fief::app::ErrorBox*>()) box->expire();
    settle(app);
    for (auto [width, height, scale, name] :
         {std::tuple{360, 640, 1.0, "players_main_360x640"}, std::tuple{360, 640, 2.0, "players_main_360x640_200"},
          std::tuple{720, 1280, 2.0, "players_main_720x1280_200"}}) {
        w.resize(width, height);
        // Applied after the resize, because the room for a scale depends on the window: 200 % does
        // not fit 360 × 640 but does fit 720 × 1280.
        fief::app::apply_ui_scale(app, scale);
        settle(app);
        shot(app, setup.out, name);
        s.game.open_page(fief::screen::settings, "");
        settle(app);
        shot(app, setup.out, std::string(name) + "_settings");
        // The settings page is found by its object name and deleted through the event loop, so the
        // settle after it is needed before the next size is pictured.
        for (QWidget* p : w.findChildren<QWidget*>("settingPage")) p->deleteLater();
        settle(app);
    }
    // Back to 100 %, so that the last shot is not taken at the 200 % left by the loop.
    fief::app::apply_ui_scale(app, 1, false);
    fief::leave_run(false);
    s.game.setScene(fief::screen::home);
    settle(app);
    w.resize(360, 640);
    // Opens the first recorded run directly by its id, without going through the list. With no
    // runs recorded, the empty string opens the page without one.
    s.game.open_page(fief::screen::history,
                     s.run_history.data().runs.empty() ? "" : s.run_history.data().runs.front().id);
    shot(app, setup.out, "players_run_charts_small");
    return 0;
}
