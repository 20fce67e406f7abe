// The encyclopedia's content: every module class by family with its figures at
// each level, made by the classes themselves, and the combat statuses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fief {

class Game;

struct CodexLevel {
    std::int64_t level = 0;
    // One value per column of the entry, as text.
    std::vector<std::string> values;
    // The class's own description at this level.
    std::string desc;
};

struct CodexEntry {
    std::string class_name;
    std::string name;  // shown name on one line
    std::string type;
    std::string family;
    std::string build_desc;  // the construction catalogue's line, when the class can be built
    std::int64_t max_level = 0;
    std::vector<std::string> columns;
    std::vector<CodexLevel> levels;
};

struct CodexFamily {
    std::string name;
    std::vector<CodexEntry> entries;
};

// Every module class in the registry, by family in a fixed order, each family by class number.
// The figures come from modules made at each level on a fresh run record, so they are the
// base figures the rules give before any upgrade or buff of a run.
std::vector<CodexFamily> codex_families();
// The family of a class name ("建筑", "部队", ...), empty for a class the encyclopedia leaves out.
std::string codex_family_of(const std::string& class_name);

// A case-sensitive search over the shown name, class name, type, family and level-1 description.
bool codex_matches(const CodexEntry& e, const std::string& query);
// A class is shown once it has been met in some run.
bool codex_unlocked(Game& game, const std::string& class_name);

struct CodexStatus {
    std::string name;
    std::string icon;   // the status icon's name, as the cells use it
    std::string bearer; // "部队" or "敌人"
    std::string meaning;
};
const std::vector<CodexStatus>& codex_statuses();

}  // namespace fief
