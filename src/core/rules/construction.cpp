// The build command: room test, cost test, creation at the chosen level, charge
// and experience, plus the four actions that place nothing (land for gold, land
// for wood and stone, a gemstone for gold, research for the institute).
#include "core/catalog/build_table.h"
#include "core/game/services.h"
#include "core/modules/registry.h"

namespace fief {

namespace {

// Reads the store that pay later charges, so the two switches must cover the same stores. A value
// outside the list counts as 0 held, which fails any positive cost.
std::int64_t held(const GameMainData& run, BuildStore s) {
    switch (s) {
        case BuildStore::cereal:
            return run.cereal();
        case BuildStore::wood:
            return run.wood();
        case BuildStore::stone:
            return run.stone();
        case BuildStore::meat:
            return run.meat();
        case BuildStore::advanced_wood:
            return run.advanced_wood();
        case BuildStore::advanced_stone:
            return run.advanced_stone();
        case BuildStore::metal:
            return run.metal();
        case BuildStore::gold:
            return run.gold();
        case BuildStore::gunpowder:
            return run.gunpowder;
        case BuildStore::steel:
            return run.steel;
    }
    return 0;
}

// Takes a positive amount and subtracts it. It does not test the balance: callers check with held
// first. Gunpowder and steel are plain fields of the run, so they are reduced directly.
void pay(GameMainData& run, BuildStore s, std::int64_t amount) {
    switch (s) {
        case BuildStore::cereal:
            return run.add_cereal(-amount);
        case BuildStore::wood:
            return run.add_wood(-amount);
        case BuildStore::stone:
            return run.add_stone(-amount);
        case BuildStore::meat:
            return run.add_meat(-amount);
        case BuildStore::advanced_wood:
            return run.add_advanced_wood(-amount);
        case BuildStore::advanced_stone:
            return run.add_advanced_stone(-amount);
        case BuildStore::metal:
            return run.add_metal(-amount);
        case BuildStore::gold:
            return run.add_gold(-amount);
        case BuildStore::gunpowder:
            run.gunpowder -= amount;
            return;
        case BuildStore::steel:
            run.steel -= amount;
            return;
    }
}

// These four ids share one number space with the build rows; the switch in construction catches
// them before find_build_row is asked.
constexpr std::int64_t land_for_gold = 25;
constexpr std::int64_t gemstone_for_gold = 26;
constexpr std::int64_t land_for_wood_and_stone = 30;
constexpr std::int64_t research = 47;

// Every cost is tested before anything is created, so a refusal at the last cost leaves the stores
// untouched. A cost of 10 at scale 3 needs 30 held.
bool build(GameMainData& run, const BuildRow& row, std::int64_t level, std::int64_t scale) {
    for (const BuildCost& c : row.costs()) {
        if (held(run, c.store) < c.amount * scale) {
            ctx().game.show_error_message("资源不足");
            return false;
        }
    }
    // A kind that is not part of this build does nothing rather than charge for nothing.
    ModulePtr m = module_registry().make(row.class_name);
    if (!m) return false;
    // The level is set before placing, so the module is already at its chosen level when it
    // reaches the board.
    m->up_level(level);
    // Payment follows placement: if the board does not take the module, the build ends here with
    // nothing charged and no experience given.
    if (!ctx().tool_manager.add_cell({0, 0}, m)) return false;
    for (const BuildCost& c : row.costs()) pay(run, c.store, c.amount * scale);
    run.add_exp(static_cast<double>(row.exp * scale));
    // The event carries the level and not the row's id, for example "build:3".
    ctx().event_manager.send(EventId::PLAYER_ACT, {"build:" + std::to_string(level)});
    if (row.id == 45) ctx().store.unlock_achievement("achievement_tank");
    return true;
}

// Turns 100 knowledge into 75 institute experience per unit of scale: at scale 2, 200 knowledge
// for 150 experience. The institute is looked up before the charge, so without one the knowledge
// stays.
bool feed_institute(GameMainData& run, std::int64_t scale) {
    if (run.knowledge() < 100 * scale) {
        ctx().game.show_error_message("资源不足");
        return false;
    }
    const ModulePtr* found = run.one_only_dic.find("研究院");
    // The dictionary is keyed by display name, so the class name is checked as well before the
    // module is given experience.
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
    // Research is not among these, so it passes through the level check and the room test below
    // like a build.
    const bool places_nothing =
        id == land_for_gold || id == gemstone_for_gold || id == land_for_wood_and_stone;
    // Build levels run 1..5; anything else (a damaged save's level selector) builds and
    // researches nothing, so the scale cannot overflow. Land and gemstones ignore the level.
    if (!places_nothing && (moudle_level < 1 || moudle_level > 5)) return false;

    const auto free = static_cast<std::int64_t>(run->cell_arr.size()) -
                      static_cast<std::int64_t>(run->module_cell_dic.size());
    // The level is also the number of free cells required, although one module is placed: with 20
    // cells and 18 modules, level 2 passes and level 3 is refused.
    if (free < moudle_level && !places_nothing) {
        ctx().game.show_error_message("领地已满");
        return false;
    }
    const std::int64_t scale = places_nothing ? 1 : build_scale(moudle_level);
    // Shows the reason and yields false, so a case can report and leave in one statement.
    auto refuse = [](const char* why) {
        ctx().game.show_error_message(why);
        return false;
    };

    switch (id) {
        case land_for_gold: {
            // The price depends on how many times land was bought with gold, so it must be read
            // before the counter goes up.
            std::int64_t price = gold_expansion_price(run->gold_exchange_expansion_num);
            if (run->gold() < price) return refuse("金币不足");
            run->add_gold(-price);
            run->gold_exchange_expansion_num += 1;
            run->grow_board();
            return true;
        }
        case land_for_wood_and_stone: {
            std::int64_t price = resoule_expansion_price(run->resoule_exchange_expansion_num);
            // Both stores are tested before either is charged; a shortage of stone must not cost
            // wood.
            if (run->wood() < price || run->stone() < price) return refuse("资源不足");
            run->add_wood(-price);
            run->add_stone(-price);
            run->grow_board();
            run->resoule_exchange_expansion_num += 1;
            return true;
        }
        case gemstone_for_gold: {
            // Each purchase raises the next price by 50: the first costs 50, the second 100, the
            // third 150.
            std::int64_t price = 50 + 50 * run->gold_exchange_gemstone_num;
            if (run->gold() < price) return refuse("资源不足");
            run->add_gold(-price);
            run->gold_exchange_gemstone_num += 1;
            run->add_gemstone(1);
            return true;
        }
        case research:
            return feed_institute(*run, scale);
        default:
            break;
    }
    const BuildRow* row = find_build_row(id);
    // An id without a row returns false with no message shown.
    return row && build(*run, *row, moudle_level, scale);
}

}  // namespace fief
