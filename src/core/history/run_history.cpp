/*
 * Keeps finished runs in a JSON file, with the oldest ones reduced to totals per difficulty.
 * RunHistory loads the file on first use, and add() puts the entry in memory, trims the list and
 * rewrites the whole file. Reading is strict: parse_history() checks the envelope, then Reader
 * checks each value it takes, and one bad value refuses the file. A damaged file is moved aside,
 * while a newer one, or one that can't be moved, sets a flag that stops later writes.
 */
#include "core/history/run_history.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "core/save/atomic_file.h"
#include "core/save/json_fields.h"

namespace fief {

namespace {

using Json = nlohmann::json;

// Two hundred long runs make a few megabytes; far more is not a file of ours.
constexpr std::size_t max_file_bytes = 32 * 1024 * 1024;
// The files written here nest six deep: document, data, runs, entry, series, column.
constexpr std::size_t max_nesting = 16;
// Applies to the runs and to the older tallies separately. A longer list makes the file damaged;
// it isn't cut to fit.
constexpr std::size_t max_entries = 5000;
constexpr std::size_t max_series = 20000;
constexpr std::size_t max_text = 400;
constexpr std::size_t max_top = 20;
// Whole numbers of this size are still exact in a double, so the range tests on integers lose
// nothing at the limit.
constexpr double max_magnitude = 1e15;

// The series columns in file order, with the member each one fills.
struct Column {
    const char* key;
    std::int64_t BoutSample::*field;
};
// Both the reader and the writer loop over this table, so a new row changes both at once. Every
// column is required on reading, so files saved without the new one would be refused. The threat
// column is handled apart because it holds a double.
constexpr Column int_columns[] = {
    {"bout", &BoutSample::bout}, {"hp", &BoutSample::hp},           {"cereal", &BoutSample::cereal},
    {"wood", &BoutSample::wood}, {"stone", &BoutSample::stone},     {"knowledge", &BoutSample::knowledge},
    {"gold", &BoutSample::gold}, {"soldier", &BoutSample::soldier}, {"enemy", &BoutSample::enemy},
};

// Reading: each helper says false, with the reason, when a value is not what it should be.
struct Reader {
    // Holds the first failure only, as a path and a reason, such as "runs.3.bouts: missing".
    std::string why;

    // Always returns false, so a check can record its reason and leave in one statement.
    bool fail(const std::string& where, const char* what) {
        if (why.empty()) why = where + ": " + what;
        return false;
    }
    // Writes out only once the value has passed. A number written as 3.0 parses as floating point
    // and is refused.
    bool integer(const Json& obj, const char* key, std::int64_t& out, const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end()) return fail(where + "." + key, "missing");
        if (!it->is_number_integer()) return fail(where + "." + key, "not an integer");
        const auto v = it->get<std::int64_t>();
        if (v < -max_magnitude || v > max_magnitude) return fail(where + "." + key, "out of range");
        out = v;
        return true;
    }
    bool text(const Json& obj, const char* key, std::string& out, const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end()) return fail(where + "." + key, "missing");
        if (!it->is_string()) return fail(where + "." + key, "not a text");
        out = it->get<std::string>();
        // The limit counts bytes, not characters: a Chinese character usually takes three in
        // UTF-8, so about 133 of them fit.
        if (out.size() > max_text) return fail(where + "." + key, "too long");
        return true;
    }
    // On success out points into the parsed document and is valid only while that document lives.
    bool list(const Json& obj, const char* key, const Json*& out, const std::string& where, std::size_t cap) {
        auto it = obj.find(key);
        if (it == obj.end()) return fail(where + "." + key, "missing");
        if (!it->is_array()) return fail(where + "." + key, "not a list");
        if (it->size() > cap) return fail(where + "." + key, "too many entries");
        out = &*it;
        return true;
    }

    // Turns columns back into samples. The bout column sets the number of samples, and every other
    // column must match it: three bouts with two hp values fail at "series.hp". Position i in each
    // column belongs to sample i.
    bool series(const Json& obj, std::vector<BoutSample>& out, const std::string& where) {
        auto it = obj.find("series");
        if (it == obj.end() || !it->is_object()) return fail(where + ".series", "not a map");
        const Json& s = *it;
        const Json* bouts = nullptr;
        if (!list(s, "bout", bouts, where + ".series", max_series)) return false;
        const std::size_t n = bouts->size();
        out.assign(n, BoutSample{});
        // The bout column comes round again here, this time to have its values checked and stored.
        for (const Column& c : int_columns) {
            const Json* col = nullptr;
            if (!list(s, c.key, col, where + ".series", max_series)) return false;
            if (col->size() != n) return fail(where + ".series." + c.key, "not as long as the bouts");
            for (std::size_t i = 0; i < n; ++i) {
                const Json& v = (*col)[i];
                if (!v.is_number_integer()) return fail(where + ".series." + c.key, "not an integer");
                const auto x = v.get<std::int64_t>();
                if (x < -max_magnitude || x > max_magnitude)
                    return fail(where + ".series." + c.key, "out of range");
                out[i].*c.field = x;
            }
        }
        const Json* threat = nullptr;
        if (!list(s, "threat", threat, where + ".series", max_series)) return false;
        if (threat->size() != n) return fail(where + ".series.threat", "not as long as the bouts");
        for (std::size_t i = 0; i < n; ++i) {
            const Json& v = (*threat)[i];
            if (!v.is_number()) return fail(where + ".series.threat", "not a number");
            const double x = v.get<double>();
            if (!std::isfinite(x) || std::fabs(x) > max_magnitude)
                return fail(where + ".series.threat", "out of range");
            out[i].threat = x;
        }
        return true;
    }

    // May leave e partly filled when it fails, so the caller has to discard it. It appends to
    // e.top_modules and therefore expects a fresh entry.
    bool entry(const Json& j, RunEntry& e, const std::string& where) {
        if (!j.is_object()) return fail(where, "not a map");
        std::string result;
        // The checks stop at the first failure, so the reason names the earliest bad field in this
        // order.
        if (!text(j, "id", e.id, where) || !text(j, "date", e.date, where) ||
            !integer(j, "difficulty", e.difficulty, where) ||
            !text(j, "difficulty_name", e.difficulty_name, where) || !text(j, "result", result, where) ||
            !text(j, "cause", e.cause, where) || !integer(j, "bouts", e.bouts, where) ||
            !integer(j, "stages_beaten", e.stages_beaten, where) ||
            !integer(j, "stages_total", e.stages_total, where) ||
            !integer(j, "gemstones", e.gemstones, where))
            return false;
        auto r = run_result_from_key(result);
        if (!r) return fail(where + ".result", "unknown");
        e.result = *r;
        const Json* top = nullptr;
        if (!list(j, "top_modules", top, where, max_top)) return false;
        for (const Json& t : *top) {
            // Each item must be exactly a [name, level] pair. The size is tested before the
            // elements are indexed.
            if (!t.is_array() || t.size() != 2 || !t[0].is_string() || !t[1].is_number_integer() ||
                t[0].get_ref<const std::string&>().size() > max_text)
                return fail(where + ".top_modules", "not a name and a level");
            e.top_modules.emplace_back(t[0].get<std::string>(), t[1].get<std::int64_t>());
        }
        return series(j, e.series, where);
    }

    // Stops at the first bad field like entry(), and parse_history() likewise drops the
    // half-filled tally.
    bool tally(const Json& j, DifficultyTally& t, const std::string& where) {
        if (!j.is_object()) return fail(where, "not a map");
        return integer(j, "difficulty", t.difficulty, where) &&
               text(j, "difficulty_name", t.difficulty_name, where) && integer(j, "runs", t.runs, where) &&
               integer(j, "won", t.won, where) && integer(j, "lost", t.lost, where) &&
               integer(j, "abandoned", t.abandoned, where) && integer(j, "most_bouts", t.most_bouts, where) &&
               integer(j, "most_stages", t.most_stages, where) &&
               integer(j, "fastest_win", t.fastest_win, where) && integer(j, "gemstones", t.gemstones, where);
    }
};

// The keys must match those Reader::entry() asks for, since a missing one makes the whole file
// unreadable.
Json entry_json(const RunEntry& e) {
    Json j = Json::object();
    j["id"] = e.id;
    j["date"] = e.date;
    j["difficulty"] = e.difficulty;
    j["difficulty_name"] = e.difficulty_name;
    j["result"] = run_result_key(e.result);
    j["cause"] = e.cause;
    j["bouts"] = e.bouts;
    j["stages_beaten"] = e.stages_beaten;
    j["stages_total"] = e.stages_total;
    j["gemstones"] = e.gemstones;
    Json top = Json::array();
    for (const auto& [name, level] : e.top_modules) top.push_back(Json::array({name, level}));
    j["top_modules"] = std::move(top);
    // Column by column: a run of a few hundred bouts stays a few kilobytes.
    Json series = Json::object();
    for (const Column& c : int_columns) {
        Json col = Json::array();
        for (const BoutSample& s : e.series) col.push_back(s.*c.field);
        series[c.key] = std::move(col);
    }
    Json threat = Json::array();
    // Rounds to two decimals, so 12.3456 is stored as 12.35. Only the file is rounded: a run still
    // in memory keeps its full value until the history is loaded again.
    for (const BoutSample& s : e.series) threat.push_back(std::round(s.threat * 100) / 100);
    series["threat"] = std::move(threat);
    j["series"] = std::move(series);
    return j;
}

Json tally_json(const DifficultyTally& t) {
    // A braced list made only of string-and-value pairs becomes a JSON object here, not an array.
    return Json{{"difficulty", t.difficulty},
                {"difficulty_name", t.difficulty_name},
                {"runs", t.runs},
                {"won", t.won},
                {"lost", t.lost},
                {"abandoned", t.abandoned},
                {"most_bouts", t.most_bouts},
                {"most_stages", t.most_stages},
                {"fastest_win", t.fastest_win},
                {"gemstones", t.gemstones}};
}

// Finds the tally by difficulty number, not by name, and adds an empty one when there is none. The
// reference is good only until the vector grows again, so use it before the next call.
DifficultyTally& tally_for(std::vector<DifficultyTally>& tallies, const RunEntry& e) {
    for (auto& t : tallies)
        if (t.difficulty == e.difficulty) return t;
    DifficultyTally fresh;
    fresh.difficulty = e.difficulty;
    fresh.difficulty_name = e.difficulty_name;
    tallies.push_back(fresh);
    return tallies.back();
}

}  // namespace

// These words are stored in the file. Renaming one would make saved runs with the old word fail as
// "unknown", and the whole file with them.
const char* run_result_key(RunResult r) {
    switch (r) {
        case RunResult::won:
            return "won";
        case RunResult::abandoned:
            return "abandoned";
        case RunResult::lost:
            break;
    }
    return "lost";
}

// For display only; it can be reworded without touching saved files.
const char* run_result_text(RunResult r) {
    switch (r) {
        case RunResult::won:
            return "胜利";
        case RunResult::abandoned:
            return "放弃";
        case RunResult::lost:
            break;
    }
    return "失守";
}

// Compares against run_result_key() instead of repeating the words, so writing and reading can't
// drift apart. A new result must be added to this list as well as to the switch there.
std::optional<RunResult> run_result_from_key(const std::string& key) {
    for (RunResult r : {RunResult::lost, RunResult::won, RunResult::abandoned})
        if (key == run_result_key(r)) return r;
    return std::nullopt;
}

// Leaves the version and format beside the data, where parse_history() can judge them before
// looking at any run.
std::string history_text(const HistoryData& data) {
    Json runs = Json::array();
    for (const RunEntry& e : data.runs) runs.push_back(entry_json(e));
    Json older = Json::array();
    for (const DifficultyTally& t : data.older) older.push_back(tally_json(t));
    Json doc = Json::object();
    doc["format"] = kHistoryFormat;
    doc["version"] = kHistoryVersion;
    doc["data"] = Json{{"runs", std::move(runs)}, {"older", std::move(older)}};
    // Writes without indentation. The replace handler substitutes invalid UTF-8 in a name or
    // cause, where the default handler would throw and the save would fail.
    return doc.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Sets out only on ok and why only on a refusal, so the caller's data survives a bad file
// unchanged.
HistoryReadStatus parse_history(const std::string& text, HistoryData& out, std::string& why) {
    if (text.size() > max_file_bytes) {
        why = "file too large";
        return HistoryReadStatus::damaged;
    }
    // Measured on the raw text, so an overly deep document is turned away before the parser builds
    // it.
    if (json_nesting_depth(text) > max_nesting) {
        why = "nested too deeply";
        return HistoryReadStatus::damaged;
    }
    // With exceptions off, a syntax error yields a discarded value, tested on the next line.
    const Json doc = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
        why = "not a JSON object";
        return HistoryReadStatus::damaged;
    }
    auto f = doc.find("format");
    if (f == doc.end() || !f->is_string() || f->get<std::string>() != kHistoryFormat) {
        why = std::string("not a ") + kHistoryFormat + " file";
        return HistoryReadStatus::damaged;
    }
    auto v = doc.find("version");
    if (v == doc.end() || !v->is_number_integer() || v->get<std::int64_t>() < 1) {
        why = "no version";
        return HistoryReadStatus::damaged;
    }
    // Decided before the data is looked at: a newer layout must be reported as newer, not as
    // damaged, because load() moves damaged files aside and leaves newer ones in place.
    if (v->get<std::int64_t>() > kHistoryVersion) {
        why = "version " + std::to_string(v->get<std::int64_t>()) + " is newer than this program reads (" +
              std::to_string(kHistoryVersion) + ")";
        return HistoryReadStatus::newer_version;
    }
    auto d = doc.find("data");
    if (d == doc.end() || !d->is_object()) {
        why = "no data";
        return HistoryReadStatus::damaged;
    }
    // Everything is gathered in fresh, so a failure halfway through the runs leaves no partial
    // history behind.
    Reader r;
    HistoryData fresh;
    const Json* runs = nullptr;
    const Json* older = nullptr;
    if (!r.list(*d, "runs", runs, "data", max_entries) || !r.list(*d, "older", older, "data", max_entries)) {
        why = r.why;
        return HistoryReadStatus::damaged;
    }
    for (std::size_t i = 0; i < runs->size(); ++i) {
        RunEntry e;
        // The index goes into the path, so a failure in the third run reads "runs.2" and so on.
        if (!r.entry((*runs)[i], e, "runs." + std::to_string(i))) {
            why = r.why;
            return HistoryReadStatus::damaged;
        }
        fresh.runs.push_back(std::move(e));
    }
    for (std::size_t i = 0; i < older->size(); ++i) {
        DifficultyTally t;
        if (!r.tally((*older)[i], t, "older." + std::to_string(i))) {
            why = r.why;
            return HistoryReadStatus::damaged;
        }
        fresh.older.push_back(std::move(t));
    }
    // A file written by hand or by another build may hold more than we keep.
    trim_history(fresh);
    out = std::move(fresh);
    return HistoryReadStatus::ok;
}

// Adds one run to a tally: counts and gemstones are summed, records keep their maximum. The latest
// non-empty difficulty name replaces the earlier one, so runs should be folded oldest first.
void fold_into(DifficultyTally& t, const RunEntry& e) {
    t.runs += 1;
    switch (e.result) {
        case RunResult::won:
            t.won += 1;
            // Zero stands for no win yet, so the first win is taken whatever its length. Wins of
            // 40, 25 and 30 bouts leave 40, then 25, then 25.
            if (t.fastest_win == 0 || e.bouts < t.fastest_win) t.fastest_win = e.bouts;
            break;
        case RunResult::lost:
            t.lost += 1;
            break;
        case RunResult::abandoned:
            t.abandoned += 1;
            break;
    }
    t.most_bouts = std::max(t.most_bouts, e.bouts);
    t.most_stages = std::max(t.most_stages, e.stages_beaten);
    t.gemstones += e.gemstones;
    if (!e.difficulty_name.empty()) t.difficulty_name = e.difficulty_name;
}

// The front of the list is the oldest, as add() appends at the back. With 203 runs and max_runs of
// 200, the first three are folded into their tallies and then erased. Their totals survive, but
// their date, cause, modules and samples don't.
void trim_history(HistoryData& data, std::size_t max_runs) {
    if (data.runs.size() <= max_runs) return;
    const std::size_t drop = data.runs.size() - max_runs;
    // Must come before the erase, which destroys the entries being counted.
    for (std::size_t i = 0; i < drop; ++i) fold_into(tally_for(data.older, data.runs[i]), data.runs[i]);
    data.runs.erase(data.runs.begin(), data.runs.begin() + static_cast<std::ptrdiff_t>(drop));
}

// Merges the folded tallies with the runs still kept, which don't overlap because trimming moves a
// run from one to the other. The map gives one result per difficulty, in ascending order of its
// number.
std::vector<DifficultyBest> best_per_difficulty(const HistoryData& data) {
    std::map<std::int64_t, DifficultyTally> all;
    for (const DifficultyTally& t : data.older) {
        // Indexing creates an empty tally on first sight, and several older tallies for the same
        // difficulty are added together.
        DifficultyTally& a = all[t.difficulty];
        a.difficulty = t.difficulty;
        if (a.difficulty_name.empty()) a.difficulty_name = t.difficulty_name;
        a.runs += t.runs;
        a.won += t.won;
        a.most_bouts = std::max(a.most_bouts, t.most_bouts);
        a.most_stages = std::max(a.most_stages, t.most_stages);
        // A tally without a win holds 0, which must not pass for the shortest win. Merging 0 with
        // 30 gives 30, and 30 with 25 gives 25.
        if (t.fastest_win > 0 && (a.fastest_win == 0 || t.fastest_win < a.fastest_win))
            a.fastest_win = t.fastest_win;
    }
    // Runs come after the tallies so that the most recent difficulty name is the one shown.
    for (const RunEntry& e : data.runs) {
        DifficultyTally& a = all[e.difficulty];
        a.difficulty = e.difficulty;
        fold_into(a, e);
    }
    std::vector<DifficultyBest> out;
    // The values fill DifficultyBest by position, with stages ahead of bouts, so their order has
    // to follow its members.
    for (const auto& [level, t] : all)
        out.push_back({level, t.difficulty_name, t.runs, t.won, t.most_stages, t.most_bouts, t.fastest_win});
    return out;
}

RunHistory::RunHistory(std::filesystem::path user_dir) : user_dir_(std::move(user_dir)) {}

void RunHistory::load() {
    // Set before anything can fail, so the file is read once and a refused one isn't tried again
    // on every access.
    loaded_ = true;
    auto text = read_file(path());
    // No text to read means an empty history, with no problem reported and writing still allowed.
    if (!text) return;
    std::string why;
    switch (parse_history(*text, data_, why)) {
        case HistoryReadStatus::ok:
            return;
        case HistoryReadStatus::newer_version:
            // Makes add() skip the write, which would otherwise replace the newer file with this
            // program's format. data_ stays empty, as the parser didn't touch it.
            refused_ = true;
            problem_ = "run history " + why + "; it is left untouched and new runs are not kept";
            return;
        case HistoryReadStatus::damaged:
            break;
    }
    data_ = HistoryData{};
    // Kept beside under a free name, never overwritten: the player may want it back.
    std::error_code ec;
    // Tries ".damaged", then ".damaged-2" up to ".damaged-999", and takes the first name not in
    // use.
    for (int n = 1; n < 1000; ++n) {
        auto aside = path();
        aside += ".damaged" + (n == 1 ? std::string{} : "-" + std::to_string(n));
        if (std::filesystem::exists(aside, ec)) continue;
        std::filesystem::rename(path(), aside, ec);
        if (ec) {
            // The damaged file is still at the history path, so writing is blocked to keep the
            // next add() from replacing it.
            refused_ = true;
            problem_ =
                "run history damaged (" + why + ") and could not be moved aside; new runs are not kept";
        } else {
            problem_ = "run history damaged (" + why + "); kept as " + aside.filename().string();
        }
        return;
    }
    refused_ = true;
    problem_ = "run history damaged (" + why + "); no free name to keep it aside";
}

// The first call does the loading, so code inside the class that uses data_ directly has to call
// this before.
const HistoryData& RunHistory::data() {
    if (!loaded_) load();
    return data_;
}

// The pointer leads into the stored list, and a later add() can invalidate it by erasing,
// appending or trimming. Null when no kept run has the id; runs already folded into tallies can't
// be found.
const RunEntry* RunHistory::find(const std::string& id) {
    for (const RunEntry& e : data().runs)
        if (e.id == id) return &e;
    return nullptr;
}

// Returns whether the entry reached the disk. Memory is updated either way, so after a failed
// write the run is still listed, and the next successful write includes it.
bool RunHistory::add(RunEntry entry) {
    // Forces the load first. Without it the new entry would join an empty list, and the write
    // below would replace the runs already on disk.
    data();
    auto same = std::find_if(data_.runs.begin(), data_.runs.end(),
                             [&](const RunEntry& e) { return e.id == entry.id; });
    // A run left and later finished after all (a save loaded again) keeps one entry, the last one.
    if (same != data_.runs.end()) data_.runs.erase(same);
    // Goes to the back even when it replaces an earlier entry, so it counts as the newest when
    // trimming.
    data_.runs.push_back(std::move(entry));
    trim_history(data_);
    // Checked after the list is updated, so runs finished this session can still be shown when the
    // file may not be written.
    if (refused_) return false;
    if (!atomic_write(path(), history_text(data_))) {
        problem_ = "run history could not be written";
        return false;
    }
    return true;
}

}  // namespace fief
