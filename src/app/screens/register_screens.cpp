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

namespace fief::app {

namespace {
template <class T>
AppWindow::Factory make() {
    return [](App& app, QWidget* parent, const std::string&) -> QWidget* { return new T(app, parent); };
}
}  // namespace

void register_screens(AppWindow& w) {
    w.scene_factories["global/start_page"] = make<StartPage>();
    w.scene_factories["home/home"] = make<HomePage>();
    w.scene_factories["page/main"] = make<MainPage>();
    w.scene_factories["home/end_page"] = make<EndPage>();
    w.scene_factories["home/win_page"] = make<WinPage>();

    w.page_factories["page/difficulty/difficulty_select_page"] = make<DifficultyPage>();
    w.page_factories["music/setting_ui"] = make<SettingPage>();
    w.page_factories["home/achievements"] = make<AchievementsPage>();
    w.page_factories["home/intensify_page"] = make<IntensifyScreen>();
    w.page_factories["page/Construction/construction_page"] = make<ConstructionPage>();
    w.page_factories["page/enemy_precious_whow/enemy_precious_show"] = make<ThreatPage>();
    w.page_factories["home/history"] = [](App& app, QWidget* parent, const std::string& run) -> QWidget* {
        return new HistoryPage(app, parent, run);
    };
    w.page_factories["home/encyclopedia"] = [](App& app, QWidget* parent, const std::string& cls) -> QWidget* {
        return new EncyclopediaPage(app, parent, cls);
    };
    pages::register_pages(w);
}

}  // namespace fief::app
