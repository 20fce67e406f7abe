#include "core/modules/item/pile.h"

#include "core/game/services.h"
#include "core/util/format.h"

namespace fief {

Pile::Pile() {
    name = "一堆物品";
    max_level = 1;
    can_compound = false;
}

void Pile::click(const CellPtr& cell) {
    ToolManager& tools = ctx().tool_manager;
    if (!cell || !tools.isHavespace()) return;
    // Null entries (a damaged save) are dropped rather than placed.
    while (!data_arr.empty() && !data_arr.front()) data_arr.erase(data_arr.begin());
    if (!data_arr.empty()) {
        ModulePtr next = data_arr.front();
        data_arr.erase(data_arr.begin());
        // A refused placement (a second unique building) keeps the module in the pile.
        if (!tools.add_cell(cell->coordinate, next)) {
            data_arr.insert(data_arr.begin(), next);
            return;
        }
    }
    if (data_arr.empty()) {
        tools.del_data(cell->coordinate);
    } else {
        cell->update_data.emit();
    }
}

std::string Pile::get_desc() { return format("剩余数量%s", data_arr.size()); }

void Pile::visit_fields(FieldVisitor& v) {
    Module::visit_fields(v);
    v.field("data_arr", data_arr);
}

}  // namespace fief
