/*
 * Works out what the basic and fine producers yield at the end of a bout. Each output() adds a
 * by-level figure from ToolManager to a run-wide extra count, and both next_bout and get_desc use
 * it, so the text matches the yield. Food and wood go to the run's bout accumulators, while stone
 * passes through produce_stone, which may add metal. A fine building shares the level cap and
 * extra count of its basic counterpart and differs in the by-level figure.
 */
#include "core/modules/production/basic_producers.h"

#include "core/game/services.h"
#include "core/util/format.h"

namespace fief {

namespace {
// The shared set-up of a basic or fine producer.
void init_producer(Module& m, const char* name, const Color& tint, std::int64_t IntensifyLevel::*cap) {
    m.name = name;
    m.type = "建筑";
    m.show_color = tint;
    // The bonus is read once, at construction, through the member pointer that names the
    // building's own cap.
    m.max_level = 5 + intensify_value(cap);
}
// Falls back to 0 without a run, so output() and get_desc still work then.
std::int64_t run_value(std::int64_t GameMainData::*field) {
    auto* run = current_run();
    return run ? run->*field : 0;
}
}  // namespace

PNo1::PNo1() { init_producer(*this, "农田", production_tint, &IntensifyLevel::pNo1_level_up); }
std::int64_t PNo1::output() const {
    return ToolManager::get_pro_num_by_level(level) + run_value(&GameMainData::pNo1_free_count);
}
void PNo1::next_bout() {
    // Booked in the bout's accumulator, not added to the store here.
    if (auto* run = current_run()) run->bout_cereal += output();
}
std::string PNo1::get_desc() { return format("回合结束时，获得%s食物", output()); }

PNo5::PNo5() { init_producer(*this, "伐木场", production_tint, &IntensifyLevel::pNo5_level_up); }
std::int64_t PNo5::output() const {
    return ToolManager::get_pro_num_by_level(level) + run_value(&GameMainData::pNo5_free_count);
}
void PNo5::next_bout() {
    if (auto* run = current_run()) run->bout_wood += output();
}
std::string PNo5::get_desc() { return format("回合结束时，获得%s木材", output()); }

PNo6::PNo6() { init_producer(*this, "采石场", production_tint, &IntensifyLevel::pNo6_level_up); }
std::int64_t PNo6::output() const {
    return ToolManager::get_pro_num_by_level(level) + run_value(&GameMainData::pNo6_free_count);
}
void PNo6::next_bout() { produce_stone(output()); }
std::string PNo6::get_desc() { return format("回合结束时，获得%s石头", output()); }

APNo1::APNo1() { init_producer(*this, "高级\n农田", fine_production_tint, &IntensifyLevel::pNo1_level_up); }
std::int64_t APNo1::output() const {
    // Only the level figure comes from the fine table; the extra count is the one PNo1 uses, so
    // raising it lifts both kinds.
    return ToolManager::get_ad_pro_num_by_level(level) + run_value(&GameMainData::pNo1_free_count);
}
void APNo1::next_bout() {
    if (auto* run = current_run()) run->bout_cereal += output();
}
std::string APNo1::get_desc() { return format("回合结束时，获得%s食物", output()); }

APNo5::APNo5() { init_producer(*this, "高级\n伐木场", fine_production_tint, &IntensifyLevel::pNo5_level_up); }
std::int64_t APNo5::output() const {
    return ToolManager::get_ad_pro_num_by_level(level) + run_value(&GameMainData::pNo5_free_count);
}
void APNo5::next_bout() {
    if (auto* run = current_run()) run->bout_wood += output();
}
std::string APNo5::get_desc() { return format("回合结束时，获得%s木材", output()); }

APNo6::APNo6() { init_producer(*this, "高级\n采石场", fine_production_tint, &IntensifyLevel::pNo6_level_up); }
std::int64_t APNo6::output() const {
    return ToolManager::get_ad_pro_num_by_level(level) + run_value(&GameMainData::pNo6_free_count);
}
void APNo6::next_bout() { produce_stone(output()); }
std::string APNo6::get_desc() { return format("回合结束时，获得%s石头", output()); }

void produce_stone(std::int64_t a) {
    auto* run = current_run();
    if (!run) return;
    run->bout_stone += a;
    if (run->metal_probability > 0) {
        // Drawn only when there is a chance of metal, so other runs do not advance the shared
        // random sequence.
        std::int64_t r = ctx().tool_manager.random.range(0, 99);
        // With a probability of 25, a roll of 24 hits and a roll of 25 misses.
        if (r < run->metal_probability) run->add_metal(a);
    }
}

}  // namespace fief
