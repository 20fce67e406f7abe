// The research institute: its experience, levels and their one-off raises.
#include "core/game/services.h"
#include "core/modules/advanced/advanced_buildings.h"
#include "core/util/format.h"

namespace fief {

AANo6::AANo6() {
    name = "研究院";
    type = "建筑";
    only_one = true;
    max_level = 99;
    cost = 0;
    show_color = advanced_tint;
}

std::int64_t AANo6::exp_for_level(std::int64_t level) {
    // Past level 56 the doubling would leave the integer range; a saved level
    // that high keeps the largest step instead.
    std::int64_t shift = std::clamp<std::int64_t>(level - 1, 0, 56);
    return std::int64_t{100} << shift;
}

void AANo6::add_exp(std::int64_t amount) {
    if (amount <= 0) return;
    now_exp += amount;
    while (now_exp >= max_exp && max_exp > 0) {
        now_exp -= max_exp;
        up_level(1);
    }
}

void AANo6::up_level(std::int64_t levels) {
    level += levels;
    GameMainData* run = current_run();
    if (run) {
        if (level == 4) run->equipment_buff += 30;
        if (level == 8 && run->intensify_level) {
            run->intensify_level->pNo14_level_up += 2;
            run->intensify_level->pNo15_level_up += 2;
            run->intensify_level->aaNo7_level_up += 2;
        }
        if (level == 9) run->aano6_add_buff += 30;
    }
    if (level == 10)
        if (auto* s = services_if_any()) s->store.unlock_achievement("achievement_research");
    update_level();
}

void AANo6::update_level() {
    max_exp = exp_for_level(level);
}

void AANo6::next_bout() {
    if (GameMainData* run = current_run()) run->bout_knowledge += 2 * level;
}

void AANo6::click(const CellPtr&) {
    const std::int64_t now = ctx().clock.now_ms();
    bool open = !last_click_ms_ || now - *last_click_ms_ > 500;
    last_click_ms_ = now;
    if (open) ctx().event_manager.send(EventId::CHICK_AANO6, {shared_from_this()});
}

std::string AANo6::get_desc() {
    return format("唯一：知识+%s，建造/合成5级或以上建筑时，可以获得经验值，点击打开研究院面版,%s/%s",
                  2 * level, now_exp, max_exp);
}

void AANo6::visit_fields(FieldVisitor& v) {
    Module::visit_fields(v);
    v.field("now_exp", now_exp);
    v.field("max_exp", max_exp);
    // The step follows from the level; a damaged save must not leave it at 0 or below.
    if (v.reading()) max_exp = exp_for_level(level);
}

}  // namespace fief
