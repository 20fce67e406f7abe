// The construction catalogue, in the order the construction screen shows it.
#include <initializer_list>
#include <utility>

#include "core/catalog/item_manager.h"

namespace fief {

namespace {
CountMap costs(std::initializer_list<std::pair<const char*, std::int64_t>> items) {
    CountMap m;
    for (const auto& [k, v] : items) m[k] = v;
    return m;
}
}  // namespace

void ItemManager::load_construction_arr() {
    construction_arr = {
        create_construction(1, "农田", "生产", "生产粮食", costs({{"木头", 8}, {"石头", 8}})),
        create_construction(7, "伐木场", "生产", "生产木材", costs({{"粮食", 8}, {"石头", 8}})),
        create_construction(8, "采石场", "生产", "生产石头", costs({{"木头", 8}, {"粮食", 8}})),
        create_construction(15, "学堂", "生产", "生产知识", costs({{"木头", 10}})),
        create_construction(31, "工坊", "生产", "生成商品", costs({{"木头", 5}, {"石头", 5}})),
        create_construction(5, "训练场", "战斗", "招募士兵", costs({{"木头", 5}, {"石头", 5}})),
        create_construction(9, "木材加工厂", "生产", "生产高级木材", costs({{"木头", 10}, {"石头", 10}})),
        create_construction(10, "石料加工厂", "生产", "生产高级石料", costs({{"木头", 10}, {"石头", 10}})),
        create_construction(28, "美食街", "生产", "生产高级食材", costs({{"木头", 10}, {"石头", 10}})),
        create_construction(11, "仓库", "增益", "增加资源上限", costs({{"木头", 10}, {"石头", 10}})),
        create_construction(13, "医馆", "增益", "增加血量回复", costs({{"木头", 5}, {"石头", 5}})),
        create_construction(18, "勘探协会", "增益", "增加金属概率", costs({{"木头", 5}, {"石头", 5}})),
        create_construction(14, "领主府", "高级", "增加体力/血量上限，增加指令功能",
                            costs({{"高级木材", 5}, {"高级石料", 5}})),
        create_construction(16, "学院", "高级", "生产知识", costs({{"高级木材", 5}, {"高级石料", 5}})),
        create_construction(23, "铁匠铺", "高级", "打造装备", costs({{"高级木材", 5}, {"高级石料", 5}})),
        create_construction(24, "军营", "战斗", "招募高级士兵", costs({{"高级木材", 5}, {"高级石料", 5}})),
        create_construction(25, "开拓土地", "其他", "开拓土地", costs({{"金币", 150}})),
        create_construction(30, "开拓土地", "其他", "开拓土地", costs({{"木头", 100}, {"石头", 100}})),
        create_construction(32, "高级医馆", "增益", "制作伤药", costs({{"高级木材", 5}, {"高级石料", 5}})),
        create_construction(33, "高级农田", "高级", "生产粮食", costs({{"高级木材", 8}, {"高级石料", 8}})),
        create_construction(34, "高级伐木场", "高级", "生产木材", costs({{"高级食材", 8}, {"高级石料", 8}})),
        create_construction(35, "高级采石场", "高级", "生产石头", costs({{"高级木材", 8}, {"高级食材", 8}})),
        create_construction(36, "高级仓库", "高级", "更多的资源上限", costs({{"高级木材", 10}, {"高级石料", 10}})),
        create_construction(46, "武馆", "战斗", "招募武者", costs({{"木头", 15}, {"石头", 15}})),
        create_construction(37, "投石机", "战斗", "消耗石头攻击敌人", costs({{"木头", 5}, {"石头", 15}})),
        create_construction(38, "床弩", "战斗", "消耗木材/金属攻击敌人", costs({{"木头", 20}})),
        create_construction(39, "养马场", "战斗", "消耗粮食产生马匹", costs({{"木头", 10}})),
    };
}

}  // namespace fief
