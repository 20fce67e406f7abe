// What the construction screen shows of the catalogue: the rows of a category
// and each row's cost label at the current prices; and how a screen opened for
// one module finds that module again.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalog/construction.h"
#include "core/modules/module.h"

namespace fief {

class GameMainData;

// The five categories of the construction screen, in button order.
inline constexpr const char* construction_categories[] = {"生产", "增益", "战斗", "其他", "高级"};

// Catalogue rows of category `type` in catalogue order; every row when `type` is empty.
std::vector<std::shared_ptr<Construction>> construction_rows(const std::string& type);

// The row's cost label: amount then name for each need, run together. The land
// and gemstone exchanges (ids 25, 26, 30) show what they cost now in the run.
std::string construction_cost_text(const Construction& row, const GameMainData* run);

// Shows category `type` on the construction screen: kept with the run.
void select_construction_category(const std::string& type);
// The two build-level selectors: 1..5, then back to 1. Return the new value.
std::int64_t advance_create_one_level();
std::int64_t advance_create_two_level();

// A placed module as the text "x,y" of its cell, and back; empty / null when
// it is not on the board (a page opened for a module that has since gone).
std::string module_place_key(const ModulePtr& m);
ModulePtr module_at_place_key(const std::string& key);

}  // namespace fief
