/*
 * Runs the buildings that turn stores into tokens, recruits, knowledge, horses and finer
 * materials, with most figures read per level from production_tables. Clicks pay from the run and
 * place a new module by the clicked cell. next_bout does the periodic work: converters test their
 * inputs first and do nothing at all when short, then book most changes in the run's bout
 * accumulators, though some stores are changed at once. Modules are made by class name through the
 * registry, which may return null.
 */
#include "core/modules/production/production_buildings.h"

#include "core/game/services.h"
#include "core/modules/production/basic_producers.h"
#include "core/modules/registry.h"
#include "core/modules/soldier/kinds.h"
#include "core/util/format.h"

namespace fief {

namespace pt = production_tables;

namespace {
void init_building(Module& m, const char* name, std::int64_t max_level) {
    m.name = name;
    m.type = "建筑";
    m.show_color = production_tint;
    m.max_level = max_level;
}
void refresh(Module& m) {
    // next_bout gets no cell, so the module looks up its own and skips the signal when it has
    // none. shared_from_this needs an owning shared_ptr, so this cannot be called from a
    // constructor.
    if (auto cell = ctx().tool_manager.select_cell(m.shared_from_this())) cell->update_data.emit();
}
std::int64_t knowledge_bonus() {
    auto* run = current_run();
    return run ? run->knowledge_buff : 0;
}
std::int64_t works_output(std::int64_t level) {
    auto* run = current_run();
    // The buff is a percentage, with 100 as neutral. Multiplying before dividing keeps the
    // fraction until the end: level 3 at 150 gives 4 * 150 / 100 = 6, while level 1 rounds 1.5
    // down to 1.
    return by_level(pt::processing_output, level) * (run ? run->aano6_add_buff : 100) / 100;
}
}  // namespace

// ---- woods and mine ----

TokenSource::TokenSource(const char* shown, const char* token_class, const char* token_word)
    : token_class_(token_class), token_word_(token_word) {
    // The two token strings are kept as bare pointers, so callers must pass text that outlives the
    // building, as the literals in PNo2 and PNo3 do.
    init_building(*this, shown, 1);
    cost = 10;
    can_count = 20;
}

void TokenSource::click(const CellPtr& cell) {
    auto* run = current_run();
    if (!run || !cell) return;
    // Holds a reference for the whole call, so that this object outlives del_data below even if
    // the cell held the last one.
    ModulePtr self = shared_from_this();
    ToolManager& tools = ctx().tool_manager;
    if (tools.isHavespace() && (run->physical_power() > 0 || free_count > 0)) {
        // Free uses are spent before stamina.
        if (free_count > 0) {
            free_count -= 1;
            cell->update_data.emit();
        } else {
            run->add_physical_power(-1);
        }
        if (ModulePtr token = module_registry().make(token_class_)) {
            token->up_level(1);
            tools.add_cell(cell->coordinate, token);
        }
        can_count -= 1;
    }
    // Stands outside the room test, so a building with no uses left is removed by a click even on
    // a full board. It also comes after add_cell, so the last token is placed while the building
    // still stands.
    if (can_count <= 0) tools.del_data(cell);
}

std::string TokenSource::get_desc() {
    return format("点击消耗1体力，生产%s，剩余可用次数%s", token_word_, can_count);
}

// ---- training ground ----

PNo4::PNo4() { init_building(*this, "训练场", 5 + intensify_value(&IntensifyLevel::pNo4_level_up)); }

void PNo4::update_level() { cost = ToolManager::get_cost_by_level(level); }

void PNo4::click(const CellPtr& cell) {
    auto* run = current_run();
    ToolManager& tools = ctx().tool_manager;
    const std::int64_t food = by_level(pt::recruit_food, level);
    // The null test on run must stay ahead of the cereal() call, which dereferences it.
    if (!run || !cell || !tools.isHavespace() || run->cereal() < food) return;
    ModulePtr recruit = module_registry().make("SNo1");
    // Nothing has been paid yet, so a failed make costs no food. Otherwise a level 3 ground takes
    // 36 food for a level 3 recruit.
    if (!recruit) return;
    run->add_cereal(-food);
    recruit->up_level(level);
    tools.add_cell(cell->coordinate, recruit);
}

std::string PNo4::get_desc() { return format("点击消耗%s食物，生产LV%s新兵", by_level(pt::recruit_food, level), level); }

// ---- processing plants ----

ProcessingPlant::ProcessingPlant(const char* shown, std::int64_t IntensifyLevel::*cap, StoreGetter input_store,
                                 Accumulator input_bout, Accumulator output_bout, const char* desc_format)
    : input_store_(input_store), input_bout_(input_bout), output_bout_(output_bout), desc_format_(desc_format) {
    // input_store and input_bout must name the same resource: next_bout tests the first and
    // charges the second.
    init_building(*this, shown, 5 + intensify_value(cap));
}

void ProcessingPlant::next_bout() {
    auto* run = current_run();
    if (!run) return;
    const std::int64_t input = by_level(pt::processing_input, level);
    // The parentheses are needed because a call binds tighter than ->*. A level 4 plant needs 33
    // units and makes 8; with 32 in store it makes nothing, not a smaller batch.
    if ((run->*input_store_)() < input) return;
    run->*input_bout_ -= input;
    run->*output_bout_ += by_level(pt::processing_output, level);
}

std::string ProcessingPlant::get_desc() {
    return format(desc_format_, by_level(pt::processing_input, level), by_level(pt::processing_output, level));
}

PNo7::PNo7()
    : ProcessingPlant("木材\n加工厂", &IntensifyLevel::pNo7_level_up, &GameMainData::wood, &GameMainData::bout_wood,
                      &GameMainData::bout_advanced_wood, "回合结束时消耗%s木头，生产%s高级木材") {}

PNo8::PNo8()
    : ProcessingPlant("石料\n加工厂", &IntensifyLevel::pNo8_level_up, &GameMainData::stone, &GameMainData::bout_stone,
                      &GameMainData::bout_advanced_stone, "回合结束时消耗%s石头，生产%s高级石料") {
    // Has to be set in the body, after the base constructor has put \"建筑\" there.
    type = "";
}

PNo11::PNo11()
    : ProcessingPlant("美食街", &IntensifyLevel::pNo11_level_up, &GameMainData::cereal, &GameMainData::bout_cereal,
                      &GameMainData::bout_meat, "回合结束时消耗%s食物，生产%s高级食材") {}

// ---- school and academy ----

PNo9::PNo9() { init_building(*this, "学堂", 5 + intensify_value(&IntensifyLevel::pNo9_level_up)); }
// The run's bonus is added flat, not scaled by level: with a bonus of 2, a level 1 school gives 3
// and a level 5 one gives 10.
std::int64_t PNo9::output() const { return by_level(pt::school_knowledge, level) + knowledge_bonus(); }
void PNo9::next_bout() {
    if (auto* run = current_run()) run->bout_knowledge += output();
}
std::string PNo9::get_desc() { return format("回合结束时获得%s知识", output()); }

PNo10::PNo10() { init_building(*this, "学院", 5 + intensify_value(&IntensifyLevel::pNo10_level_up)); }
// Adds the same flat bonus to a larger table, so a level 5 academy with a bonus of 2 gives 31.
std::int64_t PNo10::output() const { return by_level(pt::academy_knowledge, level) + knowledge_bonus(); }
void PNo10::next_bout() {
    if (auto* run = current_run()) run->bout_knowledge += output();
}
std::string PNo10::get_desc() { return format("回合结束时获得%s知识", output()); }

// ---- horse farm ----

PNo12::PNo12() { init_building(*this, "养马场", 5 + intensify_value(&IntensifyLevel::soldier_level_up)); }

void PNo12::next_bout() {
    auto* run = current_run();
    const std::int64_t food = by_level(pt::processing_input, level);
    // An unfed bout leaves before the countdown moves, so it delays the horse without losing
    // progress.
    if (!run || run->cereal() < food) return;
    // Food is taken from the store at once, not through bout_cereal. compound_harvest is not
    // overridden for this class, so it lands here too and counts as a fed bout.
    run->add_cereal(-food);
    cd -= 1;
    if (cd == 0) {
        if (ModulePtr horse = module_registry().make("EQNo4")) {
            horse->up_level(level);
            // The horse joins the run's enemy_arr instead of being placed on a cell here.
            run->enemy_arr.push_back(horse);
        }
        // Reset even when no horse was made: the test above is for exactly 0, so a countdown that
        // slipped below it would not fire again.
        cd = max_cd;
    }
}

std::string PNo12::get_desc() {
    return format("回合结束时消耗%s食物，每3回合召唤一匹马", by_level(pt::processing_input, level));
}

// ---- martial hall ----

PNo13::PNo13() { init_building(*this, "武馆", 5 + intensify_value(&IntensifyLevel::pNo13_level_up)); }

void PNo13::next_bout() {
    martial_arts_exp += by_level(pt::martial_exp, level);
    // The remark mirrors the experience for display, so it is rewritten before the cell is told to
    // update.
    remark = std::to_string(martial_arts_exp);
    refresh(*this);
}

void PNo13::click(const CellPtr& cell) {
    auto* run = current_run();
    if (!run || !cell) return;
    ToolManager& tools = ctx().tool_manager;
    // The room test comes before the payment, so a full board costs nothing.
    if (!tools.isHavespace()) {
        ctx().game.show_error_message("领地已满");
        return;
    }
    // Both costs must be covered before either is taken; 100 experience with 19 food is refused.
    if (martial_arts_exp < 100 || run->cereal() < 20) {
        ctx().game.show_error_message("物品不足");
        return;
    }
    ModulePtr apprentice = module_registry().make("SNo9");
    // Still ahead of both payments, so a failed make leaves experience and food as they were.
    if (!apprentice) return;
    apprentice->up_level(1);
    martial_arts_exp -= 100;
    run->add_cereal(-20);
    tools.add_cell(cell->coordinate, apprentice);
}

bool PNo13::compound(const ModulePtr& dragged) {
    if (base_compound(dragged)) return true;
    // Only the apprentice draws on the hall; the expert and the master do not.
    if (std::dynamic_pointer_cast<SNo9>(dragged) && dragged->absorb_martial_arts_exp(martial_arts_exp)) {
        // The hall hands over its whole store and empties only when the apprentice accepted it; a
        // refusal leaves the experience here.
        martial_arts_exp = 0;
        remark = "0";
    }
    // Also reached after a hand-over: the result reports only whether the base rule merged the
    // two.
    return false;
}

std::string PNo13::get_desc() {
    return format(
        "每回合增加%s点武学经验,消耗20食物和100武学经验，招募一位LV1武馆学徒,"
        "可将武馆学徒放进武馆，吸取武馆的武学经验，"
        "当前武学经验%s",
        by_level(pt::martial_exp, level), martial_arts_exp);
}

void PNo13::visit_fields(FieldVisitor& v) {
    Module::visit_fields(v);
    v.field("martial_arts_exp", martial_arts_exp);
}

// ---- gunpowder and steel works ----

PNo14::PNo14() { init_building(*this, "火药厂", 5 + intensify_value(&IntensifyLevel::pNo14_level_up)); }
std::int64_t PNo14::output() const { return works_output(level); }

void PNo14::next_bout() {
    auto* run = current_run();
    if (!run) return;
    const std::int64_t wood = by_level(pt::gunpowder_fine_wood, level);
    const std::int64_t stone = by_level(pt::gunpowder_fine_stone, level);
    // Both inputs are tested before either is charged, so a shortage of one never uses up the
    // other. Level 3 needs 4 fine wood and 13 fine stone.
    if (run->advanced_wood() < wood || run->advanced_stone() < stone) return;
    run->bout_advanced_wood -= wood;
    run->bout_advanced_stone -= stone;
    // The inputs go through the bout's accumulators, but gunpowder is added to the run directly.
    run->gunpowder += output();
}

std::string PNo14::get_desc() {
    return format("每回合消耗%s高级木料，%s高级石料， 生产%s火药", by_level(pt::gunpowder_fine_wood, level),
                  by_level(pt::gunpowder_fine_stone, level), output());
}

PNo15::PNo15() { init_building(*this, "钢铁厂", 5 + intensify_value(&IntensifyLevel::pNo15_level_up)); }
std::int64_t PNo15::output() const { return works_output(level); }

void PNo15::next_bout() {
    auto* run = current_run();
    if (!run) return;
    const std::int64_t wood = by_level(pt::steel_fine_wood, level);
    const std::int64_t metal = by_level(pt::steel_metal, level);
    if (run->advanced_wood() < wood || run->metal() < metal) return;
    run->bout_advanced_wood -= wood;
    // Metal is paid at once, unlike the fine wood above. Level 2 takes 7 fine wood and 11 metal
    // for 2 steel, or 3 with the buff at 150.
    run->add_metal(-metal);
    run->steel += output();
}

std::string PNo15::get_desc() {
    return format("每回合消耗%s高级木料，%s金属， 生产%s钢铁", by_level(pt::steel_fine_wood, level),
                  by_level(pt::steel_metal, level), output());
}

}  // namespace fief
