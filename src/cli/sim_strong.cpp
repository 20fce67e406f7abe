// The strong bot: plays as a good player would, through the same commands. It
// grows its producers at the highest level the stores allow, saves for land and
// for the pieces of the cavalry chain (food street, horse farm, barracks), breeds
// elite cavalry (an elite and a horse of one level, both merged up first), wears
// the stages down with them and lands the last blow with the strongest soldier,
// and uses the side systems when they pay. Each seed draws its own habits (plan,
// timing, risk), so a batch of runs is a population of good players, not one.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>

#include "cli/sim_player.h"
#include "core/progression/knowledge_options.h"
#include "core/run/order.h"
#include "core/run/wonder.h"
#include "core/progression/edict.h"
#include "core/progression/knowledge_options.h"

namespace fief::sim {

namespace {

// Level-1 costs of the buildings the bot uses (the build command doubles them per level).
struct Cost {
    std::int64_t wood = 0, stone = 0, cereal = 0, fine_wood = 0, fine_stone = 0;
};

// Build ids and the names the board shows for them.
enum Id : std::int64_t {
    farm = 1,
    training = 5,
    lumber = 7,
    quarry = 8,
    timber_works = 9,
    stone_works = 10,
    warehouse = 11,
    clinic = 13,
    mansion = 14,
    school = 15,
    barracks = 24,
    gold_land = 25,
    food_street = 28,
    land = 30,
    workshop = 31,
    catapult = 37,
    horse_farm = 39,
};

struct Kind {
    std::string name;
    Cost cost;
};

const Kind& kind(std::int64_t id) {
    // Indexed by catalogue id; a blank entry for ids the bot does not build.
    static const std::array<Kind, 40> kinds = [] {
        std::array<Kind, 40> k{};
        k[farm] = {"农田", {8, 8, 0, 0, 0}};
        k[training] = {"训练场", {5, 5, 0, 0, 0}};
        k[lumber] = {"伐木场", {0, 8, 8, 0, 0}};
        k[quarry] = {"采石场", {8, 0, 8, 0, 0}};
        k[timber_works] = {"木材\n加工厂", {10, 10, 0, 0, 0}};
        k[stone_works] = {"石料\n加工厂", {10, 10, 0, 0, 0}};
        k[warehouse] = {"仓库", {10, 10, 0, 0, 0}};
        k[clinic] = {"医馆", {5, 5, 0, 0, 0}};
        k[school] = {"学堂", {10, 0, 0, 0, 0}};
        k[barracks] = {"军营", {0, 0, 0, 5, 5}};
        k[mansion] = {"领主府", {0, 0, 0, 5, 5}};
        k[food_street] = {"美食街", {10, 10, 0, 0, 0}};
        k[workshop] = {"工坊", {5, 5, 0, 0, 0}};
        k[catapult] = {"投石机", {5, 15, 0, 0, 0}};
        k[horse_farm] = {"养马场", {10, 0, 0, 0, 0}};
        return k;
    }();
    static const Kind none{"", {}};
    return id >= 0 && id < static_cast<std::int64_t>(kinds.size()) ? kinds[static_cast<std::size_t>(id)] : none;
}

// What a processing building (food street, horse farm, plants) takes from its store each bout.
std::int64_t processing_input(std::int64_t level) {
    static const std::int64_t t[] = {0, 5, 10, 18, 33, 60, 110, 200, 370, 700};
    return t[std::clamp<std::int64_t>(level, 0, 9)];
}

// What it makes each bout (the food street's fine food).
std::int64_t processing_output(std::int64_t level) {
    static const std::int64_t t[] = {0, 1, 2, 4, 8, 16, 32, 64, 128, 256};
    return t[std::clamp<std::int64_t>(level, 0, 9)];
}

// Food streets and horse farms together, once the chain stands at its top.
constexpr std::int64_t chain_buildings = 6;

enum class Plan { cavalry, economy };

const char* plan_name(Plan p) {
    return p == Plan::cavalry ? "cavalry" : "economy";
}

// What one seed's player is like.
struct Habits {
    Plan plan = Plan::cavalry;
    std::int64_t target = 4;        // elites and horses are merged up to this level before they combine
    std::int64_t reserve = 3;       // cells kept free for waves, horses and elites
    std::int64_t chain_bout = 12;   // when the cavalry chain starts
    std::int64_t top_chain = 5;     // the highest level of the food street
    std::int64_t land_bout = 10;    // from when wood and stone are saved for land
    std::int64_t lands = 2;         // land bought for wood and stone
    std::int64_t barracks = 1;      // the barracks' level
    std::int64_t catapults = 1;
    std::int64_t clinics = 1;
    std::int64_t attack_from = 30;  // first bout of partial attacks on a stage
    std::int64_t keep_home = 1;     // cavalry kept home while enemies stand
    double margin = 1.1;            // how much more than the stage's remaining power a finishing attack wants
    bool school = true;
    std::int64_t producer_share = 50;  // percent of the board's cells that producers may take
    std::int64_t mansion = 0;          // the lord's mansion's level, built once edicts are unlocked
    std::int64_t bounty_level = 0;     // the highest bounty level taken on (0: none)
    int edict = 0;                     // the edict issued first when points allow (0: none)
};

Habits draw_habits(std::uint64_t seed, const std::string& only) {
    std::mt19937_64 g(seed ^ 0x5eed'ba1a'0ce0ULL);
    auto pick = [&g](std::int64_t lo, std::int64_t hi) {
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(g);
    };
    Habits h;
    h.plan = pick(0, 1) == 0 ? Plan::cavalry : Plan::economy;
    if (only == "cavalry") h.plan = Plan::cavalry;
    if (only == "economy") h.plan = Plan::economy;
    const bool rush = h.plan == Plan::cavalry;
    h.target = rush ? pick(4, 5) : 5;
    h.reserve = pick(3, 5);
    h.chain_bout = rush ? pick(20, 28) : pick(28, 36);
    h.top_chain = 5;
    h.land_bout = pick(4, 10);
    h.lands = pick(1, 2);
    h.barracks = 2;
    h.catapults = rush ? pick(3, 5) : pick(4, 6);  // levels: engines merge
    h.clinics = rush ? 1 : pick(1, 2);
    h.attack_from = rush ? pick(20, 35) : pick(30, 50);
    h.keep_home = pick(0, 1);
    h.margin = 1.0 + static_cast<double>(pick(0, 20)) / 100.0;
    h.school = !rush && pick(0, 2) == 0;
    h.producer_share = rush ? pick(55, 65) : pick(60, 75);
    h.edict = static_cast<int>(pick(0, 4));
    h.mansion = pick(1, 2);
    h.bounty_level = pick(0, 3);
    return h;
}

class StrongBot : public Player {
  public:
    StrongBot(Session& session, std::uint64_t bot_seed, const std::string& plan)
        : Player(session, bot_seed), habits_(draw_habits(bot_seed, plan)) {
        result_.plan = plan_name(habits_.plan);
    }

  private:
    void take_turn() override {
        if (std::getenv("FIEF_SIM_DEBUG")) debug();
        choose_wonder();
        merge_all();
        combine_cavalry();
        drop_strays();
        make_room();
        defend();
        collect();
        if (finished()) return;
        unclog();
        attack_stage();
        relieve();
        if (finished()) return;
        develop();
        if (finished()) return;
        recruit();
        merge_all();
        combine_cavalry();
        if (finished()) return;
        draw_knowledge();
        issue_edicts();
        shop();
        take_bounties();
        work_orders();
        answer_questions();
    }

    void debug() {
        GameMainData* r = run();
        std::fprintf(stderr, "b%lld hp%lld f%lld w%lld s%lld m%lld aw%lld as%lld g%lld cap%lld free%lld |",
                     (long long)r->bout(), (long long)r->hp(), (long long)r->cereal(), (long long)r->wood(),
                     (long long)r->stone(), (long long)r->meat(), (long long)r->advanced_wood(),
                     (long long)r->advanced_stone(), (long long)r->gold(), (long long)r->max_source(),
                     (long long)free_cells());
        if (BattlesPtr b = current_battle()) {
            std::fprintf(stderr, " stage%lld left%.0f", (long long)b->id, b->power(r->bout()) - b->sub_cp);
            for (const auto& [k, n] : b->entry_arr) std::fprintf(stderr, " %s%lld", k.c_str(), (long long)n);
            std::fprintf(stderr, " |");
        }
        for (const auto& p : board()) {
            std::string n = p.m->name;
            for (auto& ch : n)
                if (ch == '\n') ch = '_';
            std::fprintf(stderr, " %s%lld", n.c_str(), (long long)p.m->level);
            if (is_soldier(p.m)) std::fprintf(stderr, "(%lld)", (long long)p.m->cp);
            if (p.m->is_enemy()) std::fprintf(stderr, "(%.0f)", life_of(p.m));
        }
        std::fprintf(stderr, "\n");
    }

    // A territory about to fall loses its stores anyway: they go into the wonder.
    // The wonder screen: with no wonder being built, the unlocked one nearest to
    // completion becomes the current one (the stores of a lost run go to it).
    void choose_wonder() {
        GameMainData* r = run();
        if (!r || !r->spectacle_id_dic || (r->now_spectacle && !r->now_spectacle->completed)) return;
        const Spectacle* pick = nullptr;
        for (const auto& [id, w] : *r->spectacle_id_dic) {
            if (!w || !w->unlock || w->completed) continue;
            if (!pick || w->needed_source_num - w->now_source_num < pick->needed_source_num - pick->now_source_num)
                pick = w.get();
        }
        if (pick && act(cmd::Wonder{pick->id}).ok && !refused()) ++result_.actions["wonder chosen"];
    }

    bool pour_into_wonder() override {
        GameMainData* r = run();
        return r && r->max_hp() > 0 && static_cast<double>(r->hp()) < 0.25 * r->max_hp();
    }

    // ---- soldiers -------------------------------------------------------------

    Merge merge_policy(const ModulePtr& m) {
        if (m->name == "精锐-骑") return Merge::never;  // a merge drops the double power of arrival
        if (m->name == "精锐" || m->name == "马") {
            if (m->level < habits_.target) return Merge::always;
            // At the plan's level a piece with a partner of the other kind waits for it.
            const std::string other = m->name == "马" ? "精锐" : "马";
            for (const auto& [key, o] : run()->module_cell_dic)
                if (o && o->name == other && o->level == m->level) return Merge::never;
            return Merge::always;
        }
        if (is_soldier(m) || m->type == "装备") return Merge::always;
        if (m->name == "军营" || m->name == "训练场" || m->name == "投石机") return Merge::always;
        if (m->name.rfind("成箱的", 0) == 0) return Merge::always;
        // The chain buildings keep their level (a lower one joins its equal, and
        // the pair rises towards the top); producers merge only to make room.
        if ((m->name == "美食街" || m->name == "养马场") &&
            m->level < highest(m->name == "美食街" ? food_street : horse_farm))
            return Merge::always;
        if (m->name == "美食街" || m->name == "养马场" || m->name == "医馆") return Merge::never;
        return Merge::when_short;
    }

    void merge_all() {
        auto policy = [this](const ModulePtr& m) { return merge_policy(m); };
        for (int i = 0; i < 40 && !finished() && merge_once(habits_.reserve, policy); ++i) {
        }
    }

    // An elite and a horse of one level make elite cavalry with double power.
    // Both are merged up to the plan's level first; a lone pair below it
    // combines when the board has no room to wait for partners.
    void combine_cavalry() {
        for (int round = 0; round < 4 && !finished(); ++round) {
            auto b = board();
            bool done = false;
            for (const auto& e : b) {
                if (e.m->name != "精锐") continue;
                for (const auto& h : b) {
                    if (h.m->name != "马" || h.m->level != e.m->level) continue;
                    const bool ready = e.m->level >= std::min(habits_.target, e.m->max_level) ||
                                       free_cells() < 1 || stray(h.m);
                    if (!ready) continue;
                    auto r = drop(h.c, e.c);
                    if (r.ok && r.data.value("result", "") == "merge") {
                        ++result_.actions["cavalry"];
                        done = true;
                    }
                    break;
                }
                if (done) break;
            }
            if (!done) return;
        }
    }

    // A horse below the farm's level that no other horse of its level can join:
    // the farm makes no more of them, so it waits on its cell for nothing.
    bool stray(const ModulePtr& horse) {
        if (horse->name != "马" || horse->level >= highest(horse_farm)) return false;
        std::int64_t same = 0;
        for (const auto& [key, o] : run()->module_cell_dic)
            if (o && o->name == "马" && o->level == horse->level) ++same;
        return same == 1;
    }

    // Stray horses with no elite of their level give their cells back when room is short.
    void drop_strays() {
        if (free_cells() > habits_.reserve) return;
        for (const auto& p : board()) {
            if (finished() || !stray(p.m)) continue;
            bool partner = false;
            for (const auto& [key, o] : run()->module_cell_dic)
                partner = partner || (o && o->name == "精锐" && o->level == p.m->level);
            if (partner) continue;
            demolish(p.c);
            ++result_.actions["stray horse"];
        }
    }

    // The cavalry chain's pieces fight only when nothing else can hold the board.
    bool spare_for_fights(const ModulePtr& m) {
        if (m->name != "精锐" && m->name != "精锐-骑") return true;
        return threatened_by_others() || free_cells() == 0;
    }

    // The life of the weakest enemy that no soldier outside the cavalry chain beats alone; 0 when none.
    double threat_life() {
        double best = 0;
        std::vector<double> lives;
        for (const auto& p : board()) {
            if (p.m->is_enemy())
                lives.push_back(life_of(p.m));
            else if (is_soldier(p.m) && p.m->name != "精锐" && p.m->name != "精锐-骑")
                best = std::max(best, static_cast<double>(p.m->cp));
        }
        double low = 0;
        for (double l : lives)
            if (l > best && (low == 0 || l < low)) low = l;
        return low;
    }

    static std::int64_t recruit_cp(std::int64_t level) {
        static const std::int64_t t[] = {10, 10, 25, 65, 150, 330};
        return t[std::clamp<std::int64_t>(level, 0, 5)];
    }

    // An enemy that no soldier outside the cavalry chain beats alone.
    bool threatened_by_others() {
        double best = 0, worst = 0;
        for (const auto& p : board()) {
            if (p.m->is_enemy())
                worst = std::max(worst, life_of(p.m));
            else if (is_soldier(p.m) && p.m->name != "精锐" && p.m->name != "精锐-骑")
                best = std::max(best, static_cast<double>(p.m->cp));
        }
        return worst > best;
    }

    // Soldiers first: what they lose in a fight comes back by recovery. Stone then
    // goes on the enemies that no soldier beats alone (while stone is saved for
    // land, only on a threat to the territory). Wearing an enemy down costs as
    // much power as it has life, so soldiers do it only when the territory is in danger.
    void defend() {
        auto spare = [this](const ModulePtr& m) { return spare_for_fights(m); };
        for (int i = 0; i < 16 && !finished() && fight_once(spare, false); ++i) {
        }
        for (int i = 0; i < 6 && !finished() && (!saving_land_ || threatened_by_others()) && shoot_once(true);
             ++i) {
        }
        GameMainData* r = run();
        const bool danger = free_cells() == 0 || static_cast<double>(r->hp()) < 0.6 * r->max_hp();
        for (int i = 0; i < 16 && !finished() && fight_once(spare, danger); ++i) {
        }
    }

    // An enemy on the board that no soldier can beat alone.
    bool threatened() {
        double best = 0, worst = 0;
        for (const auto& p : board()) {
            if (p.m->is_enemy())
                worst = std::max(worst, life_of(p.m));
            else if (is_soldier(p.m))
                best = std::max(best, static_cast<double>(p.m->cp));
        }
        return worst > best;
    }

    bool enemies_about() {
        for (const auto& m : run()->enemy_arr)
            if (m && m->is_enemy()) return true;
        for (const auto& [key, m] : run()->module_cell_dic)
            if (m && m->is_enemy()) return true;
        return false;
    }

    // Enemies that wait in the queue strike every bout and cannot be fought: with
    // the board full, the smallest producer or a leftover recruit makes room.
    void unclog() {
        GameMainData* r = run();
        bool waiting = false;
        for (const auto& m : r->enemy_arr) waiting = waiting || (m && m->is_enemy());
        // No room either for enemies to come or for the soldiers that would fight them.
        if (free_cells() > 0 || !(waiting || threatened_by_others())) return;
        const Placed* pick = nullptr;
        auto b = board();
        for (const auto& p : b) {
            if (p.m->only_one || p.m->is_enemy() || p.m->name == "精锐-骑") continue;
            const bool producer = p.m->name == "农田" || p.m->name == "伐木场" || p.m->name == "采石场";
            const bool spare = p.m->name == "新兵" || p.m->type == "杂物" ||
                               (producer && count_named(p.m->name) > 1);
            if (!spare) continue;
            if (!pick || p.m->level < pick->m->level) pick = &p;
        }
        if (!pick) return;
        if (is_soldier(pick->m) && current_battle() && attack(*pick) != "refused") return;
        demolish(pick->c);
    }

    // Taps the barracks whenever its fine food is there (a new elite merges at
    // once, so one free cell will do), and the training ground when an enemy
    // stands that no soldier beats alone.
    void recruit() {
        for (const auto& p : board()) {
            if (finished() || free_cells() < 1) break;
            if (p.m->name != "军营") continue;
            for (int i = 0; i < 4 && free_cells() >= 1; ++i) {
                const auto before = run()->module_cell_dic.size();
                click(p.c);
                if (!run() || run()->module_cell_dic.size() <= before) break;
                ++result_.actions["elite"];
                merge_all();
            }
        }
        // Food beyond what the chain eats becomes recruits, which merge up; a full
        // store first of all.
        auto surplus = [this] {
            GameMainData* r = run();
            const bool spare = r->cereal() >= r->max_source() * 8 / 10;
            return spare && free_cells() > (enemies_about() ? 1 : habits_.reserve);
        };
        GameMainData* r = run();
        // A small enemy that no soldier beats is worth a few recruits; a big one
        // only when the territory suffers.
        const double threat = threat_life();
        const bool danger = threat > 0 && (threat <= 4.0 * static_cast<double>(recruit_cp(highest(training))) ||
                                           static_cast<double>(r->hp()) < 0.8 * r->max_hp());
        if (!danger && !surplus()) return;
        for (const auto& p : board()) {
            if (p.m->name != "训练场") continue;
            for (int i = 0; i < 8 && !finished() && (danger || surplus()) && free_cells() >= 1;
                 ++i) {
                const auto before = run()->module_cell_dic.size();
                click(p.c);
                if (!run() || run()->module_cell_dic.size() <= before) return;
                ++result_.actions["recruit"];
                merge_all();
            }
            return;
        }
    }

    // A board short of free cells sends its small spare recruits against the
    // stage: their power counts there, and their cells take the next wave.
    void relieve() {
        BattlesPtr stage = current_battle();
        if (!stage) return;
        const double def = 30.0 * static_cast<double>(stage->entry("坚固"));
        for (int i = 0; i < 4 && !finished() && free_cells() < habits_.reserve; ++i) {
            const Placed* weakest = nullptr;
            std::int64_t soldiers = 0;
            auto b = board();
            for (const auto& p : b) {
                if (!is_soldier(p.m)) continue;
                ++soldiers;
                if (p.m->name == "新兵" && static_cast<double>(p.m->cp) > def + 1 &&
                    (!weakest || p.m->cp < weakest->m->cp))
                    weakest = &p;
            }
            if (!weakest || soldiers < 2) return;
            const std::string res = attack(*weakest);
            if (res == "refused" || res == "no_damage") return;
        }
    }

    static std::int64_t recruit_food(std::int64_t level) {
        static const std::int64_t t[] = {10, 10, 19, 36, 68, 128, 240, 455, 870, 1690};
        return t[std::clamp<std::int64_t>(level, 0, 9)];
    }

    // A training ground recruits at its own level, and a second of the same level
    // merges into it: grown while the farms can feed the next level's recruits.
    void grow_training_ground() {
        const std::int64_t level = highest(training);
        if (level == 0 || level >= 5 || count_of(training) > 1 || free_cells() <= habits_.reserve) return;
        if (run()->bout() < 25 && !threatened_by_others()) return;
        if (recruit_food(level + 1) > run()->max_source() ||
            recruit_food(level + 1) > 3 * std::max<std::int64_t>(1, output_of(farm) - chain_food(chain_level())))
            return;
        Budget b = budget();
        if (want(b, training, level, false)) ++result_.actions["training ground"];
    }

    // ---- stages ---------------------------------------------------------------

    // Stage damage stays until the stage falls, and the soldier whose attack beats
    // the stage stays on the board. So when the soldiers beat the stage, the weaker
    // go first and the strongest lands the last blow. Before that, cavalry wears
    // the stage down from the plan's bout on, keeping a few home while enemies stand.
    void attack_stage() {
        // The soldier that beats a stage stays, and may go on against the next.
        for (int i = 0; i < 3 && !finished(); ++i)
            if (!attack_stage_once()) return;
    }

    // True when a stage fell and another is current.
    bool attack_stage_once() {
        BattlesPtr stage = current_battle();
        if (!stage || !run()) return false;
        const double def = 30.0 * static_cast<double>(stage->entry("坚固"));
        std::vector<Placed> soldiers;
        for (const auto& p : board())
            if (!p.m->is_enemy() && is_soldier(p.m) && static_cast<double>(p.m->cp) > def + 1)
                soldiers.push_back(p);
        if (soldiers.empty()) return false;
        std::sort(soldiers.begin(), soldiers.end(),
                  [](const Placed& x, const Placed& y) { return x.m->cp < y.m->cp; });
        const double left = stage->power(run()->bout()) - stage->sub_cp;
        double total = 0;
        for (const auto& s : soldiers) total += static_cast<double>(s.m->cp) - def;
        const double strongest = static_cast<double>(soldiers.back().m->cp) - def;
        // A territory under half its life cannot wait for the margin.
        const bool hurry = static_cast<double>(run()->hp()) < 0.5 * run()->max_hp();

        if (total > left * habits_.margin || (total > left && (current_is_last() || hurry))) {
            for (std::size_t i = 0; i + 1 < soldiers.size(); ++i) {
                if (finished() || current_battle() != stage) return false;
                if (stage->power(run()->bout()) - stage->sub_cp < strongest) break;
                const std::string res = attack(soldiers[i]);
                if (res == "beaten") return true;
                if (res == "won" || res == "refused") return false;
            }
            if (!finished() && current_battle() == stage) return attack(soldiers.back()) == "beaten";
            return false;
        }
        if (run()->bout() < habits_.attack_from || stage->entry("修复") > 2) return false;
        std::vector<Placed> cavalry;
        for (const auto& s : soldiers)
            if (s.m->name == "精锐-骑") cavalry.push_back(s);
        // The strongest stay home while enemies stand that nothing else beats.
        std::size_t keep = threatened_by_others() ? static_cast<std::size_t>(habits_.keep_home) : 0;
        for (std::size_t i = 0; i + keep < cavalry.size(); ++i) {
            if (finished() || current_battle() != stage) return false;
            const std::string res = attack(cavalry[i]);
            if (res == "beaten") return true;
            if (res == "won" || res == "refused") return false;
        }
        return false;
    }

    bool current_is_last() {
        GameMainData* r = run();
        if (!r) return false;
        std::int64_t unbeaten = 0;
        const auto n = std::min<std::size_t>(
            static_cast<std::size_t>(std::max<std::int64_t>(0, r->battles_num)), r->battles_arr.size());
        for (std::size_t i = 0; i < n; ++i)
            unbeaten += r->battles_arr[i] && !r->battles_arr[i]->by_flag ? 1 : 0;
        return unbeaten == 1;
    }

    // ---- the economy ----------------------------------------------------------

    // The stores less what is saved for wanted things further up the list.
    struct Budget {
        std::int64_t wood = 0, stone = 0, cereal = 0, fine_wood = 0, fine_stone = 0;
        // A store the cost does not ask for may stand below zero (saved for other things).
        bool covers(const Cost& c, std::int64_t scale) const {
            auto ok = [scale](std::int64_t have, std::int64_t cost) { return cost == 0 || have >= cost * scale; };
            return ok(wood, c.wood) && ok(stone, c.stone) && ok(cereal, c.cereal) && ok(fine_wood, c.fine_wood) &&
                   ok(fine_stone, c.fine_stone);
        }
        void take(const Cost& c, std::int64_t scale) {
            wood -= c.wood * scale;
            stone -= c.stone * scale;
            cereal -= c.cereal * scale;
            fine_wood -= c.fine_wood * scale;
            fine_stone -= c.fine_stone * scale;
        }
    };

    Budget budget() {
        GameMainData* r = run();
        return {r->wood(), r->stone(), r->cereal(), r->advanced_wood(), r->advanced_stone()};
    }

    std::int64_t highest(std::int64_t id) {
        std::int64_t top = 0;
        const std::string& name = kind(id).name;
        for (const auto& [key, m] : run()->module_cell_dic)
            if (m && m->name == name) top = std::max(top, m->level);
        return top;
    }

    std::int64_t count_of(std::int64_t id) { return count_named(kind(id).name); }

    std::int64_t levels_of(std::int64_t id) {
        std::int64_t n = 0;
        const std::string& name = kind(id).name;
        for (const auto& [key, m] : run()->module_cell_dic)
            if (m && m->name == name) n += m->level;
        return n;
    }

    // Production per bout of the basic producers of one kind.
    std::int64_t output_of(std::int64_t id) {
        std::int64_t n = 0;
        const std::string& name = kind(id).name;
        for (const auto& [key, m] : run()->module_cell_dic)
            if (m && m->name == name) n += ToolManager::get_pro_num_by_level(m->level);
        return n;
    }

    // Builds `id` at `level` when the budget and the room allow; otherwise, with
    // `save`, keeps its cost out of the budget for what comes later in the turn.
    bool want(Budget& b, std::int64_t id, std::int64_t level, bool save, std::int64_t room = -1) {
        const Kind& k = kind(id);
        const std::int64_t scale = std::int64_t{1} << (level - 1);
        if (room < 0) room = habits_.reserve;
        if (b.covers(k.cost, scale)) {
            // Producers fill the board; what the plan wants more takes the place of the smallest.
            if (save && free_cells() < std::max(level, room + 1) && free_cells() + 1 >= std::max(level, room + 1))
                evict_producer();
            if (free_cells() >= std::max(level, room + 1) && build(id, level)) {
                b = budget();
                return true;
            }
        }
        if (save) b.take(k.cost, scale);
        return false;
    }

    // Demolishes the lowest lumber yard or quarry whose store stands at its cap,
    // its kind keeping another.
    void evict_glutted() {
        GameMainData* r = run();
        const Placed* low = nullptr;
        auto b = board();
        for (const auto& p : b) {
            const bool wood = p.m->name == kind(lumber).name, stone = p.m->name == kind(quarry).name;
            if (!wood && !stone) continue;
            if ((wood ? r->wood() : r->stone()) < r->max_source() * 9 / 10 || count_named(p.m->name) <= 1) continue;
            if (!low || p.m->level < low->m->level) low = &p;
        }
        if (!low) return;
        demolish(low->c);
        ++result_.actions["evict"];
    }

    // Once the barracks stands, a board short of room gives the cell of a glutted
    // producer to the soldiers and the chain.
    void make_room() {
        if (finished() || count_of(barracks) == 0 || free_cells() > habits_.reserve) return;
        evict_glutted();
    }

    // Demolishes the lowest producer whose kind keeps another.
    void evict_producer() {
        const Placed* low = nullptr;
        auto b = board();
        for (const auto& p : b) {
            if (p.m->name != "农田" && p.m->name != "伐木场" && p.m->name != "采石场") continue;
            if (count_named(p.m->name) <= 2) continue;
            if (!low || p.m->level < low->m->level) low = &p;
        }
        if (low && low->m->level <= 3) demolish(low->c);
    }

    // The highest level at most `top` that the budget and the room allow; 0 when none.
    std::int64_t affordable(const Budget& b, std::int64_t id, std::int64_t top) {
        for (std::int64_t level = top; level >= 1; --level)
            if (b.covers(kind(id).cost, std::int64_t{1} << (level - 1)) &&
                free_cells() >= std::max(level, habits_.reserve + 1))
                return level;
        return 0;
    }

    // Food a chain at food-street level `s` eats each bout: the street and a horse farm a level below.
    static std::int64_t chain_food(std::int64_t s) {
        return s <= 0 ? 0 : processing_input(s) + processing_input(std::max<std::int64_t>(s - 1, 1));
    }

    // The food street's level the farms can feed now; 0 before the plan's bout.
    std::int64_t chain_level() {
        GameMainData* r = run();
        if (r->bout() < habits_.chain_bout) return 0;
        const std::int64_t food = output_of(farm);
        // Food standing near its cap is more than the chain eats today.
        const bool surplus = r->cereal() >= r->max_source() * 8 / 10;
        std::int64_t s = 0;
        for (std::int64_t l = 2; l <= habits_.top_chain; ++l)
            if ((chain_food(l) + 6 <= food || (surplus && l <= std::max<std::int64_t>(2, highest(food_street) + 1))) &&
                r->max_source() >= 10 * (std::int64_t{1} << (l - 1)))
                s = l;
        // A chain once started keeps its level: its buildings stand.
        return std::max(s, highest(food_street));
    }

    // A chain building at `level`: built when missing or lower, the lower one then removed.
    // A level-L build asks for L free cells, a merge for none: a standing chain
    // building rises one level at a time, by a second one of its level dropped on it.
    void want_chain(Budget& b, std::int64_t id, std::int64_t level) {
        const std::int64_t have = highest(id);
        if (level <= 0 || have >= level) return;
        if (have == 0) {
            want(b, id, level, true);
            return;
        }
        const auto before = board();
        if (!want(b, id, have, true, 1)) return;
        const Placed* old = nullptr;
        const Placed* fresh = nullptr;
        auto now = board();
        for (const auto& p : now) {
            if (p.m->name != kind(id).name || p.m->level != have) continue;
            const bool existed = std::any_of(before.begin(), before.end(), [&](const Placed& o) { return o.m == p.m; });
            (existed ? old : fresh) = &p;
        }
        if (old && fresh && drop(fresh->c, old->c).data.value("result", "") == "merge")
            ++result_.actions["chain merge"];
    }

    void develop() {
        GameMainData* r = run();
        const std::int64_t bout = r->bout();
        Budget b = budget();

        // A small warehouse early: land costs the whole of a store at the first cap.
        if (bout >= habits_.land_bout - 3 && count_of(warehouse) == 0) want(b, warehouse, 2, true);
        // Land first: it is cheap only at first, and every later plan needs the room.
        saving_land_ = false;
        if (lands_ < habits_.lands && (bout >= habits_.land_bout + 10 ||
                                         (bout >= habits_.land_bout && free_cells() <= habits_.reserve + 3))) {
            const std::int64_t price = tools().resoule_expansion_price(r->resoule_exchange_expansion_num);
            if (price <= r->max_source()) {
                if (b.wood >= price && b.stone >= price) {
                    buy_land(land);
                    b = budget();
                } else if (b.wood >= price * 6 / 10 && b.stone >= price * 6 / 10) {
                    // The last stretch is saved for; before that the stores grow the economy.
                    b.wood -= price;
                    b.stone -= price;
                    saving_land_ = true;
                }
            }
        }
        if (r->gold() >= tools().gold_expansion_price(r->gold_exchange_expansion_num)) buy_land(gold_land);

        if (bout >= 3 && count_of(training) == 0) want(b, training, 1, true, 1);
        if (bout >= 12 && count_of(catapult) < 1) want(b, catapult, 1, true, 1);

        // The cavalry chain: a food street and a horse farm a level below it, a barracks.
        const std::int64_t s = chain_level();
        if (s > 0) {
            // Barracks first, then the street that feeds it, then the horses: a horse
            // with no elite to carry only takes a cell.
            if (count_of(barracks) > 0) want_chain(b, food_street, s);
            if (count_of(barracks) > 0 && count_of(food_street) > 0)
                // a level below it while the cavalry grows; at its level against the last
                // stage, when every horse counts.
                want_chain(b, horse_farm,
                           std::max<std::int64_t>(1, s >= habits_.top_chain && current_is_last() ? s : s - 1));
            if (count_of(barracks) == 0) {
                const std::int64_t need = 5 * (std::int64_t{1} << (habits_.barracks - 1));
                if (r->advanced_wood() >= need && r->advanced_stone() >= need) {
                    want(b, barracks, habits_.barracks, true);
                } else {
                    // Plants of level 2 make the fine materials in a few bouts.
                    for (std::int64_t id : {timber_works, stone_works})
                        if (count_of(id) == 0 && !want(b, id, 2, false)) want(b, id, 1, true);
                }
            }
        }
        if (s >= habits_.top_chain) widen_chain(b);
        // Once an upgrade has unlocked the edicts, a lord's mansion issues them (and raises the life cap).
        const bool edicts = r->editc && r->editc->edict_unlock && habits_.edict > 0;
        const bool want_mansion = edicts && habits_.mansion > 0 && count_of(barracks) > 0 && count_of(mansion) == 0;
        if (want_mansion) {
            const std::int64_t need = 5 * (std::int64_t{1} << (habits_.mansion - 1));
            if (r->advanced_wood() >= need && r->advanced_stone() >= need) {
                if (want(b, mansion, habits_.mansion, true)) ++result_.actions["mansion"];
            } else {
                for (std::int64_t id : {timber_works, stone_works})
                    if (count_of(id) == 0) want(b, id, 1, true);
            }
        }
        // The processing plants eat wood and stone: they stand only while the barracks
        // (and the mansion, when one is wanted) is missing.
        if (count_of(barracks) > 0 && !want_mansion)
            for (const auto& p : board())
                if (p.m->name == kind(timber_works).name || p.m->name == kind(stone_works).name)
                    demolish(p.c);

        // Defence: engines turn stone into damage, a clinic heals every soldier each bout.
        if (bout >= 14 && count_of(clinic) < 1) want(b, clinic, 1, true);
        // Engines come in pairs of level 2 where the stone allows: more damage per cell.
        if ((bout >= 35 || (bout >= 15 && threat_life() >= 100)) && levels_of(catapult) < habits_.catapults &&
            !want(b, catapult, 2, false))
            want(b, catapult, 1, true);
        if (bout >= 30 && count_of(clinic) < habits_.clinics) want(b, clinic, 1, false);
        if (habits_.school && bout >= 15 && count_of(school) == 0) want(b, school, 1, false);

        // Stores that stand at their cap waste the bout's production: a warehouse.
        const std::int64_t cap = r->max_source();
        // Up to what the level-5 buildings and the next land cost; past that, full
        // stores call for other producers, not more room.
        const std::int64_t cap_goal =
            lands_ < habits_.lands && r->resoule_exchange_expansion_num == 1 ? 420 : 170;
        if ((r->wood() >= cap * 9 / 10 || r->stone() >= cap * 9 / 10) && cap < cap_goal) {
            const std::int64_t level = affordable(b, warehouse, 4);
            if (level >= 2 && build(warehouse, level)) b = budget();
        }

        grow_training_ground();
        b = budget();
        grow(b);
    }

    // Food each bout the chain's buildings on the board eat.
    std::int64_t chain_eats() {
        std::int64_t n = 0;
        for (const auto& [key, m] : run()->module_cell_dic)
            if (m && (m->name == kind(food_street).name || m->name == kind(horse_farm).name))
                n += processing_input(m->level);
        return n;
    }

    // A chain at its top with food to spare grows wider, by buildings of its top
    // level: a level-5 street makes the fine food of a level-5 elite (80) in five
    // bouts and a horse farm a horse in three, so streets and horse farms come in
    // the share that keeps elites and horses even.
    void widen_chain(Budget& b) {
        GameMainData* r = run();
        const std::int64_t top = highest(food_street);
        const std::int64_t streets = count_of(food_street), farms = count_of(horse_farm);
        if (farms == 0 || streets + farms >= chain_buildings) return;
        const std::int64_t spare = output_of(farm) - chain_eats();
        const bool full = r->cereal() >= r->max_source() * 8 / 10;
        if (spare < processing_input(top) && !(full && spare >= processing_input(top) / 2)) return;
        std::int64_t meat = 0;
        for (const auto& [key, m] : r->module_cell_dic)
            if (m && m->name == kind(food_street).name) meat += processing_output(m->level);
        const bool street = meat * 3 < 80 * farms;
        // A glutted lumber yard or quarry gives its cell; a build of level L asks for L free cells.
        if (free_cells() <= habits_.reserve + 1) evict_glutted();
        if (free_cells() <= top) return;
        if (want(b, street ? food_street : horse_farm, top, true, 1)) ++result_.actions[street ? "street" : "horse farm"];
    }

    // More producers, or bigger ones in the place of small ones. Each kind's
    // output is weighted by how far it lags its need and how empty its store is;
    // the move that adds most weighted output for what the budget holds wins.
    void grow(Budget& b) {
        GameMainData* r = run();
        // Food for the chain a level above today's, and a wood and stone need that grows with the run.
        const std::int64_t s = chain_level();
        const double eat =
            static_cast<double>(chain_food(std::min(std::max<std::int64_t>(s + 1, 2), habits_.top_chain)));
        const double food_need = std::max(eat + 10.0, 20.0);
        // Farms are built of wood and stone: their need follows the food need.
        const double other = 5.0 + static_cast<double>(r->bout()) / 6.0 + 0.4 * food_need;
        const std::array<std::int64_t, 3> ids{farm, lumber, quarry};
        const std::array<double, 3> needs{food_need, other, other};
        for (int round = 0; round < 4 && !finished(); ++round) {
            const double cap = static_cast<double>(r->max_source());
            const std::array<double, 3> stores{static_cast<double>(r->cereal()), static_cast<double>(r->wood()),
                                               static_cast<double>(r->stone())};
            std::array<double, 3> weight{};
            for (std::size_t i = 0; i < 3; ++i)
                weight[i] = needs[i] / (static_cast<double>(output_of(ids[i])) + 3.0) *
                            (1.0 - 0.8 * std::min(1.0, stores[i] / cap));
            // Food is for soldiers: a build that costs food leaves what the chain eats.
            Budget spend = b;
            spend.cereal -= chain_food(s) * 2;
            const std::int64_t cells = r->wide() * r->long_();
            // Producers keep to about half the board: the rest is for the chain, the
            // engines, the soldiers and the waves. Past that they grow by replacement.
            const bool room = producers() * 100 < cells * habits_.producer_share && free_cells() > habits_.reserve;
            // The producer a replacement would remove: the least weighted output, its kind keeping one.
            const Placed* victim = nullptr;
            double victim_value = 0;
            auto placed = board();
            std::array<std::int64_t, 3> counts{};
            for (std::size_t i = 0; i < 3; ++i) counts[i] = count_of(ids[i]);
            for (const auto& p : placed)
                for (std::size_t i = 0; i < 3; ++i)
                    if (counts[i] > 1 && p.m->name == kind(ids[i]).name) {
                        const double v = static_cast<double>(ToolManager::get_pro_num_by_level(p.m->level)) * weight[i];
                        if (!victim || v < victim_value) victim = &p, victim_value = v;
                    }
            // A kind whose store stands at its cap may give way to one whose store runs
            // dry; farms never do: food at its cap is the chain's next level.
            auto glut = [&](const std::string& name) {
                for (std::size_t k = 0; k < 3; ++k)
                    if (kind(ids[k]).name == name) return k != 0 && stores[k] >= 0.9 * cap;
                return false;
            };
            auto starved = [&](std::size_t k) { return stores[k] < 0.4 * cap; };
            std::int64_t pick_id = 0, pick_level = 0;
            bool replace = false;
            double best = 0;
            for (std::size_t i = 0; i < 3; ++i)
                for (std::int64_t level = 5; level >= 1; --level) {
                    if (!spend.covers(kind(ids[i]).cost, std::int64_t{1} << (level - 1))) continue;
                    const double gain = static_cast<double>(ToolManager::get_pro_num_by_level(level)) * weight[i];
                    if (room && free_cells() >= std::max(level, habits_.reserve + 1) && gain > best) {
                        best = gain, pick_id = ids[i], pick_level = level, replace = false;
                    } else if (!room && victim && free_cells() + 1 >= level &&
                               (level >= victim->m->level + 2 || (glut(victim->m->name) && starved(i))) &&
                               gain - victim_value > best) {
                        best = gain - victim_value, pick_id = ids[i], pick_level = level, replace = true;
                    }
                }
            if (pick_id == 0) return;
            if (replace) {
                demolish(victim->c);
                ++result_.actions["replace"];
            }
            if (!build(pick_id, pick_level)) return;
            ++result_.actions["grow"];
            b = budget();
        }
    }

    std::int64_t producers() { return count_of(farm) + count_of(lumber) + count_of(quarry); }

    void buy_land(std::int64_t id) {
        const auto before = run()->wide() * run()->long_();
        act(cmd::Build{id, 1});
        if (!run() || run()->wide() * run()->long_() <= before) return;
        if (id == land) ++lands_;
        ++result_.builds["开拓土地"];
    }

    // ---- side systems ---------------------------------------------------------

    // Draws whenever the price is met; the option that helps the plan most.
    void draw_knowledge() {
        static const std::vector<std::string> liked{"农田资源",   "士兵战力",   "资源上限",
                                                    "战力成长",   "采石场资源", "伐木场资源",
                                                    "生命回复",   "战力恢复",   "生命上限"};
        Player::draw_knowledge(liked);
    }

    // Once an upgrade unlocks the edicts, the lord's mansion's screen issues them
    // when its points pay: the liked one first, then the others by their use.
    void issue_edicts() {
        GameMainData* r = run();
        if (!r || habits_.edict <= 0 || !r->editc || !r->editc->edict_unlock) return;
        std::optional<Placed> mansion;
        for (const auto& p : board())
            if (p.m->name == "领主府") mansion = p;
        if (!mansion) return;
        const std::array<int, 4> order{habits_.edict, 2, 4, 3};
        for (int k : order) {
            if (finished() || !run()->editc) return;
            const Edict& e = *run()->editc;
            if (e.time_of(k) > 0 || !(e.edict_num > static_cast<double>(edict_cost(mansion->m->level)))) continue;
            const double before = e.edict_num;
            act(cmd::Edict{mansion->c, k});
            if (run() && run()->editc && run()->editc->edict_num < before) ++result_.actions["edict"];
        }
    }

    // With the adventurers' guild (噩梦 and up), a bounty card up to the habit's level
    // is taken while the board is clear of enemies and has room for the summoned
    // ones; their guild points buy in the bounty shop.
    void take_bounties() {
        GameMainData* r = run();
        if (!r || habits_.bounty_level <= 0 || !r->one_only_dic.contains("冒险工会")) return;
        static const std::vector<std::string> liked{"士兵战力", "战力成长", "生命回复", "生命上限",
                                                    "战力恢复", "资源上限", "农田资源"};
        buy_liked(liked, cmd::ShopKind::bounty);
        if (r->bout() < 35 || !r->enemy_arr.empty()) return;
        for (const auto& p : board())
            if (p.m->is_enemy()) return;
        for (std::size_t i = 0; i < r->money_reward_arr.size(); ++i) {
            const auto& card = r->money_reward_arr[i];
            if (!card || card->money_reward_level > habits_.bounty_level) continue;
            if (free_cells() <= habits_.reserve + card->task_num_one) return;
            if (act(cmd::Accept{static_cast<std::int64_t>(i + 1)}).ok && !refused()) ++result_.actions["bounty"];
            return;
        }
    }

    // Gold buys what grows the territory; a run without the shop shows none.
    void shop() {
        if (!run() || run()->gold() < 40) return;
        static const std::vector<std::string> liked{"农田资源", "士兵战力",   "资源上限",  "生命上限",
                                                    "生命回复", "采石场资源", "伐木场资源"};
        buy_liked(liked);
    }

    // With a chamber of commerce, a workshop turns surplus stores into the crates
    // that orders ask for; the crates merge up and are handed in.
    void work_orders() {
        GameMainData* r = run();
        if (!r || !r->one_only_dic.contains("商会") || r->order_arr.empty()) return;
        if (count_of(workshop) == 0) {
            if (r->bout() >= 12 && free_cells() > habits_.reserve + 1 && r->wood() >= 30 && r->stone() >= 30)
                build(workshop, 1);
            return;
        }
        // The crate kind the first order asks for, and the store it costs.
        const std::string need = r->order_arr.front() ? r->order_arr.front()->task_need_one : std::string{};
        const char* want = need == "成箱的粮食"   ? "食物"
                           : need == "成箱的木材" ? "木材"
                           : need == "成箱的石头" ? "石头"
                                                  : nullptr;
        std::int64_t crates = 0;
        for (const auto& [key, m] : r->module_cell_dic)
            if (m && m->name.rfind("成箱的", 0) == 0) ++crates;
        for (const auto& p : board()) {
            if (p.m->name != "工坊" || finished()) continue;
            for (int i = 0; i < 3 && want && p.m->remark != want; ++i) act(cmd::Hold{p.c, 600});
            const std::int64_t store = p.m->remark == "食物"   ? r->cereal()
                                       : p.m->remark == "木材" ? r->wood()
                                                               : r->stone();
            if (crates < 4 && free_cells() > habits_.reserve && store > r->max_source() * 6 / 10) {
                const auto before = r->module_cell_dic.size();
                click(p.c);
                if (run() && run()->module_cell_dic.size() > before) ++result_.actions["crate"];
            }
            break;
        }
        deliver_orders();
    }

    Habits habits_;
    std::int64_t lands_ = 0;
    bool saving_land_ = false;
};

}  // namespace

const std::vector<std::string>& plan_names() {
    static const std::vector<std::string> names{"cavalry", "economy"};
    return names;
}

std::unique_ptr<Player> make_strong_bot(Session& session, std::uint64_t bot_seed, const std::string& plan) {
    return std::make_unique<StrongBot>(session, bot_seed, plan);
}

}  // namespace fief::sim
