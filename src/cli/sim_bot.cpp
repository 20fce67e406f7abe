// The simulator's bot: looks at the board as a player would and acts only
// through driver commands (merge, fight, build, tap, attack, draw, next bout).
#include <algorithm>
#include <map>
#include <set>

#include "cli/sim.h"
#include "core/game/commands.h"
#include "core/game/services.h"
#include "core/modules/module.h"
#include "core/ports/recording_shell.h"
#include "core/save/json_fields.h"
#include "core/systems/battles.h"

namespace fief::sim {

namespace {

// What the bot builds, in order of preference, by catalogue id: food, wood and
// stone first, mercenaries whenever there is gold, siege engines and the
// martial hall for defence, then storage, healing and the finer goods.
struct Want {
    std::int64_t id;
    std::int64_t at_most;  // stop building this kind once this many stand
};
constexpr Want build_plan[] = {
    {1, 3},  {7, 2},  {8, 3},  {5, 1},  {37, 1}, {13, 1}, {8, 4},  {37, 2}, {1, 5},  {7, 3},  {8, 5},
    {37, 3}, {11, 1}, {1, 7},  {37, 4}, {15, 1}, {9, 1},  {10, 1}, {28, 1}, {14, 1}, {24, 1}, {16, 1},
    {23, 1}, {33, 2}, {34, 1}, {35, 1}, {36, 1}, {32, 1}, {11, 2}, {18, 1}, {38, 1},
};
// Cells kept free for a wave, for recruits and for the coins of a money bag.
constexpr std::int64_t reserve = 4;
// Land expansions: gold first, then wood and stone.
constexpr std::int64_t expansion_ids[] = {25, 30};
// Buildings whose tap makes a soldier or a unit of use.
const std::set<std::string>& recruiters() {
    static const std::set<std::string> s{"训练场", "军营", "武馆", "养马场", "高级医馆"};
    return s;
}

class Bot {
public:
    Bot(const SimOptions& options, std::uint64_t seed, const std::filesystem::path& user_dir)
        : options_(options),
          services_({shell_, clock_, ads_, store_}, {options.data_dir, user_dir, seed}),
          table_(all_commands(shell_)) {
        services_.error_log.echo = false;
        services_.save_game_manager.autosave = false;  // a simulated run is never resumed
        services_.run_history.enabled = false;         // nor one of the player's runs
        result_.seed = seed;
    }

    RunResult play() {
        const std::string start = options_.difficulty > 0 ? "new " + std::to_string(options_.difficulty) : "new";
        if (!cmd(start).ok || !run()) {
            result_.outcome = Outcome::refused;
            result_.cause = "the run did not start";
            return std::move(result_);
        }
        while (!finished()) {
            if (run()->bout() > options_.max_bouts) break;
            take_turn();
            if (finished()) break;
            shot_.clear();
            auto r = cmd("bout");
            if (!r.ok) break;
            if (r.data.value("ran", false)) ++result_.bouts;
            answer_questions();
        }
        wrap_up();
        return std::move(result_);
    }

private:
    GameMainData* run() { return current_run(); }

    bool finished() {
        if (won_ || lost_) return true;
        GameMainData* r = run();
        if (!r) return true;
        if (r->run_over || services_.game.currentScene == "home/end_page") lost_ = true;
        if (services_.game.currentScene == "home/win_page") won_ = true;
        return won_ || lost_;
    }

    CommandResult cmd(const std::string& line) {
        shell_.clear_log();
        CommandResult r = table_.run(line);
        services_.game.end_frame();
        ++result_.commands;
        if (options_.record_commands) result_.command_log.push_back(line);
        for (const auto& s : shell_.scenes) {
            if (s == "home/win_page") won_ = true;
            if (s == "home/end_page") lost_ = true;
        }
        return r;
    }
    bool refused() const {
        for (const auto& m : shell_.messages)
            if (m.kind == "error") return true;
        return false;
    }
    void answer_questions() {
        // The bot pours nothing into wonders and deletes only what it meant to delete.
        for (int i = 0; i < 4 && shell_.has_question(); ++i) {
            const bool wonder = shell_.question().find("奇观") != std::string::npos;
            cmd(wonder ? "answer no" : "answer yes");
        }
    }

    static std::string at(const Coord& c) { return std::to_string(c.x) + " " + std::to_string(c.y); }
    static double life_of(const ModulePtr& m) { return m->life() ? *m->life() : 0.0; }

    struct Placed {
        Coord c;
        ModulePtr m;
    };
    std::vector<Placed> board() {
        std::vector<Placed> v;
        for (const auto& [key, m] : run()->module_cell_dic) {
            Coord c;
            if (m && parse_coord_key(key, c)) v.push_back({c, m});
        }
        return v;
    }
    std::int64_t free_cells() {
        return run()->wide() * run()->long_() - static_cast<std::int64_t>(run()->module_cell_dic.size());
    }
    std::int64_t count_named(const std::string& name) {
        std::int64_t n = 0;
        for (const auto& p : board())
            if (p.m->name == name) ++n;
        return n;
    }

    void take_turn() {
        for (int i = 0; i < 40 && !finished() && merge_once(); ++i) {}
        for (int i = 0; i < 12 && !finished() && fight_once(); ++i) {}
        for (int i = 0; i < 6 && !finished() && shoot_once(); ++i) {}
        collect();
        if (finished()) return;
        attack_stage();
        if (finished()) return;
        expand();
        upgrade_recruiter();
        build();
        recruit();
        for (int i = 0; i < 40 && !finished() && merge_once(); ++i) {}
        draw_knowledge();
        shop();
        deliver_orders();
        answer_questions();
    }

    // Hands in every order the board can fill (the game checks the goods).
    void deliver_orders() {
        // From the last, so a delivery does not move the orders still to try.
        for (std::size_t n = run()->order_arr.size(); n >= 1 && !finished() && run(); --n) {
            if (cmd("deliver " + std::to_string(n)).ok) ++result_.actions["deliver"];
        }
    }

    // Drops one module on an equal one: the higher level of a pair first.
    bool merge_once() {
        auto b = board();
        std::stable_sort(b.begin(), b.end(), [](const Placed& x, const Placed& y) { return x.m->level > y.m->level; });
        for (std::size_t i = 0; i < b.size(); ++i) {
            const auto& a = b[i];
            if (a.m->is_enemy() || !a.m->can_compound || a.m->level >= a.m->max_level) continue;
            // Two producers make more than their merge: merged only to free a cell.
            if (a.m->type != "部队" && a.m->name != "训练场" && free_cells() >= reserve) continue;
            for (std::size_t j = i + 1; j < b.size(); ++j) {
                const auto& o = b[j];
                if (o.m->name != a.m->name || o.m->level != a.m->level || o.m->is_enemy()) continue;
                auto r = cmd("drop " + at(o.c) + " " + at(a.c));
                if (r.ok && r.data.value("result", "") == "merge") {
                    ++result_.actions["merge"];
                    return true;
                }
            }
        }
        return false;
    }

    // The weakest enemy meets the soldier that beats it with the least to spare.
    // When no single soldier can, the weakest soldiers wear it down together, as
    // long as all of them on the board are enough to finish it: an enemy keeps
    // its wounds, and every bout it stands it strikes the territory.
    bool fight_once() {
        auto b = board();
        std::vector<Placed> enemies, soldiers;
        double total = 0;
        for (const auto& p : b) {
            if (p.m->is_enemy()) enemies.push_back(p);
            else if (p.m->type == "部队" && p.m->cp > 0) {
                soldiers.push_back(p);
                total += static_cast<double>(p.m->cp);
            }
        }
        if (enemies.empty() || soldiers.empty()) return false;
        std::sort(enemies.begin(), enemies.end(), [](const Placed& x, const Placed& y) { return life_of(x.m) < life_of(y.m); });
        std::sort(soldiers.begin(), soldiers.end(), [](const Placed& x, const Placed& y) { return x.m->cp < y.m->cp; });
        for (const auto& e : enemies) {
            const Placed* pick = nullptr;
            for (const auto& s : soldiers) {
                if (static_cast<double>(s.m->cp) >= life_of(e.m)) {
                    pick = &s;
                    break;
                }
            }
            // Wearing down: the weakest soldier strikes first.
            if (!pick && total >= life_of(e.m)) pick = &soldiers.front();
            if (!pick) continue;
            auto r = cmd("drop " + at(pick->c) + " " + at(e.c));
            if (r.ok && r.data.value("result", "") == "fight") {
                ++result_.actions["fight"];
                return true;
            }
        }
        return false;
    }

    // A ready siege engine fires at the toughest enemy.
    bool shoot_once() {
        std::vector<Placed> enemies;
        const Placed* engine = nullptr;
        auto b = board();
        for (const auto& p : b) {
            if (p.m->is_enemy()) enemies.push_back(p);
        }
        if (enemies.empty()) return false;
        for (const auto& p : b) {
            if (!p.m->is_equipment() || shot_.count(p.m.get())) continue;
            engine = &p;
            break;
        }
        if (!engine) return false;
        std::sort(enemies.begin(), enemies.end(), [](const Placed& x, const Placed& y) { return life_of(x.m) > life_of(y.m); });
        shot_.insert(engine->m.get());  // one try per engine and bout
        auto r = cmd("drop " + at(engine->c) + " " + at(enemies.front().c));
        if (r.ok && !refused()) ++result_.actions["shoot"];
        return true;
    }

    // Taps resource tokens and loot: a player collects them.
    // A money bag drops coins beside it, so the sweep repeats until nothing is left.
    void collect() {
        for (int round = 0; round < 8; ++round) {
            bool any = false;
            for (const auto& p : board()) {
                if (finished()) return;
                if (p.m->type != "资源" && p.m->type != "珍贵资源") continue;
                const auto before = run()->module_cell_dic.size();
                if (!cmd("click " + at(p.c)).ok) continue;
                if (!tools().module_at(p.c)) ++result_.actions["collect"];
                any = any || tools().module_at(p.c) != p.m || run()->module_cell_dic.size() != before;
            }
            if (!any) return;
        }
    }
    ToolManager& tools() { return services_.tool_manager; }

    // Stage damage stays until the stage falls, so spare soldiers go in one by one:
    // a soldier at its top level, or one with no partner to merge with, once the
    // board holds no enemy. While enemies stand, everything stays home.
    void attack_stage() {
        BattlesPtr stage = current_battle();
        if (!stage) return;
        const double def = 30.0 * static_cast<double>(stage->entry("坚固"));
        std::vector<Placed> soldiers;
        for (const auto& p : board()) {
            if (p.m->is_enemy()) return;
            if (p.m->type == "部队" && p.m->cp > 0) soldiers.push_back(p);
        }
        if (!run()->enemy_arr.empty()) return;
        std::sort(soldiers.begin(), soldiers.end(), [](const Placed& x, const Placed& y) { return x.m->cp > y.m->cp; });
        // The strongest stays for the next wave.
        for (std::size_t i = 1; i < soldiers.size(); ++i) {
            const auto& s = soldiers[i];
            if (finished() || current_battle() != stage) break;
            // A soldier whose blow the stage's armour mostly stops is better merged.
            if (static_cast<double>(s.m->cp) < 2.0 * def + 1.0) continue;
            bool partner = false;
            for (const auto& o : soldiers)
                partner = partner || (o.m != s.m && o.m->name == s.m->name && o.m->level == s.m->level);
            const bool top = s.m->level >= s.m->max_level || !s.m->can_compound;
            if (partner && !top) continue;
            if (s.m->level < 3 && !top) continue;
            auto r = cmd("attack " + at(s.c));
            if (!r.ok) break;
            ++result_.actions["attack"];
            const std::string res = r.data.value("result", "");
            if (res == "beaten" || res == "won") {
                ++result_.stages_beaten;
                break;
            }
            if (res == "no_damage") break;
        }
    }

    // A training ground recruits at its own level, and higher levels give far more
    // strength per food: a second one of the same level is built to merge into it
    // while the stores can pay for the top recruit.
    void upgrade_recruiter() {
        if (free_cells() < reserve) return;
        for (const auto& p : board()) {
            if (p.m->name != "训练场" || p.m->level >= p.m->max_level) continue;
            const std::int64_t next = p.m->level + 1;
            if (next > 5) return;
            // The stores must hold what the next level costs per recruit.
            static constexpr std::int64_t food[] = {10, 19, 36, 68, 128};
            if (food[next - 1] > run()->max_source()) return;
            if (count_named("训练场") > 1) return;  // the pair is being merged
            const auto before = run()->module_cell_dic.size();
            cmd("build 5 " + std::to_string(p.m->level));
            if (!refused() && run() && run()->module_cell_dic.size() > before) ++result_.builds["训练场"];
            return;
        }
    }

    // Cells are what limits a territory: land is bought as soon as the board tightens.
    void expand() {
        if (free_cells() > 4) return;
        for (std::int64_t id : expansion_ids) {
            const auto before = run()->wide() * run()->long_();
            cmd("build " + std::to_string(id));
            if (run() && run()->wide() * run()->long_() > before) {
                ++result_.builds["开拓土地"];
                return;
            }
        }
    }

    void build() {
        const auto& catalogue = services_.item_manager.construction_arr;
        for (const Want& w : build_plan) {
            // Room for a wave and for what the recruiters make.
            if (finished() || free_cells() < reserve) return;
            auto row = std::find_if(catalogue.begin(), catalogue.end(), [&](const auto& c) { return c && c->id == w.id; });
            if (row == catalogue.end() || !(*row)->unlock || useless_.count(w.id)) continue;
            if (count_named((*row)->name) >= w.at_most) continue;
            const auto before = run()->module_cell_dic.size();
            cmd("build " + std::to_string(w.id));
            if (!refused() && run() && run()->module_cell_dic.size() > before) {
                ++result_.builds[(*row)->name];
                blocked_since_.erase(w.id);
                continue;
            }
            // The plan is an order: save up for the next entry for a while before
            // passing it by (gold, for one, may never come).
            if (!run()) return;
            auto [it, fresh] = blocked_since_.emplace(w.id, run()->bout());
            if (run()->bout() - it->second < 8) return;
        }
    }

    // Taps the recruiting buildings while there is room for what they make.
    void recruit() {
        for (const auto& p : board()) {
            if (finished() || free_cells() < 1) return;
            if (!recruiters().count(p.m->name)) continue;
            const auto before = run()->module_cell_dic.size();
            cmd("click " + at(p.c));
            if (run() && run()->module_cell_dic.size() > before) {
                ++result_.actions["recruit"];
                made_[p.m->name] = true;
            } else if (++dry_taps_[p.m->name] >= 10 && !made_[p.m->name]) {
                // Ten taps with room and nothing made: a player stops building it.
                for (const auto& c : services_.item_manager.construction_arr)
                    if (c && c->name == p.m->name) useless_.insert(c->id);
            }
        }
    }

    // Draws whenever the price is met and takes the option that helps most now:
    // more food and stone first (they become soldiers and catapult shots), then
    // the territory's life.
    void draw_knowledge() {
        auto price = cmd("knowledge");
        if (!price.ok || run()->knowledge() < price.data.value("price", std::int64_t{50})) return;
        auto r = cmd("knowledge draw");
        if (!r.ok || refused()) return;
        static const char* const liked[] = {"农田资源", "采石场资源", "生命回复", "战力恢复", "士兵战力",
                                            "生命上限", "伐木场资源", "战力成长", "资源上限"};
        std::size_t pick = 1, best = std::size(liked);
        const auto offers = r.data.value("offers", std::vector<std::string>{});
        for (std::size_t i = 0; i < offers.size(); ++i)
            for (std::size_t k = 0; k < best; ++k)
                if (offers[i].find(liked[k]) != std::string::npos) {
                    best = k;
                    pick = i + 1;
                }
        if (cmd("knowledge take " + std::to_string(pick)).ok) ++result_.actions["knowledge"];
        cmd("knowledge close");
    }

    // Spends the gold of money bags in the gold shop on what keeps the territory
    // alive longest; a closed shop refuses and costs nothing.
    void shop() {
        auto r = cmd("shop gold");
        if (!r.ok || refused() || !r.data.contains("shop")) return;
        static const char* const liked[] = {"生命上限", "农田资源", "生命回复", "采石场资源", "士兵战力", "资源上限"};
        const auto& cards = r.data["shop"].value("cards", nlohmann::json::array());
        std::size_t pick = 0, best = std::size(liked);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const std::string detail = cards[i].value("detail", "");
            const std::string price = cards[i].value("price", "");
            const auto digits = price.find_first_of("0123456789");
            if (digits == std::string::npos) continue;
            if (std::stoll(price.substr(digits)) > run()->gold()) continue;
            for (std::size_t k = 0; k < best; ++k)
                if (detail.find(liked[k]) != std::string::npos) {
                    best = k;
                    pick = i + 1;
                }
        }
        if (pick == 0) return;
        const auto gold = run()->gold();
        cmd("buy gold " + std::to_string(pick));
        if (run() && run()->gold() < gold) ++result_.actions["buy"];
    }

    void wrap_up() {
        GameMainData* r = run();
        if (won_) {
            result_.outcome = Outcome::won;
        } else if (lost_) {
            result_.outcome = Outcome::lost;
            result_.cause = cause_of_loss();
        } else {
            result_.outcome = Outcome::unfinished;
        }
        if (r) {
            result_.level = r->level();
            if (options_.record_commands) result_.final_state = JsonWriter().write(*r).dump();
        }
    }

    // What was harming the territory when it fell.
    std::string cause_of_loss() {
        GameMainData* r = run();
        if (!r) return "unknown";
        std::int64_t on_board = 0;
        for (const auto& p : board()) on_board += p.m->is_enemy() ? 1 : 0;
        std::int64_t waiting = 0;
        for (const auto& m : r->enemy_arr) waiting += m && m->is_enemy() ? 1 : 0;
        if (waiting > 0 && free_cells() == 0) return "board full, enemies waiting";
        if (on_board > 0) {
            bool soldiers = false;
            for (const auto& p : board()) soldiers = soldiers || p.m->type == "部队";
            return soldiers ? "enemies outmatched the soldiers" : "enemies and no soldiers";
        }
        return "stage fire and other losses";
    }

    const SimOptions& options_;
    RecordingShell shell_;
    ManualClock clock_;
    NoAdService ads_;
    RecordingStoreService store_;
    Services services_;
    CommandTable table_;
    RunResult result_;
    bool won_ = false, lost_ = false;
    std::set<const Module*> shot_;  // engines already tried this bout
    std::set<std::int64_t> useless_;
    std::map<std::string, std::int64_t> dry_taps_;
    std::map<std::string, bool> made_;
    std::map<std::int64_t, std::int64_t> blocked_since_;  // catalogue id -> bout its build was first refused  // catalogue ids whose building made nothing when tapped
};

}  // namespace

RunResult play_run(const SimOptions& options, std::uint64_t run_seed, const std::filesystem::path& user_dir) {
    std::error_code ec;
    std::filesystem::remove_all(user_dir, ec);
    std::filesystem::create_directories(user_dir, ec);
    RunResult r = Bot(options, run_seed, user_dir).play();
    std::filesystem::remove_all(user_dir, ec);
    return r;
}

}  // namespace fief::sim
