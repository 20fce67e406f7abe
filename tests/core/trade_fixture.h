// Helpers shared by the order, shop and bounty tests: a run on a difficulty,
// stand-in consumables, and catalogue rows made on the spot.
#pragma once

#include <set>

#include "core/fixture.h"
#include "core/modules/enemy/bounty.h"
#include "core/modules/module.h"
#include "core/modules/order/order_buildings.h"
#include "core/trade/trade.h"

namespace fief::test {

// A consumable of the item family as the census sees it (type "杂物").
class TestCrate : public Module {
  public:
    FIEF_MODULE_CLASS(TestCrate)
    TestCrate(std::string shown, std::int64_t lvl, std::string kind = "杂物") {
        name = std::move(shown);
        level = lvl;
        max_level = 5;
        type = std::move(kind);
    }
};

inline ModulePtr crate(const std::string& name, std::int64_t level, const std::string& kind = "杂物") {
    return std::make_shared<TestCrate>(name, level, kind);
}

inline std::shared_ptr<Order> make_order(std::int64_t id, std::int64_t level, std::string need,
                                         std::int64_t need_level, std::int64_t num) {
    auto o = std::make_shared<Order>();
    o->id = id;
    o->task_name = "订单" + std::to_string(id);
    o->level = level;
    o->task_need_one = std::move(need);
    o->task_need_one_level = need_level;
    o->task_need_one_num = num;
    o->task_reward_gold_level = 1;
    o->task_reward_gold_num = 1;
    o->task_reward_exp = 10;
    return o;
}

// A run started on a difficulty level of the shipped file, with its starting layout.
inline GameMainData& run_on(World& w, std::int64_t level) {
    start_run(w.services.item_manager.difficulty_dic.at(level));
    w.services.game.end_frame();
    return w.run();
}

inline std::set<std::int64_t> order_levels(const std::vector<std::shared_ptr<Order>>& orders) {
    std::set<std::int64_t> s;
    for (const auto& o : orders) s.insert(o->level);
    return s;
}

}  // namespace fief::test
