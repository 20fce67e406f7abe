// Queries and small operations behind the construction screen and the pages
// that are opened for one module.
#include "core/systems/screen_queries.h"

#include "core/game/services.h"
#include "core/game/tool_manager.h"
#include "core/systems/research_rows.h"

namespace fief {

namespace {
constexpr std::int64_t land_for_gold = 25;
constexpr std::int64_t gemstone_for_gold = 26;
constexpr std::int64_t land_for_wood_and_stone = 30;
}  // namespace

// Null catalogue entries are skipped. The result shares the catalogue's row objects, so a change
// to one changes the catalogue.
std::vector<std::shared_ptr<Construction>> construction_rows(const std::string& type) {
    std::vector<std::shared_ptr<Construction>> out;
    for (const auto& row : ctx().item_manager.construction_arr)
        if (row && (type.empty() || row->type == type)) out.push_back(row);
    return out;
}

std::string construction_cost_text(const Construction& row, const GameMainData* run) {
    // Marks "no current price": ordinary rows, and every row when `run` is null, then show the
    // catalogue amounts.
    std::int64_t price = -1;
    if (run) {
        if (row.id == land_for_gold) price = ToolManager::gold_expansion_price(run->gold_exchange_expansion_num);
        else if (row.id == gemstone_for_gold) price = 50 + 50 * run->gold_exchange_gemstone_num;
        else if (row.id == land_for_wood_and_stone)
            price = ToolManager::resoule_expansion_price(run->resoule_exchange_expansion_num);
    }
    std::string out;
    // A current price replaces the amount of every need, so a row with two needs at price 80 shows
    // 80 before both names.
    for (const auto& [name, amount] : row.need_dic) out += std::to_string(price >= 0 ? price : amount) + name;
    return out;
}

void select_construction_category(const std::string& type) {
    if (GameMainData* run = current_run()) run->construction_name = type;
}

std::int64_t advance_create_one_level() {
    GameMainData* run = current_run();
    if (!run) return 1;
    // Stores and returns the new value in one step; without a run nothing is stored and the answer
    // is 1.
    return run->create_one_level = next_create_level(run->create_one_level);
}

std::int64_t advance_create_two_level() {
    GameMainData* run = current_run();
    if (!run) return 1;
    return run->create_two_level = next_create_level(run->create_two_level);
}

std::string module_place_key(const ModulePtr& m) {
    if (!m || !current_run()) return {};
    const CellPtr cell = ctx().tool_manager.select_cell(m);
    if (!cell) return {};
    return std::to_string(cell->coordinate.x) + "," + std::to_string(cell->coordinate.y);
}

ModulePtr module_at_place_key(const std::string& key) {
    if (!current_run()) return nullptr;
    const auto comma = key.find(',');
    if (comma == std::string::npos) return nullptr;
    try {
        // Receives how many characters stoll read. It stops quietly at the first non-digit, so the
        // count must match the whole part: "3a,5" reads one of two characters and is refused, as
        // is "1,2,3" for its second part.
        std::size_t used = 0;
        const std::int64_t x = std::stoll(key.substr(0, comma), &used);
        if (used != comma) return nullptr;
        const std::string rest = key.substr(comma + 1);
        const std::int64_t y = std::stoll(rest, &used);
        if (used != rest.size()) return nullptr;
        return ctx().tool_manager.module_at({x, y});
    } catch (const std::exception&) {
        // stoll throws on a part with no number, as in ",5", and on one too large for the type;
        // both count as no module.
        return nullptr;
    }
}

}  // namespace fief
