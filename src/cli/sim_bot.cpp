// The simple bot: a fixed build order and plain habits, the baseline that the
// strong bot is measured against. It acts only through driver commands.
#include <algorithm>
#include <map>
#include <set>

#include "cli/sim_player.h"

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

class SimpleBot : public Player {
  public:
    using Player::Player;

  private:
    void take_turn() override {
        for (int i = 0; i < 40 && !finished() && merge_once(reserve); ++i) {
        }
        for (int i = 0; i < 12 && !finished() && fight_once(); ++i) {
        }
        for (int i = 0; i < 6 && !finished() && shoot_once(); ++i) {
        }
        collect();
        if (finished()) return;
        attack_stage();
        if (finished()) return;
        expand();
        upgrade_recruiter();
        build_in_order();
        recruit();
        for (int i = 0; i < 40 && !finished() && merge_once(reserve); ++i) {
        }
        draw_knowledge();
        shop();
        deliver_orders();
        answer_questions();
    }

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
        std::sort(soldiers.begin(), soldiers.end(),
                  [](const Placed& x, const Placed& y) { return x.m->cp > y.m->cp; });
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
            const std::string res = attack(s);
            if (res == "refused" || res == "beaten" || res == "won" || res == "no_damage") break;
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
            act(cmd::Build{5, p.m->level});
            if (!refused() && run() && run()->module_cell_dic.size() > before) ++result_.builds["训练场"];
            return;
        }
    }

    // Cells are what limits a territory: land is bought as soon as the board tightens.
    void expand() {
        if (free_cells() > 4) return;
        for (std::int64_t id : expansion_ids) {
            const auto before = run()->wide() * run()->long_();
            act(cmd::Build{id, 1});
            if (run() && run()->wide() * run()->long_() > before) {
                ++result_.builds["开拓土地"];
                return;
            }
        }
    }

    void build_in_order() {
        const auto& catalogue = services().item_manager.construction_arr;
        for (const Want& w : build_plan) {
            // Room for a wave and for what the recruiters make.
            if (finished() || free_cells() < reserve) return;
            auto row = std::find_if(catalogue.begin(), catalogue.end(),
                                    [&](const auto& c) { return c && c->id == w.id; });
            if (row == catalogue.end() || !(*row)->unlock || useless_.count(w.id)) continue;
            if (count_named((*row)->name) >= w.at_most) continue;
            const auto before = run()->module_cell_dic.size();
            act(cmd::Build{w.id, 1});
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
            click(p.c);
            if (run() && run()->module_cell_dic.size() > before) {
                ++result_.actions["recruit"];
                made_[p.m->name] = true;
            } else if (++dry_taps_[p.m->name] >= 10 && !made_[p.m->name]) {
                // Ten taps with room and nothing made: a player stops building it.
                for (const auto& c : services().item_manager.construction_arr)
                    if (c && c->name == p.m->name) useless_.insert(c->id);
            }
        }
    }

    // Draws whenever the price is met and takes the option that helps most now:
    // more food and stone first (they become soldiers and catapult shots), then
    // the territory's life.
    void draw_knowledge() {
        static const std::vector<std::string> liked{"农田资源",   "采石场资源", "生命回复",
                                                    "战力恢复",   "士兵战力",   "生命上限",
                                                    "伐木场资源", "战力成长",   "资源上限"};
        Player::draw_knowledge(liked);
    }

    // Spends the gold of money bags in the gold shop on what keeps the territory
    // alive longest.
    void shop() {
        static const std::vector<std::string> liked{"生命上限",   "农田资源", "生命回复",
                                                    "采石场资源", "士兵战力", "资源上限"};
        buy_liked(liked);
    }

    std::set<std::int64_t> useless_;  // catalogue ids whose building made nothing when tapped
    std::map<std::string, std::int64_t> dry_taps_;
    std::map<std::string, bool> made_;
    std::map<std::int64_t, std::int64_t> blocked_since_;  // catalogue id -> bout its build was first refused
};

}  // namespace

std::unique_ptr<Player> make_simple_bot(Session& session, std::uint64_t bot_seed) {
    return std::make_unique<SimpleBot>(session, bot_seed);
}

}  // namespace fief::sim
