// fiefdom-page-screenshots: a level-5 run on the offscreen platform, with each
// page opened from the main screen written to one PNG.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <iostream>

#include "app/app.h"
#include "app/app_window.h"
#include "app/platform/overlays.h"
#include "app/screens/main_page.h"
#include "app/screens/pages/construction_page.h"
#include "app/screens/pages/pages.h"
#include "app/tools/shot_kit.h"
#include "core/meta/run_start.h"
#include "core/modules/registry.h"
#include "core/progression/screen_queries.h"
#include "core/trade/trade.h"
#include "core/turn/main_controller.h"
#include "core/context/scenes.h"

namespace {

using fief::app::shots::settle;

// Prefixes the name, so "battles" is written under "pages_battles".
void shot(fief::app::App& app, const std::filesystem::path& dir, const char* name) {
    fief::app::shots::shot(app, dir, std::string("pages_") + name);
}

// Returns the window to the bare main screen between shots, so that no page or notice shows up in
// the next picture. The construction page is hidden as well as scheduled for deletion, because
// deleteLater only takes effect once the event loop runs.
void close_all(fief::app::App& app) {
    for (auto* w : app.window().findChildren<fief::app::MessageOverlay*>()) w->close_button()->click();
    for (auto* w : app.window().findChildren<fief::app::ErrorBox*>()) w->expire();
    for (auto* w : app.window().findChildren<fief::app::pages::PageFrame*>()) w->close_page();
    for (auto* w : app.window().findChildren<fief::app::ConstructionPage*>()) {
        w->hide();
        w->deleteLater();
    }
    settle(app);
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before QApplication is constructed, since Qt picks its platform plugin there. A
    // value already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    fief::app::shots::Setup setup(argc, argv, "fiefdom-page-screenshots", 11);
    const std::filesystem::path& out = setup.out;
    fief::app::AppConfig& cfg = setup.cfg;
    // Set before the App is built from this configuration.
    cfg.first_scene = fief::screen::home;
    fief::app::install_style(cfg.assets_dir);
    fief::app::App app(cfg);
    auto& w = app.window();
    w.resize(450, 800);
    w.show();
    fief::Services& s = app.services();

    auto& levels = s.item_manager.difficulty_dic;
    // Without a level 5 in the table the run starts from nullptr instead of looking up a key that
    // is not there.
    fief::start_run(levels.count(5) ? levels[5] : nullptr);
    settle(app);
    // Taken only after start_run has put a run in place. The reference is used down to the end of
    // main, so nothing below may start another run or leave this one.
    auto& run = *s.game.game_main_data;
    run.add_wood(200);
    run.add_stone(200);
    run.add_cereal(150);
    run.add_gold(260);
    run.add_knowledge(70);
    // Makes a module, raises it and places it at a fixed cell. The module is returned so that a
    // page can later be opened by its place; the pointer is null when the registry has no such
    // class.
    auto put = [&](const char* cls, int level, fief::Coord at) {
        fief::ModulePtr m = fief::module_registry().make(cls);
        if (m) {
            m->up_level(level);
            s.tool_manager.add_cell(at, m);
        }
        return m;
    };
    put("SNo1", 3, {3, 0});
    put("SNo1", 2, {3, 1});
    put("SNo3", 2, {3, 2});
    // Kept because the edict page further down is opened with this module's place key.
    fief::ModulePtr mansion = put("AANo1", 2, {4, 0});
    // Edict state is written straight into the run, long before the edict page is opened, so that
    // page has unlocked edicts and running times to show.
    run.editc->edict_unlock = true;
    run.editc->edict_num = 47.5;
    run.editc->edict_2_time = 6;
    run.editc->edict_3_time = 3;

    // Written before the page opens, since open_page is given an empty argument and names no
    // category itself.
    run.construction_name = "战斗";
    s.game.open_page(fief::screen::construction, "");
    shot(app, out, "construction");
    if (auto* p = w.page<fief::app::ConstructionPage>()) {
        p->show_category("其他");
        // Presses only the row whose record id is 25. If the category has no such row, the next
        // shot simply shows the list without a description.
        for (auto* r : p->rows())
            if (r->record()->id == 25) QTest::mousePress(r, Qt::LeftButton);
        shot(app, out, "construction_other_desc");
    }
    close_all(app);

    s.game.open_page(fief::screen::knowledge, "");
    shot(app, out, "knowledge_idle");
    if (auto* p = w.page<fief::app::pages::KnowledgePage>()) {
        // The draw comes first so that the offering is pictured before the history is opened over
        // the same page.
        p->draw_button()->click();
        shot(app, out, "knowledge_offering");
        p->history_button()->click();
        shot(app, out, "knowledge_history");
    }
    close_all(app);

    s.game.open_page(fief::screen::battles, "");
    shot(app, out, "battles");
    close_all(app);

    s.game.open_page(fief::screen::wonder, "");
    shot(app, out, "wonder");
    close_all(app);

    s.game.open_page(fief::screen::orders, "");
    shot(app, out, "orders");
    close_all(app);
    // An offer with a rare goods, to show its card.
    for (int i = 0; i < 30 && run.gold_shop; ++i) {
        bool rare = false;
        // Tolerates empty slots in the offer; one item of rarity 1 is enough to stop the search.
        for (const auto& g : run.gold_shop->now_shop_data_list) rare |= g && g->rarity == 1;
        if (rare) break;
        // The current offer is tested before it is redrawn, so an offer that already has a rare
        // item is kept. After 30 redraws without one, the page is shown with whatever came last.
        fief::redraw_shop(*run.gold_shop, 0);
    }
    s.game.open_page(fief::screen::shop, "gold_shop");
    shot(app, out, "gold_shop");
    if (auto* p = w.page<fief::app::pages::ShopPage>()) {
        const auto& offer = run.gold_shop->now_shop_data_list;
        // Offers and price buttons are paired by index, and the loop stops at the shorter of the
        // two. It clicks the first item the run's gold covers and breaks at once, because the
        // offer is a reference to the shop's live list, which a purchase may change.
        for (std::size_t i = 0; i < offer.size() && i < p->price_buttons().size(); ++i)
            if (offer[i]->price <= run.gold()) {
                p->price_buttons()[i]->click();
                break;
            }
        if (!p->card_names().empty()) QTest::mousePress(p->card_names().back(), Qt::LeftButton);
        settle(app);
        // Error boxes are expired before the picture, so that a notice raised by the clicks does
        // not cover the shop.
        for (auto* e : w.findChildren<fief::app::ErrorBox*>()) e->expire();
        shot(app, out, "gold_shop_bought");
    }
    close_all(app);
    s.game.open_page(fief::screen::shop, "money_reward_shop");
    shot(app, out, "bounty_shop");
    close_all(app);
    s.game.open_page(fief::screen::bounties, "");
    shot(app, out, "bounties");
    close_all(app);

    s.game.open_page(fief::screen::edict, fief::module_place_key(mansion));
    shot(app, out, "edict");
    close_all(app);
    // The lookup gives a null pointer when the run does not have this module, and the research
    // shots are then skipped, here and at the small size.
    if (const fief::ModulePtr* inst = run.one_only_dic.find("研究院")) {
        (*inst)->up_level(4);
        s.game.open_page(fief::screen::research, fief::module_place_key(*inst));
        shot(app, out, "research");
        close_all(app);
    }
    // The smallest window the game supports.
    w.resize(360, 640);
    // Lets the new size take effect before the next page is opened in it.
    settle(app);
    s.game.open_page(fief::screen::orders, "");
    shot(app, out, "small_orders");
    close_all(app);
    if (const fief::ModulePtr* inst = run.one_only_dic.find("研究院")) {
        // The module keeps the level it was given for the larger shot, so it is not raised again.
        s.game.open_page(fief::screen::research, fief::module_place_key(*inst));
        shot(app, out, "small_research");
        close_all(app);
    }
    s.game.open_page(fief::screen::battles, "");
    shot(app, out, "small_battles");
    close_all(app);
    return 0;
}
