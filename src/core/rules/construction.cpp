// The build command: room test, cost test, creation at the chosen level, charge
// and experience, plus the four actions that place nothing (land for gold, land
// for wood and stone, a gemstone for gold, research for the institute).
#include <array>
#include <initializer_list>

#include "core/game/services.h"
#include "core/modules/registry.h"

namespace fief {

namespace {

enum class Store { cereal, wood, stone, meat, advanced_wood, advanced_stone, metal, gold, gunpowder, steel };

std::int64_t held(const GameMainData& run, Store s) {
    switch (s) {
        case Store::cereal: return run.cereal();
        case Store::wood: return run.wood();
        case Store::stone: return run.stone();
        case Store::meat: return run.meat();
        case Store::advanced_wood: return run.advanced_wood();
        case Store::advanced_stone: return run.advanced_stone();
        case Store::metal: return run.metal();
        case Store::gold: return run.gold();
        case Store::gunpowder: return run.gunpowder;
        case Store::steel: return run.steel;
    }
    return 0;
}

void pay(GameMainData& run, Store s, std::int64_t amount) {
    switch (s) {
        case Store::cereal: return run.add_cereal(-amount);
        case Store::wood: return run.add_wood(-amount);
        case Store::stone: return run.add_stone(-amount);
        case Store::meat: return run.add_meat(-amount);
        case Store::advanced_wood: return run.add_advanced_wood(-amount);
        case Store::advanced_stone: return run.add_advanced_stone(-amount);
        case Store::metal: return run.add_metal(-amount);
        case Store::gold: return run.add_gold(-amount);
        case Store::gunpowder: run.gunpowder -= amount; return;
        case Store::steel: run.steel -= amount; return;
    }
}

struct Cost {
    Store store;
    std::int64_t amount;
};

struct BuildRow {
    std::int64_t id;
    const char* class_name;
    std::array<Cost, 2> costs;
    std::size_t cost_count;
    std::int64_t exp;
};

constexpr BuildRow row1(std::int64_t id, const char* cls, Cost a, std::int64_t exp) {
    return {id, cls, {a, a}, 1, exp};
}
constexpr BuildRow row2(std::int64_t id, const char* cls, Cost a, Cost b, std::int64_t exp) {
    return {id, cls, {a, b}, 2, exp};
}

using S = Store;
// Costs and experience at level 1; a build of level L pays and earns 2^(L-1) times as much.
constexpr BuildRow build_table[] = {
    row2(1, "PNo1", {S::wood, 8}, {S::stone, 8}, 10),
    row1(2, "PNo2", {S::cereal, 10}, 5),
    row1(3, "PNo3", {S::cereal, 10}, 5),
    row1(4, "ANo1", {S::wood, 10}, 5),
    row2(5, "PNo4", {S::wood, 5}, {S::stone, 5}, 5),
    row1(6, "SNo2", {S::gold, 5}, 5),
    row2(7, "PNo5", {S::cereal, 8}, {S::stone, 8}, 10),
    row2(8, "PNo6", {S::wood, 8}, {S::cereal, 8}, 10),
    row2(9, "PNo7", {S::wood, 10}, {S::stone, 10}, 10),
    row2(10, "PNo8", {S::wood, 10}, {S::stone, 10}, 10),
    row2(11, "ANo2", {S::wood, 10}, {S::stone, 10}, 5),
    row1(12, "ANo3", {S::stone, 10}, 5),
    row2(13, "ANo4", {S::wood, 5}, {S::stone, 5}, 5),
    row2(14, "AANo1", {S::advanced_wood, 5}, {S::advanced_stone, 5}, 5),
    row1(15, "PNo9", {S::wood, 10}, 5),
    row2(16, "PNo10", {S::advanced_wood, 5}, {S::advanced_stone, 5}, 25),
    row2(17, "ANo6", {S::advanced_wood, 5}, {S::advanced_stone, 5}, 25),
    row2(18, "ANo5", {S::wood, 5}, {S::stone, 5}, 5),
    row2(19, "ANo7", {S::wood, 20}, {S::stone, 20}, 20),
    row2(20, "ANo8", {S::wood, 20}, {S::stone, 20}, 20),
    row2(21, "ANo9", {S::advanced_wood, 10}, {S::advanced_stone, 10}, 10),
    row2(22, "ANo10", {S::advanced_wood, 10}, {S::advanced_stone, 10}, 10),
    row2(23, "AANo2", {S::advanced_wood, 5}, {S::advanced_stone, 5}, 25),
    row2(24, "AANo3", {S::advanced_wood, 5}, {S::advanced_stone, 5}, 25),
    row1(27, "ANo11", {S::wood, 10}, 5),
    row2(28, "PNo11", {S::wood, 10}, {S::stone, 10}, 10),
    row2(29, "ANo12", {S::wood, 10}, {S::stone, 10}, 10),
    row2(31, "ONo1", {S::wood, 5}, {S::stone, 5}, 5),
    row2(32, "AANo5", {S::advanced_wood, 5}, {S::advanced_stone, 5}, 25),
    row2(33, "APNo1", {S::advanced_wood, 8}, {S::advanced_stone, 8}, 40),
    row2(34, "APNo5", {S::advanced_stone, 8}, {S::meat, 8}, 40),
    row2(35, "APNo6", {S::meat, 8}, {S::advanced_wood, 8}, 40),
    row2(36, "ADANo2", {S::advanced_wood, 10}, {S::advanced_stone, 10}, 50),
    row2(37, "EQUNo1", {S::wood, 5}, {S::stone, 15}, 10),
    row1(38, "EQUNo2", {S::wood, 20}, 10),
    row1(39, "PNo12", {S::wood, 10}, 5),
    row2(40, "PNo14", {S::advanced_wood, 10}, {S::advanced_stone, 10}, 50),
    row2(41, "PNo15", {S::advanced_wood, 10}, {S::advanced_stone, 10}, 50),
    row1(42, "EQUNo3", {S::gunpowder, 3}, 35),
    row2(43, "EQUNo4", {S::wood, 10}, {S::metal, 50}, 80),
    row2(44, "AANo7", {S::advanced_stone, 10}, {S::steel, 2}, 65),
    row1(45, "SNo12", {S::steel, 40}, 800),
    row2(46, "PNo13", {S::wood, 15}, {S::stone, 15}, 15),
};

const BuildRow* find_row(std::int64_t id) {
    for (const auto& r : build_table)
        if (r.id == id) return &r;
    return nullptr;
}

constexpr std::int64_t land_for_gold = 25;
constexpr std::int64_t gemstone_for_gold = 26;
constexpr std::int64_t land_for_wood_and_stone = 30;
constexpr std::int64_t research = 47;

bool build(GameMainData& run, const BuildRow& row, std::int64_t level, std::int64_t scale) {
    for (std::size_t i = 0; i < row.cost_count; ++i) {
        if (held(run, row.costs[i].store) < row.costs[i].amount * scale) {
            ctx().game.show_error_message("资源不足");
            return false;
        }
    }
    // A kind that is not part of this build does nothing rather than charge for nothing.
    ModulePtr m = module_registry().make(row.class_name);
    if (!m) return false;
    m->up_level(level);
    if (!ctx().tool_manager.add_cell({0, 0}, m)) return false;
    for (std::size_t i = 0; i < row.cost_count; ++i) pay(run, row.costs[i].store, row.costs[i].amount * scale);
    run.add_exp(static_cast<double>(row.exp * scale));
    if (row.id == 45) ctx().store.unlock_achievement("achievement_tank");
    return true;
}

bool feed_institute(GameMainData& run, std::int64_t scale) {
    if (run.knowledge() < 100 * scale) {
        ctx().game.show_error_message("资源不足");
        return false;
    }
    const ModulePtr* found = run.one_only_dic.find("研究院");
    if (!found || !*found || (*found)->class_name() != "AANo6") return false;
    ModulePtr institute = *found;
    run.add_knowledge(-100 * scale);
    institute->add_exp(75 * scale);
    if (auto cell = ctx().tool_manager.select_cell(institute)) cell->update_data.emit();
    return true;
}

}  // namespace

bool ToolManager::construction(std::int64_t id, std::int64_t moudle_level) {
    auto* run = current_run();
    if (!run) return false;
    const bool places_nothing = id == land_for_gold || id == gemstone_for_gold || id == land_for_wood_and_stone;
    // Build levels run 1..5; anything else (a damaged save's level selector) builds and
    // researches nothing, so the scale cannot overflow. Land and gemstones ignore the level.
    if (!places_nothing && (moudle_level < 1 || moudle_level > 5)) return false;

    const auto free = static_cast<std::int64_t>(run->cell_arr.size()) -
                      static_cast<std::int64_t>(run->module_cell_dic.size());
    if (free < moudle_level && !places_nothing) {
        ctx().game.show_error_message("领地已满");
        return false;
    }
    const std::int64_t scale = places_nothing ? 1 : std::int64_t{1} << (moudle_level - 1);
    auto refuse = [](const char* why) {
        ctx().game.show_error_message(why);
        return false;
    };

    switch (id) {
        case land_for_gold: {
            std::int64_t price = gold_expansion_price(run->gold_exchange_expansion_num);
            if (run->gold() < price) return refuse("金币不足");
            run->add_gold(-price);
            run->gold_exchange_expansion_num += 1;
            run->grow_board();
            return true;
        }
        case land_for_wood_and_stone: {
            std::int64_t price = resoule_expansion_price(run->resoule_exchange_expansion_num);
            if (run->wood() < price || run->stone() < price) return refuse("资源不足");
            run->add_wood(-price);
            run->add_stone(-price);
            run->grow_board();
            run->resoule_exchange_expansion_num += 1;
            return true;
        }
        case gemstone_for_gold: {
            std::int64_t price = 50 + 50 * run->gold_exchange_gemstone_num;
            if (run->gold() < price) return refuse("资源不足");
            run->add_gold(-price);
            run->gold_exchange_gemstone_num += 1;
            run->add_gemstone(1);
            return true;
        }
        case research: return feed_institute(*run, scale);
        default: break;
    }
    const BuildRow* row = find_row(id);
    return row && build(*run, *row, moudle_level, scale);
}

}  // namespace fief
