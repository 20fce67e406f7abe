// Driver commands of the economy side: the construction screen (its level
// selectors, its categories and the build command it issues) and the main
// screen's paid extension.
#include "core/game/services.h"
#include "protocol/commands.h"

namespace fief {

namespace {

// The construction screen as it shows the run: the category, the two build levels, its rows.
void construction_json(const GameMainData& run, CommandResult& out) {
    out.data["category"] = run.construction_name;
    out.data["levels"] = {run.create_one_level, run.create_two_level};
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const auto& c : ctx().item_manager.construction_arr)
        if (c && c->type == run.construction_name)
            rows.push_back({{"id", c->id}, {"name", c->name}, {"unlocked", c->unlock}});
    out.data["rows"] = std::move(rows);
}

}  // namespace

void register_economy_commands(CommandTable& t, RecordingShell&) {
    t.add("build", "build ID [LEVEL]", player_verb(t));
    const CommandFn choose = player_verb(t, [](const CommandArgs&, CommandResult& out) {
        construction_json(*current_run(), out);
    });
    t.add("construction", "construction [level 1|2|category NAME]",
          [choose](const CommandArgs& a, CommandResult& out) {
              if (is_player_line(a)) return choose(a, out);
              if (!arg_count(a, 0, out, "construction [level 1|2|category NAME]")) return;
              if (auto* run = need_run(out)) construction_json(*run, out);
          });
    t.add("extend", "extend", player_verb(t, [](const CommandArgs&, CommandResult& out) {
              out.data["wide"] = current_run()->wide();
              out.data["long"] = current_run()->long_();
          }));
}

}  // namespace fief
