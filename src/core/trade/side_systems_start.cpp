// What a new run sets up for its orders, shops and bounties.
#include "core/context/context.h"
#include "core/context/tool_manager.h"
#include "core/trade/trade.h"

namespace fief {

void start_orders_and_gold_shop() {
    // The shop comes first: the first order draw fills its offer.
    load_gold_shop();
    ctx().tool_manager.update_order();
}

void start_bounties_and_bounty_shop() {
    load_money_reward_shop();
    ctx().tool_manager.money_reward();
}

}  // namespace fief
