/*
 * Carries out player commands on the current run and on the screens around it, and reports each
 * outcome as a CommandResult. Session::apply() is the way in: it hands undo to the history, sends
 * everything else to run(), and compares snapshots taken before and after to decide whether a
 * change is recorded as undoable. run() checks the preconditions of a command, calls the game
 * function behind it and fills in the result; the intensify screen has its own handler. The run,
 * the board and the scene are reached through the shared ctx(), while the session itself holds the
 * open knowledge and intensify screens, the undo history and the screen that was last extended.
 */
#include "core/session/session.h"

#include "core/game/services.h"
#include "core/modules/advanced/advanced_buildings.h"
#include "core/modules/module.h"
#include "core/progression/battles.h"
#include "core/progression/edict.h"
#include "core/progression/knowledge_options.h"
#include "core/progression/research_rows.h"
#include "core/progression/screen_queries.h"
#include "core/rules/gestures.h"
#include "core/meta/difficulty.h"
#include "core/meta/end_of_run.h"
#include "core/meta/intensify.h"
#include "core/progression/battles.h"
#include "core/progression/edict.h"
#include "core/progression/knowledge_options.h"
#include "core/progression/research_rows.h"
#include "core/progression/screen_queries.h"
#include "core/trade/trade.h"
#include "core/turn/wonder_system.h"
#include "core/turn/bout_cycle.h"
#include "core/turn/main_controller.h"
#include "core/turn/wonder_system.h"

namespace fief {

namespace {

// A held press longer than this is refused: nobody holds a phone that long.
constexpr std::int64_t max_hold_ms = 600000;

// Joins the lambdas given to std::visit into one callable, with the overload chosen by the
// command's type.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

std::string num(std::int64_t v) {
    return std::to_string(v);
}

// The bout button and the battles screen live on the main screen.
GameMainData* need_main_screen(CommandResult& out) {
    // Asks for more than need_run(): the run must exist and the current scene must be a
    // MainController. On null the reason is already in `out`, so callers simply return.
    auto* run = current_run();
    if (!run || !ctx().game.scene_as<MainController>()) {
        out.fail("no run on the main screen (use: new [LEVEL])");
        return nullptr;
    }
    return run;
}

bool on_board(Coord c, CommandResult& out) {
    // Only the coordinates are judged here. An empty cell passes, and the commands that need a
    // module test for that themselves.
    if (ctx().tool_manager.is_valid_coordinate(c.x, c.y)) return true;
    out.fail("no such cell: " + coord_key(c));
    return false;
}

// A board gesture needs a run and a cell of its board.
bool board_cell(Coord c, CommandResult& out) {
    // need_run() comes first, so without a run the coordinates are not looked up and the player
    // reads about the missing run, not about a missing cell.
    return need_run(out) && on_board(c, out);
}

// A 1-based position in a list of `size` entries.
bool position(std::int64_t n, std::size_t size, std::size_t& index, CommandResult& out) {
    // With three entries, 1 to 3 pass and become index 0 to 2; 0, negative numbers and 4 are
    // refused. An empty list refuses every number. Testing n < 1 first means that only positive
    // values reach the cast in the comparison.
    if (n < 1 || static_cast<std::size_t>(n) > size) {
        out.fail("no entry " + num(n) + " (there are " + std::to_string(size) + ")");
        return false;
    }
    index = static_cast<std::size_t>(n - 1);
    return true;
}

// Returns null with the reason in `out` when the run lacks the shop, so a caller has to test the
// pointer before using it.
ShopPtr shop_of(cmd::ShopKind k, CommandResult& out) {
    const bool gold = k == cmd::ShopKind::gold;
    ShopPtr shop = shop_by_no(gold ? gold_shop_no : money_reward_shop_no);
    if (!shop) out.fail(std::string("this run has no ") + (gold ? "gold" : "bounty") + " shop");
    return shop;
}

// Keeps the order of pick_list, because "choose N" counts in that same order: the first entry here
// is the one taken by N = 1.
nlohmann::ordered_json pick_json(const IntensifyPage& page) {
    auto list = nlohmann::ordered_json::array();
    for (const auto& up : page.pick_list) list.push_back({{"id", up->id}, {"label", up->label()}});
    return list;
}

}  // namespace

// Gives the run or null, and on null `out` already holds the failure. It does not look at the
// scene, so it also serves commands that work away from the main screen.
GameMainData* need_run(CommandResult& out) {
    auto* run = current_run();
    if (!run) out.fail("no run in progress (use: new [LEVEL])");
    return run;
}

std::shared_ptr<AANo1> edict_mansion(Coord at, std::string& why) {
    // The cast gives null both for an empty cell and for a module of another class, so the two
    // share one reason.
    auto m = std::dynamic_pointer_cast<AANo1>(ctx().tool_manager.module_at(at));
    if (!m) {
        why = "no lord's mansion at " + coord_key(at);
        return nullptr;
    }
    auto* run = current_run();
    // Tests the run, then its editc, then the flag, since each one is reached through the one
    // before. Callers may therefore use run->editc once a mansion has been returned.
    if (!run || !run->editc || !run->editc->edict_unlock) {
        why = "edicts are locked";
        return nullptr;
    }
    return m;
}

// On success the browser is left standing on the wonder with this id, so a select() that follows
// applies to it.
bool browse_to_wonder(SpectacleBrowser& browser, std::int64_t id) {
    // The number of steps is capped by the size of the wonder table, so an unknown id ends the
    // search even if next() wraps around. A browser that shows nothing ends it too.
    for (std::size_t i = 0; i < ctx().game.spectacle_id_dic()->size() && browser.shown(); ++i) {
        if (browser.shown()->id == id) return true;
        browser.next();
    }
    return false;
}

// Either function may be empty; both are tested before they are called. Without an answer function
// each answer is refused, and without a question function the question counts as empty text.
Session::Session(AnswerFn answer, QuestionFn question)
    : answer_(std::move(answer)), question_(std::move(question)) {}
Session::~Session() = default;

KnowledgeDraw& Session::knowledge() {
    auto now = ctx().game.game_main_data;
    // A pending draw belongs to the run it was made in. When the current run is another object,
    // the old draw is replaced, so its options cannot be taken in the new run.
    if (!knowledge_ || knowledge_run_.lock() != now) {
        knowledge_ = std::make_unique<KnowledgeDraw>();
        knowledge_run_ = now;
    }
    return *knowledge_;
}

IntensifyPage& Session::intensify() {
    // Made on first use, so the actions of this screen also work when no open command came before
    // them.
    if (!intensify_) intensify_ = std::make_unique<IntensifyPage>();
    return *intensify_;
}

void Session::keep_undo(std::size_t depth) {
    // Each call starts with an empty history, even when the depth stays the same. Depth 0 drops
    // the history and turns undo off.
    undo_ = depth ? std::make_unique<UndoHistory>(depth) : nullptr;
}

CommandResult Session::apply(const Command& c) {
    try {
        // Handled before the snapshots are taken, so taking a move back is not itself recorded as
        // a new change.
        if (std::holds_alternative<cmd::Undo>(c)) return undo();
        // Without a history no snapshots are needed, and the command runs directly.
        if (!undo_) return run(c);
        // Read before the command runs, because an answer may close the question, and
        // why_not_undoable() has to know which question was answered.
        const std::string question = question_ ? question_() : std::string{};
        UndoHistory::Point before = UndoHistory::here();
        CommandResult out = run(c);
        UndoHistory::Point after = UndoHistory::here();
        // A refusal, a look or a selection leaves the run as it was, and the history with it.
        if (!(before == after) || before.run.lock() != after.run.lock()) {
            // Worked out before the next call, which moves both snapshots away. An empty reason
            // marks the change as one that can be taken back.
            std::string why = why_not_undoable(c, out, question, before, after);
            undo_->changed(std::move(before), std::move(after), std::move(why));
        }
        return out;
    } catch (const std::exception& e) {
        // Any standard exception ends as a refused command and does not reach the caller. The
        // result is a new one, so data filled in before the throw is not returned.
        CommandResult out;
        out.fail(std::string("command failed: ") + e.what());
        return out;
    }
}

// Returns an empty string when the change can be undone, otherwise the reason to show the player.
// The tests run from the general to the particular and the first match wins: a drop that moved a
// module but also used the random source is refused for chance, not accepted as a move.
std::string Session::why_not_undoable(const Command& c, const CommandResult& r, const std::string& question,
                                      const UndoHistory::Point& before,
                                      const UndoHistory::Point& after) const {
    GameMainData* run = current_run();
    // Comparing the locked pointers also catches a command that put another run in place of the
    // old one. Later tests may rely on `run` being set.
    if (!run || run->run_over || after.run.lock() != before.run.lock()) return "the run is over";
    if (after.bout != before.bout) return "a new bout began";
    // Compares the random state in the two snapshots: any difference means that the command used
    // the random source.
    if (after.random != before.random) return "'" + to_text(c) + "' drew on chance";
    if (!ctx().game.can_next_bout) return "a bout is waiting for an answer";
    if (std::holds_alternative<cmd::Drop>(c)) {
        // Reads the result name that run() stored for the drop, with empty text as the fallback if
        // there is none. Only "move" and "swap" can be taken back.
        const std::string result = r.data.value("result", "");
        if (result == "move" || result == "swap") return {};
        return "a " + result + " cannot be undone";
    }
    // The question of the sell zone and the delete button: the answer takes the module off.
    if (std::holds_alternative<cmd::Answer>(c) && question.rfind("是否删除", 0) == 0) return {};
    // What is left are commands that changed the run in some other way, including answers to
    // questions that do not start with the delete text tested above.
    return "'" + to_text(c) + "' cannot be undone";
}

CommandResult Session::undo() {
    CommandResult out;
    // The history exists only after keep_undo() was called with a depth above 0.
    if (!undo_) {
        out.fail("undo is not kept in this session");
        return out;
    }
    std::string why;
    if (!undo_->undo(why))
        out.fail(why);
    else
        out.data["undone"] = true;
    return out;
}

// Open and close are dealt with before intensify() is called, because that call creates a page
// when there is none. Closing would otherwise create a page only to drop it, and could not report
// that the screen was not open.
void Session::apply_intensify(const cmd::Intensify& c, CommandResult& out) {
    if (c.act == cmd::IntensifyAct::open) {
        // Always a new page, so opening the screen again drops any draw left on the old one.
        intensify_ = std::make_unique<IntensifyPage>();
        return;
    }
    if (c.act == cmd::IntensifyAct::close) {
        // A video result that arrives after the screen closed changes nothing.
        if (!intensify_) return out.fail("the intensify screen is not open");
        intensify_.reset();
        return;
    }
    IntensifyPage& p = intensify();
    switch (c.act) {
        // Both returned above; the cases are listed so that the switch names every act.
        case cmd::IntensifyAct::open:
        case cmd::IntensifyAct::close:
            break;
        case cmd::IntensifyAct::pack: {
            const auto& packs = ctx().item_manager.intensify_compilations_arr;
            // c.n is a pack id, while show_pack() takes a position, so the list is searched for
            // the id. Reaching the end of the list means that no pack has it.
            std::size_t i = 0;
            while (i < packs.size() && packs[i]->id != c.n) ++i;
            if (i == packs.size()) return out.fail("no pack " + num(c.n));
            p.show_pack(i);
            break;
        }
        case cmd::IntensifyAct::next:
            p.next_pack();
            break;
        case cmd::IntensifyAct::previous:
            p.previous_pack();
            break;
        case cmd::IntensifyAct::draw:
            p.draw();
            // Written before the outcome is tested, so a failed draw also reports its data: "pick"
            // is null and "line" still holds the gemstone line.
            out.data["pick"] = p.pick_panel_open ? pick_json(p) : nlohmann::ordered_json(nullptr);
            out.data["line"] = p.gemstone_line();
            if (!p.pick_panel_open) out.fail("nothing was drawn");
            break;
        case cmd::IntensifyAct::choose: {
            if (!p.pick_panel_open) return out.fail("no draw to choose from");
            // N counts from 1. With three upgrades on the panel, 1 to 3 are accepted and turned
            // into index 0 to 2 below.
            if (c.n < 1 || static_cast<std::size_t>(c.n) > p.pick_list.size())
                return out.fail("choose 1.." + std::to_string(p.pick_list.size()));
            // Read before choose() runs, so the reported id does not depend on what choose() does
            // to the list.
            const std::int64_t id = p.pick_list[static_cast<std::size_t>(c.n - 1)]->id;
            const bool chosen = p.choose(static_cast<std::size_t>(c.n - 1));
            if (chosen) out.data["chosen"] = id;
            out.data["line"] = p.gemstone_line();
            if (!chosen) out.fail("the upgrade was not bought");
            break;
        }
        case cmd::IntensifyAct::video:
            if (!p.video_button_visible) return out.fail("the video button is hidden");
            p.video_button();
            break;
    }
}

// Assumes that apply() has dealt with undo and with the snapshots. The result starts as ok, and a
// branch turns it into a refusal through out.fail(); `return out.fail(...)` leaves only the
// lambda, and the shared result is returned at the end.
CommandResult Session::run(const Command& command) {
    CommandResult out;
    ToolManager& tools = ctx().tool_manager;
    // Each command type needs a lambda here, or the visit does not compile. That is why Undo has
    // an empty one, although apply() does not send it this way.
    std::visit(Overloaded{
                   [&](const cmd::Tap& c) {
                       if (!board_cell(c.at, out)) return;
                       out.data["acted"] = tap_cell(c.at);
                       if (!out.data["acted"]) out.fail("the cell is empty");
                   },
                   [&](const cmd::Click& c) {
                       if (!board_cell(c.at, out)) return;
                       // Selecting comes first because a tap acts on a cell that is already
                       // selected; if nothing can be selected, the tap is not sent.
                       if (!select_cell_at(c.at)) return out.fail("the cell is empty");
                       tap_cell(c.at);
                   },
                   [&](const cmd::Select& c) {
                       if (!board_cell(c.at, out)) return;
                       out.data["acted"] = select_cell_at(c.at);
                       if (!out.data["acted"]) out.fail("the cell is empty");
                   },
                   [&](const cmd::Press& c) {
                       if (!board_cell(c.at, out)) return;
                       if (!tools.module_at(c.at)) return out.fail("the cell is empty");
                       long_press_cell(c.at);
                   },
                   [&](const cmd::Hold& c) {
                       if (!board_cell(c.at, out)) return;
                       if (!tools.module_at(c.at)) return out.fail("the cell is empty");
                       // Both ends are allowed: 0 and 600000 ms pass, 600001 is refused. The limit
                       // also bounds the loop below, whose length depends on the hold time.
                       if (c.ms < 0 || c.ms > max_hold_ms) return out.fail("SECONDS must be 0..600");
                       // The cell view's timer, run in one go: every repetition the hold reaches.
                       std::int64_t presses = 0;
                       HoldTimer timer{c.ms};
                       // The full hold time is given to the timer at the start, so advancing by 0
                       // asks only whether another repetition is still due.
                       while (timer.advance(0)) {
                           long_press_cell(c.at);
                           ++presses;
                           // A press can use up the module. The repetitions stop there, and the
                           // press that emptied the cell is still counted.
                           if (!tools.module_at(c.at)) break;
                       }
                       // Runs even if the presses emptied the cell. Its result is not looked at,
                       // so the hold succeeds either way.
                       select_cell_at(c.at);
                       out.data["long_presses"] = presses;
                   },
                   [&](const cmd::Drop& c) {
                       // Both ends must be cells of the board. They are checked in order, so with
                       // two bad cells the reason names the source.
                       if (!need_run(out) || !on_board(c.from, out) || !on_board(c.to, out)) return;
                       const DropResult result = drop_cell(c.from, c.to);
                       // Stored for refused drops as well. why_not_undoable() reads this name to
                       // tell a move or a swap from other drops, so the two places must use the
                       // same words.
                       out.data["result"] = drop_result_name(result);
                       if (result == DropResult::none)
                           out.fail("nothing to drag from " + coord_key(c.from) + " to " + coord_key(c.to));
                       else if (result == DropResult::held)
                           out.fail("the module on " + coord_key(c.from) + " did not act on " + coord_key(c.to));
                   },
                   [&](const cmd::Sell& c) {
                       // sell_cell() runs only when the cell is valid, and a true result ends the
                       // command as a success. The line below then has to explain only a sale that
                       // failed.
                       if (!board_cell(c.at, out) || sell_cell(c.at)) return;
                       // Tells the two refusals apart: a module that is still there could not be
                       // sold, and without one the cell was empty.
                       out.fail(tools.module_at(c.at) ? "无法出售" : "the cell is empty");
                   },
                   [&](const cmd::Delete&) {
                       if (need_run(out) && !delete_selected()) out.fail("the selected cell offers no delete");
                   },
                   [&](const cmd::Answer& c) {
                       // An empty answer function is treated like one that found no open question.
                       if (!answer_ || !answer_(c.yes)) out.fail("no question is open");
                   },
                   [&](const cmd::NextBout&) {
                       if (!need_main_screen(out)) return;
                       const bool ran = next_bout_press();
                       // Reported for both outcomes; false means that the press did not start a
                       // bout.
                       out.data["ran"] = ran;
                       if (!ran) out.fail("the bout is still running: answer the open question first");
                   },
                   [&](const cmd::Build& c) {
                       if (!need_run(out)) return;
                       // Checked before construction() is called, so the reason names the level
                       // and not the id.
                       if (c.level < 1 || c.level > 5) return out.fail("LEVEL must be 1..5");
                       if (!tools.construction(c.id, c.level))
                           out.fail("nothing to build for id " + num(c.id) + " here");
                   },
                   [&](const cmd::Attack& c) {
                       if (!need_main_screen(out)) return;
                       ModulePtr m = tools.module_at(c.at);
                       if (!m || m->type != "部队") return out.fail("no soldier on " + coord_key(c.at));
                       // The soldier is checked first, then the stage, so battles_attack() is
                       // reached only with both present.
                       if (!current_battle()) return out.fail("no stage left to attack");
                       auto outcome = battles_attack(m);
                       // The command counts as ok whichever way the fight went; the outcome is
                       // read from "result".
                       out.data["result"] = attack_result_name(outcome.result);
                       if (!outcome.power_line.empty()) out.data["power_line"] = outcome.power_line;
                   },
                   [&](const cmd::Deliver& c) {
                       std::size_t i = 0;
                       auto* run = need_run(out);
                       // `run` is tested first, because the list that position() measures belongs
                       // to it.
                       if (!run || !position(c.n, run->order_arr.size(), i, out)) return;
                       if (!deliver_order(i)) out.fail("order " + num(c.n) + " is not fulfilled");
                   },
                   [&](const cmd::Buy& c) {
                       std::size_t i = 0;
                       if (!need_run(out)) return;
                       ShopPtr shop = shop_of(c.shop, out);
                       // The position counts in the shop's current goods, so the same N can mean
                       // another item after a refresh.
                       if (!shop || !position(c.n, shop->now_shop_data_list.size(), i, out)) return;
                       if (!shop_buy(*shop, i)) out.fail("purchase refused");
                   },
                   [&](const cmd::Refresh& c) {
                       if (!need_run(out)) return;
                       ShopPtr shop = shop_of(c.shop, out);
                       // A missing shop has already put its reason in `out`, so only a refused
                       // refresh adds one here.
                       if (shop && !shop_manual_refresh(*shop)) out.fail("refresh refused");
                   },
                   [&](const cmd::Accept& c) {
                       std::size_t i = 0;
                       auto* run = need_run(out);
                       // N counts the run's bounties from 1, as for orders.
                       if (!run || !position(c.n, run->money_reward_arr.size(), i, out)) return;
                       if (!accept_money_reward(i)) out.fail("bounty " + num(c.n) + " names no known enemy");
                   },
                   [&](const cmd::Knowledge& c) {
                       auto* run = need_run(out);
                       if (!run) return;
                       // A reference into the object held by knowledge_, already replaced if the
                       // run has changed since the last use.
                       KnowledgeDraw& d = knowledge();
                       switch (c.act) {
                           case cmd::KnowledgeAct::open:
                               // The knowledge button opens the screen afresh: nothing pending, closable.
                               d = KnowledgeDraw{};
                               break;
                           case cmd::KnowledgeAct::draw:
                               // A new draw is refused while options are pending, so the earlier
                               // ones are not lost.
                               if (d.offering()) return out.fail("two options are pending: take one first");
                               out.data["drawn"] = d.draw();
                               if (!out.data["drawn"]) return out.fail("nothing was drawn");
                               break;
                           case cmd::KnowledgeAct::take:
                               // Checked on the full 64-bit value before it is narrowed to int for
                               // take().
                               if (c.option != 1 && c.option != 2)
                                   return out.fail("usage: knowledge take 1|2");
                               if (!d.take(static_cast<int>(c.option)))
                                   return out.fail("no option is pending");
                               break;
                           case cmd::KnowledgeAct::history:
                               d.show_history();
                               out.data["history"] = knowledge_history_text(*run);
                               break;
                           case cmd::KnowledgeAct::close:
                               // One close command does what one tap outside the panel does: it
                               // may close only the history and leave the screen open, so leaving
                               // from the history can take two commands.
                               switch (d.tap_backdrop()) {
                                   case KnowledgeDraw::Backdrop::history_closed:
                                       out.data["closed"] = "history";
                                       break;
                                   case KnowledgeDraw::Backdrop::closed:
                                       out.data["closed"] = "screen";
                                       // Destroys the object that `d` refers to, so nothing after
                                       // this line may use `d`.
                                       knowledge_.reset();
                                       break;
                                   case KnowledgeDraw::Backdrop::ignored:
                                       // The screen stays open until one of the two options is taken.
                                       out.data["closed"] = nullptr;
                                       return out.fail("two options are pending: take one first");
                               }
                               break;
                       }
                   },
                   [&](const cmd::Edict& c) {
                       if (!need_run(out)) return;
                       std::string why;
                       auto m = edict_mansion(c.at, why);
                       if (!m) return out.fail(why);
                       // Comes before time_of() and issue_edict(), so both get only 1 to 4 and the
                       // cast to int loses nothing.
                       if (c.n < 1 || c.n > 4) return out.fail("N must be 1..4");
                       // current_run() and its editc need no test here, since edict_mansion()
                       // returned a mansion only after checking both. A time above 0 means that
                       // the edict is still in force.
                       if (current_run()->editc->time_of(static_cast<int>(c.n)) > 0)
                           return out.fail("edict " + num(c.n) + " is still running");
                       // The level comes from the mansion on the chosen cell, so the same edict
                       // can be issued at different levels from different mansions.
                       const bool issued = issue_edict(static_cast<int>(c.n), m->level);
                       out.data["issued"] = issued;
                       if (!issued) out.fail("edict " + num(c.n) + " was not issued");
                   },
                   [&](const cmd::Research& c) {
                       auto* run = need_run(out);
                       if (!run) return;
                       ModulePtr institute = current_institute();
                       if (!institute) return out.fail("no research institute in this run");
                       if (c.act == cmd::ResearchAct::build) {
                           // For the build form the slot says which of the two level buttons is
                           // used; it is not a level itself.
                           if (c.slot != 1 && c.slot != 2)
                               return out.fail("the build level button is 1 or 2");
                           // The rows are built anew from the institute for each command, so the
                           // lock test follows its present state.
                           auto rows = research_rows(*institute);
                           if (!research_build(rows, c.id, static_cast<int>(c.slot)))
                               return out.fail("research row " + num(c.id) + " is locked or unknown");
                       } else if (c.slot == 1) {
                           // Moves the selector one step, as "construction level 1" does, but
                           // without reporting the new level.
                           advance_create_one_level();
                       } else if (c.slot == 2) {
                           advance_create_two_level();
                       } else {
                           return out.fail("the level button is 1 or 2");
                       }
                   },
                   [&](const cmd::Undo&) {},
                   [&](const cmd::BuildLevel& c) {
                       // Needs only a run, while the research form above also needs an institute.
                       // The new level is reported in the result.
                       if (!need_run(out)) return;
                       if (c.slot == 1)
                           out.data["level"] = advance_create_one_level();
                       else if (c.slot == 2)
                           out.data["level"] = advance_create_two_level();
                       else
                           out.fail("the level selector is 1 or 2");
                   },
                   [&](const cmd::Category& c) {
                       auto* run = need_run(out);
                       if (!run) return;
                       // Only a name from the fixed list is stored. The return inside the loop
                       // leaves the whole lambda, so the failure below is reached only when
                       // nothing matched.
                       for (const char* name : construction_categories)
                           if (c.name == name) {
                               run->construction_name = c.name;
                               return;
                           }
                       out.fail("no construction category " + c.name);
                   },
                   [&](const cmd::Orders&) {
                       if (!need_run(out)) return;
                       // Only the main screen has the mark. On another scene there is nothing to
                       // take down, and the command still succeeds.
                       if (auto* main = ctx().game.scene_as<MainController>()) main->order_new_mark = false;
                   },
                   [&](const cmd::Bounties&) {
                       if (!need_run(out)) return;
                       if (auto* main = ctx().game.scene_as<MainController>()) main->money_reward_new_mark = false;
                   },
                   [&](const cmd::Codex&) {
                       if (!need_run(out)) return;
                       const CellPtr& cell = ctx().game.now_select_cell;
                       // Both tests are needed: no cell may be selected, or the selected cell may
                       // be empty.
                       if (!cell || !cell->data) return out.fail("no module is selected");
                       const std::string cls = cell->data->class_name();
                       // What stands on the board has been met, even in a run saved before the book kept count.
                       ctx().game.note_class_met(cls);
                       out.data["class"] = cls;
                   },
                   [&](const cmd::Difficulty& c) {
                       // The lookup separates a level that does not exist from one that exists but
                       // cannot be chosen yet, so the player gets the right reason.
                       if (!difficulty_record(c.level)) return out.fail("no difficulty level " + num(c.level));
                       if (!choose_difficulty(c.level))
                           out.fail("difficulty level " + num(c.level) + " is locked");
                   },
                   [&](const cmd::Leave& c) {
                       // The intensify screen opened from the home screen starts afresh.
                       intensify_.reset();
                       leave_run(c.keep_save);
                   },
                   [&](const cmd::Load&) {
                       SaveGameManager& saves = ctx().save_game_manager;
                       std::string why;
                       // Reading the save only supplies the explanation. Loading is tried either
                       // way, and its result alone decides whether the command succeeds.
                       if (!saves.read_run_save(&why)) out.data["why"] = why;
                       const bool loaded = saves.load_game();
                       out.data["loaded"] = loaded;
                       if (!loaded) out.fail("无可用存档");
                   },
                   [&](const cmd::EndVideo&) {
                       auto* end = ctx().game.scene_as<EndController>();
                       if (!end) return out.fail("the end screen is not shown");
                       // Offered once only: when the flag is down, the command is refused and no
                       // second question is asked.
                       if (!end->video_offered) return out.fail("the end screen's video was asked for already");
                       end->offer_video();
                   },
                   [&](const cmd::Intensify& c) { apply_intensify(c, out); },
                   [&](const cmd::Extend&) {
                       auto* run = need_main_screen(out);
                       if (!run) return;
                       const SceneControllerPtr& screen = ctx().game.scene_controller;
                       // One extension for each main screen object. The screen is compared by
                       // identity, so a newly made main screen may be extended again in the same
                       // run.
                       if (extended_on_.lock() == screen)
                           return out.fail("this main screen has had its extension");
                       if (!run->grow_board()) return out.fail("the board is at its largest");
                       // Noted only after the board has grown, so a refusal at the largest size
                       // does not use up the screen's extension.
                       extended_on_ = screen;
                   },
                   [&](const cmd::Wonder& c) {
                       if (!need_run(out)) return;
                       SpectacleBrowser browser;
                       // The search moves the local browser onto the wonder, and select() below
                       // then takes whatever it shows. With an unknown id nothing is selected.
                       if (!browse_to_wonder(browser, c.id)) return out.fail("no wonder " + num(c.id));
                       browser.select();
                   },
               },
               command);
    return out;
}

}  // namespace fief
