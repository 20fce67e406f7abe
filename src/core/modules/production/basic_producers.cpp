#include "core/modules/production/basic_producers.h"

#include "core/game/services.h"
#include "core/util/format.h"

namespace fief {

PNo1::PNo1() {
    name = "农田";
    type = "建筑";
    show_color = production_tint;
    max_level = 5 + intensify_value(&IntensifyLevel::pNo1_level_up);
}
std::int64_t PNo1::output() const {
    auto* run = current_run();
    return ToolManager::get_pro_num_by_level(level) + (run ? run->pNo1_free_count : 0);
}
void PNo1::next_bout() {
    if (auto* run = current_run()) run->bout_cereal += output();
}
std::string PNo1::get_desc() { return format("回合结束时，获得%s食物", output()); }

PNo5::PNo5() {
    name = "伐木场";
    type = "建筑";
    show_color = production_tint;
    max_level = 5 + intensify_value(&IntensifyLevel::pNo5_level_up);
}
std::int64_t PNo5::output() const {
    auto* run = current_run();
    return ToolManager::get_pro_num_by_level(level) + (run ? run->pNo5_free_count : 0);
}
void PNo5::next_bout() {
    if (auto* run = current_run()) run->bout_wood += output();
}
std::string PNo5::get_desc() { return format("回合结束时，获得%s木材", output()); }

PNo6::PNo6() {
    name = "采石场";
    type = "建筑";
    show_color = production_tint;
    max_level = 5 + intensify_value(&IntensifyLevel::pNo6_level_up);
}
std::int64_t PNo6::output() const {
    auto* run = current_run();
    return ToolManager::get_pro_num_by_level(level) + (run ? run->pNo6_free_count : 0);
}
void PNo6::next_bout() { produce_stone(output()); }
std::string PNo6::get_desc() { return format("回合结束时，获得%s石头", output()); }

void produce_stone(std::int64_t a) {
    auto* run = current_run();
    if (!run) return;
    run->bout_stone += a;
    if (run->metal_probability > 0) {
        std::int64_t r = ctx().tool_manager.random.range(0, 99);
        if (r < run->metal_probability) run->add_metal(a);
    }
}

}  // namespace fief
