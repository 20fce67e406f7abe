// Driver commands of the run and the board: new, put, queue, drop, set, state,
// cell, the gestures, answers and the random seed.
#include <cmath>
#include <unordered_map>

#include "core/game/services.h"
#include "core/meta/run_start.h"
#include "core/modules/registry.h"
#include "core/ports/recording_shell.h"
#include "core/rules/gestures.h"
#include "core/run/limits.h"
#include "core/save/json_fields.h"
#include "protocol/commands.h"

namespace fief {

namespace {

// X is word i and Y is word i + 1. Each number is stored as it parses, so after a false return c
// may already hold a new X, or both values of a cell off the board. Callers return at once on
// false, with the reason already in out.
bool arg_coord(const CommandArgs& a, std::size_t i, Coord& c, CommandResult& out) {
    if (!arg_int(a, i, c.x, out) || !arg_int(a, i + 1, c.y, out)) return false;
    if (!ctx().tool_manager.is_valid_coordinate(c.x, c.y)) {
        out.fail("off the board: " + coord_key(c));
        return false;
    }
    return true;
}

// Used twice for one refusal: shown to the player as an error message and returned as the
// command's own error.
constexpr const char* text_unique_taken = "唯一建筑，无法建造多个";

// A unique building of this name stands on the board or waits for a cell.
bool unique_claimed(const std::string& name) {
    // Without a run nothing can be claimed. With one, two places count: one_only_dic by name, and
    // the waiting modules of enemy_arr, where null entries are skipped. Checking only the first
    // would let the same unique building be queued twice.
    auto* run = current_run();
    if (!run) return false;
    if (run->one_only_dic.contains(name)) return true;
    for (const ModulePtr& m : run->enemy_arr)
        if (m && m->only_one && m->name == name) return true;
    return false;
}

// Builds a module for put and queue. A null return always comes with out failed, so callers just
// return. The module belongs to no board or queue yet; placing it is the caller's step.
ModulePtr make_at_level(const std::string& cls, const std::string& level_text, CommandResult& out) {
    std::int64_t level = 0;
    // arg_int reads from a word list, so the level text is wrapped as word 1 behind an empty verb.
    if (!arg_int({"", level_text}, 1, level, out)) return nullptr;
    // Levels 0 to 99 pass. Level 0 is accepted but skips up_level below, which leaves the module
    // as the registry made it.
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
        ctx().game.show_error_message(text_unique_taken);
        out.fail(text_unique_taken);
        return nullptr;
    }
    if (level) m->up_level(level);
    return m;
}

// Fields whose writes go through a setter of the run record, with the values the
// field can hold at all: beyond them `set` refuses; within them the setter's own
// clamp (a cap, zero) applies and `set` reports what was stored.
struct GuardedField {
    // Takes a double for every field so that one table can serve whole and fractional setters; the
    // entries for whole fields cast to a 64-bit integer inside.
    void (*set)(GameMainData&, double);
    double lo, hi;
    // When true, a fraction is refused before the setter's cast could silently cut it off.
    bool integer;
};
// Built once, on the first call. The macro takes both the key and the setter from one token:
// I(wood, ...) yields the key "wood" and a call to set_wood, so the two cannot drift apart. A
// field missing here is written by the plain path of set, without its setter.
const std::unordered_map<std::string, GuardedField>& guarded_fields() {
    constexpr double amount = static_cast<double>(limits::amount);
    constexpr double side = static_cast<double>(limits::board_side);
    static const std::unordered_map<std::string, GuardedField> s{
#define I(n, lo, hi)                                                                                 \
    {                                                                                                \
#n, {                                                                                        \
            [](GameMainData& r, double v) { r.set_##n(static_cast<std::int64_t>(v)); }, lo, hi, true \
        }                                                                                            \
    }
        I(bout, -amount, static_cast<double>(limits::bout)),
        I(level, -amount, static_cast<double>(limits::run_level)),
        I(max_exp, -amount, amount),
        I(gemstone, -amount, amount),
        I(cereal, -amount, amount),
        I(wood, -amount, amount),
        I(stone, -amount, amount),
        I(meat, -amount, amount),
        I(advanced_wood, -amount, amount),
        I(advanced_stone, -amount, amount),
        I(metal, -amount, amount),
        I(gold, -amount, amount),
        I(knowledge, -amount, amount),
        I(physical_power, -amount, amount),
        I(max_source, -amount, amount),
        I(wide, 1, side),
        I(money_reward, -amount, amount),
#undef I
        {"long",
         {[](GameMainData& r, double v) { r.set_long(static_cast<std::int64_t>(v)); }, 1, side, true}},
        {"hp", {[](GameMainData& r, double v) { r.set_hp(v); }, -limits::life, limits::life, false}},
        {"max_hp", {[](GameMainData& r, double v) { r.set_max_hp(v); }, -limits::life, limits::life, false}},
        {"now_exp", {[](GameMainData& r, double v) { r.set_now_exp(v); }, -amount, amount, false}},
    };
    return s;
}

// Writes a bound as JSON does, so a limit of 1 reads "1.0" in the refusal.
std::string number_text(double v) {
    return nlohmann::json(v).dump();
}

// A number the driver may write into a field: finite, within [lo, hi], whole for an integer field.
bool settable_number(const std::string& field, const nlohmann::json& value, double lo, double hi,
                     bool integer, CommandResult& out) {
    // Text and booleans stop here, so the conversion to double below only meets numbers.
    if (!value.is_number()) {
        out.fail(field + " takes a number");
        return false;
    }
    const double v = value.get<double>();
    // NaN compares false with both bounds, so the range test alone would let it into a fractional
    // field.
    if (!std::isfinite(v)) {
        out.fail(field + " takes a finite number");
        return false;
    }
    // The value decides, not its spelling: 2.0 passes for a whole field and 2.5 does not.
    if (integer && v != std::trunc(v)) {
        out.fail(field + " takes an integer");
        return false;
    }
    if (v < lo || v > hi) {
        out.fail(field + " must be " + number_text(lo) + ".." + number_text(hi));
        return false;
    }
    return true;
}

}  // namespace

// A null module gives JSON null, which is how cell reports an empty place. The id is dropped from
// the written record before the description is added.
nlohmann::ordered_json module_json(const ModulePtr& m, bool with_desc) {
    if (!m) return nullptr;
    auto j = JsonWriter().module(m);
    j.erase("id");
    if (with_desc) j["desc_text"] = m->get_desc();
    return j;
}

void register_board_commands(CommandTable& t, RecordingShell&) {
    t.add("new", "new [LEVEL]", [](const CommandArgs& a, CommandResult& out) {
        std::shared_ptr<DifficultyBuff> d;
        // The verb counts as a word, so "new" has size 1 and "new 3" has size 2.
        if (a.size() > 2) return out.fail("usage: new [LEVEL]");
        if (a.size() == 2) {
            std::int64_t level = 0;
            if (!arg_int(a, 1, level, out)) return;
            // The level is looked up before start_run, so an unknown one leaves the present run
            // untouched. Without a level, d stays null and is passed on as such.
            auto& dic = ctx().item_manager.difficulty_dic;
            auto it = dic.find(level);
            if (it == dic.end()) return out.fail("no difficulty level " + a[1]);
            d = it->second;
        }
        start_run(d);
    });
    t.add("put", "put X Y CLASS LEVEL", [](const CommandArgs& a, CommandResult& out) {
        if (!arg_count(a, 4, out, "put X Y CLASS LEVEL") || !need_run(out)) return;
        Coord at;
        if (!arg_coord(a, 1, at, out)) return;
        // Words 3 and 4 are class and level. The module is made only after the cell has passed its
        // check.
        ModulePtr m = make_at_level(a[3], a[4], out);
        if (!m) return;
        // A put that places nothing is a refusal: the board is full, or the building is unique.
        if (!ctx().tool_manager.add_cell(at, m))
            return out.fail(m->only_one && current_run()->one_only_dic.contains(m->name)
                                ? "a unique building of this kind is already on the board"
                                : "no free cell for " + a[3] + ": the board is full");
        out.data["placed"] = true;
        // The reply gives the cell where the module is found after placing, not an echo of X and
        // Y.
        if (auto cell = ctx().tool_manager.select_cell(m)) out.data["at"] = coord_key(cell->coordinate);
    });
    t.add("queue", "queue CLASS LEVEL", [](const CommandArgs& a, CommandResult& out) {
        if (!arg_count(a, 2, out, "queue CLASS LEVEL")) return;
        auto* run = need_run(out);
        if (!run) return;
        ModulePtr m = make_at_level(a[1], a[2], out);
        if (!m) return;
        run->enemy_arr.push_back(m);
        // Called after the push, so it works on a list that already holds the new module; the
        // reported count is read after both steps.
        run->set_enemy();
        out.data["waiting"] = run->enemy_arr.size();
    });
    t.add("drop", "drop X1 Y1 X2 Y2", player_verb(t));
    t.add("set", "set FIELD VALUE", [](const CommandArgs& a, CommandResult& out) {
        if (!arg_count(a, 2, out, "set FIELD VALUE")) return;
        auto* run = need_run(out);
        if (!run) return;
        const std::string& field = a[1];
        // The value is tried as JSON without exceptions: 5 becomes a number, true a boolean, and a
        // bare word such as abc fails to parse and is kept as text.
        auto value = nlohmann::json::parse(a[2], nullptr, false);
        if (value.is_discarded()) value = a[2];
        // Dumped before the write: the plain path uses it to see whether the field exists and
        // which type it has now.
        auto current = JsonWriter().write(*run);
        auto& guarded = guarded_fields();
        if (auto it = guarded.find(field); it != guarded.end()) {
            const GuardedField& g = it->second;
            if (!settable_number(field, value, g.lo, g.hi, g.integer, out)) return;
            const double v = value.get<double>();
            // A smaller board would leave placed modules on cells that no longer exist.
            if (field == "long" || field == "wide") {
                // Cells count from 0, so a side of 5 keeps 0 to 4, and a module at 5 blocks the
                // change. Here long limits y and wide limits x.
                const auto n = static_cast<std::int64_t>(v);
                for (const auto& [key, m] : run->module_cell_dic) {
                    Coord c;
                    if (parse_coord_key(key, c) &&
                        ((field == "long" && c.y >= n) || (field == "wide" && c.x >= n)))
                        return out.fail(field + " " + a[2] + " would leave the module on " + key +
                                        " off the board");
                }
            }
            g.set(*run, v);
        } else {
            // Plain fields: read just this key into the record, as a save would.
            if (!current.contains(field) || field == "class") return out.fail("no such field: " + field);
            // The type of the stored value decides what may replace it; objects, arrays and nulls
            // are refused outright.
            const auto& now = current[field];
            if (now.is_object() || now.is_array() || now.is_null())
                return out.fail("field " + field + " is not a plain value");
            if (now.is_number()) {
                constexpr double amount = static_cast<double>(limits::amount);
                if (!settable_number(field, value, -amount, amount, now.is_number_integer(), out)) return;
            } else if (now.is_boolean() && !value.is_boolean()) {
                return out.fail(field + " takes true or false");
            } else if (now.is_string() && !value.is_string()) {
                // A text field takes the word as typed: 1.50 parsed as a number above, but is
                // stored as "1.50".
                value = a[2];
            }
            JsonReader reader;
            if (!reader.read(nlohmann::json{{field, value}}, *run)) return out.fail(reader.errors().front());
        }
        out.data["field"] = field;
        // The run is fetched again instead of using the earlier pointer. If none is left after the
        // write, the reply carries just the field name.
        if (auto* still = current_run()) out.data["value"] = JsonWriter().write(*still)[field];
    });
    t.add("state", "state", [](const CommandArgs&, CommandResult& out) {
        auto* run = need_run(out);
        if (!run) return;
        out.data["state"] = JsonWriter().write(*run);
    });
    t.add("cell", "cell X Y", [](const CommandArgs& a, CommandResult& out) {
        Coord c;
        if (!arg_count(a, 2, out, "cell X Y") || !need_run(out) || !arg_coord(a, 1, c, out)) return;
        out.data["cell"] = module_json(ctx().tool_manager.module_at(c), true);
    });
    t.add("seed", "seed N", [](const CommandArgs& a, CommandResult& out) {
        std::int64_t n = 0;
        if (!arg_count(a, 1, out, "seed N") || !arg_int(a, 1, n, out)) return;
        // The cast wraps negative seeds, so -1 becomes 18446744073709551615; every 64-bit integer
        // is accepted. No run is needed.
        ctx().tool_manager.random.reseed(static_cast<std::uint64_t>(n));
    });
    // The gestures and the answer to a question are player commands.
    t.add("answer", "answer yes|no", player_verb(t));
    t.add("tap", "tap X Y", player_verb(t));
    t.add("click", "click X Y", player_verb(t));
    t.add("select", "select X Y", player_verb(t));
    t.add("press", "press X Y", player_verb(t));
    t.add("hold", "hold X Y SECONDS", player_verb(t));
    t.add("delete", "delete", player_verb(t));
    t.add("sell", "sell X Y", player_verb(t));
    t.add("undo", "undo", player_verb(t));
}

}  // namespace fief
