#include "core/guide/hints.h"

#include <algorithm>

#include "core/modules/module.h"
#include "core/progression/battles.h"
#include "core/run/game_main_data.h"

namespace fief {

namespace {
// At most this many free cells counts as nearly full.
constexpr std::size_t nearly_full_free = 2;

bool board_nearly_full(const GameMainData& run) {
    const std::size_t cells = run.cell_arr.size(), used = run.module_cell_dic.size();
    return cells > nearly_full_free && used + nearly_full_free >= cells;
}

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
}  // namespace

std::optional<std::string> next_hint(const GameMainData& run, std::int64_t& shown) {
    struct Case {
        Hint hint;
        bool (*holds)(const GameMainData&);
        const char* text;
    };
    static constexpr Case cases[] = {
        {Hint::board_full, board_nearly_full,
         "领地快满了：把相同的模块合成，或把用不上的拖到「出售」，也可以在建造的「其他」里开拓土地。"},
        {Hint::enemy_outmatches, enemy_outmatches,
         "有敌人比你所有的士兵都强：合成士兵提升战力，或用投石机、床弩等器械先削弱它。"},
        {Hint::stage_entry, stage_has_entries,
         "这个关卡带有词条：点底栏的「敌人」，再点词条查看它的效果，派合适的士兵「出战」。"},
    };
    for (const Case& c : cases) {
        const auto bit = static_cast<std::int64_t>(c.hint);
        if ((shown & bit) != 0 || !c.holds(run)) continue;
        shown |= bit;
        return std::string(c.text);
    }
    return std::nullopt;
}

}  // namespace fief
