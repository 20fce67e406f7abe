// Driver commands of orders, shops and bounties: the order list and delivery, the
// shops' offers, purchases and refreshes, the bounty list and accepting.
#include "core/game/services.h"
#include "core/trade/trade.h"
#include "protocol/commands.h"

namespace fief {

namespace {

// Turns the order, shop and bounty pages of the current run into JSON and binds them to driver
// commands. All but "shop" go through player_verb, and their follow-up writes the page as it
// stands after the action. A failed shop lookup has already filled in the error when it returns
// null, so callers need only test the pointer.
ShopPtr arg_shop(const CommandArgs& a, std::size_t i, CommandResult& out) {
    std::int64_t no = 0;
    if (i < a.size() && a[i] == "gold") no = gold_shop_no;
    if (i < a.size() && a[i] == "bounty") no = money_reward_shop_no;
    // A missing or unknown word leaves the number at 0, so 0 stands for "no shop named" and
    // neither shop may use it as its number. Past this check a[i] is known to exist.
    if (!no) {
        out.fail("name a shop: gold or bounty");
        return nullptr;
    }
    ShopPtr shop = shop_by_no(no);
    if (!shop) out.fail("this run has no " + a[i] + " shop");
    return shop;
}

// Needs a run in progress, because current_run() is dereferenced without a test.
nlohmann::ordered_json orders_json() {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["title"] = order_page_title();
    nlohmann::ordered_json cards = nlohmann::ordered_json::array();
    // Taken once, so the cards are judged against the same state. Nothing is deducted between
    // cards: can_deliver speaks for each order alone, not for delivering several in a row.
    const OrderCensus census = take_order_census();
    for (const auto& o : current_run()->order_arr) {
        // Empty slots give no card, so the list can be shorter than order_arr: {A, empty, B}
        // yields two cards. The id, not the position, ties a card to its order.
        if (!o) continue;
        cards.push_back({{"id", o->id},
                         {"name", o->task_name},
                         {"level", o->level},
                         {"needs", order_needs_text(*o)},
                         {"rewards", order_rewards_text(*o)},
                         {"can_deliver", order_fulfilled(*o, census)}});
    }
    j["cards"] = cards;
    return j;
}

nlohmann::ordered_json shop_json(const Shop& shop) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["title"] = shop_title(shop);
    j["countdown"] = shop_countdown_text(shop);
    j["currency"] = shop_currency_text(shop);
    j["refresh"] = shop_refresh_text(shop);
    nlohmann::ordered_json cards = nlohmann::ordered_json::array();
    // Unlike orders and bounties, the offers are read without a null test, so the list must hold
    // none. gold_name is true for rarity 1 alone.
    for (const auto& g : shop.now_shop_data_list) {
        cards.push_back({{"id", g->item_no},
                         {"name", g->data_name},
                         {"gold_name", g->rarity == 1},
                         {"price", shop_price_text(*g)},
                         {"detail", shop_detail_text(*g)}});
    }
    j["cards"] = cards;
    return j;
}

nlohmann::ordered_json bounties_json() {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["title"] = money_reward_page_title();
    nlohmann::ordered_json cards = nlohmann::ordered_json::array();
    for (const auto& b : current_run()->money_reward_arr) {
        if (!b) continue;
        cards.push_back({{"id", b->id},
                         {"name", b->money_reward_name},
                         {"level", money_reward_level_text(*b)},
                         {"reward", money_reward_points_text(*b)},
                         {"target", b->task_object_one},
                         {"count", b->task_num_one},
                         {"enemy_level", b->task_num_level}});
    }
    j["cards"] = cards;
    return j;
}

// The shop named on a buy or refresh line, as its screen shows it afterwards.
void shop_view(const CommandArgs& a, CommandResult& out) {
    // Both "buy gold N" and "refresh gold" carry the shop as word 1, so one view serves the two.
    if (ShopPtr shop = arg_shop(a, 1, out)) out.data["shop"] = shop_json(*shop);
}

}  // namespace

void register_trade_commands(CommandTable& t, RecordingShell&) {
    t.add("orders", "orders",
          player_verb(t, [](const CommandArgs&, CommandResult& out) { out.data["orders"] = orders_json(); }));
    // The follow-up ignores the arguments: N is left to player_verb, and the list is built anew
    // after the delivery.
    t.add("deliver", "deliver N",
          player_verb(t, [](const CommandArgs&, CommandResult& out) { out.data["orders"] = orders_json(); }));
    t.add("shop", "shop gold|bounty", [](const CommandArgs& a, CommandResult& out) {
        // This command bypasses player_verb, so it checks for a run itself. The || stops at the
        // first failed check, which leaves one error to report.
        if (!arg_count(a, 1, out, "shop gold|bounty") || !need_run(out)) return;
        if (ShopPtr shop = arg_shop(a, 1, out)) out.data["shop"] = shop_json(*shop);
    });
    t.add("buy", "buy gold|bounty N", player_verb(t, shop_view));
    t.add("refresh", "refresh gold|bounty", player_verb(t, shop_view));
    t.add("bounties", "bounties",
          player_verb(t, [](const CommandArgs&, CommandResult& out) { out.data["bounties"] = bounties_json(); }));
    t.add("accept", "accept N", player_verb(t, [](const CommandArgs&, CommandResult& out) {
              out.data["bounties"] = bounties_json();
          }));
}

}  // namespace fief
