/*
 * Turns a clicked token into stock, adding the amount for its level to one store of the run and
 * then removing the token.
 */
#include "core/modules/item/resource_tokens.h"

#include "core/game/services.h"
#include "core/util/format.h"

namespace fief {

ResourceToken::ResourceToken(const char* shown, StoreAdder store, const char* desc_format)
    : store_(store), desc_format_(desc_format) {
    name = shown;
    type = "资源";
    show_color = resource_tint;
    max_level = 5 + intensify_value(&IntensifyLevel::source_level_up);
}

void ResourceToken::click(const CellPtr& cell) {
    auto* run = current_run();
    // Without a run nothing could be credited, so the token stays.
    if (!run || !cell) return;
    (run->*store_)(ToolManager::get_num_by_level(level));
    ctx().tool_manager.del_data(cell);
}

// Reached through up_level, which keeps cost equal to what a click pays.
void ResourceToken::update_level() { cost = ToolManager::get_num_by_level(level); }

std::string ResourceToken::get_desc() { return format(desc_format_, ToolManager::get_num_by_level(level)); }

}  // namespace fief
