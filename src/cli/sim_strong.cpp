// The strong bot: plays as a good player would, through the same commands. It
// builds above level 1 when the stores allow, buys land early, breeds elite
// cavalry (an elite and a horse of one level, both merged up first), sends the
// strongest soldier last against a stage so that it stays, and uses the side
// systems when they pay. Each seed draws its own habits (plan, timing, risk),
// so a batch of runs is a population of good players, not one player.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

#include "cli/sim_player.h"
#include "core/systems/order.h"

namespace fief::sim {

namespace {

// A build step: grow a kind of building until the levels of all of them on the
// board add up to `levels`, building at most at `top` level.
struct Step {
    std::int64_t id;
    std::int64_t levels;
    std::int64_t top;
};

// Level-1 costs of the buildings the bot uses (the build command doubles them per level).
struct Cost {
    std::int64_t wood = 0, stone = 0, cereal = 0, advanced_wood = 0, advanced_stone = 0;
};
const std::map<std::int64_t, Cost>& costs() {
    static const std::map<std::int64_t, Cost> c{
        {1, {8, 8, 0, 0, 0}},    {7, {0, 8, 8, 0, 0}},    {8, {8, 0, 8, 0, 0}},    {5, {5, 5, 0, 0, 0}},
        {9, {10, 10, 0, 0, 0}},  {10, {10, 10, 0, 0, 0}}, {28, {10, 10, 0, 0, 0}}, {11, {10, 10, 0, 0, 0}},
        {13, {5, 5, 0, 0, 0}},   {15, {10, 0, 0, 0, 0}},  {24, {0, 0, 0, 5, 5}},   {39, {10, 0, 0, 0, 0}},
        {37, {5, 15, 0, 0, 0}},  {31, {5, 5, 0, 0, 0}},   {32, {0, 0, 0, 5, 5}},   {16, {0, 0, 0, 5, 5}},
        {36, {0, 0, 0, 10, 10}}, {18, {5, 5, 0, 0, 0}},
    };
    return c;
}

// The shown name of a building kind, as the board shows it.
const char* shown_name(std::int64_t id) {
    switch (id) {
        case 1:
            return "农田";
        case 7:
            return "伐木场";
        case 8:
            return "采石场";
        case 5:
            return "训练场";
        case 9:
            return "木材\n加工厂";
        case 10:
            return "石料\n加工厂";
        case 28:
            return "美食街";
        case 11:
            return "仓库";
        case 13:
            return "医馆";
        case 15:
            return "学堂";
        case 24:
            return "军营";
        case 39:
            return "养马场";
        case 37:
            return "投石机";
        case 31:
            return "工坊";
        case 32:
            return "高级医馆";
        case 16:
            return "学院";
        case 36:
            return "高级仓库";
        case 18:
            return "勘探协会";
        default:
            return "";
    }
}

// The fine materials of the barracks come from processing plants, which eat wood
// and stone every bout: they stand only while the next barracks still lacks them.
constexpr std::int64_t barracks_id = 24, timber_works_id = 9, stone_works_id = 10;

// A cavalry rush: the food chain and the cavalry chain first, few engines,
// early attacks with level-3 or level-4 cavalry.
constexpr std::int64_t land_step = 30;  // a step that buys land for wood and stone

const std::vector<Step>& cavalry_steps() {
    static const std::vector<Step> s{
        {1, 3, 1},  {8, 2, 1},  {7, 2, 1},  {5, 1, 1},  {37, 1, 1}, {1, 6, 2},  {8, 3, 2},  {7, 3, 2},
        {30, 1, 1}, {11, 1, 2}, {1, 9, 3},  {28, 2, 2}, {24, 2, 2}, {39, 2, 2}, {28, 4, 3}, {1, 12, 3},
        {24, 3, 3}, {39, 3, 3}, {11, 3, 3}, {28, 6, 3}, {1, 15, 3}, {24, 4, 3}, {39, 4, 3}, {8, 5, 3},
        {7, 5, 3},  {13, 1, 1}, {11, 5, 3}, {28, 8, 3}, {1, 18, 3},
    };
    return s;
}

// A producer economy: producers, storage, catapults and the school first, a
// training ground grown to its top level for strong recruits; the cavalry
// chain comes later, and siege engines hold the waves meanwhile.
const std::vector<Step>& economy_steps() {
    static const std::vector<Step> s{
        {1, 3, 1},  {8, 2, 1},  {7, 2, 1},  {5, 1, 1},  {37, 1, 1}, {1, 6, 2},  {8, 4, 2},  {7, 3, 2},
        {15, 1, 2}, {30, 1, 1}, {11, 2, 2}, {37, 2, 2}, {1, 9, 3},  {28, 3, 3}, {24, 3, 3}, {39, 3, 3},
        {13, 1, 2}, {1, 12, 3}, {28, 5, 3}, {11, 4, 3}, {24, 4, 3}, {39, 4, 3}, {15, 3, 3}, {1, 15, 3},
        {8, 6, 3},  {28, 7, 3}, {11, 7, 3}, {24, 5, 3}, {39, 5, 3}, {1, 18, 3},
    };
    return s;
}

enum class Plan { cavalry, economy };

const char* plan_name(Plan p) {
    return p == Plan::cavalry ? "cavalry" : "economy";
}

// What one seed's player is like.
struct Habits {
    Plan plan = Plan::cavalry;
    std::int64_t target = 4;        // elites and horses are merged up to this level before they combine
    std::int64_t reserve = 3;       // cells kept free for waves and recruits
    std::int64_t lands = 2;         // land bought for wood and stone as soon as it is affordable
    std::int64_t patience = 6;      // bouts spent saving for a build step before passing it by
    std::int64_t attack_from = 30;  // first bout of partial attacks on a stage
    std::int64_t keep_home = 1;     // strongest soldiers kept home unless the blow beats the stage
    double margin = 1.1;            // how much more than the stage's remaining power an attack wants
    bool school = true;
};

bool xflag(int bit) {
    static const int x = std::getenv("FIEF_X") ? std::atoi(std::getenv("FIEF_X")) : 0;
    return (x & bit) != 0;
}

Habits draw_habits(std::uint64_t seed, const std::string& only) {
    std::mt19937_64 g(seed ^ 0x5eed'ba1a'0ce0ULL);
    auto pick = [&g](std::int64_t lo, std::int64_t hi) {
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(g);
    };
    Habits h;
    const int x = std::getenv("FIEF_X") ? std::atoi(std::getenv("FIEF_X")) : 0;
    h.plan = pick(0, 1) == 0 ? Plan::cavalry : Plan::economy;
    if (only == "cavalry") h.plan = Plan::cavalry;
    if (only == "economy") h.plan = Plan::economy;
    const bool rush = h.plan == Plan::cavalry;
    h.target = rush ? pick(3, 4) : pick(4, 5);
    h.reserve = pick(2, 4);
    h.lands = pick(1, 3);
    h.patience = pick(3, 10);
    h.attack_from = rush ? pick(25, 50) : pick(45, 80);
    h.keep_home = pick(0, 2);
    h.margin = 1.0 + static_cast<double>(pick(0, 30)) / 100.0;
    h.school = !rush || pick(0, 2) == 0;
    if (x & 4) h.target = 4;
    if (x & 8) h.margin = 1.0, h.keep_home = 0;
    if (x & 16) h.reserve = 2;
    if (x & 32) h.attack_from = 20;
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
        if (!started_) {
            started_ = true;
            const auto& steps = habits_.plan == Plan::cavalry ? cavalry_steps() : economy_steps();
            steps_ = steps;
            if (!habits_.school)
                steps_.erase(
                    std::remove_if(steps_.begin(), steps_.end(), [](const Step& s) { return s.id == 15; }),
                    steps_.end());
        }
        if (std::getenv("FIEF_SIM_DEBUG")) debug();
        auto policy = [this](const ModulePtr& m) { return merge_policy(m); };
        for (int i = 0; i < 40 && !finished() && merge_once(habits_.reserve, policy); ++i) {
        }
        combine_cavalry();
        for (int i = 0; i < 16 && !finished() && fight_once(); ++i) {
        }
        for (int i = 0; i < 6 && !finished() && threatened() && shoot_once(); ++i) {
        }
        for (int i = 0; i < 8 && !finished() && fight_once(); ++i) {
        }
        collect();
        if (finished()) return;
        unclog();
        attack_stage();
        if (finished()) return;
        buy_land();
        manage_processing();
        build_steps();
        recruit();
        for (int i = 0; i < 40 && !finished() && merge_once(habits_.reserve, policy); ++i) {
        }
        combine_cavalry();
        if (finished()) return;
        draw_knowledge();
        research();
        shop();
        work_orders();
        answer_questions();
    }

    void debug() {
        GameMainData* r = run();
        std::fprintf(stderr,
                     "b%lld hp%lld f%lld w%lld s%lld m%lld aw%lld as%lld g%lld cap%lld free%lld step%zu |",
                     (long long)r->bout(), (long long)r->hp(), (long long)r->cereal(), (long long)r->wood(),
                     (long long)r->stone(), (long long)r->meat(), (long long)r->advanced_wood(),
                     (long long)r->advanced_stone(), (long long)r->gold(), (long long)r->max_source(),
                     (long long)free_cells(), reached_);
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
    bool pour_into_wonder() override {
        GameMainData* r = run();
        return r && r->max_hp() > 0 && static_cast<double>(r->hp()) < 0.25 * r->max_hp();
    }

    Merge merge_policy(const ModulePtr& m) {
        if (m->name == "精锐-骑") return Merge::never;  // a merge drops the double power of arrival
        if (m->name == "精锐" || m->name == "马") {
            if (m->level < habits_.target) return Merge::always;
            // At the plan's level a pair with no partner of the other kind merges on.
            const std::string other = m->name == "马" ? "精锐" : "马";
            for (const auto& [key, o] : run()->module_cell_dic)
                if (o && o->name == other && o->level == m->level) return Merge::never;
            return Merge::always;
        }
        if (is_soldier(m) || m->type == "装备") return Merge::always;
        if (m->name == "军营" || m->name == "养马场" || m->name == "训练场" || m->name == "仓库")
            return Merge::always;
        if (m->name.rfind("成箱的", 0) == 0) return Merge::always;
        return Merge::when_short;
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
                    const bool ready =
                        e.m->level >= std::min(habits_.target, e.m->max_level) || free_cells() < 1;
                    if (!ready) continue;
                    auto r = cmd("drop " + at(h.c) + " " + at(e.c));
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

    // Enemies that wait in the queue strike every bout and cannot be fought: with
    // the board full, the smallest producer or a leftover recruit makes room.
    void unclog() {
        GameMainData* r = run();
        bool waiting = false;
        for (const auto& m : r->enemy_arr) waiting = waiting || (m && m->is_enemy());
        if (!waiting || free_cells() > 0) return;
        const Placed* pick = nullptr;
        auto b = board();
        for (const auto& p : b) {
            if (p.m->only_one || p.m->is_enemy() || p.m->name == "精锐-骑") continue;
            const bool spare = p.m->name == "新兵" || p.m->name == "农田" || p.m->name == "伐木场" ||
                               p.m->name == "采石场" || p.m->name == "精锐" || p.m->name == "马" ||
                               p.m->type == "杂物";
            if (!spare) continue;
            if (!pick || p.m->level < pick->m->level) pick = &p;
        }
        if (!pick) return;
        if (is_soldier(pick->m) && current_battle() && attack(*pick) != "refused") return;
        cmd("select " + at(pick->c));
        cmd("delete");
        answer_questions();
        ++result_.actions["demolish"];
    }

    // Stage damage stays until the stage falls, and the soldier whose attack beats
    // the stage stays on the board. So when the soldiers that can be spared beat the
    // stage, the weaker go first and the strongest lands the last blow. Partial
    // attacks spend spare top-level soldiers from the plan's bout on, while no enemy
    // stands and the stage cannot repair itself.
    void attack_stage() {
        BattlesPtr stage = current_battle();
        if (!stage || !run()) return;
        const double def = 30.0 * static_cast<double>(stage->entry("坚固"));
        std::vector<Placed> soldiers;
        bool enemies = !run()->enemy_arr.empty();
        for (const auto& p : board()) {
            if (p.m->is_enemy())
                enemies = true;
            else if (is_soldier(p.m) && static_cast<double>(p.m->cp) > def)
                soldiers.push_back(p);
        }
        if (soldiers.empty()) return;
        std::sort(soldiers.begin(), soldiers.end(),
                  [](const Placed& x, const Placed& y) { return x.m->cp < y.m->cp; });
        const double left = stage->power(run()->bout()) - stage->sub_cp;
        double total = 0;
        for (const auto& s : soldiers) total += static_cast<double>(s.m->cp) - def;
        const double strongest = static_cast<double>(soldiers.back().m->cp) - def;

        if (total > left * habits_.margin || (total > left && current_is_last())) {
            // Weaker ones first until the strongest can finish; it stays.
            for (std::size_t i = 0; i + 1 < soldiers.size(); ++i) {
                if (finished() || current_battle() != stage) return;
                if (stage->power(run()->bout()) - stage->sub_cp < strongest) break;
                const std::string res = attack(soldiers[i]);
                if (res == "beaten" || res == "won" || res == "refused") return;
            }
            if (!finished() && current_battle() == stage) attack(soldiers.back());
            return;
        }
        // Partial attacks wear the stage down before its entries grow.
        if ((enemies && threatened()) || run()->bout() < habits_.attack_from || stage->entry("修复") > 2)
            return;
        const std::size_t keep = static_cast<std::size_t>(std::max<std::int64_t>(1, habits_.keep_home));
        if (soldiers.size() <= keep) return;
        for (std::size_t i = 0; i + keep < soldiers.size(); ++i) {
            const auto& s = soldiers[i];
            if (finished() || current_battle() != stage) return;
            const bool top = s.m->level >= s.m->max_level || !s.m->can_compound || s.m->name == "精锐-骑";
            if (s.m->name == "精锐") continue;  // waits for its horse
            bool partner = false;
            for (const auto& o : soldiers)
                partner = partner || (o.m != s.m && o.m->name == s.m->name && o.m->level == s.m->level);
            if (!top && partner) continue;
            const std::string res = attack(s);
            if (res == "beaten" || res == "won" || res == "refused") return;
        }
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

    // Land is cheapest at first: the first purchases go through as soon as the
    // stores allow, later ones when the board is tight.
    bool buy_wood_land() {
        GameMainData* r = run();
        const auto before = r->wide() * r->long_();
        if (r->wood() < tools().resoule_expansion_price(r->resoule_exchange_expansion_num) ||
            r->stone() < tools().resoule_expansion_price(r->resoule_exchange_expansion_num))
            return false;
        cmd("build 30");
        if (!run() || run()->wide() * run()->long_() <= before) return false;
        ++lands_;
        ++result_.builds["开拓土地"];
        return true;
    }

    void buy_land() {
        GameMainData* r = run();
        if (!r) return;
        const bool tight = free_cells() <= habits_.reserve + 1;
        if ((lands_ < habits_.lands || tight) && lands_ >= 1 && buy_wood_land()) return;
        if (tight || r->gold() >= 150) {
            const auto before = run()->wide() * run()->long_();
            cmd("build 25");
            if (run() && run()->wide() * run()->long_() > before) ++result_.builds["开拓土地"];
        }
    }

    std::int64_t levels_of(const std::string& name) {
        std::int64_t n = 0;
        for (const auto& [key, m] : run()->module_cell_dic)
            if (m && m->name == name) n += m->level;
        return n;
    }

    // The highest level at most `top` that the stores and the free cells allow,
    // keeping the reserve of cells; 0 when none.
    std::int64_t affordable(std::int64_t id, std::int64_t top) {
        GameMainData* r = run();
        auto it = costs().find(id);
        if (it == costs().end()) return 0;
        const Cost& c = it->second;
        for (std::int64_t level = top; level >= 1; --level) {
            const std::int64_t scale = std::int64_t{1} << (level - 1);
            if (free_cells() < level) continue;  // the room test asks a free cell per level
            if (r->wood() < c.wood * scale || r->stone() < c.stone * scale ||
                r->advanced_wood() < c.advanced_wood * scale ||
                r->advanced_stone() < c.advanced_stone * scale)
                continue;
            // Food is for soldiers: a build leaves what the next recruit needs.
            if (c.cereal > 0 && r->cereal() - c.cereal * scale < food_reserve()) continue;
            return level;
        }
        return 0;
    }

    // A recruiting building's level is the level of what it makes, and a second one
    // of the same level merges into it: those are built at the level that stands.
    std::int64_t build_level(const Step& s) {
        const bool merger = s.id == 5 || s.id == barracks_id || s.id == 39 || s.id == 11;
        if (!merger) return affordable(s.id, s.top);
        std::int64_t lowest = 0;
        for (const auto& [key, m] : run()->module_cell_dic)
            if (m && m->name == shown_name(s.id) && (lowest == 0 || m->level < lowest)) lowest = m->level;
        if (lowest == 0) return affordable(s.id, s.top);
        if (lowest > s.top + 1) return 0;
        const std::int64_t level = affordable(s.id, lowest);
        return level == lowest ? level : 0;
    }

    std::int64_t food_reserve() { return habits_.plan == Plan::cavalry ? 10 : 0; }

    // A full board is worse than a missing building: with no room left, wood and
    // stone are saved for land while its first prices last.
    bool saving_for_land() {
        GameMainData* r = run();
        return free_cells() <= habits_.reserve && r->resoule_exchange_expansion_num < 2 &&
               tools().resoule_expansion_price(r->resoule_exchange_expansion_num) <= r->max_source();
    }

    // A store stuck at its cap while another runs dry: one more producer of the scarce one.
    void balance_producers() {
        GameMainData* r = run();
        const std::int64_t cap = r->max_source();
        const std::pair<std::int64_t, std::int64_t> stores[] = {
            {1, r->cereal()}, {7, r->wood()}, {8, r->stone()}};
        std::int64_t full = 0;
        for (const auto& [id, have] : stores) full += have >= cap * 9 / 10 ? 1 : 0;
        if (full == 0 || free_cells() <= habits_.reserve) return;
        for (const auto& [id, have] : stores) {
            if (have >= cap / 4) continue;
            const std::int64_t level = affordable(id, 3);
            if (level > 0 && build(id, level)) ++result_.actions["balance"];
            return;
        }
    }

    // Production per bout of the basic producers of one kind.
    std::int64_t output_of(const std::string& name) {
        std::int64_t n = 0;
        for (const auto& [key, m] : run()->module_cell_dic)
            if (m && m->name == name) n += ToolManager::get_pro_num_by_level(m->level);
        return n;
    }

    // Stores near their cap are spent on more producers, the kind that lags its
    // share of the plan most first: producers pay for themselves in a few bouts.
    void grow_economy() {
        GameMainData* r = run();
        const std::int64_t cap = r->max_source();
        if (!xflag(1)) return;
        if (r->wood() < cap * 8 / 10 && r->stone() < cap * 8 / 10) return;
        const double food_share = habits_.plan == Plan::cavalry ? 3.0 : 2.0;
        const std::pair<std::int64_t, double> kinds[] = {
            {1, static_cast<double>(output_of("农田")) / food_share},
            {7, static_cast<double>(output_of("伐木场"))},
            {8, static_cast<double>(output_of("采石场")) / 1.2}};
        std::int64_t id = 0;
        double low = 1e18;
        for (const auto& [k, v] : kinds)
            if (v < low) low = v, id = k;
        if (free_cells() <= habits_.reserve) return;
        const std::int64_t level = affordable(id, 4);
        if (level > 0 && build(id, level)) ++result_.actions["grow"];
    }

    void build_steps() {
        if (saving_for_land()) return;
        balance_producers();
        grow_economy();
        for (int built = 0; built < 4 && !finished(); ++built) {
            bool any = false;
            for (std::size_t i = 0; i < steps_.size(); ++i) {
                const Step& s = steps_[i];
                if (skipped_.count(i)) continue;
                if (s.id == land_step) {
                    if (lands_ >= s.levels) continue;
                    reached_ = std::max(reached_, i);
                    if (buy_wood_land()) continue;
                    auto [it, fresh] = waiting_since_.emplace(i, run()->bout());
                    if (run()->bout() - it->second >= 3 * habits_.patience) skipped_.insert(i);
                    return;
                }
                if (levels_of(shown_name(s.id)) >= s.levels) continue;
                if (free_cells() <= habits_.reserve - 1) return;
                reached_ = std::max(reached_, i);
                const std::int64_t level = build_level(s);
                if (level > 0 && build(s.id, level)) {
                    waiting_since_.erase(i);
                    any = true;
                    break;
                }
                // The barracks is waited for: the processing plants make its fine materials.
                if (s.id == barracks_id) return;
                // Saves up for this step a while, then passes it by for good.
                auto [it, fresh] = waiting_since_.emplace(i, run()->bout());
                if (run()->bout() - it->second >= habits_.patience) {
                    skipped_.insert(i);
                    continue;
                }
                return;
            }
            if (!any) return;
        }
    }

    // The fine wood and stone the next barracks step needs.
    // Only once the build order has come to a barracks step.
    std::int64_t fine_need() {
        for (std::size_t i = 0; i < steps_.size() && i <= reached_; ++i) {
            const Step& s = steps_[i];
            if (s.id != barracks_id || levels_of(shown_name(s.id)) >= s.levels) continue;
            return std::min<std::int64_t>(5 * (std::int64_t{1} << (s.top - 1)), run()->max_source());
        }
        return 0;
    }

    void manage_processing() {
        const std::int64_t need = fine_need();
        const std::pair<std::int64_t, std::int64_t> plants[] = {{timber_works_id, run()->advanced_wood()},
                                                                {stone_works_id, run()->advanced_stone()}};
        for (const auto& [id, have] : plants) {
            if (finished()) return;
            const std::string name = shown_name(id);
            const bool wanted = need > have;
            if (wanted && count_named(name) == 0) {
                if (free_cells() > habits_.reserve - 1) {
                    const std::int64_t level = affordable(id, 2);
                    if (level > 0) build(id, level);
                }
            } else if (!wanted) {
                for (const auto& p : board()) {
                    if (p.m->name != name) continue;
                    cmd("select " + at(p.c));
                    cmd("delete");
                    answer_questions();
                    ++result_.actions["demolish"];
                    break;
                }
            }
        }
    }

    // Taps what makes soldiers and goods: the barracks whenever its fine food is
    // there, the training ground when an enemy stands that no soldier or engine beats.
    void recruit() {
        for (const auto& p : board()) {
            if (finished() || free_cells() < 1) return;
            if (p.m->name == "军营") {
                const auto before = run()->module_cell_dic.size();
                cmd("click " + at(p.c));
                if (run() && run()->module_cell_dic.size() > before) ++result_.actions["elite"];
            }
        }
        // Recruits merge up, and a merge restores full power: food in surplus becomes recruits.
        const bool threat = threatened();
        for (const auto& p : board()) {
            if (p.m->name != "训练场") continue;
            for (int i = 0; i < 8 && !finished(); ++i) {
                GameMainData* r = run();
                // Low recruits cost cells and food the cavalry chain needs; only a grown ground recruits from
                // surplus.
                const bool surplus = habits_.plan == Plan::economy && p.m->level >= 3 &&
                                     r->cereal() >= r->max_source() * 6 / 10;
                if (!(threat || surplus) || free_cells() < (threat ? 1 : habits_.reserve)) return;
                const auto before = r->module_cell_dic.size();
                cmd("click " + at(p.c));
                if (!run() || run()->module_cell_dic.size() <= before) return;
                ++result_.actions["recruit"];
                for (int k = 0; k < 6 && merge_once(habits_.reserve,
                                                    [this](const ModulePtr& m) { return merge_policy(m); });
                     ++k) {
                }
            }
            return;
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

    // Draws whenever the price is met; the option that helps the plan most.
    void draw_knowledge() {
        auto price = cmd("knowledge");
        if (!price.ok || !run() || run()->knowledge() < price.data.value("price", std::int64_t{50})) return;
        auto r = cmd("knowledge draw");
        if (!r.ok || refused()) return;
        static const std::vector<std::string> rush{"士兵战力",   "农田资源",   "战力成长",
                                                   "资源上限",   "生命回复",   "战力恢复",
                                                   "采石场资源", "伐木场资源", "生命上限"};
        static const std::vector<std::string> eco{"农田资源",   "资源上限",   "士兵战力",
                                                  "采石场资源", "伐木场资源", "生命回复",
                                                  "战力成长",   "战力恢复",   "生命上限"};
        const auto& liked = habits_.plan == Plan::cavalry ? rush : eco;
        std::size_t pick = 1, best = liked.size();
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

    // Knowledge beyond the next draw goes into research while the institute has
    // not reached the level that strengthens siege engines.
    void research() {
        GameMainData* r = run();
        if (!r || habits_.plan != Plan::economy || r->knowledge() < 250) return;
        if (!r->one_only_dic.contains("研究院")) return;
        if (cmd("build 47 1").ok && !refused()) ++result_.actions["research"];
    }

    // Gold buys what grows the territory; a closed shop refuses and costs nothing.
    void shop() {
        GameMainData* r0 = run();
        if (!r0 || r0->gold() < 40) return;
        auto r = cmd("shop gold");
        if (!r.ok || refused() || !r.data.contains("shop")) return;
        static const char* const liked[] = {"农田资源", "士兵战力",   "资源上限",  "生命上限",
                                            "生命回复", "采石场资源", "伐木场资源"};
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

    // With a chamber of commerce, a workshop turns surplus stores into the crates
    // that orders ask for; the crates merge up and are handed in.
    void work_orders() {
        GameMainData* r = run();
        if (!r || !r->one_only_dic.contains("商会") || r->order_arr.empty()) return;
        if (count_named("工坊") == 0) {
            if (run()->bout() >= 12 && free_cells() > habits_.reserve + 1 && r->wood() >= 30 &&
                r->stone() >= 30)
                build(31, 1);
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
            for (int i = 0; i < 3 && want && p.m->remark != want; ++i) cmd("hold " + at(p.c) + " 0.6");
            const std::int64_t store = p.m->remark == "食物"   ? r->cereal()
                                       : p.m->remark == "木材" ? r->wood()
                                                               : r->stone();
            if (crates < 4 && free_cells() > habits_.reserve && store > r->max_source() * 6 / 10) {
                const auto before = r->module_cell_dic.size();
                cmd("click " + at(p.c));
                if (run() && run()->module_cell_dic.size() > before) ++result_.actions["crate"];
            }
            break;
        }
        deliver_orders();
    }

    Habits habits_;
    std::vector<Step> steps_;
    bool started_ = false;
    std::int64_t lands_ = 0;
    std::size_t reached_ = 0;  // the furthest build step tried
    std::set<std::size_t> skipped_;
    std::map<std::size_t, std::int64_t> waiting_since_;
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
