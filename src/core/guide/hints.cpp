/*
 * Picks at most one hint for the current state of a run. Each hint pairs a test of the run with a
 * text, and next_hint() tries them in table order, skipping those whose bit the caller's mask
 * already holds. The mask is the only memory, so the caller has to keep it between calls for a
 * hint to stay given once.
 */
#include "core/guide/hints.h"

#include <algorithm>

#include "core/modules/module.h"
#include "core/progression/battles.h"
#include "core/run/game_main_data.h"
#include "core/progression/battles.h"
#include "core/run/side_records.h"

namespace fief {

namespace {
// At most this many free cells counts as nearly full.
constexpr std::size_t nearly_full_free = 2;

// With 20 cells, 18 used gives 18 + 2 >= 20 and counts as nearly full; 17 doesn't. The first test
// keeps a board of two cells or fewer from counting as full while empty. Adding to used, rather
// than subtracting from cells, avoids unsigned wraparound.
bool board_nearly_full(const GameMainData& run) {
    const std::size_t cells = run.cell_arr.size(), used = run.module_cell_dic.size();
    return cells > nearly_full_free && used + nearly_full_free >= cells;
}

// Compares the highest enemy life with the highest soldier cp, not their sums. Without soldiers
// the right side stays 0, so one enemy with positive life is enough; a tie is not.
bool enemy_outmatches(const GameMainData& run) {
    double enemy = 0;
    std::int64_t soldier = 0;
    for (const auto& [key, m] : run.module_cell_dic) {
        if (!m) continue;
        if (m->is_enemy()) {
            if (const double* life = m->life()) enemy = std::max(enemy, *life);
        } else if (m->is_soldier()) {
            soldier = std::max(soldier, m->cp);
        }
    }
    return enemy > 0 && enemy > static_cast<double>(soldier);
}

bool stage_has_entries(const GameMainData&) {
    const BattlesPtr b = current_battle();
    return b && !b->entry_arr.empty();
}

// The buildings whose tap opens a panel of a side system; the lord's mansion only
// once its edicts are unlocked.
std::optional<std::string> system_opener(const GameMainData& run) {
    static constexpr const char* openers[] = {"AANo4", "AANo8", "AANo6"};
    const bool edicts = run.editc && run.editc->edict_unlock;
    for (const auto& [key, m] : run.module_cell_dic) {
        if (!m) continue;
        const std::string cls = m->class_name();
        if (std::find(std::begin(openers), std::end(openers), cls) != std::end(openers) ||
            (edicts && cls == "AANo1"))
            return m->name;
    }
    return std::nullopt;
}

// Turns a test and a fixed text into one function of the shape the case table holds. The texts are
// named arrays because a string literal can't be a template argument.
template <bool (*holds)(const GameMainData&), const char* text>
std::optional<std::string> when(const GameMainData& run) {
    if (!holds(run)) return std::nullopt;
    return std::string(text);
}

constexpr char board_full_text[] =
    "领地快满了：把相同的模块合成，或把用不上的拖到「出售」，也可以在建造的「其他」里开拓土地。";
constexpr char enemy_text[] = "有敌人比你所有的士兵都强：合成士兵提升战力，或用投石机、床弩等器械先削弱它。";
constexpr char stage_text[] =
    "这个关卡带有词条：点底栏的「敌人」，再点词条查看它的效果，派合适的士兵「出战」。";

std::optional<std::string> system_text(const GameMainData& run) {
    const auto name = system_opener(run);
    if (!name) return std::nullopt;
    return "新的玩法解锁了：点一下「" + *name + "」打开它的面板，长按可以查看它的说明。";
}
}  // namespace

std::optional<std::string> next_hint(const GameMainData& run, std::int64_t& shown) {
    struct Case {
        Hint hint;
        std::optional<std::string> (*text)(const GameMainData&);
    };
    // Order is priority: when several situations hold, the first unseen one is given and the rest
    // wait for a later call. With shown = 1 and a full board, the board hint is skipped; if an
    // enemy outmatches the soldiers, shown becomes 3.
    static constexpr Case cases[] = {
        {Hint::board_full, when<board_nearly_full, board_full_text>},
        {Hint::enemy_outmatches, when<enemy_outmatches, enemy_text>},
        {Hint::stage_entry, when<stage_has_entries, stage_text>},
        {Hint::system_unlock, system_text},
    };
    for (const Case& c : cases) {
        const auto bit = static_cast<std::int64_t>(c.hint);
        if ((shown & bit) != 0) continue;
        if (auto text = c.text(run)) {
            shown |= bit;
            return text;
        }
    }
    return std::nullopt;
}

}  // namespace fief
