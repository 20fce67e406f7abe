// The shared level tables, the enemy formulas, expansion prices and status icons.
#include <algorithm>
#include <unordered_map>

#include "core/context/tool_manager.h"
#include "core/rules/tables.h"

namespace fief {

namespace {
// From the third entry on, each value is the sum of the two before it (3 + 5 = 8), and ad_pro
// follows the same rule from 8 and 12.
constexpr LevelTable pro{3, 5, 8, 13, 21, 34, 55, 89, 144};
constexpr LevelTable ad_pro{8, 12, 20, 32, 52, 84, 136, 220, 356};
constexpr LevelTable num{1, 2, 5, 13, 30, 66, 140, 290, 600};
// The value stays at 80 from level 5 on, so an out-of-range level also reads 80.
constexpr LevelTable cost{10, 20, 30, 50, 80, 80, 80, 80, 80};
constexpr LevelTable soldier_cp{10, 25, 65, 150, 330, 700, 1450, 3000, 6200};

// The number already bought is the index of the next price: 0 reads the first entry and 5 the
// sixth. A count of 6 or more, or a negative one, reads the last entry, so no count indexes
// outside the array.
std::int64_t price(const std::array<std::int64_t, 6>& table, std::int64_t bought) {
    if (bought >= 0 && bought < static_cast<std::int64_t>(table.size())) return table[static_cast<std::size_t>(bought)];
    return table.back();
}
}  // namespace

std::int64_t ToolManager::get_pro_num_by_level(std::int64_t level) { return by_level(pro, level); }
std::int64_t ToolManager::get_ad_pro_num_by_level(std::int64_t level) { return by_level(ad_pro, level); }
std::int64_t ToolManager::get_num_by_level(std::int64_t level) { return by_level(num, level); }
std::int64_t ToolManager::get_cost_by_level(std::int64_t level) { return by_level(cost, level); }
std::int64_t ToolManager::get_soldier_cp(std::int64_t level) { return by_level(soldier_cp, level); }

// The cast drops the fraction, so level 3 gives 4.5 and then 4, while level 4 gives exactly 6.
double ToolManager::get_enemy_attack(std::int64_t level) {
    return static_cast<double>(static_cast<std::int64_t>(1.5 * static_cast<double>(level)));
}

std::int64_t ToolManager::resoule_expansion_price(std::int64_t bought) {
    return price(resoule_exchange_expansion_arr, bought);
}
std::int64_t ToolManager::gold_expansion_price(std::int64_t bought) { return price(gold_exchange_expansion_arr, bought); }

std::string ToolManager::get_icon(const std::string& key_name) {
    static const std::unordered_map<std::string, std::string> icons{
        {"防御", "BLUE_DUN"}, {"隐形", "YINXIN"},        {"闪烁", "SHANSHUO"}, {"圣盾", "YELLO_DUN"},
        {"飞行", "CHIBANG_WITER"}, {"重生", "THREAT"}, {"飓风", "FENG"},     {"毒素", "WEIXIE"},
        {"吸血", "WAIJIAO"},  {"封印", "KILL"},          {"锁定", "SUODING"},
    };
    // A lookup with find leaves the shared map unchanged, and an unknown name yields an empty
    // string.
    auto it = icons.find(key_name);
    return it == icons.end() ? std::string{} : it->second;
}

}  // namespace fief
