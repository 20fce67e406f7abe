// Driver commands of knowledge draws, edicts, the research institute and wonders.
#include <memory>

#include "core/game/commands.h"
#include "core/game/services.h"
#include "core/modules/advanced/advanced_buildings.h"
#include "core/ports/recording_shell.h"
#include "core/systems/edict.h"
#include "core/systems/knowledge_options.h"
#include "core/systems/research_rows.h"
#include "core/systems/wonder_system.h"

namespace fief {

namespace {

// Fails the command itself when there is no run, so a caller that gets null has only to return.
GameMainData* need_run(CommandResult& out) {
    auto* run = current_run();
    if (!run) out.fail("no run in progress (use: new [LEVEL])");
    return run;
}

// One open knowledge screen per run: a new run starts with a fresh one.
struct KnowledgeScreen {
    // Held weakly, so an open screen does not keep the data of an abandoned run alive. Once that
    // data is gone lock() gives null, which differs from the pointer of the next run.
    std::weak_ptr<GameMainData> run;
    std::unique_ptr<KnowledgeDraw> draw;

    // Compares runs by pointer, not by content, and builds a new draw when the screen was closed
    // or another run has become current. The reference it returns stays valid only until `draw` is
    // reset or replaced, so a handler must not keep it from one command to the next.
    KnowledgeDraw& current() {
        auto now = ctx().game.game_main_data;
        if (!draw || run.lock() != now) {
            draw = std::make_unique<KnowledgeDraw>();
            run = now;
        }
        return *draw;
    }
};

// Called after the command has acted, so label, price and offers describe the state it left
// behind. An empty slot is skipped rather than sent as null: if just slot 2 is pending, its text
// is entry 0 of "offers".
void knowledge_json(KnowledgeDraw& d, const GameMainData& run, CommandResult& out) {
    out.data["label"] = knowledge_cost_label(run);
    out.data["price"] = knowledge_price(run);
    out.data["knowledge"] = run.knowledge();
    nlohmann::ordered_json offers = nlohmann::ordered_json::array();
    for (int i = 1; i <= 2; ++i)
        if (d.pending(i)) offers.push_back(d.pending(i)->text());
    out.data["offers"] = offers;
    out.data["closable"] = d.closable();
}

// The lord's mansion on a cell, or null with the command failed.
std::shared_ptr<AANo1> mansion_at(const CommandArgs& a, CommandResult& out) {
    Coord c;
    // Argument 0 is the command's own name, so the coordinates are arguments 1 and 2.
    if (!arg_int(a, 1, c.x, out) || !arg_int(a, 2, c.y, out)) return nullptr;
    // The cast gives null for an empty cell as well as for a module of another type, so one
    // message covers both.
    auto m = std::dynamic_pointer_cast<AANo1>(ctx().tool_manager.module_at(c));
    if (!m) {
        out.fail("no lord's mansion at " + coord_key(c));
        return nullptr;
    }
    // The run is used without a null check, so callers must pass need_run first. In return, a
    // non-null result guarantees that the run has an `editc`, which the edict commands then
    // dereference unchecked.
    auto* run = current_run();
    if (!run->editc || !run->editc->edict_unlock) {
        out.fail("edicts are locked");
        return nullptr;
    }
    return m;
}

// Builds one row for each of the edicts 1 to 4 at the given mansion level. A row carries either
// "button" or "state", never both.
void edicts_json(const Edict& e, std::int64_t level, CommandResult& out) {
    out.data["header"] = edict_header(e);
    out.data["cost"] = edict_cost_line(level);
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (int k = 1; k <= 4; ++k) {
        nlohmann::ordered_json row;
        row["desc"] = edict_row_desc(k, level);
        std::string state = edict_row_state(e, k);
        // An empty state text means that the row shows its button; any other text takes the
        // button's place.
        if (state.empty())
            row["button"] = true;
        else
            row["state"] = state;
        rows.push_back(row);
    }
    out.data["edicts"] = rows;
}

void research_json(const Module& institute, const GameMainData& run, CommandResult& out) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const auto& r : research_rows(institute)) {
        rows.push_back({{"id", r->id},
                        {"name", r->name},
                        {"kind", r->type},
                        {"desc", r->desc},
                        {"needs", research_needs_text(*r)},
                        {"unlocked", r->unlock}});
    }
    out.data["rows"] = rows;
    // The two build levels in slot order: `research build ID 1` uses the first, `research build ID
    // 2` the second.
    out.data["levels"] = {run.create_one_level, run.create_two_level};
    out.data["gunpowder"] = research_gunpowder_line();
    out.data["steel"] = research_steel_line();
    // Must come before the experience values: it assigns the whole object, and would wipe them if
    // it ran after they were added.
    out.data["institute"] = {{"level", institute.level}};
    // The pointer form of the cast gives null for another module type instead of throwing, so the
    // report then simply has no experience values.
    if (auto* i = dynamic_cast<const AANo6*>(&institute)) {
        out.data["institute"]["now_exp"] = i->now_exp;
        out.data["institute"]["max_exp"] = i->max_exp;
    }
}

// Progress is joined as text, so 30 of 100 reads "30/100". The buff's own name serves as the key
// of its amount.
nlohmann::ordered_json wonder_json(const Spectacle& s) {
    return {{"id", s.id},
            {"name", s.spectacle_name},
            {"desc", s.spectacle_desc},
            {"progress", std::to_string(s.now_source_num) + "/" + std::to_string(s.needed_source_num)},
            {"unlock", s.unlock},
            {"completed", s.completed},
            {"buff", {{s.buff_name, s.buff_num}}}};
}

}  // namespace

// The edict and research handlers keep a reference to `shell`, so it must outlive the command
// table.
void register_progression_commands(CommandTable& t, RecordingShell& shell) {
    // Shared with the handler, which holds its own copy of the pointer. That keeps a pending offer
    // alive between two commands after this function has returned.
    auto screen = std::make_shared<KnowledgeScreen>();
    t.add("knowledge", "knowledge [draw|take|history|close] [1|2]",
          [screen](const CommandArgs& a, CommandResult& out) {
              auto* run = need_run(out);
              if (!run) return;
              KnowledgeDraw& d = screen->current();
              // A bare `knowledge` has one argument and just reports the screen. An empty second
              // argument also leaves `what` empty, which is why the size is tested again below.
              const std::string what = a.size() > 1 ? a[1] : "";
              if (what.empty()) {
                  if (a.size() != 1) return out.fail("usage: knowledge [draw|take 1|2|history|close]");
              } else if (what == "draw" && a.size() == 2) {
                  // Refused while an offer is open, so that a second draw cannot replace options
                  // that still wait for a choice.
                  if (d.offering()) return out.fail("two options are pending: take one first");
                  // The answer of draw() is passed on as data; the command does not fail on it.
                  out.data["drawn"] = d.draw();
              } else if (what == "take" && a.size() == 3) {
                  std::int64_t n = 0;
                  if (!arg_int(a, 2, n, out)) return;
                  // The range is checked on the 64-bit value, before the cast to int could cut a
                  // large number down to 1 or 2.
                  if (n != 1 && n != 2) return out.fail("usage: knowledge take 1|2");
                  if (!d.take(static_cast<int>(n))) return out.fail("no option is pending");
              } else if (what == "history" && a.size() == 2) {
                  d.show_history();
                  out.data["history"] = knowledge_history_text(*run);
              } else if (what == "close" && a.size() == 2) {
                  // Closing is a tap on the backdrop, and the screen decides what that does. Only
                  // `closed` ends the handler here; the other two outcomes go on to the normal
                  // report.
                  switch (d.tap_backdrop()) {
                      case KnowledgeDraw::Backdrop::history_closed:
                          out.data["closed"] = "history";
                          break;
                      case KnowledgeDraw::Backdrop::closed:
                          out.data["closed"] = "screen";
                          // Destroys the object that `d` refers to, so the handler has to return
                          // at once: knowledge_json below would read freed memory. The next
                          // `knowledge` command opens a fresh screen.
                          screen->draw.reset();
                          return;
                      case KnowledgeDraw::Backdrop::ignored:
                          out.data["closed"] = nullptr;
                          break;
                  }
              } else {
                  return out.fail("usage: knowledge [draw|take 1|2|history|close]");
              }
              knowledge_json(d, *run, out);
          });

    t.add("edicts", "edicts X Y", [](const CommandArgs& a, CommandResult& out) {
        // The checks run from left to right and stop at the first failure. The run must be
        // confirmed here because mansion_at dereferences it.
        if (!arg_count(a, 2, out, "edicts X Y") || !need_run(out)) return;
        auto m = mansion_at(a, out);
        if (!m) return;
        edicts_json(*current_run()->editc, m->level, out);
    });
    t.add("edict", "edict X Y N", [&shell](const CommandArgs& a, CommandResult& out) {
        if (!arg_count(a, 3, out, "edict X Y N") || !need_run(out)) return;
        auto m = mansion_at(a, out);
        if (!m) return;
        std::int64_t k = 0;
        if (!arg_int(a, 3, k, out)) return;
        // Checked before the casts to int below, so only 1 to 4 can reach time_of and issue_edict.
        if (k < 1 || k > 4) return out.fail("N must be 1..4");
        Edict& e = *current_run()->editc;
        if (e.time_of(static_cast<int>(k)) > 0) return out.fail("edict " + a[3] + " is still running");
        // The message count before the attempt, so that a message shown by the attempt can be told
        // from older ones when a reason is needed.
        const std::size_t shown = shell.messages.size();
        const bool issued = issue_edict(static_cast<int>(k), m->level);
        // The result and the edict list are written before the failure is raised, so both outcomes
        // fill in the same data.
        out.data["issued"] = issued;
        edicts_json(e, m->level, out);
        if (!issued) out.fail(shown_reason(shell, shown, "edict " + a[3] + " was not issued"));
    });

    t.add("research", "research [build ID 1|2|level 1|2]",
          [&shell](const CommandArgs& a, CommandResult& out) {
              auto* run = need_run(out);
              if (!run) return;
              // Null when the run has no research institute; every form of the command needs one,
              // even `help`.
              ModulePtr institute = current_institute();
              if (!institute) return out.fail("no research institute in this run");
              const std::string what = a.size() > 1 ? a[1] : "";
              if (what == "build" && a.size() == 4) {
                  std::int64_t id = 0, slot = 0;
                  if (!arg_int(a, 2, id, out) || !arg_int(a, 3, slot, out)) return;
                  if (slot != 1 && slot != 2) return out.fail("the build level button is 1 or 2");
                  // Computed anew for each build, so the locks follow the institute's present
                  // level.
                  auto rows = research_rows(*institute);
                  const std::size_t shown = shell.messages.size();
                  if (!research_build(rows, id, static_cast<int>(slot)))
                      return out.fail(
                          shown_reason(shell, shown, "research row " + a[2] + " is locked or unknown"));
              } else if (what == "level" && a.size() == 3) {
                  std::int64_t slot = 0;
                  if (!arg_int(a, 2, slot, out)) return;
                  // Steps the chosen selector once and wraps after 5: at level 4 the first call
                  // gives 5, the second gives 1.
                  if (slot == 1)
                      run->create_one_level = next_create_level(run->create_one_level);
                  else if (slot == 2)
                      run->create_two_level = next_create_level(run->create_two_level);
                  else
                      return out.fail("the level button is 1 or 2");
              } else if (what == "help" && a.size() == 2) {
                  ctx().game.show_message_box(research_help_text, "");
              } else if (!(what.empty() && a.size() == 1)) {
                  // Reached by an unknown word or a wrong number of arguments. A bare `research`
                  // fails the condition above and falls through to the report.
                  return out.fail("usage: research [build ID 1|2|level 1|2|help]");
              }
              research_json(*institute, *run, out);
          });

    t.add("wonders", "wonders [help]", [](const CommandArgs& a, CommandResult& out) {
        if (a.size() > 2 || (a.size() == 2 && a[1] != "help")) return out.fail("usage: wonders [help]");
        if (a.size() == 2) ctx().game.show_message_box(spectacle_help_text, "");
        nlohmann::ordered_json all = nlohmann::ordered_json::array();
        // The list comes from the game, not from the run, so it works with no run in progress;
        // "current" and "prompts" are added only when there is one.
        for (const auto& [id, s] : *ctx().game.spectacle_id_dic())
            if (s) all.push_back(wonder_json(*s));
        out.data["wonders"] = all;
        if (auto* run = current_run()) {
            out.data["current"] =
                run->now_spectacle ? nlohmann::ordered_json(run->now_spectacle->id) : nullptr;
            out.data["prompts"] = run->spectacle_unlock;
        }
    });
    t.add("wonder", "wonder show|select ID", [](const CommandArgs& a, CommandResult& out) {
        std::int64_t id = 0;
        if (!arg_count(a, 2, out, "wonder show|select ID")) return;
        if (a[1] != "show" && a[1] != "select") return out.fail("usage: wonder show|select ID");
        if (!arg_int(a, 2, id, out) || !need_run(out)) return;
        // Browse the screen's list to the wonder, as the arrows would; select presses the button.
        SpectacleBrowser browser;
        // Limited to one step per wonder, so an unknown ID ends the loop even if next() wraps
        // round: with three wonders at most three are looked at. It also stops when the browser
        // has nothing to show.
        for (std::size_t i = 0; i < ctx().game.spectacle_id_dic()->size() && browser.shown(); ++i) {
            if (browser.shown()->id == id) {
                // Selects before the report is built, so "wonder", "progress" and "current" show
                // the state after the choice.
                if (a[1] == "select") browser.select();
                out.data["wonder"] = wonder_json(*browser.shown());
                out.data["progress"] = browser.progress_text();
                const auto& chosen = current_run()->now_spectacle;
                out.data["current"] =
                    chosen ? nlohmann::ordered_json(chosen->id) : nlohmann::ordered_json(nullptr);
                return;
            }
            browser.next();
        }
        out.fail("no wonder " + a[2]);
    });
}

}  // namespace fief
