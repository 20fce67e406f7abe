// The research list of the research institute: seven rows of the build
// command, unlocked by the institute's level when the list is built.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/catalog/construction.h"
#include "core/modules/module.h"

namespace fief {

using ResearchRows = std::vector<std::shared_ptr<Construction>>;

// The rows in the screen's order, as construction rows locked or unlocked by the
// institute's level now; a list does not follow later level changes.
ResearchRows research_rows(const Module& institute);
// A row's level-1 needs as shown, amount before name: "10高级木料10高级石料".
std::string research_needs_text(const Construction& row);

// The institute of the current run, or null.
ModulePtr current_institute();

// Runs the build command for a row of `rows` with one of the two shared build
// levels (slot 1: create_one_level, slot 2: create_two_level). A locked or
// unknown row does nothing and returns false, as does a build that is refused.
bool research_build(const ResearchRows& rows, std::int64_t id, int slot);

// A level button: 1, 2, 3, 4, 5, then back to 1.
std::int64_t next_create_level(std::int64_t level);

// "%s/%s" of gunpowder and steel against the resource limit.
std::string research_gunpowder_line();
std::string research_steel_line();

extern const char* const research_help_text;

}  // namespace fief
