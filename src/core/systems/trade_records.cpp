// Field lists of the order, shop and bounty records.
#include "core/systems/money_reward.h"
#include "core/systems/money_reward_count.h"
#include "core/systems/order.h"
#include "core/systems/shop.h"

namespace fief {

void MoneyRewardCount::visit_fields(FieldVisitor&) {}
void Order::visit_fields(FieldVisitor& v) {
    v.field("id", id);
    v.field("level", level);
}
void MoneyReward::visit_fields(FieldVisitor& v) {
    v.field("id", id);
    v.field("level", level);
}
void Shop::visit_fields(FieldVisitor&) {}

}  // namespace fief
