// Class name to factory for every module kind: saving, loading and the driver
// all make modules through it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/modules/module.h"

namespace fief {

class ModuleRegistry {
public:
    using Factory = std::function<ModulePtr()>;

    template <class T>
    void add(const std::string& class_name) {
        factories_[class_name] = [] { return std::make_shared<T>(); };
    }
    // A fresh module of the class at level 0, or null for an unknown class.
    ModulePtr make(const std::string& class_name) const;
    bool contains(const std::string& class_name) const { return factories_.count(class_name) != 0; }
    std::vector<std::string> names() const;

private:
    std::map<std::string, Factory> factories_;
};

// The registry of every kind, built once on first use.
const ModuleRegistry& module_registry();

// Each family registers its kinds; module_registry() calls them all.
void register_production_modules(ModuleRegistry& r);
void register_architecture_modules(ModuleRegistry& r);
void register_advanced_modules(ModuleRegistry& r);
void register_soldier_modules(ModuleRegistry& r);
void register_enemy_modules(ModuleRegistry& r);
void register_item_modules(ModuleRegistry& r);
void register_loot_modules(ModuleRegistry& r);
void register_order_modules(ModuleRegistry& r);

}  // namespace fief
