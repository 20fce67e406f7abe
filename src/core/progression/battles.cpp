// Stage battles: bout step, the battles screen's texts, attacks and the win.
#include "core/progression/battles.h"

#include <algorithm>
#include <optional>

#include "core/context/context.h"
#include "core/context/game.h"
#include "core/context/tool_manager.h"
#include "core/events/event_manager.h"
#include "core/history/recorder.h"
#include "core/meta/end_of_run.h"
#include "core/modules/module.h"
#include "core/modules/registry.h"
#include "core/run/game_main_data.h"
#include "core/util/format.h"
#include "core/context/scenes.h"

// Leaderboard ids are settings of the build; these are the desktop defaults.
#ifndef FIEF_LEADERBOARD_LEVEL_3
#define FIEF_LEADERBOARD_LEVEL_3 "leaderboard_level_3"
#endif
#ifndef FIEF_LEADERBOARD_LEVEL_4
#define FIEF_LEADERBOARD_LEVEL_4 "leaderboard_level_4"
#endif
#ifndef FIEF_LEADERBOARD_LEVEL_5
#define FIEF_LEADERBOARD_LEVEL_5 "leaderboard_level_5"
#endif

namespace fief {

namespace {

// ---- texts of the stage battles ----
constexpr const char* entry_sturdy = "坚固";
// These names are both the keys of entry_arr and the words on the chips, so a renamed one no
// longer matches counts held under the old key.
constexpr const char* entry_shooting = "射击";
constexpr const char* entry_repair = "修复";
constexpr const char* entry_construction = "建设";
constexpr const char* entry_scouts = "斥候";
constexpr const char* text_title = "关卡%s";
constexpr const char* text_gemstones = "%s宝石";
// Shared by battles_view, which passes whole numbers, and battles_attack, which passes reals.
constexpr const char* text_power = "%s/%s";
constexpr const char* text_chip = "%s%s";
constexpr const char* text_soldier = "%sLV%s";
constexpr const char* text_sturdy = "减免%s的伤害";
constexpr const char* text_shooting = "每回合对领地造成%s点伤害";
constexpr const char* text_repair = "每回合恢复%s的战力";
constexpr const char* text_construction = "每回合增加%s的战力上限";
constexpr const char* text_entry_gained = "关卡获得词条%s%s";
constexpr const char* text_beaten = "击败关卡%s，获得%s宝石";
constexpr const char* text_help =
    "1、关卡的战力会随着时间的流逝增长\n2、从50回合开始，当前关卡每10回合获得一个词条，当前关卡每多一个词条，"
    "下次的词条将加强\n坚固X：减免30X的伤害\n射击X：每回合对领地造成3X点伤害\n修复X：每回合恢复100X的战力\n"
    "建设X：每回合增加50X的战力上限";

// Meta records written by the final win.
constexpr const char* meta_clears = "通关难度-";
// Completed with the level number, as in 难度3, while the clear count is completed with the
// difficulty's name.
constexpr const char* meta_fastest = "难度";
constexpr const char* meta_beginner_cleared = "通过难度新手";

constexpr const char* soldier_type = "部队";

// Returns the lowest-indexed stage that is present and unbeaten, skipping null slots. The limit is
// cut to the array's size, so a caller may pass a larger count. The bout step passes the whole
// array, current_battle only the counted stages.
BattlesPtr first_unbeaten(GameMainData& run, std::size_t limit) {
    limit = std::min(limit, run.battles_arr.size());
    for (std::size_t i = 0; i < limit; ++i)
        if (run.battles_arr[i] && !run.battles_arr[i]->by_flag) return run.battles_arr[i];
    return nullptr;
}

// Clamped to 0..13 before the cast, since a negative count would turn into a huge unsigned one: -1
// gives 0 and 20 gives 13.
std::size_t counted_stages(const GameMainData& run) {
    return static_cast<std::size_t>(std::clamp<std::int64_t>(run.battles_num, 0, 13));
}

// A missing key and a value that is not a number both give the fallback, so a malformed record
// does not throw here.
std::int64_t meta_int(const nlohmann::json& meta, const std::string& key, std::int64_t fallback) {
    auto it = meta.find(key);
    return it != meta.end() && it->is_number() ? it->get<std::int64_t>() : fallback;
}

// The last counted stage fell: clear records, the winning reward, the gemstones banked, the win screen.
void win_run(GameMainData& run) {
    Services& s = ctx();
    Game& game = s.game;
    if (auto d = run.difficultyBuff) {
        // Edit a copy and assign it whole: an in-place change would never reach the file.
        nlohmann::json meta = game.need_save_dic();
        const std::string clears = meta_clears + d->name;
        meta[clears] = meta_int(meta, clears, 0) + 1;
        // 20 gemstones at level 1, 80 at level 3, 140 at level 5.
        run.add_gemstone(30 * d->level - 10);
        const std::string fastest = meta_fastest + std::to_string(d->level);
        // The fallback of one bout more than this run makes a first clear count as a record. After
        // that only a quicker win replaces it: with 80 stored, a win in bout 75 writes 75, and one
        // in bout 90 changes nothing.
        if (meta_int(meta, fastest, run.bout() + 1) > run.bout()) meta[fastest] = run.bout();
        // The beginner level may be cleared once; its first clear locks it.
        if (d->level == 1) meta[meta_beginner_cleared] = 1;
        game.set_need_save_dic(std::move(meta));

        const char* achievement = nullptr;
        const char* board = nullptr;
        // Levels other than 3, 4 and 5 leave both pointers null and report nothing to the store.
        // Each case sets the two together, so testing the achievement covers the board as well.
        switch (d->level) {
            case 3: achievement = "achievement_ordinary", board = FIEF_LEADERBOARD_LEVEL_3; break;
            case 4: achievement = "achievement_difficulty", board = FIEF_LEADERBOARD_LEVEL_4; break;
            case 5: achievement = "achievement_nightmare", board = FIEF_LEADERBOARD_LEVEL_5; break;
            default: break;
        }
        if (achievement) {
            s.store.unlock_achievement(achievement);
            s.store.submit_score(board, run.bout());
        }
    }
    // Settle the run as the end screen does, so the same win cannot be loaded and collected again.
    settle_run(run);
    history_run_finished(run, RunResult::won);
    game.setScene(screen::win);
}

}  // namespace

// The strings are the names a visitor knows the fields by; a new member reaches visitors only once
// it is listed here.
void Battles::visit_fields(FieldVisitor& v) {
    v.field("id", id);
    v.field("fixed_cp", fixed_cp);
    v.field("add_cp", add_cp);
    v.field("entry_add_cp", entry_add_cp);
    v.field("sub_cp", sub_cp);
    v.field("expansion_flag", expansion_flag);
    v.field("by_flag", by_flag);
    v.field("gemstone_num", gemstone_num);
    v.field("entry_arr", entry_arr);
    v.field("entry_appear_num", entry_appear_num);
    v.field("appear_bout", appear_bout);
}

// The damage taken, the bonus from entries and the beaten flag are not parameters and keep their
// member defaults.
BattlesPtr create_battles(std::int64_t id, double fixed_cp, double add_cp, std::int64_t gemstone_num,
                          CountMap entries, bool expansion) {
    auto b = std::make_shared<Battles>();
    b->id = id;
    b->fixed_cp = fixed_cp;
    b->add_cp = add_cp;
    b->gemstone_num = gemstone_num;
    b->entry_arr = std::move(entries);
    b->expansion_flag = expansion ? 1 : 0;
    return b;
}

// Only the first unbeaten stage acts; those behind it wait. Its present entries take effect first
// and a new one is drawn last, so an entry gained in this bout starts to work at the next call.
void battles_next_bout() {
    auto* run = current_run();
    if (!run) return;
    BattlesPtr stage = first_unbeaten(*run, run->battles_arr.size());
    if (!stage) return;
    const std::int64_t b = run->bout();
    run->bout_hp -= static_cast<double>(3 * stage->entry(entry_shooting));
    // Repair takes back damage already dealt and stops at zero, so it cannot lift a stage above
    // its full power: 250 damage against 修复3 becomes 0, not -50.
    stage->sub_cp = std::max(0.0, stage->sub_cp - static_cast<double>(100 * stage->entry(entry_repair)));
    stage->entry_add_cp += static_cast<double>(50 * stage->entry(entry_construction));
    // Every fifth bout a stage with scouts queues one enemy, raised by the entry's count. More
    // scouts mean a stronger enemy, not more of them.
    if (b % 5 == 0 && stage->entry_arr.contains(entry_scouts)) {
        if (ModulePtr scout = module_registry().make("ENo9")) {
            scout->up_level(stage->entry(entry_scouts));
            run->enemy_arr.push_back(scout);
        }
    }
    if (b >= 50 && b % 10 == 0) {
        static const std::vector<std::string> keys{entry_shooting, entry_repair, entry_construction, entry_sturdy,
                                                   entry_scouts};
        // Later bouts and earlier gains both raise the amount. A stage with no gains yet gets
        // 0+1+0 = 1 in bout 50, then 1+1+1 = 3 in bout 60 and 2+1+2 = 5 in bout 70. A stage
        // reached late still gets the bout's share: its first gain in bout 70 is 0+1+2 = 3.
        const std::int64_t intensity = (b - 50) / 10;
        const std::string& key = ctx().tool_manager.random.pick(keys);
        const std::int64_t amount = stage->entry_appear_num + 1 + intensity;
        // The same entry can be drawn again, and its amounts add up: 1 and then 3 make 4.
        stage->entry_arr[key] += amount;
        ctx().game.show_error_message(format(text_entry_gained, key, amount));
        stage->entry_appear_num += 1;
    }
}

// Searched afresh from the beaten flags on each call, so setting by_flag on a stage moves the
// answer on to the next one. battles_attack depends on this to tell a beaten stage from a won run.
BattlesPtr current_battle() {
    auto* run = current_run();
    return run ? first_unbeaten(*run, counted_stages(*run)) : nullptr;
}

BattlesView battles_view() {
    BattlesView view;
    auto* run = current_run();
    if (!run) return view;
    // Collected before the stage is looked up, so the soldiers are listed even when no stage is
    // left.
    for (const auto& [key, m] : run->module_cell_dic)
        if (m && m->type == soldier_type) view.soldiers.push_back(m);
    view.stage = current_battle();
    if (!view.stage) return view;
    const Battles& st = *view.stage;
    const double power = st.power(run->bout());
    view.title = format(text_title, st.id);
    view.gemstones = format(text_gemstones, st.gemstone_num);
    // A stage falls only when the damage exceeds its power, so it can stand with nothing left; the
    // floor of 1 keeps it from showing as 0. With power 500 and damage 500 the line reads 1/500.
    view.power_line = format(text_power, std::max<std::int64_t>(1, static_cast<std::int64_t>(power - st.sub_cp)),
                             static_cast<std::int64_t>(power));
    view.expansion = st.expansion_flag != 0;
    for (const auto& [name, count] : st.entry_arr) view.chips.push_back(format(text_chip, name, count));
    return view;
}

std::string battles_soldier_label(const ModulePtr& soldier) {
    return soldier ? format(text_soldier, soldier->name, soldier->level) : std::string{};
}

// The factors 30, 3, 100 and 50 repeat those in battles_attack and battles_next_bout, so a change
// there must be made here too. 坚固2 reads as 60.
std::string battles_entry_text(const std::string& entry, std::int64_t n) {
    if (entry == entry_sturdy) return format(text_sturdy, 30 * n);
    if (entry == entry_shooting) return format(text_shooting, 3 * n);
    if (entry == entry_repair) return format(text_repair, 100 * n);
    if (entry == entry_construction) return format(text_construction, 50 * n);
    return {};
}

// The static string is built on the first call and outlives every caller, which makes returning a
// reference valid.
const std::string& battles_help_text() {
    static const std::string text = text_help;
    return text;
}

const char* attack_result_name(AttackResult r) {
    switch (r) {
        case AttackResult::no_stage: return "no_stage";
        case AttackResult::no_damage: return "no_damage";
        case AttackResult::hit: return "hit";
        case AttackResult::beaten: return "beaten";
        case AttackResult::won: return "won";
    }
    return "?";
}

// A blow ends in one of three ways: absorbed, with nothing changed on the stage; felling the
// stage, which pays out and moves the ladder on; or a plain hit, which costs the soldier.
AttackOutcome battles_attack(const ModulePtr& soldier) {
    AttackOutcome out;
    auto* run = current_run();
    BattlesPtr stage = current_battle();
    if (!run || !stage || !soldier) return out;
    // Sent before the damage is worked out, so a blow that does no damage still counts as a player
    // act.
    ctx().event_manager.send(EventId::PLAYER_ACT, {std::string("attack")});
    const std::int64_t def = 30 * stage->entry(entry_sturdy);
    // A soldier of 100 against 坚固2 deals 100-60 = 40; one of 60 deals 0 and gets no_damage.
    const std::int64_t damage = soldier->cp - def;
    if (damage <= 0) {
        out.result = AttackResult::no_damage;
        return out;
    }
    stage->sub_cp += static_cast<double>(damage);
    const double power = stage->power(run->bout());
    // Strictly greater: damage equal to the power leaves the stage standing.
    if (stage->sub_cp > power) {
        // Must be set before current_battle is called below, or that call would return this same
        // stage and the run could not be won.
        stage->by_flag = true;
        if (stage->expansion_flag != 0) run->grow_board();
        run->add_gemstone(stage->gemstone_num);
        if (BattlesPtr next = current_battle()) {
            next->appear_bout = run->bout();
            ctx().game.show_error_message(format(text_beaten, stage->id, stage->gemstone_num));
            out.result = AttackResult::beaten;
        } else {
            out.result = AttackResult::won;
            win_run(*run);
        }
        // Returns ahead of the removal below, so the soldier that fells a stage stays on the
        // board.
        return out;
    }
    // The soldier is spent: off the board by its own key, so a waiting enemy may take the cell.
    std::optional<Coord> at;
    // Matched by identity, not by name or level, so an equal soldier in another cell is left
    // alone.
    for (const auto& [key, m] : run->module_cell_dic) {
        Coord c;
        if (m == soldier && parse_coord_key(key, c)) {
            at = c;
            break;
        }
    }
    // Deleted after the loop, so the map is not changed while it is being walked. If no cell
    // matched, nothing is deleted.
    if (at) ctx().tool_manager.del_data(*at);
    out.result = AttackResult::hit;
    out.power_line = format(text_power, power - stage->sub_cp, power);
    return out;
}

}  // namespace fief
