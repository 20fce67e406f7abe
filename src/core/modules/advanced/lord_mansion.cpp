// The lord's mansion.
#include "core/game/services.h"
#include "core/modules/advanced/advanced_buildings.h"
#include "core/util/format.h"

namespace fief {

// The level cap is worked out at construction: 5 plus what the run's upgrades add.
AANo1::AANo1() {
    name = "领主府";
    type = "建筑";
    cost = 10;
    show_color = advanced_tint;
    max_level = 5 + intensify_value(&IntensifyLevel::aaNo1_level_up);
}

// Without a run or with edicts still locked the tap is ignored; otherwise the event carries this
// building.
void AANo1::click(const CellPtr&) {
    GameMainData* run = current_run();
    if (!run || !run->editc || !run->editc->edict_unlock) return;
    ctx().event_manager.send(EventId::EDICT, {shared_from_this()});
}

void AANo1::update_level() {
    buff.clear();
    // Below level 1 the cleared dictionary stays empty; level 3 gives 90.
    if (level < 1) return;
    buff["生命上限"] = static_cast<double>(by_level(life_limit, level));
}

std::string AANo1::get_desc() {
    GameMainData* run = current_run();
    bool unlocked = run && run->editc && run->editc->edict_unlock;
    return format("生命上限 %s 点，", by_level(life_limit, level)) +
           (unlocked ? "政令：已解锁" : "政令：未解锁");
}

}  // namespace fief
