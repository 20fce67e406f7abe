/*
 * Makes modules by class name from a table that the family functions fill. module_registry() fills
 * a local copy, then keeps it const, so lookups later never change it.
 */
#include "core/modules/registry.h"

namespace fief {

ModulePtr ModuleRegistry::make(const std::string& class_name) const {
    auto it = factories_.find(class_name);
    return it == factories_.end() ? nullptr : it->second();
}

std::vector<std::string> ModuleRegistry::names() const {
    std::vector<std::string> out;
    // The map is ordered, so names come out sorted as strings: "PNo10" before "PNo2".
    for (const auto& [n, f] : factories_) out.push_back(n);
    return out;
}

const ModuleRegistry& module_registry() {
    static const ModuleRegistry registry = [] {
        ModuleRegistry r;
        register_production_modules(r);
        register_architecture_modules(r);
        register_advanced_modules(r);
        register_soldier_modules(r);
        register_enemy_modules(r);
        register_item_modules(r);
        register_loot_modules(r);
        register_order_modules(r);
        return r;
    }();
    return registry;
}

}  // namespace fief
