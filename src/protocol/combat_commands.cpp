// Driver commands of the combat side: the next-bout press, stage attacks, the
// stages of the run and the difficulty levels.
#include "core/game/services.h"
#include "core/meta/difficulty.h"
#include "core/modules/module.h"
#include "core/ports/recording_shell.h"
#include "core/progression/battles.h"
#include "core/save/json_fields.h"
#include "core/turn/bout_cycle.h"
#include "core/turn/main_controller.h"
#include "protocol/commands.h"

namespace fief {

namespace {

// Starts from the record's own fields, drops the class tag and adds what is worked out from the
// level: colour, lock and fastest text.
nlohmann::ordered_json difficulty_json(const DifficultyBuff& d) {
    auto j = to_json(const_cast<DifficultyBuff&>(d));
    j.erase("class");
    j["color"] = difficulty_name_color(d.level);
    j["locked"] = difficulty_locked(d.level);
    j["fastest"] = difficulty_fastest_text(d.level);
    auto lines = nlohmann::ordered_json::array();
    for (const auto& l : difficulty_desc_lines(d))
        lines.push_back({{"label", l.label}, {"value", l.value}, {"color", l.color}});
    j["lines"] = lines;
    return j;
}

}  // namespace

void register_combat_commands(CommandTable& t, RecordingShell& shell) {
    t.add("bout", "bout", player_verb(t, [&shell](const CommandArgs&, CommandResult& out) {
              // The view runs only after the press succeeded. It holds the shell by reference, so
              // the shell must outlive the table. Waiting is true only while a question is open
              // and the next bout is also barred.
              out.data["waiting"] = shell.has_question() && !ctx().game.can_next_bout;
              // If no run is left after the bout, the reply holds only the waiting flag.
              if (auto* now = current_run()) {
                  out.data["bout"] = now->bout();
                  out.data["hp"] = now->hp();
                  out.data["enemy_arr"] = now->enemy_arr.size();
              }
          }));
    t.add("attack", "attack X Y", player_verb(t));
    t.add("stages", "stages", [](const CommandArgs& a, CommandResult& out) {
        if (!arg_count(a, 0, out, "stages")) return;
        auto* run = need_run(out);
        if (!run) return;
        auto view = battles_view();
        auto list = nlohmann::ordered_json::array();
        for (const auto& b : run->battles_arr) {
            auto j = to_json(*b);
            j.erase("class");
            // Power is computed for the present bout, so the same stage can report another value
            // later in the run.
            j["power"] = b->power(run->bout());
            list.push_back(j);
        }
        out.data["battles_num"] = run->battles_num;
        // With no current stage this is an explicit null, so the key is present either way.
        out.data["current"] = view.stage ? nlohmann::ordered_json(view.stage->id) : nlohmann::ordered_json();
        out.data["title"] = view.title;
        out.data["gemstones"] = view.gemstones;
        out.data["power_line"] = view.power_line;
        out.data["chips"] = view.chips;
        auto soldiers = nlohmann::ordered_json::array();
        for (const auto& s : view.soldiers)
            soldiers.push_back({{"label", battles_soldier_label(s)}, {"cp", s->cp}});
        out.data["soldiers"] = soldiers;
        out.data["stages"] = list;
    });
    // Made once and copied into the handler below, which mixes a player's command with a driver's
    // query under one verb.
    const CommandFn choose = player_verb(t);
    t.add("difficulty", "difficulty list|choose [LEVEL]", [choose](const CommandArgs& a, CommandResult& out) {
        // Must come first: the size and word test below accepts nothing but "difficulty list", and
        // would refuse a choose line with a usage error.
        if (is_player_line(a)) return choose(a, out);
        if (a.size() != 2 || a[1] != "list") return out.fail("usage: difficulty list | difficulty choose LEVEL");
        auto list = nlohmann::ordered_json::array();
        // Reads the shared table of levels, so the list works without a run.
        for (const auto& [level, d] : ctx().item_manager.difficulty_dic) list.push_back(difficulty_json(*d));
        out.data["difficulties"] = list;
    });
    t.add("end", "end video", player_verb(t));
    t.add("codex", "codex", player_verb(t));
}

}  // namespace fief
