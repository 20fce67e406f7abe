// The front end's screens and pages by the names the core opens them with.
#include "app/app_window.h"
#include "app/screens/difficulty_page.h"
#include "app/screens/encyclopedia/encyclopedia_page.h"
#include "app/screens/history/history_page.h"
#include "app/screens/intensify_page.h"
#include "app/screens/main_page.h"
#include "app/screens/outer_pages.h"
#include "app/screens/pages/construction_page.h"
#include "app/screens/pages/pages.h"
#include "core/context/scenes.h"

namespace fief::app {

namespace {
// Builds a factory for a screen whose constructor needs nothing beyond the app and the parent. The
// string the factory is called with is dropped, so a page that wants it has to be registered with
// its own lambda, as the history and encyclopedia pages are.
template <class T>
AppWindow::Factory make() {
    return [](App& app, QWidget* parent, const std::string&) -> QWidget* { return new T(app, parent); };
}
}  // namespace

// Scenes and pages live in separate maps, and each entry is assigned by key, so registering a name
// twice in one map keeps the later factory.
void register_screens(AppWindow& w) {
    w.scene_factories[screen::start] = make<StartPage>();
    w.scene_factories[screen::home] = make<HomePage>();
    w.scene_factories[screen::main] = make<MainPage>();
    w.scene_factories[screen::end] = make<EndPage>();
    w.scene_factories[screen::win] = make<WinPage>();

    w.page_factories[screen::difficulty] = make<DifficultyPage>();
    w.page_factories[screen::settings] = make<SettingPage>();
    w.page_factories[screen::achievements] = make<AchievementsPage>();
    w.page_factories[screen::intensify] = make<IntensifyScreen>();
    w.page_factories[screen::construction] = make<ConstructionPage>();
    w.page_factories[screen::threat] = make<ThreatPage>();
    // The string picks a run by its id; the screenshot tool passes an empty one to open the list
    // instead.
    w.page_factories[screen::history] = [](App& app, QWidget* parent, const std::string& run) -> QWidget* {
        return new HistoryPage(app, parent, run);
    };
    // The string is a module class such as "SNo1", whose entry the page opens at.
    w.page_factories[screen::encyclopedia] = [](App& app, QWidget* parent, const std::string& cls) -> QWidget* {
        return new EncyclopediaPage(app, parent, cls);
    };
    pages::register_pages(w);
}

}  // namespace fief::app
