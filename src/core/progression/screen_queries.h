// Small operations behind the pages a run opens: the shared build-level
// selectors, and how a page opened for one module finds that module again.
#pragma once

#include <memory>
#include <string>

#include "core/modules/module.h"

namespace fief {

// The construction screen's categories, in the order of its buttons.
inline constexpr const char* construction_categories[5] = {"生产", "增益", "战斗", "其他", "高级"};

// The two build-level selectors: 1..5, then back to 1. Return the new value.
std::int64_t advance_create_one_level();
std::int64_t advance_create_two_level();

// A placed module as the text "x,y" of its cell, and back; empty / null when
// it is not on the board (a page opened for a module that has since gone).
std::string module_place_key(const ModulePtr& m);
ModulePtr module_at_place_key(const std::string& key);

}  // namespace fief
