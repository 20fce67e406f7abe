// Field lists of the order, shop and bounty records, and their template lookups.
#include "core/modules/registry.h"
#include "core/run/money_reward.h"
#include "core/run/money_reward_count.h"
#include "core/run/order.h"
#include "core/run/shop.h"

namespace fief {

// The quoted names are what a visitor sees, so stored data matched by name depends on them, not on
// the member names. A member left out here is invisible to every visitor.
void Order::visit_fields(FieldVisitor& v) {
    v.field("id", id);
    v.field("task_name", task_name);
    v.field("level", level);
    v.field("task_need_one", task_need_one);
    v.field("task_need_one_level", task_need_one_level);
    v.field("task_need_one_num", task_need_one_num);
    v.field("task_need_two", task_need_two);
    v.field("task_need_two_level", task_need_two_level);
    v.field("task_need_two_num", task_need_two_num);
    v.field("task_reward_gold_level", task_reward_gold_level);
    v.field("task_reward_gold_num", task_reward_gold_num);
    v.field("task_reward_exp", task_reward_exp);
}

// Two levels are kept apart: money_reward_level is the difficulty on the card, while
// task_num_level sets the summoned enemies' level. task_object_one holds a key for
// MoneyRewardCount::find.
void MoneyReward::visit_fields(FieldVisitor& v) {
    v.field("id", id);
    v.field("money_reward_name", money_reward_name);
    v.field("money_reward_level", money_reward_level);
    v.field("money_reward_strength", money_reward_strength);
    v.field("money_reward_num", money_reward_num);
    v.field("task_object_one", task_object_one);
    v.field("task_num_one", task_num_one);
    v.field("task_num_level", task_num_level);
}

// Builds one template per enemy kind. Registry names start with a capital M, while the members and
// the keys of find start with a small one.
MoneyRewardCount::MoneyRewardCount() {
    const ModuleRegistry& r = module_registry();
    mRENo1 = r.make("MRENo1");
    mRENo2 = r.make("MRENo2");
    mRENo3 = r.make("MRENo3");
    mRENo4 = r.make("MRENo4");
    mRENo5 = r.make("MRENo5");
    mRENo6 = r.make("MRENo6");
    mRENo7 = r.make("MRENo7");
    mRENo8 = r.make("MRENo8");
}

// The match is exact, so "mRENo3" is found and "MRENo3" gives null, which makes
// accept_money_reward refuse the bounty. A new template has to be added to the constructor, here
// and to visit_fields.
ModulePtr MoneyRewardCount::find(const std::string& f) const {
    if (f == "mRENo1") return mRENo1;
    if (f == "mRENo2") return mRENo2;
    if (f == "mRENo3") return mRENo3;
    if (f == "mRENo4") return mRENo4;
    if (f == "mRENo5") return mRENo5;
    if (f == "mRENo6") return mRENo6;
    if (f == "mRENo7") return mRENo7;
    if (f == "mRENo8") return mRENo8;
    return nullptr;
}

void MoneyRewardCount::visit_fields(FieldVisitor& v) {
    v.field("mRENo1", mRENo1);
    v.field("mRENo2", mRENo2);
    v.field("mRENo3", mRENo3);
    v.field("mRENo4", mRENo4);
    v.field("mRENo5", mRENo5);
    v.field("mRENo6", mRENo6);
    v.field("mRENo7", mRENo7);
    v.field("mRENo8", mRENo8);
}

// For a record in a shop's current offer, price already includes the surcharge for earlier
// purchases and buy_num tells whether it is sold.
void ShopData::visit_fields(FieldVisitor& v) {
    v.field("item_no", item_no);
    v.field("shop_no", shop_no);
    v.field("data_name", data_name);
    v.field("rarity", rarity);
    v.field("price", price);
    v.field("type", type);
    v.field("buff_name", buff_name);
    v.field("buff_num", buff_num);
    v.field("only_one", only_one);
    v.field("buy_num", buy_num);
    v.field("prop_object", prop_object);
    v.field("min_difficulty", min_difficulty);
}

void Shop::visit_fields(FieldVisitor& v) {
    v.field("no", no);
    // The refresh fee is derived from this count, so it must travel with the shop.
    v.field("manual_refresh_count", manual_refresh_count);
    visit_record(v, "shop_data_list", shop_data_list);
    // The offer is listed apart from the candidates because its records are separate copies with
    // their own price and sold mark.
    visit_record(v, "now_shop_data_list", now_shop_data_list);
}

ModulePtr Prop::find(const std::string& f) const {
    if (f == "mNo12") return mNo12;
    if (f == "mNo13") return mNo13;
    if (f == "mNo14") return mNo14;
    if (f == "mNo15") return mNo15;
    if (f == "pRNo3") return pRNo3;
    return nullptr;
}

// Needs no templates, so redraw_shop can test a name cheaply. The names must match those in find:
// one listed only here could be offered but never bought.
bool Prop::is_known_name(const std::string& f) {
    return f == "mNo12" || f == "mNo13" || f == "mNo14" || f == "mNo15" || f == "pRNo3";
}

// find hands out these members as they stand, so this has to run before shop_buy can clone an
// item. Calling it again replaces all five templates.
void Prop::fill() {
    const ModuleRegistry& r = module_registry();
    mNo12 = r.make("MNo12");
    mNo13 = r.make("MNo13");
    mNo14 = r.make("MNo14");
    mNo15 = r.make("MNo15");
    pRNo3 = r.make("PRNo3");
}

}  // namespace fief
