// The construction catalogue, in the order the construction screen shows it. The costs
// of a build are the build command's own; the two land purchases show their first price.
#include <initializer_list>
#include <utility>

#include "core/catalog/build_table.h"
#include "core/catalog/item_manager.h"

namespace fief {

namespace {
// For rows whose id has no entry in build_table, which here are 25 and 30. A name listed twice
// keeps its last amount; amounts are not added up.
CountMap costs(std::initializer_list<std::pair<const char*, std::int64_t>> items) {
    CountMap m;
    for (const auto& [k, v] : items) m[k] = v;
    return m;
}

// The level-1 costs the build command charges for this id.
CountMap build_costs(std::int64_t id) {
    // Stays empty when the id is not in the table, so such a row would show no cost instead of
    // failing. Id 7 gives {"粮食": 8, "石头": 8}. A single-cost row such as 15 gives one entry,
    // because costs() spans only cost_count slots and leaves out the repeated second one.
    CountMap m;
    if (const BuildRow* row = find_build_row(id))
        for (const BuildCost& c : row->costs()) m[build_store_name(c.store)] = c.amount;
    return m;
}
}  // namespace

void ItemManager::load_construction_arr() {
    // Each id appears twice in a row, once as the row's own and once for build_costs; the two must
    // match, or the screen shows another building's price. Both "开拓土地" rows share name, type and
    // description, so only the id and cost tell them apart: 25 asks 150 gold, 30 asks 100 wood and
    // 100 stone. No row passes `unlock`, so all start unlocked.
    construction_arr = {
        create_construction(1, "农田", "生产", "生产粮食", build_costs(1)),
        create_construction(7, "伐木场", "生产", "生产木材", build_costs(7)),
        create_construction(8, "采石场", "生产", "生产石头", build_costs(8)),
        create_construction(15, "学堂", "生产", "生产知识", build_costs(15)),
        create_construction(31, "工坊", "生产", "生成商品", build_costs(31)),
        create_construction(5, "训练场", "战斗", "招募士兵", build_costs(5)),
        create_construction(9, "木材加工厂", "生产", "生产高级木材", build_costs(9)),
        create_construction(10, "石料加工厂", "生产", "生产高级石料", build_costs(10)),
        create_construction(28, "美食街", "生产", "生产高级食材", build_costs(28)),
        create_construction(11, "仓库", "增益", "增加资源上限", build_costs(11)),
        create_construction(13, "医馆", "增益", "增加血量回复", build_costs(13)),
        create_construction(18, "勘探协会", "增益", "增加金属概率", build_costs(18)),
        create_construction(14, "领主府", "高级", "增加体力/血量上限，增加指令功能", build_costs(14)),
        create_construction(16, "学院", "高级", "生产知识", build_costs(16)),
        create_construction(23, "铁匠铺", "高级", "打造装备", build_costs(23)),
        create_construction(24, "军营", "战斗", "招募高级士兵", build_costs(24)),
        create_construction(25, "开拓土地", "其他", "开拓土地", costs({{"金币", 150}})),
        create_construction(30, "开拓土地", "其他", "开拓土地", costs({{"木头", 100}, {"石头", 100}})),
        create_construction(32, "高级医馆", "增益", "制作伤药", build_costs(32)),
        create_construction(33, "高级农田", "高级", "生产粮食", build_costs(33)),
        create_construction(34, "高级伐木场", "高级", "生产木材", build_costs(34)),
        create_construction(35, "高级采石场", "高级", "生产石头", build_costs(35)),
        create_construction(36, "高级仓库", "高级", "更多的资源上限", build_costs(36)),
        create_construction(46, "武馆", "战斗", "招募武者", build_costs(46)),
        create_construction(37, "投石机", "战斗", "消耗石头攻击敌人", build_costs(37)),
        create_construction(38, "床弩", "战斗", "消耗木材/金属攻击敌人", build_costs(38)),
        create_construction(39, "养马场", "战斗", "消耗粮食产生马匹", build_costs(39)),
    };
}

}  // namespace fief
