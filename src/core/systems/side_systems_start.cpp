// What a new run sets up for its orders, shops and bounties.
#include "core/game/main_controller.h"

namespace fief {

void start_orders_and_gold_shop() {}
void start_bounties_and_bounty_shop() {}

}  // namespace fief
