/*
 * Pays out loot on a tap. A PRNo1 bag spends one of its counted taps to put a PRNo2 coin of random
 * level on the board and goes when the count runs out, while PRNo2 and PRNo3 credit the run
 * directly and vanish. A change of level reaches update_level through up_level, which refills a
 * bag's taps.
 */
#include "core/modules/loot/loot.h"

#include "core/context/context.h"
#include "core/context/tool_manager.h"
#include "core/modules/figures.h"
#include "core/run/game_main_data.h"
#include "core/run/intensify_level.h"
#include "core/util/format.h"

namespace fief {

PreciousLoot::PreciousLoot() {
    type = "珍贵资源";
    show_color = loot_tint;
    max_level = 5 + intensify_value(&IntensifyLevel::source_level_up);
}

PRNo1::PRNo1() {
    name = "钱袋";
    cost = 1;
}

void PRNo1::update_level() {
    cost = ToolManager::get_num_by_level(level);
    // Without a bonus a level 1 bag gets 3 taps and a level 3 bag 5.
    can_count = level + 2 + intensify_value(&IntensifyLevel::pRNo1_count_up);
    // Taps beyond five are paid at once in gold: level 5 without a bonus gives 7, so 2 * 1.5 * 5 =
    // 15. Each call refills and pays again, so it belongs only to a change of level.
    if (can_count > 5) {
        if (auto* run = current_run())
            run->add_gold(trunc_int(static_cast<double>(can_count - 5) * 1.5 * static_cast<double>(level)));
        can_count = 5;
    }
}

// Even bag levels split the six rolls 3, 2, 1 over three coin levels, and odd ones from 3 up split
// them 2, 2, 2. At bag level 4, rolls 0 to 2 give 2, 3 and 4 give 3, and 5 gives 4.
std::int64_t PRNo1::coin_level(std::int64_t bag_level, std::int64_t r) {
    switch (bag_level) {
        case 1:
            return r == 5 ? 2 : 1;
        case 2:
            return r == 5 ? 3 : (r >= 3 ? 2 : 1);
        case 3:
            return r >= 4 ? 3 : (r >= 2 ? 2 : 1);
        case 4:
            return r == 5 ? 4 : (r >= 3 ? 3 : 2);
        case 5:
            return r >= 4 ? 4 : (r >= 2 ? 3 : 2);
        case 6:
            return r == 5 ? 5 : (r >= 3 ? 4 : 3);
        case 7:
            return r >= 4 ? 5 : (r >= 2 ? 4 : 3);
        case 8:
            return r == 5 ? 6 : (r >= 3 ? 5 : 4);
        case 9:
            return r >= 4 ? 6 : (r >= 2 ? 5 : 4);
        default:
            return 1;
    }
}

void PRNo1::click(const CellPtr& cell) {
    ToolManager& tools = ctx().tool_manager;
    // Checked before the count drops, so a full board costs no tap.
    if (!cell || !tools.isHavespace()) return;
    const Coord at = cell->coordinate;
    const std::int64_t coin = coin_level(level, tools.random.range(0, 5));
    can_count -= 1;
    auto coins = std::make_shared<PRNo2>();
    // up_level also runs update_level, which sets the coin's cost; assigning the level alone would
    // not.
    coins->up_level(coin);
    tools.add_cell(at, coins);
    if (can_count <= 0) tools.del_data(at);
}

std::string PRNo1::get_desc() {
    return format("可点击%s次，点击后出现随机金币，点击次数最大5次，超出次数每次+%s金币", can_count,
                  trunc_int(static_cast<double>(level) * 1.5));
}

PRNo2::PRNo2() {
    name = "金币";
    cost = 1;
}

void PRNo2::update_level() {
    cost = ToolManager::get_num_by_level(level);
}

void PRNo2::click(const CellPtr& cell) {
    auto* run = current_run();
    if (!run || !cell) return;
    run->add_gold(ToolManager::get_num_by_level(level));
    ctx().tool_manager.del_data(cell->coordinate);
}

std::string PRNo2::get_desc() {
    return format("点击获得 %s 金币", ToolManager::get_num_by_level(level));
}

PRNo3::PRNo3() {
    name = "宝石";
    cost = 0;
}

std::int64_t PRNo3::amount(std::int64_t level) {
    if (level <= 0) return 0;
    if (level == 1) return 1;
    std::int64_t a = 2;
    // Past level 60 the figure would overflow; no cap reachable in play comes near.
    for (std::int64_t l = 3; l <= level && l <= 60; ++l) a = 2 * a + 1;
    return a;
}

void PRNo3::click(const CellPtr& cell) {
    auto* run = current_run();
    if (!run || !cell) return;
    run->add_gemstone(amount(level));
    ctx().tool_manager.del_data(cell->coordinate);
}

std::string PRNo3::get_desc() {
    return format("点击获得 %s 宝石", amount(level));
}

// Each bound belongs to the next level: 4 gives 2 and 52 gives 7. Negative figures give 1.
std::int64_t money_bag_level(double ls) {
    if (ls < 4) return 1;
    if (ls < 8) return 2;
    if (ls < 12) return 3;
    if (ls < 20) return 4;
    if (ls < 32) return 5;
    if (ls < 52) return 6;
    return 7;
}

}  // namespace fief
