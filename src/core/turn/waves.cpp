// The wave rule of bout_add: a strength budget that grows with the bout number,
// spent on the boss, the magic picks and passes over the ordinary catalogue.
#include "core/turn/waves.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "core/catalog/item_manager.h"
#include "core/context/context.h"
#include "core/context/tool_manager.h"
#include "core/modules/enemy/enemy.h"
#include "core/modules/registry.h"
#include "core/run/game_main_data.h"
#include "core/run/limits.h"
#include "core/run/wave_budget.h"
#include "core/save/field_copy.h"
#include "core/save/json_fields.h"
#include "core/util/format.h"

namespace fief {

namespace {

// The highest level from `top` down to `bottom` whose cost fits the budget, or 0.
std::int64_t fitting_level(double strength, std::int64_t top, std::int64_t bottom, double need) {
    for (std::int64_t level = top; level >= bottom && level >= 1; --level)
        if (strength * static_cast<double>(level) <= need) return level;
    return 0;
}

// An enemy saves every field it has (the met stamp aside, which a catalogue kind
// never carries), so its member-wise copy is the field copy, without the walk over
// the fields and the lookup of the class.
ModulePtr copy_enemy_kind(const ModulePtr& m) {
    if (m && m->is_enemy()) {
        if (ModulePtr copy = m->copy_of_kind(); copy && typeid(*copy) == typeid(*m)) {
            copy->met_stamp = 0;
            return copy;
        }
    }
    return copy_module(m);
}

ModulePtr raised_copy(const ModulePtr& m, std::int64_t level) {
    ModulePtr copy = copy_enemy_kind(m);
    if (copy) copy->up_level(level);
    return copy;
}

}  // namespace

std::optional<WaveFigures> wave_figures(const ModulePtr& m) {
    // Only enemies answer is_enemy, so the cast needs no run-time type check: a wave
    // asks this of every catalogue kind on each of its passes.
    if (!m || !m->is_enemy()) return std::nullopt;
    const auto& e = static_cast<const Enemy&>(*m);
    return WaveFigures{e.strength, e.appear_bout};
}

ModulePtr copy_module(const ModulePtr& m) {
    if (!m) return nullptr;
    // Field by field when the kind holds no nested records: a wave makes many copies.
    if (ModulePtr fresh = module_registry().make(m->class_name()); fresh && copy_plain_fields(*m, *fresh)) return fresh;
    return JsonReader().module(nlohmann::json::parse(JsonWriter().module(m).dump()));
}

ModuleList compose_wave(std::int64_t b) {
    ModuleList wave;
    auto* run = current_run();
    if (!run) return wave;
    const auto budget = wave_budget(*run, b);
    if (!budget) return wave;
    // Late bouts would ask for levels and counts beyond what a run can hold.
    const std::int64_t max_level = std::min<std::int64_t>(b / 30 + 1, limits::module_level);
    const std::int64_t min_level = std::max<std::int64_t>(1, max_level - 2);
    double need = *budget;

    const ItemManager& items = ctx().item_manager;
    ModuleList side;
    if (b >= 80 && b % 40 == 0) {
        // The boss is extra: it does not spend the budget.
        if (ModulePtr boss = module_registry().make("AENo1")) {
            const double strength = wave_figures(boss).value_or(WaveFigures{15, 0}).strength;
            const double fit = need / strength;
            const auto level = std::isnan(fit) ? std::int64_t{0}
                                               : static_cast<std::int64_t>(std::clamp(
                                                     fit, 0.0, static_cast<double>(limits::module_level)));
            if (level != 0) boss->up_level(level);
            side.push_back(boss);
        }
    }
    if (run->difficulty_level() > 4 && !items.init_magic_enemy_arr.empty()) {
        const std::int64_t picks = std::min<std::int64_t>(1 + b / 40, static_cast<std::int64_t>(limits::queue));
        for (std::int64_t pick = 0; pick < picks; ++pick) {
            const ModulePtr& kind = ctx().tool_manager.random.pick(items.init_magic_enemy_arr);
            auto fig = wave_figures(kind);
            if (!fig) continue;
            if (std::int64_t level = fitting_level(fig->strength, max_level, 1, need)) {
                if (ModulePtr m = raised_copy(kind, level)) side.push_back(m);
                need -= fig->strength * static_cast<double>(level);
            }
        }
    }
    const std::int64_t cap = std::min<std::int64_t>(b / 20, static_cast<std::int64_t>(limits::queue));
    std::int64_t count = 0;
    for (bool added = true; added;) {
        added = false;
        for (const ModulePtr& kind : items.init_enemy_arr) {
            if (count > cap) break;
            auto fig = wave_figures(kind);
            if (!fig || fig->appear_bout > b) continue;
            if (std::int64_t level = fitting_level(fig->strength, max_level, min_level, need)) {
                ModulePtr m = raised_copy(kind, level);
                if (!m) continue;
                wave.push_back(m);
                need -= fig->strength * static_cast<double>(level);
                ++count;
                added = true;
            }
        }
    }
    wave.insert(wave.end(), side.begin(), side.end());
    return wave;
}

void GameMainData::bout_add() {
    if (editc) editc->bount();
    for (ModulePtr& m : compose_wave(bout())) enemy_arr.push_back(std::move(m));
    set_enemy();
}

std::vector<std::string> threat_lines() {
    std::vector<std::string> lines;
    auto* run = current_run();
    if (!run) return lines;
    const auto& dic = run->add_enemy_progress_dic;
    lines.push_back(format("%s/%s", dic.get("资源"), run->beast_enemy));
    lines.push_back(format("%s/%s", dic.get("珍贵资源"), run->bandit_enemy));
    lines.push_back(format("%s/%s", dic.get("部队"), run->army_enemy));
    lines.push_back(format("%s/%s", dic.get("高级资源"), run->revolt_enemy));
    return lines;
}

std::string threat_panel_text(const std::string& type) {
    auto* run = current_run();
    if (!run) return {};
    const char* kind = nullptr;
    std::int64_t threshold = 0;
    if (type == "资源") kind = "野兽", threshold = run->beast_enemy;
    else if (type == "高级资源") kind = "反抗军", threshold = run->revolt_enemy;
    else if (type == "珍贵资源") kind = "山贼", threshold = run->bandit_enemy;
    else if (type == "部队") kind = "王国军", threshold = run->army_enemy;
    if (!kind) return {};
    const std::int64_t percent = threshold > 0 ? run->add_enemy_progress_dic.get(type) * 100 / threshold : 0;
    return format("%s\n%s", kind, format("%s%s", percent, "%"));
}

}  // namespace fief
