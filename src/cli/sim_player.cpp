// The parts every simulator bot shares: the session, the run loop, the board
// queries, the plain moves (merge, fight, shoot, collect) and the record of a run.
#include "cli/sim_player.h"

#include <algorithm>

#include "core/history/recorder.h"
#include "core/progression/knowledge_options.h"
#include "core/trade/trade.h"
#include "core/save/json_fields.h"
#include "core/context/scenes.h"

namespace fief::sim {

Session::Session(const SimOptions& o, std::uint64_t seed, const std::filesystem::path& user_dir)
    : options(o),
      services({shell, clock, ads, store}, {o.data_dir, user_dir, seed}),
      table(all_commands(shell)) {
    services.error_log.echo = false;
    services.save_game_manager.autosave = false;  // a simulated run is never resumed
    services.run_history.enabled = false;         // nor one of the player's runs
    services.save_game_manager.write_meta = false;  // the meta values stay in memory
}

CommandResult Session::cmd(const std::string& line) {
    shell.clear_log();
    CommandResult r = table.run(line);
    after(line);
    return r;
}

CommandResult Session::act(const Command& c) {
    shell.clear_log();
    CommandResult r = table.session()->apply(c);
    after(log ? to_text(c) : std::string{});
    return r;
}

void Session::after(const std::string& line) {
    services.game.end_frame();
    ++commands;
    if (log) log->push_back(line);
    for (const auto& s : shell.scenes) {
        if (s == screen::win) saw_win = true;
        if (s == screen::end) saw_loss = true;
    }
}

bool Session::refused() const {
    for (const auto& m : shell.messages)
        if (m.kind == "error") return true;
    return false;
}

Player::Player(Session& session, std::uint64_t bot_seed) : session_(session), bot_seed_(bot_seed) {}

RunResult Player::play(const std::string& start) {
    session_.saw_win = session_.saw_loss = false;
    const std::int64_t commands_before = session_.commands;
    if (options().record_commands) session_.log = &result_.command_log;
    const std::int64_t gems_before = services().game.gemstone();
    if (!cmd(start).ok || !run()) {
        result_.outcome = Outcome::refused;
        result_.cause = "the run did not start";
        session_.log = nullptr;
        return std::move(result_);
    }
    if (run()->difficultyBuff) result_.difficulty = run()->difficultyBuff->level;
    while (!finished()) {
        if (run()->bout() > options().max_bouts) break;
        take_turn();
        if (finished()) break;
        shot_.clear();
        auto r = act(cmd::NextBout{});
        if (!r.ok) break;
        if (r.data.value("ran", false)) ++result_.bouts;
        answer_questions();
        if (options().series && run() && !finished()) sample();
    }
    wrap_up();
    result_.gemstones = services().game.gemstone() - gems_before;
    result_.commands = session_.commands - commands_before;
    session_.log = nullptr;
    return std::move(result_);
}

bool Player::finished() {
    if (won_ || lost_) return true;
    // Only a command ends a run: an unchanged run is still being played.
    if (unfinished_at_ == session_.commands) return false;
    won_ = session_.saw_win;
    lost_ = session_.saw_loss;
    GameMainData* r = run();
    if (!r) return true;
    if (r->run_over || services().game.currentScene == screen::end) lost_ = true;
    if (services().game.currentScene == screen::win) won_ = true;
    if (!won_ && !lost_) unfinished_at_ = session_.commands;
    return won_ || lost_;
}

CommandResult Player::cmd(const std::string& line) {
    CommandResult r = session_.cmd(line);
    won_ = won_ || session_.saw_win;
    lost_ = lost_ || session_.saw_loss;
    return r;
}

CommandResult Player::act(const Command& c) {
    CommandResult r = session_.act(c);
    won_ = won_ || session_.saw_win;
    lost_ = lost_ || session_.saw_loss;
    return r;
}

void Player::demolish(const Coord& at) {
    act(cmd::Select{at});
    act(cmd::Delete{});
    answer_questions();
    ++result_.actions["demolish"];
}

void Player::answer_questions() {
    // Deletions are asked only when the bot meant them; the wonder is the bot's call.
    for (int i = 0; i < 4 && session_.shell.has_question(); ++i) {
        const bool wonder = session_.shell.question().find("奇观") != std::string::npos;
        const bool yes = !wonder || pour_into_wonder();
        act(cmd::Answer{yes});
        if (wonder && yes) ++result_.actions["wonder"];
    }
}

Player::Board Player::board() {
    // Only commands change the run; a snapshot still held by a caller is left to it.
    if (board_ && board_at_ == session_.commands && board_run_ == run()) return Board(board_);
    if (!board_ || board_.use_count() > 1) board_ = std::make_shared<std::vector<Placed>>();
    board_->clear();
    board_->reserve(run()->module_cell_dic.size());
    for (const auto& [key, m] : run()->module_cell_dic) {
        Coord c;
        if (m && parse_coord_key(key, c)) board_->push_back({c, m});
    }
    board_at_ = session_.commands;
    board_run_ = run();
    return Board(board_);
}

std::int64_t Player::free_cells() {
    return run()->wide() * run()->long_() - static_cast<std::int64_t>(run()->module_cell_dic.size());
}

std::size_t Player::most_liked(const std::vector<std::string>& texts, const std::vector<std::string>& liked,
                               std::size_t none) {
    std::size_t pick = none, best = liked.size();
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t k = 0; k < best; ++k)
            if (texts[i].find(liked[k]) != std::string::npos) {
                best = k;
                pick = i + 1;
            }
    return pick;
}

std::vector<std::string> Player::affordable_details(const Shop& shop, std::int64_t gold) {
    std::vector<std::string> out;
    for (const auto& goods : shop.now_shop_data_list) {
        if (!goods) {
            out.emplace_back();
            continue;
        }
        const std::string price = shop_price_text(*goods);
        const auto digits = price.find_first_of("0123456789");
        const bool paid = digits != std::string::npos && std::stoll(price.substr(digits)) <= gold;
        out.push_back(paid ? shop_detail_text(*goods) : std::string{});
    }
    return out;
}

bool Player::draw_knowledge(const std::vector<std::string>& liked) {
    if (!run() || run()->knowledge() < knowledge_price(*run())) return false;
    using cmd::KnowledgeAct;
    if (!act(cmd::Knowledge{KnowledgeAct::open}).ok || !act(cmd::Knowledge{KnowledgeAct::draw}).ok || refused())
        return false;
    // The two offers the screen shows.
    const KnowledgeDraw& screen = session_.table.session()->knowledge();
    std::vector<std::string> offers;
    for (int i = 1; i <= 2; ++i)
        if (screen.pending(i)) offers.push_back(screen.pending(i)->text());
    const std::size_t pick = most_liked(offers, liked, 1);
    const bool took = act(cmd::Knowledge{KnowledgeAct::take, static_cast<std::int64_t>(pick)}).ok;
    if (took) ++result_.actions["knowledge"];
    act(cmd::Knowledge{KnowledgeAct::close});
    return took;
}

bool Player::buy_liked(const std::vector<std::string>& liked, cmd::ShopKind kind) {
    // A run without the shop (the gold shop on level 1, the bounty shop below 噩梦) shows none.
    const bool gold_shop = kind == cmd::ShopKind::gold;
    ShopPtr shop = run() ? shop_by_no(gold_shop ? gold_shop_no : money_reward_shop_no) : nullptr;
    if (!shop) return false;
    auto purse = [this, gold_shop] { return gold_shop ? run()->gold() : run()->money_reward(); };
    const auto before = purse();
    const std::size_t pick = most_liked(affordable_details(*shop, before), liked, 0);
    if (pick == 0) return false;
    act(cmd::Buy{kind, static_cast<std::int64_t>(pick)});
    if (!run() || purse() >= before) return false;
    ++result_.actions[gold_shop ? "buy" : "bounty buy"];
    return true;
}

std::int64_t Player::count_named(const std::string& name) {
    std::int64_t n = 0;
    for (const auto& [key, m] : run()->module_cell_dic)
        if (m && m->name == name) ++n;
    return n;
}

// Drops one module on an equal one: the higher level of a pair first. The
// policy says of each module whether it merges always, only while fewer than
// `reserve` cells are free (two producers make more than their merge), or never.
bool Player::merge_once(std::int64_t reserve, const MergePolicy& policy) {
    const Board b = board();
    std::vector<const Placed*> order;
    order.reserve(b.size());
    for (const auto& p : b) order.push_back(&p);
    std::stable_sort(order.begin(), order.end(),
                     [](const Placed* x, const Placed* y) { return x->m->level > y->m->level; });
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Placed& a = *order[i];
        if (a.m->is_enemy() || !a.m->can_compound || a.m->level >= a.m->max_level) continue;
        // Sorted by level: the partners of `a` follow it directly. The policy is
        // asked only of a module that has one.
        auto partner = [&](std::size_t j) {
            return order[j]->m->name == a.m->name && !order[j]->m->is_enemy();
        };
        std::size_t first = i + 1;
        while (first < order.size() && order[first]->m->level == a.m->level && !partner(first)) ++first;
        if (first == order.size() || order[first]->m->level != a.m->level) continue;
        const Merge when = policy(a.m);
        if (when == Merge::never || (when == Merge::when_short && free_cells() >= reserve)) continue;
        for (std::size_t j = first; j < order.size() && order[j]->m->level == a.m->level; ++j) {
            const Placed& o = *order[j];
            if (!partner(j)) continue;
            auto r = drop(o.c, a.c);
            if (r.ok && r.data.value("result", "") == "merge") {
                ++result_.actions["merge"];
                return true;
            }
        }
    }
    return false;
}

Player::Merge Player::plain_merge(const ModulePtr& m) {
    return is_soldier(m) || m->name == "训练场" ? Merge::always : Merge::when_short;
}

// The weakest enemy meets the soldier that beats it with the least to spare.
// When no single soldier can, the weakest soldiers wear it down together, as
// long as all of them on the board are enough to finish it: an enemy keeps
// its wounds, and every bout it stands it strikes the territory.
bool Player::fight_once(const std::function<bool(const ModulePtr&)>& spare, bool wear_down) {
    auto b = board();
    std::vector<Placed> enemies, soldiers;
    double total = 0;
    for (const auto& p : b) {
        if (p.m->is_enemy())
            enemies.push_back(p);
        else if (is_soldier(p.m) && p.m->cp > 0 && (!spare || spare(p.m))) {
            soldiers.push_back(p);
            total += static_cast<double>(p.m->cp);
        }
    }
    if (enemies.empty() || soldiers.empty()) return false;
    std::sort(enemies.begin(), enemies.end(),
              [](const Placed& x, const Placed& y) { return life_of(x.m) < life_of(y.m); });
    std::sort(soldiers.begin(), soldiers.end(),
              [](const Placed& x, const Placed& y) { return x.m->cp < y.m->cp; });
    for (const auto& e : enemies) {
        const Placed* pick = nullptr;
        for (const auto& s : soldiers) {
            if (static_cast<double>(s.m->cp) >= life_of(e.m)) {
                pick = &s;
                break;
            }
        }
        if (!pick && wear_down && total >= life_of(e.m)) pick = &soldiers.front();
        if (!pick) continue;
        auto r = drop(pick->c, e.c);
        if (r.ok && r.data.value("result", "") == "fight") {
            ++result_.actions["fight"];
            return true;
        }
    }
    return false;
}

// A ready siege engine fires at the toughest enemy.
bool Player::shoot_once(bool weakest_first) {
    std::vector<Placed> enemies;
    const Placed* engine = nullptr;
    auto b = board();
    for (const auto& p : b)
        if (p.m->is_enemy()) enemies.push_back(p);
    if (enemies.empty()) return false;
    for (const auto& p : b) {
        if (!p.m->is_equipment() || shot_.count(p.m.get())) continue;
        engine = &p;
        break;
    }
    if (!engine) return false;
    std::sort(enemies.begin(), enemies.end(),
              [](const Placed& x, const Placed& y) { return life_of(x.m) > life_of(y.m); });
    const Placed* target = &enemies.front();
    if (weakest_first) {
        // Only an enemy that no soldier beats alone is worth the stone; a strongman,
        // which grows its life by a tenth per level each bout, goes first.
        double best = 0;
        for (const auto& p : b)
            if (is_soldier(p.m)) best = std::max(best, static_cast<double>(p.m->cp));
        target = nullptr;
        for (const auto& e : enemies)
            if (life_of(e.m) > best && (!target || target->m->name != "力士")) target = &e;
        if (!target) return false;
    }
    shot_.insert(engine->m.get());  // one try per engine and bout
    auto r = drop(engine->c, target->c);
    if (r.ok && !refused()) ++result_.actions["shoot"];
    return true;
}

// Taps resource tokens and loot; a money bag drops coins beside it, so the
// sweep repeats until nothing is left.
void Player::collect() {
    for (int round = 0; round < 8; ++round) {
        bool any = false;
        for (const auto& p : board()) {
            if (finished()) return;
            if (p.m->type != "资源" && p.m->type != "珍贵资源") continue;
            const auto before = run()->module_cell_dic.size();
            if (!click(p.c).ok) continue;
            if (!tools().module_at(p.c)) ++result_.actions["collect"];
            any = any || tools().module_at(p.c) != p.m || run()->module_cell_dic.size() != before;
        }
        if (!any) return;
    }
}

// Hands in every order the board can fill (the game checks the goods).
void Player::deliver_orders() {
    // From the last, so a delivery does not move the orders still to try.
    for (std::size_t n = run()->order_arr.size(); n >= 1 && !finished() && run(); --n)
        if (act(cmd::Deliver{static_cast<std::int64_t>(n)}).ok && !refused()) ++result_.actions["deliver"];
}

bool Player::build(std::int64_t id, std::int64_t level) {
    const auto before = run()->module_cell_dic.size();
    act(cmd::Build{id, level});
    if (refused() || !run() || run()->module_cell_dic.size() <= before) return false;
    for (const auto& c : services().item_manager.construction_arr)
        if (c && c->id == id) {
            ++result_.builds[c->name];
            if (level > 1) ++result_.builds["level " + std::to_string(level) + " builds"];
        }
    return true;
}

std::string Player::attack(const Placed& soldier) {
    const std::string kind = soldier.m->name;
    auto r = act(cmd::Attack{soldier.c});
    if (!r.ok) return "refused";
    ++result_.actions["attack"];
    const std::string res = r.data.value("result", "");
    if (res != "no_damage") ++result_.army[kind];
    if (res == "beaten" || res == "won") {
        ++result_.stages_beaten;
        result_.stage_bouts.push_back(run() ? run()->bout() : result_.bouts);
    }
    return res;
}

void Player::sample() {
    GameMainData* r = run();
    BoutSample s;
    s.bout = r->bout();
    s.hp = r->hp_raw();
    s.max_hp = r->max_hp();
    s.cereal = r->cereal();
    s.wood = r->wood();
    s.stone = r->stone();
    s.meat = r->meat();
    s.gold = r->gold();
    s.knowledge = r->knowledge();
    for (const auto& [key, m] : r->module_cell_dic) {
        if (!m) continue;
        if (m->is_enemy())
            s.enemy_hp += life_of(m);
        else if (is_soldier(m))
            s.soldier_cp += m->cp;
    }
    for (const auto& m : r->enemy_arr)
        if (m && m->is_enemy()) s.enemy_hp += life_of(m);
    if (BattlesPtr b = current_battle()) s.stage_left = std::max(0.0, b->power(r->bout()) - b->sub_cp);
    result_.series.push_back(s);
}

void Player::wrap_up() {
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
        if (options().record_commands) result_.final_state = comparable_record(*r).dump();
    }
}

// What was harming the territory when it fell.
std::string Player::cause_of_loss() {
    GameMainData* r = run();
    if (!r) return "unknown";
    std::int64_t on_board = 0;
    for (const auto& p : board()) on_board += p.m->is_enemy() ? 1 : 0;
    std::int64_t waiting = 0;
    for (const auto& m : r->enemy_arr) waiting += m && m->is_enemy() ? 1 : 0;
    if (waiting > 0 && free_cells() == 0) return "board full, enemies waiting";
    if (on_board > 0) {
        bool soldiers = false;
        for (const auto& p : board()) soldiers = soldiers || is_soldier(p.m);
        return soldiers ? "enemies outmatched the soldiers" : "enemies and no soldiers";
    }
    return "stage fire and other losses";
}

}  // namespace fief::sim
