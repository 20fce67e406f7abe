// Driver commands of knowledge draws, edicts, the research institute and wonders.
#include <memory>

#include "core/game/services.h"
#include "core/modules/advanced/advanced_buildings.h"
#include "core/progression/edict.h"
#include "core/progression/knowledge_options.h"
#include "core/progression/research_rows.h"
#include "core/turn/wonder_system.h"
#include "protocol/commands.h"

namespace fief {

namespace {

// Offers lists just the pending slots, without their numbers: if only slot 2 is pending, its text
// stands first in the array.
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

// The lord's mansion named by "X Y" from word i, or null with the command failed.
std::shared_ptr<AANo1> mansion_at(const CommandArgs& a, std::size_t i, CommandResult& out) {
    Coord c;
    // Only the number format is checked here. Whether the cell holds a fitting module is left to
    // edict_mansion, whose reason becomes the command's error.
    if (!arg_int(a, i, c.x, out) || !arg_int(a, i + 1, c.y, out)) return nullptr;
    std::string why;
    auto m = edict_mansion(c, why);
    if (!m) out.fail(why);
    return m;
}

// Costs and descriptions depend on the mansion's level, while the header and the state of each row
// come from the run's edict record.
void edicts_json(const Edict& e, std::int64_t level, CommandResult& out) {
    out.data["header"] = edict_header(e);
    out.data["cost"] = edict_cost_line(level);
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (int k = 1; k <= 4; ++k) {
        nlohmann::ordered_json row;
        row["desc"] = edict_row_desc(k, level);
        std::string state = edict_row_state(e, k);
        // An empty state text means the row offers its button; otherwise the text takes the
        // button's place. A row therefore has either button or state, not both.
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
    out.data["levels"] = {run.create_one_level, run.create_two_level};
    out.data["gunpowder"] = research_gunpowder_line();
    out.data["steel"] = research_steel_line();
    out.data["institute"] = {{"level", institute.level}};
    // The pointer form of the cast gives null for any other module type, so the experience pair is
    // simply left out there.
    if (auto* i = dynamic_cast<const AANo6*>(&institute)) {
        out.data["institute"]["now_exp"] = i->now_exp;
        out.data["institute"]["max_exp"] = i->max_exp;
    }
}

nlohmann::ordered_json wonder_json(const Spectacle& s) {
    // Progress is a text such as "3/10", and buff is an object with one member whose key is the
    // buff's own name.
    return {{"id", s.id},
            {"name", s.spectacle_name},
            {"desc", s.spectacle_desc},
            {"progress", std::to_string(s.now_source_num) + "/" + std::to_string(s.needed_source_num)},
            {"unlock", s.unlock},
            {"completed", s.completed},
            {"buff", {{s.buff_name, s.buff_num}}}};
}

// The wonder screen browsed to `id`, as the arrows leave it.
void wonder_view(std::int64_t id, CommandResult& out) {
    // A new browser is made for each call, so browsing leaves nothing behind for the next one. The
    // shown wonder is dereferenced only after browse_to_wonder has succeeded.
    SpectacleBrowser browser;
    if (!browse_to_wonder(browser, id)) return out.fail("no wonder " + std::to_string(id));
    out.data["wonder"] = wonder_json(*browser.shown());
    out.data["progress"] = browser.progress_text();
    // Needs a run: show checks for one beforehand, and select gets here only after its command was
    // applied.
    const auto& chosen = current_run()->now_spectacle;
    out.data["current"] = chosen ? nlohmann::ordered_json(chosen->id) : nlohmann::ordered_json(nullptr);
}

}  // namespace

void register_progression_commands(CommandTable& t, RecordingShell&) {
    // Copied into the view below, which keeps the session alive and reads the draw that the
    // command has just acted on.
    std::shared_ptr<Session> session = t.session();
    t.add("knowledge", "knowledge [draw|take|history|close] [1|2]",
          player_verb(t, [session](const CommandArgs&, CommandResult& out) {
              // A closed screen shows nothing.
              if (out.data.contains("closed") && out.data["closed"] == "screen") return;
              knowledge_json(session->knowledge(), *current_run(), out);
          }));

    t.add("edicts", "edicts X Y", [](const CommandArgs& a, CommandResult& out) {
        if (!arg_count(a, 2, out, "edicts X Y") || !need_run(out)) return;
        auto m = mansion_at(a, 1, out);
        if (!m) return;
        // A query only: it reports the rows for this mansion's level and issues no edict.
        edicts_json(*current_run()->editc, m->level, out);
    });
    t.add("edict", "edict X Y N", player_verb(t, [](const CommandArgs& a, CommandResult& out) {
              // The mansion is looked up again from the same words after the edict was applied, so
              // the rows show the state it left.
              if (auto m = mansion_at(a, 1, out)) edicts_json(*current_run()->editc, m->level, out);
          }));

    // Both pointers are dereferenced unchecked, which rests on the view running only after a
    // successful research command.
    const CommandFn research_action = player_verb(t, [](const CommandArgs&, CommandResult& out) {
        research_json(*current_institute(), *current_run(), out);
    });
    t.add("research", "research [build ID 1|2|level 1|2]",
          [research_action](const CommandArgs& a, CommandResult& out) {
              // Player lines leave here, so what remains is the bare verb or help. Help opens its
              // message box and then still falls through to the full listing.
              if (is_player_line(a)) return research_action(a, out);
              auto* run = need_run(out);
              if (!run) return;
              ModulePtr institute = current_institute();
              if (!institute) return out.fail("no research institute in this run");
              if (a.size() == 2 && a[1] == "help") {
                  ctx().game.show_message_box(research_help_text, "");
              } else if (a.size() != 1) {
                  return out.fail("usage: research [build ID 1|2|level 1|2|help]");
              }
              research_json(*institute, *run, out);
          });

    t.add("wonders", "wonders [help]", [](const CommandArgs& a, CommandResult& out) {
        // Settled before anything is shown, so a wrong word opens no message box.
        if (a.size() > 2 || (a.size() == 2 && a[1] != "help")) return out.fail("usage: wonders [help]");
        if (a.size() == 2) ctx().game.show_message_box(spectacle_help_text, "");
        nlohmann::ordered_json all = nlohmann::ordered_json::array();
        for (const auto& [id, s] : *ctx().game.spectacle_id_dic())
            if (s) all.push_back(wonder_json(*s));
        out.data["wonders"] = all;
        // The list itself comes from the game and works without a run; the current wonder and the
        // prompts are added only when there is one.
        if (auto* run = current_run()) {
            out.data["current"] =
                run->now_spectacle ? nlohmann::ordered_json(run->now_spectacle->id) : nullptr;
            out.data["prompts"] = run->spectacle_unlock;
        }
    });
    const CommandFn select_wonder = player_verb(t, [](const CommandArgs& a, CommandResult& out) {
        std::int64_t id = 0;
        // The ID is read again from word 2, so "wonder select 4" answers with wonder 4 as it
        // stands after the choice.
        if (arg_int(a, 2, id, out)) wonder_view(id, out);
    });
    t.add("wonder", "wonder show|select ID", [select_wonder](const CommandArgs& a, CommandResult& out) {
        std::int64_t id = 0;
        if (!arg_count(a, 2, out, "wonder show|select ID")) return;
        // Handed over before the run check, because the player path gives its own refusals. Show
        // goes on below and browses to the wonder without choosing it.
        if (a[1] == "select") return select_wonder(a, out);
        if (a[1] != "show") return out.fail("usage: wonder show|select ID");
        if (!arg_int(a, 2, id, out) || !need_run(out)) return;
        wonder_view(id, out);
    });
}

}  // namespace fief
