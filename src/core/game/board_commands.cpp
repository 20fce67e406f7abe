// Driver commands of the run and the board: new, put, queue, drop, set, state,
// cell, the gestures, answers and the random seed.
#include <unordered_map>

#include "core/game/commands.h"
#include "core/game/services.h"
#include "core/modules/registry.h"
#include "core/ports/recording_shell.h"
#include "core/rules/gestures.h"
#include "core/save/json_fields.h"
#include "core/systems/run_start.h"

namespace fief {

namespace {

// Reports the failure itself, so callers just return on null.
GameMainData* need_run(CommandResult& out) {
    auto* run = current_run();
    if (!run) out.fail("no run in progress (use: new [LEVEL])");
    return run;
}

// Reads two neighbouring arguments: drop uses i = 1 for its start and i = 3 for its target.
// Callers check need_run() first, and c may already be changed when this returns false.
bool arg_coord(const CommandArgs& a, std::size_t i, Coord& c, CommandResult& out) {
    if (!arg_int(a, i, c.x, out) || !arg_int(a, i + 1, c.y, out)) return false;
    if (!ctx().tool_manager.is_valid_coordinate(c.x, c.y)) {
        out.fail("no such cell: " + coord_key(c));
        return false;
    }
    return true;
}

constexpr const char* text_unique_taken = "唯一建筑，无法建造多个";

// A unique building of this name stands on the board or waits for a cell.
bool unique_claimed(const std::string& name) {
    auto* run = current_run();
    if (!run) return false;
    // Placed unique buildings are found by name here; the loop below covers those still queued in
    // enemy_arr.
    if (run->one_only_dic.contains(name)) return true;
    for (const ModulePtr& m : run->enemy_arr)
        if (m && m->only_one && m->name == name) return true;
    return false;
}

// Returns null once the reason is in out. Callers make sure of a run first, since the uniqueness
// check and the level change depend on it.
ModulePtr make_at_level(const std::string& cls, const std::string& level_text, CommandResult& out) {
    std::int64_t level = 0;
    // arg_int() reads by position in an argument list, so the text is wrapped with an empty
    // command word in front to put it at index 1.
    if (!arg_int({"", level_text}, 1, level, out)) return nullptr;
    if (level < 0 || level > 99) {
        out.fail("level out of range: " + level_text);
        return nullptr;
    }
    ModulePtr m = module_registry().make(cls);
    if (!m) {
        out.fail("unknown module class: " + cls);
        return nullptr;
    }
    // Refused before the levels are raised: a unique building's level change acts on the run.
    if (m->only_one && unique_claimed(m->name)) {
        // Shown through the shell like a refusal in play, and also reported as the command's
        // failure.
        ctx().game.show_error_message(text_unique_taken);
        out.fail(text_unique_taken);
        return nullptr;
    }
    // Level 0 leaves the module just as the registry made it.
    if (level) m->up_level(level);
    return m;
}

// Fields whose writes go through a setter of the run record.
using Setter = void (*)(GameMainData&, double);
// The macro builds the key and the setter name from one word, so I(gold) maps "gold" to
// set_gold(). Its entries cut the number to an integer, 12.7 becoming 12, while hp, max_hp and
// now_exp pass the double on unchanged.
const std::unordered_map<std::string, Setter>& guarded_setters() {
    static const std::unordered_map<std::string, Setter> s{
#define I(n) {#n, [](GameMainData& r, double v) { r.set_##n(static_cast<std::int64_t>(v)); }}
        I(bout), I(max_exp), I(level), I(gemstone), I(cereal), I(wood), I(stone), I(meat),
        I(advanced_wood), I(advanced_stone), I(metal), I(gold), I(knowledge), I(physical_power),
        I(max_source), I(wide), I(money_reward),
#undef I
        {"long", [](GameMainData& r, double v) { r.set_long(static_cast<std::int64_t>(v)); }},
        {"hp", [](GameMainData& r, double v) { r.set_hp(v); }},
        {"max_hp", [](GameMainData& r, double v) { r.set_max_hp(v); }},
        {"now_exp", [](GameMainData& r, double v) { r.set_now_exp(v); }},
    };
    return s;
}

// A board line may not grow without bound: the board is a phone screen.
constexpr std::int64_t max_board_side = 30;

}  // namespace

// A null module gives JSON null, which is how the cell command reports an empty cell. The id is
// removed, so output can't be matched to a module by id.
nlohmann::ordered_json module_json(const ModulePtr& m, bool with_desc) {
    if (!m) return nullptr;
    auto j = JsonWriter().module(m);
    j.erase("id");
    if (with_desc) j["desc_text"] = m->get_desc();
    return j;
}

// In each handler a[0] is the command word and the arguments start at a[1]; arg_count() is given
// the number without that word. The helpers fill in the failure, so a handler returns at the first
// check that fails. The answer command keeps a reference to shell, which must therefore outlive
// the table.
void register_board_commands(CommandTable& t, RecordingShell& shell) {
    // Needs no run in progress. Without LEVEL, start_run() gets a null difficulty.
    t.add("new", "new [LEVEL]", [](const CommandArgs& a, CommandResult& out) {
        std::shared_ptr<DifficultyBuff> d;
        if (a.size() > 2) return out.fail("usage: new [LEVEL]");
        if (a.size() == 2) {
            std::int64_t level = 0;
            if (!arg_int(a, 1, level, out)) return;
            auto& dic = ctx().item_manager.difficulty_dic;
            auto it = dic.find(level);
            if (it == dic.end()) return out.fail("no difficulty level " + a[1]);
            d = it->second;
        }
        start_run(d);
    });
    t.add("put", "put X Y CLASS LEVEL", [](const CommandArgs& a, CommandResult& out) {
        if (!arg_count(a, 4, out, "put X Y CLASS LEVEL") || !need_run(out)) return;
        std::int64_t x = 0, y = 0;
        if (!arg_int(a, 1, x, out) || !arg_int(a, 2, y, out)) return;
        ModulePtr m = make_at_level(a[3], a[4], out);
        if (!m) return;
        // The result of add_cell() is reported as data, not as a failure. The position is then
        // looked up from the module rather than copied from the arguments, and "at" is left out
        // when no cell holds it.
        out.data["placed"] = ctx().tool_manager.add_cell({x, y}, m);
        if (auto cell = ctx().tool_manager.select_cell(m)) out.data["at"] = coord_key(cell->coordinate);
    });
    t.add("queue", "queue CLASS LEVEL", [](const CommandArgs& a, CommandResult& out) {
        if (!arg_count(a, 2, out, "queue CLASS LEVEL")) return;
        auto* run = need_run(out);
        if (!run) return;
        ModulePtr m = make_at_level(a[1], a[2], out);
        if (!m) return;
        run->enemy_arr.push_back(m);
        run->set_enemy();
        // Counted after set_enemy(), so the number is what that call leaves in the list.
        out.data["waiting"] = run->enemy_arr.size();
    });
    t.add("drop", "drop X1 Y1 X2 Y2", [](const CommandArgs& a, CommandResult& out) {
        Coord from, to;
        if (!arg_count(a, 4, out, "drop X1 Y1 X2 Y2") || !need_run(out)) return;
        if (!arg_coord(a, 1, from, out) || !arg_coord(a, 3, to, out)) return;
        const DropResult result = drop_cell(from, to);
        // The result name is reported even when the drop then counts as a failure.
        out.data["result"] = drop_result_name(result);
        if (result == DropResult::none)
            out.fail("nothing to drag from " + coord_key(from) + " to " + coord_key(to));
    });
    t.add("set", "set FIELD VALUE", [](const CommandArgs& a, CommandResult& out) {
        if (!arg_count(a, 2, out, "set FIELD VALUE")) return;
        auto* run = need_run(out);
        if (!run) return;
        // Parsing without exceptions lets a bare word through: 5 and true become JSON values,
        // while text that isn't JSON is kept as a string and needs no quotes.
        auto value = nlohmann::json::parse(a[2], nullptr, false);
        if (value.is_discarded()) value = a[2];
        auto& setters = guarded_setters();
        // Guarded fields must be caught here, before the plain path below, which would bypass the
        // table's setters.
        if (auto it = setters.find(a[1]); it != setters.end()) {
            if (!value.is_number()) return out.fail(a[1] + " takes a number");
            double v = value.get<double>();
            if ((a[1] == "long" || a[1] == "wide") && (v < 1 || v > max_board_side))
                return out.fail(a[1] + " must be 1.." + std::to_string(max_board_side));
            // A smaller board would leave placed modules on cells that no longer exist.
            if (a[1] == "long" || a[1] == "wide") {
                // Cut to an integer as the setter does, so the check uses the size that will be
                // set. For "set long 5" a module at y = 4 may stay, but one at y = 5 refuses the
                // change. Nothing has been altered by then.
                const auto n = static_cast<std::int64_t>(v);
                for (const auto& [key, m] : run->module_cell_dic) {
                    Coord c;
                    if (parse_coord_key(key, c) && ((a[1] == "long" && c.y >= n) || (a[1] == "wide" && c.x >= n)))
                        return out.fail(a[1] + " " + a[2] + " would leave the module on " + key + " off the board");
                }
            }
            it->second(*run, v);
            return;
        }
        // Plain fields: read just this key into the record.
        auto current = JsonWriter().write(*run);
        // The written record serves as the list of known field names, so a misspelt name is
        // refused instead of being passed to the reader.
        if (!current.contains(a[1]) || a[1] == "class") return out.fail("no such field: " + a[1]);
        if (current[a[1]].is_object() || current[a[1]].is_array())
            return out.fail("field " + a[1] + " is not a plain value");
        JsonReader reader;
        if (!reader.read(nlohmann::json{{a[1], value}}, *run)) return out.fail(reader.errors().front());
    });
    t.add("state", "state", [](const CommandArgs&, CommandResult& out) {
        auto* run = need_run(out);
        if (!run) return;
        out.data["state"] = JsonWriter().write(*run);
    });
    t.add("cell", "cell X Y", [](const CommandArgs& a, CommandResult& out) {
        Coord c;
        if (!arg_count(a, 2, out, "cell X Y") || !need_run(out) || !arg_coord(a, 1, c, out)) return;
        // Looking at an empty cell succeeds and gives null.
        out.data["cell"] = module_json(ctx().tool_manager.module_at(c), true);
    });
    t.add("seed", "seed N", [](const CommandArgs& a, CommandResult& out) {
        std::int64_t n = 0;
        if (!arg_count(a, 1, out, "seed N") || !arg_int(a, 1, n, out)) return;
        // A negative N wraps to a large unsigned seed, -1 becoming the highest 64-bit value, and
        // is still repeatable.
        ctx().tool_manager.random.reseed(static_cast<std::uint64_t>(n));
    });
    t.add("answer", "answer yes|no", [&shell](const CommandArgs& a, CommandResult& out) {
        if (!arg_count(a, 1, out, "answer yes|no")) return;
        if (a[1] != "yes" && a[1] != "no") return out.fail("usage: answer yes|no");
        // The shell returns false when no question is waiting for an answer.
        if (!shell.answer(a[1] == "yes")) out.fail("no question is open");
    });
    t.add("tap", "tap X Y", [](const CommandArgs& a, CommandResult& out) {
        Coord c;
        if (!arg_count(a, 2, out, "tap X Y") || !need_run(out) || !arg_coord(a, 1, c, out)) return;
        out.data["acted"] = tap_cell(c);
    });
    t.add("click", "click X Y", [](const CommandArgs& a, CommandResult& out) {
        Coord c;
        if (!arg_count(a, 2, out, "click X Y") || !need_run(out) || !arg_coord(a, 1, c, out)) return;
        // Selection comes first and decides success; whether the tap then did anything is not
        // reported, unlike in the tap command.
        if (!select_cell_at(c)) return out.fail("the cell is empty");
        tap_cell(c);
    });
    t.add("select", "select X Y", [](const CommandArgs& a, CommandResult& out) {
        Coord c;
        if (!arg_count(a, 2, out, "select X Y") || !need_run(out) || !arg_coord(a, 1, c, out)) return;
        out.data["acted"] = select_cell_at(c);
    });
    t.add("hold", "hold X Y SECONDS", [](const CommandArgs& a, CommandResult& out) {
        Coord c;
        if (!arg_count(a, 3, out, "hold X Y SECONDS") || !need_run(out) || !arg_coord(a, 1, c, out)) return;
        double seconds = 0;
        try {
            seconds = std::stod(a[3]);
        } catch (...) {
            return out.fail("not a number: " + a[3]);
        }
        // The upper limit also bounds the loop below to about 3000 presses.
        if (seconds < 0 || seconds > 600) return out.fail("SECONDS must be 0..600");
        // The cell view's timer: first repetition past 0.5 s, then one every 0.2 s.
        std::int64_t presses = 0;
        // Holding for 1.0 s presses at timer values 1.0, 0.8 and 0.6, so three times; 0.5 s gives
        // none. The small margin keeps rounding in the repeated subtraction from adding a press at
        // the 0.5 boundary.
        for (double timer = seconds; timer > 0.5 + 1e-9; timer -= 0.2) {
            long_press_cell(c);
            ++presses;
            // A press can empty the cell, and then there is nothing left to repeat on.
            if (!ctx().tool_manager.module_at(c)) break;
        }
        select_cell_at(c);
        out.data["long_presses"] = presses;
    });
    t.add("delete", "delete", [](const CommandArgs& a, CommandResult& out) {
        if (!arg_count(a, 0, out, "delete") || !need_run(out)) return;
        // Works on the current selection, so a select or click has to come before it.
        if (!delete_selected()) out.fail("the selected cell offers no delete");
    });
    t.add("sell", "sell X Y", [](const CommandArgs& a, CommandResult& out) {
        Coord c;
        if (!arg_count(a, 2, out, "sell X Y") || !need_run(out) || !arg_coord(a, 1, c, out)) return;
        // The cell is looked at again after the refusal to tell a module that can't be sold from
        // an empty cell.
        if (!sell_cell(c)) out.fail(ctx().tool_manager.module_at(c) ? "无法出售" : "the cell is empty");
    });
}

}  // namespace fief
