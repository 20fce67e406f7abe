// Catalogues of the turn engine: difficulty levels and stage battles.
#include <cmath>
#include <set>

#include "core/catalog/item_manager.h"
#include "core/context/context.h"

namespace fief {

namespace {

// Reads an integer key; false when it is missing or not a whole number.
bool row_int(const nlohmann::json& row, const char* key, std::int64_t& out) {
    // For a row that is not a JSON object, find returns end, so the key simply counts as missing.
    // On every false return `out` keeps its earlier value.
    auto it = row.find(key);
    if (it == row.end() || !it->is_number()) return false;
    if (it->is_number_float()) {
        // A whole number written as a float is accepted: 5.0 gives 5, while 5.5 fails the trunc
        // test. The 1e15 limit has to come before the cast, since converting a double outside the
        // int64 range is undefined.
        double d = it->get<double>();
        if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > 1e15) return false;
        out = static_cast<std::int64_t>(d);
    } else {
        out = it->get<std::int64_t>();
    }
    return true;
}

// Takes integers as well as floats. Unlike row_int, it writes `out` before the finiteness test, so
// after a false return the value must not be used.
bool row_real(const nlohmann::json& row, const char* key, double& out) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_number()) return false;
    out = it->get<double>();
    return std::isfinite(out);
}

// An empty string passes here; a caller that needs text in the field must test for it, as
// difficulty_problem does for the name.
bool row_text(const nlohmann::json& row, const char* key, std::string& out) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// Why a difficulty row cannot be used, or empty when it can.
std::string difficulty_problem(const nlohmann::json& row, DifficultyBuff& d) {
    struct IntKey {
        const char* key;
        std::int64_t* field;
    };
    // Keys are read in this order and the first bad one ends the check, so a row with several
    // mistakes reports one per load. Fields read before it are already written to `d`, which the
    // caller must then discard.
    for (auto [key, field] : {IntKey{"level", &d.level}, IntKey{"enemy_hp_buff", &d.enemy_hp_buff},
                              IntKey{"spectacle_buff", &d.spectacle_buff}, IntKey{"gemstone_num", &d.gemstone_num},
                              IntKey{"battles_num", &d.battles_num},
                              IntKey{"add_gemstone_buff", &d.add_gemstone_buff},
                              IntKey{"success_need_level", &d.success_need_level}})
        if (!row_int(row, key, *field)) return std::string("\"") + key + "\" is missing or not an integer";
    if (!row_real(row, "enemy_base_cp", d.enemy_base_cp)) return "\"enemy_base_cp\" is missing or not a number";
    if (!row_real(row, "enemy_base_cp_add", d.enemy_base_cp_add))
        return "\"enemy_base_cp_add\" is missing or not a number";
    if (!row_text(row, "name", d.name)) return "\"name\" is missing or not a text";
    if (!row_text(row, "desc", d.desc)) return "\"desc\" is missing or not a text";
    if (d.level < 1 || d.level > 99) return "\"level\" must be 1..99";
    // The upper limit equals the number of stages load_battles_arr builds; change the two
    // together.
    if (d.battles_num < 1 || d.battles_num > 13) return "\"battles_num\" must be 1..13";
    // A percentage of -100 or less would leave enemies without life or a wonder without progress.
    if (d.enemy_hp_buff <= -100 || d.spectacle_buff <= -100 || d.add_gemstone_buff <= -100)
        return "percentages must be above -100";
    if (d.name.empty()) return "\"name\" is empty";
    return {};
}

}  // namespace

// Bad rows are logged and skipped one by one, then the surviving set is checked as a whole; those
// later checks only log and remove nothing.
void ItemManager::load_difficulty_arr() {
    auto rows = load_rows("难度表.json");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto d = std::make_shared<DifficultyBuff>();
        if (auto why = difficulty_problem(rows[i], *d); !why.empty()) {
            ctx().error_log.error("难度表.json: row " + std::to_string(i + 1) + " skipped: " + why);
            continue;
        }
        // When two rows share a level, the later one replaces the earlier without a log entry.
        difficulty_dic[d->level] = d;
    }
    // The screen steps one level at a time from 1: levels after a gap cannot be reached.
    std::int64_t expected = 1;
    // Relies on the dictionary iterating in ascending level. With levels 1, 2 and 4, `expected` is
    // 3 on reaching 4, so level 3 is logged and the walk stops: only the first gap is reported.
    for (const auto& [level, d] : difficulty_dic) {
        if (level != expected) {
            ctx().error_log.error("难度表.json: level " + std::to_string(expected) + " is missing");
            break;
        }
        ++expected;
    }
    std::set<std::string> names;
    for (const auto& [level, d] : difficulty_dic)
        if (!names.insert(d->name).second)
            ctx().error_log.error("难度表.json: name " + d->name + " is used twice; clear records would be shared");
}

void ItemManager::load_battles_arr() {
    // Keeps zero counts, so stage 1 has a "坚固" entry holding 0 rather than an empty map.
    auto entries = [](std::initializer_list<std::pair<const char*, std::int64_t>> list) {
        CountMap m;
        for (auto [k, n] : list) m[k] = n;
        return m;
    };
    const CountMap late = entries({{"坚固", 16}, {"射击", 12}, {"建设", 8}, {"修复", 8}});
    // Stage numbers run 1 to 13 without a gap. In each row the third argument is the second
    // divided by 500 and the fourth is five times the stage: stage 4 has 30000, 60 and 20.
    battles_arr = {
        create_battles(1, 5000, 10, 5, entries({{"坚固", 0}}), true),
        create_battles(2, 12000, 24, 10, entries({{"坚固", 1}}), false),
        create_battles(3, 20000, 40, 15, entries({{"坚固", 2}, {"射击", 2}}), false),
        create_battles(4, 30000, 60, 20, entries({{"坚固", 4}, {"射击", 2}}), true),
        create_battles(5, 42000, 84, 25, entries({{"坚固", 6}, {"射击", 4}}), false),
        create_battles(6, 55000, 110, 30, entries({{"坚固", 8}, {"射击", 6}, {"建设", 2}}), false),
        create_battles(7, 70000, 140, 35, entries({{"坚固", 10}, {"射击", 7}, {"建设", 3}}), true),
        create_battles(8, 88000, 176, 40, entries({{"坚固", 12}, {"射击", 8}, {"建设", 5}}), false),
        create_battles(9, 108000, 216, 45, entries({{"坚固", 14}, {"射击", 9}, {"建设", 6}, {"修复", 4}}), false),
        create_battles(10, 130000, 260, 50, late, true),
        create_battles(11, 160000, 320, 55, late, true),
        create_battles(12, 200000, 400, 60, late, true),
        create_battles(13, 250000, 500, 65, late, true),
    };
}

}  // namespace fief
