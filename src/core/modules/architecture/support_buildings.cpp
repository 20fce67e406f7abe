/*
 * Holds the figures of every support building and the one base class that turns them into buffs,
 * costs and descriptions. A building is constructed from its constant row, which sets its name,
 * cap, first cost and level 1 buff. Each later level change goes through update_level, which
 * rewrites the buff dictionary and, for kinds priced by level, the cost. The base keeps only a
 * reference to the row, so the rows must outlive the buildings, which they do as namespace
 * constants.
 */
#include "core/modules/architecture/support_buildings.h"

#include "core/context/tool_manager.h"
#include "core/util/format.h"

namespace fief {

namespace support_kinds {
using C = SupportKind::Cost;
using D = SupportKind::Desc;
// One row of figures shared by ano7, ano8, ano9 and ano10, so a change here moves all four.
constexpr LevelTable guild{1, 2, 3, 5, 8, 13, 21, 34, 55};
// Fills the second slot of kinds with a single buff; their buff_count of 1 keeps it from being
// read.
constexpr SupportBuff none{"", {}};

// The two numbers after the buffs are buff_count and initial_keys. The rows can be const and still
// be used from other sources because the header declares them extern first.
const SupportKind ano1{"小屋", &IntensifyLevel::aNo1_level_up, C::by_level,
                       {{{"最大体力", {1, 2, 3, 5, 8, 13, 21, 34, 55}}, none}}, 1, 1,
                       "增加最大体力 %s 点", D::buff_values};
const SupportKind ano2{"仓库", &IntensifyLevel::aNo2_level_up, C::by_level,
                       {{{"资源上限", {15, 30, 50, 80, 150, 250, 450, 800, 1400}}, none}}, 1, 1,
                       "增加资源上限 %s 点", D::buff_values};
// Shares its cap upgrade with the plain warehouse ano2 but starts at 35 instead of 15.
const SupportKind adano2{"高级仓库", &IntensifyLevel::aNo2_level_up, C::by_level,
                         {{{"资源上限", {35, 70, 120, 210, 375, 625, 1125, 2000, 3500}}, none}}, 1, 1,
                         "增加资源上限 %s 点", D::buff_values};
// The fortress starts with its life cap alone; regeneration joins at the first level change.
const SupportKind ano3{"堡垒", &IntensifyLevel::aNo3_level_up, C::by_level,
                       {{{"生命上限", {10, 20, 30, 50, 80, 130, 210, 340, 550}},
                         {"生命回复", {1, 1, 1, 1, 2, 2, 2, 3, 4}}}},
                       2, 1, "增加生命上限 %s 点，生命回复 %s 点", D::buff_values};
// Both keys are present from construction, unlike the fortress above.
const SupportKind ano4{"医馆", &IntensifyLevel::aNo4_level_up, C::fixed_10,
                       {{{"生命回复", {1, 1, 2, 3, 4, 5, 7, 9, 12}},
                         {"战力恢复", {9, 18, 27, 45, 72, 117, 189, 306, 495}}}},
                       2, 2, "每回合领地回复 %s 点生命，士兵战力恢复 %s", D::buff_values};
const SupportKind ano5{"勘探协会", &IntensifyLevel::aNo5_level_up, C::by_level,
                       {{{"金属概率", {1, 2, 3, 4, 5, 6, 7, 8, 9}}, none}}, 1, 1,
                       "生产石头时，有%s%s概率生产金属", D::level_percent};
// The text prints the level rather than the buff value, so the row has to stay equal to the level,
// as it is from 1 to 9.
const SupportKind ano6{"藏书阁", &IntensifyLevel::aNo6_level_up, C::fixed_10,
                       {{{"知识增幅", {2, 3, 5, 8, 13, 21, 34, 55, 89}}, none}}, 1, 1,
                       "建筑产出的知识+%s", D::buff_values};
const SupportKind ano7{"农业协会", &IntensifyLevel::aNo7_level_up, C::fixed_10, {{{"农田资源", guild}, none}}, 1, 1,
                       "农田资源+%s", D::buff_values};
const SupportKind ano8{"林业协会", &IntensifyLevel::aNo8_level_up, C::fixed_10, {{{"伐木场资源", guild}, none}}, 1,
                       1, "伐木场资源+%s", D::buff_values};
const SupportKind ano9{"石雕馆", &IntensifyLevel::aNo9_level_up, C::fixed_10, {{{"石头加工厂资源", guild}, none}},
                       1, 1, "石头加工厂资源+%s", D::buff_values};
// Its key has no rule in the buff table: the hall changes nothing in the run.
const SupportKind ano10{"木雕馆", &IntensifyLevel::aNo10_level_up, C::fixed_10, {{{"木雕馆资源", guild}, none}},
                        1, 1, "木雕馆资源+%s", D::buff_values};
// With a null cap no upgrade raises this kind above level 5.
const SupportKind ano11{"假人", nullptr, C::fixed_10,
                        {{{"战力成长", {2, 4, 6, 10, 16, 26, 42, 68, 110}}, none}}, 1, 1, "士兵战力成长+%s",
                        D::buff_values};
const SupportKind ano12{"驿站", &IntensifyLevel::aNo6_level_up, C::fixed_10,
                        {{{"订单数量", {1, 2, 3, 4, 5, 6, 7, 8, 9}}, none}}, 1, 1, "订单数量+%s", D::level};
}  // namespace support_kinds

SupportBuilding::SupportBuilding(const SupportKind& kind) : kind_(kind) {
    name = kind.name;
    type = "建筑";
    show_color = support_tint;
    max_level = 5 + (kind.cap ? intensify_value(kind.cap) : 0);
    // Level-priced kinds start at the level 1 cost and are repriced in update_level; the others
    // stay at 10.
    cost = kind.cost == SupportKind::Cost::by_level ? ToolManager::get_cost_by_level(1) : 10;
    // Writes the level 1 figures whatever level the module holds at this point.
    write_buff(1, kind.initial_keys);
}

// Clearing first keeps no figure from the previous level. The loop stops at the smaller of keys
// and buff_count, so the filler slot never enters the dictionary.
void SupportBuilding::write_buff(std::int64_t at_level, std::size_t keys) {
    buff.clear();
    for (std::size_t i = 0; i < keys && i < kind_.buff_count; ++i)
        buff[kind_.buffs[i].key] = static_cast<double>(by_level(kind_.buffs[i].values, at_level));
}

void SupportBuilding::update_level() {
    // Passing the full buff_count is what brings in a key held back by initial_keys: a fortress
    // reaching level 2 gets 20 life limit and 1 regeneration.
    write_buff(level, kind_.buff_count);
    if (kind_.cost == SupportKind::Cost::by_level) cost = ToolManager::get_cost_by_level(level);
}

std::string SupportBuilding::get_desc() {
    switch (kind_.desc) {
        case SupportKind::Desc::level: return format(kind_.desc_format, level);
        case SupportKind::Desc::level_percent: return format(kind_.desc_format, level, "%");
        case SupportKind::Desc::buff_values: break;
    }
    // Below level 1 the text shows the level 1 figures, the same ones the constructor writes.
    const std::int64_t at = level >= 1 ? level : 1;
    // The number of arguments must match the placeholders in desc_format, so two-buff kinds take
    // their own call.
    if (kind_.buff_count == 2)
        return format(kind_.desc_format, by_level(kind_.buffs[0].values, at), by_level(kind_.buffs[1].values, at));
    return format(kind_.desc_format, by_level(kind_.buffs[0].values, at));
}

}  // namespace fief
