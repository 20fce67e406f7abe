// One bout: save, the wonder question, every module acts, the waiting enemies
// act, the counter advances, stages and waves, orders and bounties, and the
// bout's gains and losses land in the stores. can_next_bout guards it throughout.
#include "core/turn/bout_cycle.h"

#include <algorithm>
#include <memory>

#include "core/context/context.h"
#include "core/context/game.h"
#include "core/context/tool_manager.h"
#include "core/events/event_manager.h"
#include "core/history/recorder.h"
#include "core/modules/module.h"
#include "core/progression/battles.h"
#include "core/run/game_main_data.h"
#include "core/save/save_game_manager.h"
#include "core/turn/main_controller.h"
#include "core/turn/wonder_system.h"
#include "core/util/format.h"

namespace fief {

namespace {

constexpr const char* text_wonder_question = "是否将当前所有资源用来建设奇观【%s】";

void zero_accumulators(GameMainData& run) {
    run.bout_hp = 0;
    run.bout_cereal = run.bout_wood = run.bout_stone = run.bout_knowledge = 0;
    run.bout_meat = run.bout_advanced_wood = run.bout_advanced_stone = 0;
}

void apply_accumulators(GameMainData& run) {
    run.add_hp(run.bout_hp);
    run.add_cereal(run.bout_cereal);
    run.add_wood(run.bout_wood);
    run.add_stone(run.bout_stone);
    run.add_knowledge(run.bout_knowledge + run.knowledge_add);
    run.add_meat(run.bout_meat);
    run.add_metal(run.metal_add);
    run.add_advanced_wood(run.bout_advanced_wood);
    run.add_advanced_stone(run.bout_advanced_stone);
}

// The copies the bout walks over, kept for the next bout of this thread.
struct WalkBuffers {
    ModuleList placed;              // the placement map's modules, in its order
    KeyJournal<std::string> keys;  // their keys, copied only if the map's keys change on the way
    ModuleList waiting;
};
thread_local WalkBuffers walk_buffers;

// True while the key that held `module` at place i when the walk began still holds it.
// Until the map's keys change, each key stands where it stood, so the place answers;
// after, the key is looked at in its old place first, then looked up.
bool still_placed(const ModuleMap& dic, std::size_t i, const KeyJournal<std::string>& keys,
                  const ModulePtr& module) {
    if (!keys.taken) return i < dic.size() && dic.at_index(i).second == module;
    const std::string& key = keys.keys[i];
    if (i < dic.size()) {
        const auto& [k, m] = dic.at_index(i);
        if (m == module && k == key) return true;
    }
    const ModulePtr* now = dic.find(key);
    return now && *now == module;
}

// Ends a watch over the placement map however the walk ends.
struct MapWatch {
    MapWatch(ModuleMap& dic, KeyJournal<std::string>& keys) : dic(dic) {
        keys.reset();
        dic.watch(&keys);
    }
    ~MapWatch() { dic.watch(nullptr); }
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;
    ModuleMap& dic;
};

// Steps after the wonder question, through to the release of the guard flag.
void finish_bout(const std::shared_ptr<GameMainData>& keep) {
    Services& s = ctx();
    GameMainData& run = *keep;
    // The screen that was current when the bout began: if life hits zero on the way it is
    // replaced, but it lives to the end of the frame and the bout finishes on the old record.
    MainController* main = s.game.scene_as<MainController>();

    zero_accumulators(run);

    // Modules placed during the walk wait for the next bout; removed ones no longer act.
    // The walk's copies reuse the buffers of the previous bout (taken out while in use).
    WalkBuffers buffers = std::move(walk_buffers);
    auto& placed = buffers.placed;
    placed.clear();
    for (const auto& [key, module] : run.module_cell_dic) placed.push_back(module);
    {
        MapWatch watch(run.module_cell_dic, buffers.keys);
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const ModulePtr& module = placed[i];
            if (!module || !still_placed(run.module_cell_dic, i, buffers.keys, module)) continue;
            module->next_bout();
        }
    }
    s.event_manager.send(EventId::NEXT_BOUT, {});

    // Enemies still waiting for a cell harm the territory too.
    auto& waiting = buffers.waiting;
    waiting.assign(run.enemy_arr.begin(), run.enemy_arr.end());
    for (const ModulePtr& m : waiting) {
        if (!m || !m->is_enemy()) continue;
        // Mostly the queue is as it was taken: the same place holds the same module.
        const std::size_t i = static_cast<std::size_t>(&m - waiting.data());
        if ((i >= run.enemy_arr.size() || run.enemy_arr[i] != m) &&
            std::find(run.enemy_arr.begin(), run.enemy_arr.end(), m) == run.enemy_arr.end())
            continue;
        m->next_bout();
    }

    run.add_bout(1);
    battles_next_bout();
    run.bout_add();

    if (main && main->order_panel_visible) {
        const std::int64_t n = 7 - (run.intensify_level ? run.intensify_level->order_time_num : 0);
        run.order_create_time += 1;
        if (n <= run.order_create_time) {
            s.tool_manager.update_order();
            main->order_new_mark = true;
            run.order_create_time = 0;
        }
    }
    if (main && main->money_reward_panel_visible && run.bout() % 7 == 0) {
        s.tool_manager.money_reward();
        main->money_reward_new_mark = true;
    }

    run.bout_hp += static_cast<double>(run.hp_add);
    apply_accumulators(run);
    history_bout_ended(run);
    placed.clear();
    waiting.clear();
    walk_buffers = std::move(buffers);
    s.game.can_next_bout = true;
}

// The wonder that the question is about, or null (and no question again in this run).
SpectaclePtr wonder_in_question(GameMainData& run) {
    if (!run.now_spectacle) {
        if (const auto& dic = ctx().game.spectacle_id_dic()) {
            for (const auto& [id, w] : *dic) {
                if (w && w->unlock && !w->completed) {
                    run.now_spectacle = w;
                    break;
                }
            }
        }
    }
    if (!run.now_spectacle) run.spectacle_unlock = false;
    return run.now_spectacle;
}

// Asks the wonder question; the bout resumes once the answer has been dealt with.
void ask_wonder(const std::shared_ptr<GameMainData>& keep, const Spectacle& wonder) {
    Game& game = ctx().game;
    std::weak_ptr<GameMainData> weak = keep;
    auto resume = [weak] {
        auto run = weak.lock();
        // A run that was left meanwhile is not resumed: starting or loading a run resets the flags.
        if (!run || ctx().game.game_main_data != run) return;
        finish_bout(run);
    };
    if (auto* main = game.scene_as<MainController>()) {
        auto waiter = std::make_shared<LifeToken>();
        main->game_start.connect(*waiter, [main, waiter, resume] {
            // One answer resumes one bout.
            main->game_start.disconnect(*waiter);
            resume();
        });
        // The question may outlive its run: a stage won or the life lost meanwhile closes the
        // main screen, and an answer then must neither take the stores nor write the run save again.
        game.ask(format(text_wonder_question, wonder.spectacle_name), [weak, main](bool yes) {
            auto run = weak.lock();
            if (!run || ctx().game.game_main_data != run || ctx().game.scene_as<MainController>() != main) return;
            spectacle_create(yes);
        });
    } else {
        game.ask(format(text_wonder_question, wonder.spectacle_name), [resume](bool yes) {
            spectacle_create(yes);
            resume();
        });
    }
}

}  // namespace

bool next_bout_press() {
    Services& s = ctx();
    Game& game = s.game;
    std::shared_ptr<GameMainData> run = game.game_main_data;
    // A run that has ended plays no further bout, whoever presses.
    if (!run || run_has_ended(*run) || !game.can_next_bout) return false;
    game.can_next_bout = false;

    // The save holds the run as it stood when the button was pressed.
    if (s.save_game_manager.autosave) s.save_game_manager.save_game();

    const std::int64_t b = run->bout();
    if (b > 45 && (b + 1) % 5 == 0 && run->spectacle_unlock) {
        if (SpectaclePtr wonder = wonder_in_question(*run)) {
            ask_wonder(run, *wonder);
            return true;
        }
    }
    finish_bout(run);
    return true;
}

}  // namespace fief
