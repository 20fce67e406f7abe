// Field lists of the small side-system records that have no file of their own yet.
#include "core/systems/battles.h"
#include "core/systems/edict.h"
#include "core/systems/knowledge_options.h"
#include "core/systems/money_reward.h"
#include "core/systems/money_reward_count.h"
#include "core/systems/order.h"
#include "core/systems/shop.h"

namespace fief {

void Edict::visit_fields(FieldVisitor& v) { v.field("edict_unlock", edict_unlock); }
void MoneyRewardCount::visit_fields(FieldVisitor&) {}
void Battles::visit_fields(FieldVisitor& v) { v.field("name", name); }
void Order::visit_fields(FieldVisitor& v) {
    v.field("id", id);
    v.field("level", level);
}
void MoneyReward::visit_fields(FieldVisitor& v) {
    v.field("id", id);
    v.field("level", level);
}
void Shop::visit_fields(FieldVisitor&) {}
void KnowledgeOptions::visit_fields(FieldVisitor& v) { v.field("name", name); }

}  // namespace fief
