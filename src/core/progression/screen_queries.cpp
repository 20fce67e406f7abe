// The build-level selectors and the module place keys of the run's pages.
#include "core/progression/screen_queries.h"

#include "core/context/context.h"
#include "core/context/tool_manager.h"
#include "core/progression/research_rows.h"
#include "core/run/game_main_data.h"

namespace fief {

// Without a run nothing is stored and the answer is 1, the selector's first level. With a run at
// 5, the assignment stores and returns 1.
std::int64_t advance_create_one_level() {
    GameMainData* run = current_run();
    if (!run) return 1;
    return run->create_one_level = next_create_level(run->create_one_level);
}

std::int64_t advance_create_two_level() {
    GameMainData* run = current_run();
    if (!run) return 1;
    return run->create_two_level = next_create_level(run->create_two_level);
}

// Empty text covers a null module, no run and a module that select_cell does not find; a cell at x
// 3, y -2 gives "3,-2".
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
        std::size_t used = 0;
        const std::int64_t x = std::stoll(key.substr(0, comma), &used);
        // stoll stops at the first character it cannot use, so comparing the used length rejects
        // trailing text such as "3x,4" or "3,4,5".
        if (used != comma) return nullptr;
        const std::string rest = key.substr(comma + 1);
        const std::int64_t y = std::stoll(rest, &used);
        if (used != rest.size()) return nullptr;
        return ctx().tool_manager.module_at({x, y});
    } catch (const std::exception&) {
        // stoll throws on a part without digits and on one too large for 64 bits; both count as no
        // module.
        return nullptr;
    }
}

}  // namespace fief
