// The run's pages by the names the main screen and the bottom bar open them with.
#include "app/app.h"
#include "app/app_window.h"
#include "app/screens/pages/pages.h"
#include "core/game/services.h"
#include "core/progression/screen_queries.h"
#include "core/trade/trade.h"
#include "core/context/scenes.h"

namespace fief::app::pages {

namespace {
template <class T>
AppWindow::Factory make() {
    return [](App& app, QWidget* parent, const std::string&) -> QWidget* { return new T(app, parent); };
}

// Pages for one module of the board get its place ("x,y"); one that has gone shows an empty page.
template <class T>
AppWindow::Factory make_for_module() {
    return [](App& app, QWidget* parent, const std::string& key) -> QWidget* {
        return new T(app, parent, module_at_place_key(key));
    };
}

// The shop page names the run's shop it shows.
ShopPtr shop_named(const std::string& which) {
    return shop_by_no(which == "money_reward_shop" ? money_reward_shop_no : gold_shop_no);
}
}  // namespace

void register_pages(AppWindow& w) {
    w.page_factories[screen::knowledge] = make<KnowledgePage>();
    w.page_factories[screen::battles] = make<BattlesPage>();
    w.page_factories[screen::wonder] = make<SpectaclePage>();
    w.page_factories[screen::orders] = make<OrderPage>();
    w.page_factories[screen::bounties] = make<BountyPage>();
    w.page_factories[screen::edict] = make_for_module<EdictPage>();
    w.page_factories[screen::research] = make_for_module<ResearchPage>();
    w.page_factories[screen::shop] = [](App& app, QWidget* parent, const std::string& which) -> QWidget* {
        return new ShopPage(app, parent, shop_named(which));
    };
}

}  // namespace fief::app::pages
