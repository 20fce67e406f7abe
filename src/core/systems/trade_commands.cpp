// Driver commands of orders, shops and bounties: the order list and delivery, the
// shops' offers, purchases and refreshes, the bounty list and accepting.
#include "core/game/commands.h"
#include "core/game/services.h"
#include "core/ports/recording_shell.h"
#include "core/systems/trade.h"

namespace fief {

namespace {

// On null the command has already failed with its message, so handlers just return.
GameMainData* need_run(CommandResult& out) {
    auto* run = current_run();
    if (!run) out.fail("no run in progress (use: new [LEVEL])");
    return run;
}

// A 1-based position in a list of `size` entries.
bool arg_position(const CommandArgs& a, std::size_t i, std::size_t size, std::size_t& index,
                  CommandResult& out) {
    // Read as a signed number, so that zero and negative input can be recognised before the
    // conversion to an unsigned index.
    std::int64_t n = 0;
    if (!arg_int(a, i, n, out)) return false;
    // The test for n < 1 is what stops 0, which would pass the size test and wrap to a huge index
    // below. With three entries "3" gives index 2 and "4" is refused; an empty list refuses every
    // position. `index` is not written on failure.
    if (n < 1 || static_cast<std::size_t>(n) > size) {
        out.fail("no entry " + a[i] + " (there are " + std::to_string(size) + ")");
        return false;
    }
    index = static_cast<std::size_t>(n - 1);
    return true;
}

// Returns null only after failing the command, either for an unknown name or for a shop that this
// run lacks.
ShopPtr arg_shop(const CommandArgs& a, std::size_t i, CommandResult& out) {
    std::int64_t no = 0;
    if (i < a.size() && a[i] == "gold") no = gold_shop_no;
    if (i < a.size() && a[i] == "bounty") no = money_reward_shop_no;
    // 0 stands for "no name matched". Past this check `i` is known to be in range, so the message
    // below can use a[i].
    if (!no) {
        out.fail("name a shop: gold or bounty");
        return nullptr;
    }
    ShopPtr shop = shop_by_no(no);
    if (!shop) out.fail("this run has no " + a[i] + " shop");
    return shop;
}

// Dereferences the current run unchecked, so handlers must call need_run first.
nlohmann::ordered_json orders_json() {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["title"] = order_page_title();
    nlohmann::ordered_json cards = nlohmann::ordered_json::array();
    // Taken once for the whole list, so every card is judged against the same count and not
    // against a new one per order.
    const OrderCensus census = take_order_census();
    for (const auto& o : current_run()->order_arr) {
        // Skipped entries still count for `deliver`, whose N is a position in order_arr: if the
        // first entry is null, the first card shown is N = 2.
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
    // Goods are dereferenced without a null check, unlike orders and bounties, so the list must
    // hold no null entries.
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
        // As with orders, the N of `accept` counts positions in money_reward_arr, including
        // entries skipped here.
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

}  // namespace

// The buy and refresh handlers capture `shell` by reference, so it must live as long as the table
// can run commands.
void register_trade_commands(CommandTable& t, RecordingShell& shell) {
    t.add("orders", "orders", [](const CommandArgs& a, CommandResult& out) {
        // need_run is called for its check alone; orders_json fetches the run again and relies on
        // it being there.
        if (!arg_count(a, 0, out, "orders") || !need_run(out)) return;
        out.data["orders"] = orders_json();
    });
    t.add("deliver", "deliver N", [](const CommandArgs& a, CommandResult& out) {
        std::size_t i = 0;
        if (!arg_count(a, 1, out, "deliver N")) return;
        auto* run = need_run(out);
        // The null test must stand first, because the list size is read through `run`.
        if (!run || !arg_position(a, 1, run->order_arr.size(), i, out)) return;
        if (!deliver_order(i)) return out.fail("order " + a[1] + " is not fulfilled");
        // Built again after the delivery, so the answer shows the orders and what can be delivered
        // as they are now.
        out.data["orders"] = orders_json();
    });
    t.add("shop", "shop gold|bounty", [](const CommandArgs& a, CommandResult& out) {
        if (!arg_count(a, 1, out, "shop gold|bounty") || !need_run(out)) return;
        // No else branch is needed: arg_shop has already failed the command when it gives null.
        if (ShopPtr shop = arg_shop(a, 1, out)) out.data["shop"] = shop_json(*shop);
    });
    t.add("buy", "buy gold|bounty N", [&shell](const CommandArgs& a, CommandResult& out) {
        std::size_t i = 0;
        if (!arg_count(a, 2, out, "buy gold|bounty N") || !need_run(out)) return;
        ShopPtr shop = arg_shop(a, 1, out);
        // The position is checked against the offers of the named shop, so the shop has to be
        // found first.
        if (!shop || !arg_position(a, 2, shop->now_shop_data_list.size(), i, out)) return;
        // Taken before the purchase, so that a refusal can quote a message shown during it;
        // "purchase refused" is the text passed along for when there is none.
        const std::size_t shown = shell.messages.size();
        if (!shop_buy(*shop, i)) return out.fail(shown_reason(shell, shown, "purchase refused"));
        out.data["shop"] = shop_json(*shop);
    });
    t.add("refresh", "refresh gold|bounty", [&shell](const CommandArgs& a, CommandResult& out) {
        if (!arg_count(a, 1, out, "refresh gold|bounty") || !need_run(out)) return;
        ShopPtr shop = arg_shop(a, 1, out);
        if (!shop) return;
        const std::size_t shown = shell.messages.size();
        if (!shop_manual_refresh(*shop)) return out.fail(shown_reason(shell, shown, "refresh refused"));
        // Reached only after a successful refresh, so the cards, price and countdown are read from
        // the refreshed shop.
        out.data["shop"] = shop_json(*shop);
    });
    t.add("bounties", "bounties", [](const CommandArgs& a, CommandResult& out) {
        if (!arg_count(a, 0, out, "bounties") || !need_run(out)) return;
        out.data["bounties"] = bounties_json();
    });
    t.add("accept", "accept N", [](const CommandArgs& a, CommandResult& out) {
        std::size_t i = 0;
        if (!arg_count(a, 1, out, "accept N")) return;
        auto* run = need_run(out);
        if (!run || !arg_position(a, 1, run->money_reward_arr.size(), i, out)) return;
        // A refusal ends the command here, so the bounty list is sent only after an accepted
        // bounty.
        if (!accept_money_reward(i)) return out.fail("bounty " + a[1] + " names no known enemy");
        out.data["bounties"] = bounties_json();
    });
}

}  // namespace fief
