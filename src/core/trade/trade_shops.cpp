// Shops: creating them for a run, redraws, the refresh button, purchases and
// the shop screen's texts.
#include <algorithm>

#include "core/catalog/item_manager.h"
#include "core/context/context.h"
#include "core/context/game.h"
#include "core/context/tool_manager.h"
#include "core/modules/module.h"
#include "core/run/game_main_data.h"
#include "core/trade/trade.h"
#include "core/util/format.h"

namespace fief {

namespace {

// Any number other than gold_shop_no is treated as the bounty shop by the helpers below.
bool is_gold_shop(const Shop& shop) {
    return shop.no == gold_shop_no;
}

// Null only when there is no run. The pointer leads into the run's own record, so counts written
// through it belong to the run. The maps are separate: buying in one shop neither raises prices
// nor uses up single-purchase goods in the other.
IdCountMap* purchases_of(const Shop& shop) {
    auto* run = current_run();
    if (!run) return nullptr;
    return is_gold_shop(shop) ? &run->buy_shop_data_num_dic : &run->buy_money_reward_shop_data_num_dic;
}

std::int64_t currency_of(const Shop& shop) {
    auto* run = current_run();
    if (!run) return 0;
    return is_gold_shop(shop) ? run->gold() : run->money_reward();
}

// Does not check the balance; callers must compare it with currency_of first.
void pay(const Shop& shop, std::int64_t amount) {
    auto* run = current_run();
    if (!run) return;
    if (is_gold_shop(shop)) {
        run->add_gold(-amount);
    } else {
        run->set_money_reward(run->money_reward() - amount);
    }
}

const char* shortage_text(const Shop& shop) {
    return is_gold_shop(shop) ? "金币不足" : "悬赏点不足";
}

ShopPtr make_shop(std::int64_t no) {
    auto* run = current_run();
    if (!run) return nullptr;
    auto shop = std::make_shared<Shop>();
    shop->no = no;
    const std::int64_t own = no == gold_shop_no ? 1 : 2;
    // Goods with shop_no 0 go to both shops. The difficulty is compared once, when the shop is
    // made, and a minimum of 3 admits difficulty 3 and above. The list shares the catalogue's
    // records, so they must not be changed through it.
    for (const auto& [id, goods] : ctx().item_manager.shop_data_dic)
        if ((goods->shop_no == 0 || goods->shop_no == own) &&
            goods->min_difficulty <= run->difficulty_level())
            shop->shop_data_list.push_back(goods);
    return shop;
}

}  // namespace

// The new shop has candidates but an empty offer until a redraw fills it.
void load_gold_shop() {
    if (auto* run = current_run()) run->gold_shop = make_shop(gold_shop_no);
}

void load_money_reward_shop() {
    if (auto* run = current_run()) run->money_reward_shop = make_shop(money_reward_shop_no);
}

ShopPtr shop_by_no(std::int64_t no) {
    auto* run = current_run();
    if (!run) return nullptr;
    if (no == gold_shop_no) return run->gold_shop;
    if (no == money_reward_shop_no) return run->money_reward_shop;
    return nullptr;
}

void redraw_shop(Shop& shop, std::int64_t count) {
    IdCountMap* bought = purchases_of(shop);
    // Leaving before the clear keeps the old offer when there is no run to draw for.
    if (!bought) return;
    shop.now_shop_data_list.clear();
    shop.manual_refresh_count = count;

    // Everything that may be offered, each id once; picking four of these without
    // replacement is the same draw as picking again on a repeat, and it ends even
    // when fewer than four remain.
    std::vector<ShopDataPtr> offerable;
    for (const auto& goods : shop.shop_data_list) {
        if (!goods) continue;
        // Single-purchase goods drop out for good once this shop has sold them; others can return
        // on any redraw.
        if (goods->only_one && bought->contains(goods->item_no)) continue;
        // Goods that name an unknown item are logged and skipped here, so they never reach the
        // player's offer.
        if (!goods->is_buff_goods() && !Prop::is_known_name(goods->prop_object)) {
            ctx().error_log.error("商店：未知的物品 " + goods->prop_object);
            continue;
        }
        bool seen = std::any_of(offerable.begin(), offerable.end(),
                                [&](const ShopDataPtr& g) { return g->item_no == goods->item_no; });
        // When several records share an item_no, the first in the list wins and the rest add no
        // extra chance of being drawn.
        if (!seen) offerable.push_back(goods);
    }
    Random& random = ctx().tool_manager.random;
    for (int i = 0; i < 4 && !offerable.empty(); ++i) {
        const std::size_t pick = random.index(offerable.size());
        // The copy is needed because its price and buy_num change below; writing to the shared
        // record would carry the surcharge into later draws.
        auto copy = std::make_shared<ShopData>(*offerable[pick]);
        offerable.erase(offerable.begin() + static_cast<std::ptrdiff_t>(pick));
        const std::int64_t* times = bought->find(copy->item_no);
        // Each earlier purchase of the item in this shop adds 50: a base price of 100 after three
        // purchases becomes 250.
        copy->price += 50 * (times ? *times : 0);
        copy->buy_num = 0;
        shop.now_shop_data_list.push_back(std::move(copy));
    }
}

// Starts at 20 and grows by 10 with each manual refresh: 20, 30, 40.
std::int64_t shop_refresh_fee(const Shop& shop) {
    return shop.manual_refresh_count * 10 + 20;
}

bool shop_manual_refresh(Shop& shop) {
    const std::int64_t fee = shop_refresh_fee(shop);
    if (currency_of(shop) <= fee) {
        ctx().game.show_error_message(shortage_text(shop));
        return false;
    }
    pay(shop, fee);
    // The fee was fixed before this call raises the count, so a shop at count 2 pays 40 now and
    // asks 50 next time.
    redraw_shop(shop, shop.manual_refresh_count + 1);
    return true;
}

bool shop_buy(Shop& shop, std::size_t index) {
    auto* run = current_run();
    if (!run || index >= shop.now_shop_data_list.size()) return false;
    ShopDataPtr goods = shop.now_shop_data_list[index];
    Game& game = ctx().game;
    // Unlike the refresh button, a balance equal to the price is enough. This test comes before
    // the sold-out one, so a player short of money sees the shortage message even on a sold offer.
    if (currency_of(shop) < goods->price) {
        game.show_error_message(shortage_text(shop));
        return false;
    }
    if (goods->buy_num != 0) {
        game.show_error_message("商品已售完");
        return false;
    }
    // The item is made before paying, so a failed clone leaves both the currency and the offer as
    // they were.
    ModulePtr item;
    if (!goods->is_buff_goods()) {
        item = clone_module(ctx().item_manager.prop.find(goods->prop_object));
        if (!item) {
            // The item kind is not available in this build: refuse before taking the price.
            ctx().error_log.error("商店：无法生成物品 " + goods->prop_object);
            return false;
        }
    }
    pay(shop, goods->price);
    // Marks only this offer's copy; a later redraw can offer the same goods unsold again, unless
    // they are single-purchase.
    goods->buy_num = 1;
    game.show_error_message("购买成功");
    if (goods->is_buff_goods()) {
        BuffMap buff;
        buff[goods->buff_name] = goods->buff_num;
        ctx().tool_manager.buffUpdate(buff, 1);
        // This buff also needs the board to grow at once, on top of the value passed to
        // buffUpdate.
        if (goods->buff_name == "扩张次数") run->grow_board();
    } else {
        // The clone may carry another level from its template, so bought items are set to level 1
        // before they join the placement queue.
        raise_to_level(item, 1);
        run->enemy_arr.push_back(item);
        run->set_enemy();
    }
    // The dereference relies on the run check at the top, as purchases_of is null only without a
    // run. The new count affects prices from the next redraw on; offers already shown keep theirs.
    IdCountMap& bought = *purchases_of(shop);
    bought[goods->item_no] += 1;
    return true;
}

std::string shop_title(const Shop& shop) {
    return is_gold_shop(shop) ? "金币商店" : "悬赏商店";
}

std::string shop_countdown_text(const Shop& shop) {
    auto* run = current_run();
    if (!run) return {};
    // Each shop shares the timer of its list, because drawing new orders or bounties also redraws
    // that shop.
    const std::int64_t left = is_gold_shop(shop) ? order_refresh_in() : money_reward_refresh_in();
    return format("剩余刷新时间：%s回合", left);
}

std::string shop_currency_text(const Shop& shop) {
    return format(is_gold_shop(shop) ? "拥有金币：%s" : "拥有悬赏点：%s", currency_of(shop));
}

std::string shop_refresh_text(const Shop& shop) {
    return format("刷新（消耗%s）", shop_refresh_fee(shop));
}

std::string shop_price_text(const ShopData& goods) {
    return goods.buy_num > 0 ? std::string("已售完") : format("购买：%s", goods.price);
}

std::string shop_detail_text(const ShopData& goods) {
    // Goods without a positive amount show the name alone.
    if (!(goods.buff_num > 0)) return goods.buff_name;
    // The amount is a real: a whole amount keeps its ".0".
    std::string amount = to_text(goods.buff_num);
    // An amount of 2 becomes "2.0", while 0.5 stays as it is. Looking for "e" as well keeps the
    // suffix off a number in exponent form.
    if (amount.find_first_of(".e") == std::string::npos) amount += ".0";
    return goods.buff_name + "+" + amount;
}

// This text is fixed and reads no bonus values, so a change to a building's effects has to be
// repeated here by hand.
std::string shop_help_text(const Shop& shop) {
    if (is_gold_shop(shop))
        return "商会：\nLV2：订单经验+20%\nLV3：订单数量+1\nLV4：雇佣兵强化+0.5\nLV5：订单间隔-"
               "1\nLV6：订单经验+80%\nLV7："
               "资源等级上限+1\nLV8：钱袋使用次数+1\nLV9：雇佣兵强化+2";
    return "冒险工会：\nLV 2：士兵战力+6%\nLV 3：悬赏数量+1\nLV 4：悬赏工会点数+30%\nLV 5：士兵战力+12%\nLV "
           "6：悬赏工会点数+"
           "60%\nLV 7：士兵等级上限+1\nLV 8：士兵战力+18%\nLV 9：士兵战力+24%";
}

}  // namespace fief
