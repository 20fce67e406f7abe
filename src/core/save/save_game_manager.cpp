/*
 * Reads, checks and writes the run save, the meta save and the settings. A save's text goes
 * through read_envelope and a JsonReader into a fresh record, then through range checks, and
 * replaces the caller's record last, so refused text changes nothing. Writes end in atomic_write
 * or, for the run save, optionally a BackgroundWriter, and their outcomes reach report_write on
 * the game thread. Two flags carry a failed read over to later writes: run_save_unread_ has the
 * file moved aside first, meta_refused_ blocks meta writes. init_gmae must fill Game's permanent
 * values before load_game ties a run to them.
 */
#include "core/save/save_game_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_set>

#include "core/catalog/item_manager.h"
#include "core/context/context.h"
#include "core/context/game.h"
#include "core/context/tool_manager.h"
#include "core/events/event_manager.h"
#include "core/modules/module.h"
#include "core/run/game_main_data.h"
#include "core/run/limits.h"
#include "core/save/atomic_file.h"
#include "core/save/background_writer.h"
#include "core/save/ini_file.h"
#include "core/save/json_fields.h"
#include "core/save/save_records.h"
#include "core/context/scenes.h"

namespace fief {

namespace {

// A real save is a few hundred kilobytes; anything far larger is not ours.
constexpr std::size_t max_save_bytes = 4 * 1024 * 1024;
// Applied to the raw text before the parser builds a tree from it; a depth of 100 passes, 101 is
// refused.
constexpr std::size_t max_text_nesting = 100;
// Bounds the top-level keys of need_save_dic, which parse_meta_save itself checks only for being a
// map and for its size.
constexpr std::size_t max_need_save_keys = 10000;

// Shown whether the run save is absent, empty or refused; the reason goes to the log when
// run_save_unread_ is set.
constexpr const char* no_save_text = "无可用存档";

// Size and nesting are checked on the text, then it is parsed, then the three envelope members are
// tested; `data` is filled only on ok. With `version` 1, a file saying 0 is damaged and one saying
// 2 is newer_version. The difference matters to the meta save: a damaged file is moved aside, a
// newer one has to stay where it is.
SaveReadStatus read_envelope(const std::string& text, const char* format, int version, OrderedJson& data,
                             std::string& why) {
    if (text.size() > max_save_bytes) {
        why = "file too large";
        return SaveReadStatus::damaged;
    }
    if (json_nesting_depth(text) > max_text_nesting) {
        why = "nested too deeply";
        return SaveReadStatus::damaged;
    }
    // Ordered, so that every map keeps the order it was written in.
    auto doc = OrderedJson::parse(text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a syntax error gives a discarded value instead of a throw. Valid JSON
    // whose root is an array or a number is refused here too.
    if (doc.is_discarded() || !doc.is_object()) {
        why = "not a JSON object";
        return SaveReadStatus::damaged;
    }
    // Format comes before version because run and meta saves count their versions separately: a
    // file of the wrong kind must not be judged by its number.
    auto f = doc.find("format");
    if (f == doc.end() || !f->is_string() || f->get<std::string>() != format) {
        why = std::string("not a ") + format + " file";
        return SaveReadStatus::damaged;
    }
    auto v = doc.find("version");
    if (v == doc.end() || !v->is_number_integer() || v->get<std::int64_t>() < 1) {
        why = "no version";
        return SaveReadStatus::damaged;
    }
    if (v->get<std::int64_t>() > version) {
        why = "version " + std::to_string(v->get<std::int64_t>()) + " is newer than this program reads (" +
              std::to_string(version) + ")";
        return SaveReadStatus::newer_version;
    }
    auto d = doc.find("data");
    if (d == doc.end() || !d->is_object()) {
        why = "no data";
        return SaveReadStatus::damaged;
    }
    data = std::move(*d);
    return SaveReadStatus::ok;
}

// Builds the tree that read_envelope takes apart. The last dump argument replaces bytes that are
// not valid UTF-8; the library's default would throw on them and no save would be written.
std::string envelope(const char* format, int version, OrderedJson data, int indent) {
    OrderedJson doc = OrderedJson::object();
    doc["format"] = format;
    doc["version"] = version;
    doc["data"] = std::move(data);
    return doc.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Null fails, so validate_run may use the module after this test. A null life() means there is no
// life to check. Only the upper bound of life is tested, and a NaN fails it because the comparison
// is false.
bool level_ok(const ModulePtr& m) {
    if (!m || m->level < 0 || m->level > limits::module_level || m->max_level < 0 ||
        m->max_level > limits::module_level)
        return false;
    const double* life = m->life();
    return !life || *life <= limits::life;
}

// Without services the line is dropped.
void log_line(const std::string& line) {
    if (auto* s = services_if_any()) s->error_log.error(line);
}

// Wonder merge: saved records keep their progress and take the catalogue's texts
// and figures; catalogue wonders without a record join as fresh copies.
void merge_wonders(SpectacleMap& saved) {
    // Goes by the catalogue's ids: a saved wonder the catalogue lacks stays as it was, and an id
    // saved with a null pointer gets a copy like a missing one. Fields not assigned below, such as
    // unlock, keep their saved value.
    auto* s = services_if_any();
    if (!s) return;
    for (const auto& [id, cat] : s->item_manager.spectacle_id_dic) {
        if (!cat) continue;
        SpectaclePtr* mine = saved.find(id);
        if (mine && *mine) {
            (*mine)->buff_name = cat->buff_name;
            (*mine)->buff_num = cat->buff_num;
            (*mine)->needed_source_num = cat->needed_source_num;
            (*mine)->spectacle_desc = cat->spectacle_desc;
            (*mine)->spectacle_name = cat->spectacle_name;
        } else {
            // A copy, so that progress never writes into the catalogue.
            saved[id] = std::make_shared<Spectacle>(*cat);
        }
    }
}

}  // namespace

// Null records are skipped, and one record that fails validate_run refuses the whole file. An
// empty list is ok, since that is what del_game_file leaves behind; read_run_save then reports
// that there is no run in it.
SaveReadStatus parse_run_save(const std::string& text, SavedGame& out, std::string& why) {
    OrderedJson data;
    auto st = read_envelope(text, SaveGameManager::run_format, SaveGameManager::run_version, data, why);
    if (st != SaveReadStatus::ok) return st;
    JsonReader reader(/*persistent=*/true);
    SavedGame fresh;
    if (!reader.read(data, fresh)) {
        why = reader.first_error();
        return SaveReadStatus::damaged;
    }
    for (auto& r : fresh.saved_data)
        if (r && !validate_run(*r, why)) return SaveReadStatus::damaged;
    out = std::move(fresh);
    return SaveReadStatus::ok;
}

// Appends without clearing, so write_run empties the buffer first. The member names written by
// hand here must stay the ones read_envelope looks for.
void write_run_save_text(SavedGame& saved, std::string& out) {
    // Written as text directly: the tree of a late run costs more than the rules of its bout.
    out += "{\"format\":";
    JsonTextWriter::append_string(out, SaveGameManager::run_format);
    out += ",\"version\":";
    JsonTextWriter::append_number(out, std::int64_t{SaveGameManager::run_version});
    out += ",\"data\":";
    JsonTextWriter(out, /*persistent=*/true).write(saved);
    out.push_back('}');
}

// Leaves `out` untouched on a refusal. init_gmae relies on that: its record must still hold the
// defaults when neither the file nor the backup can be used.
SaveReadStatus parse_meta_save(const std::string& text, GameSaveData& out, std::string& why) {
    OrderedJson data;
    auto st = read_envelope(text, SaveGameManager::meta_format, SaveGameManager::meta_version, data, why);
    if (st != SaveReadStatus::ok) return st;
    JsonReader reader(/*persistent=*/true);
    GameSaveData fresh;
    if (!reader.read(data, fresh)) {
        why = reader.first_error();
        return SaveReadStatus::damaged;
    }
    if (!fresh.need_save_dic.is_object() || fresh.need_save_dic.size() > max_need_save_keys) {
        why = "need_save_dic: expected a map";
        return SaveReadStatus::damaged;
    }
    // merge_wonders replaces null records only under ids the catalogue knows; a null under another
    // id would get through to Game.
    for (const auto& [id, w] : fresh.spectacle_id_dic) {
        if (!w) {
            why = "spectacle_id_dic: empty record";
            return SaveReadStatus::damaged;
        }
    }
    if (fresh.gemstone < 0 || fresh.gemstone > limits::amount) {
        why = "gemstone " + std::to_string(fresh.gemstone) + " out of range";
        return SaveReadStatus::damaged;
    }
    // Without services there is no upgrade table, and the unknown-id test below is skipped; the
    // count test still applies.
    const auto* s = services_if_any();
    for (const auto& [id, n] : fresh.intensify_id_dic) {
        // A listed upgrade has to be owned at least once: a stored 0 is refused like a negative
        // count.
        if (n < 1) {
            why =
                "intensify_id_dic: upgrade " + std::to_string(id) + " owned " + std::to_string(n) + " times";
            return SaveReadStatus::damaged;
        }
        // Upgrades are the program's own table: an id it does not know was never drawn.
        if (s && !s->item_manager.intensify_dic.count(id)) {
            why = "intensify_id_dic: unknown upgrade " + std::to_string(id);
            return SaveReadStatus::damaged;
        }
    }
    out = std::move(fresh);
    return SaveReadStatus::ok;
}

// Any one of the three signs is enough. save_game asks this before writing, so an ended run is not
// put back into a save that del_game_file has emptied.
bool run_has_ended(const GameMainData& run) {
    return run.run_over || run.settled || run.hp() <= 0;
}

// Stops at the first problem and leaves its reason in `why`. The order counts: the cell test uses
// a board size already found to be in range, and pointers are tested before they are followed.
bool validate_run(GameMainData& run, std::string& why) {
    if (run.wide() < 1 || run.wide() > limits::board_side || run.long_() < 1 ||
        run.long_() > limits::board_side) {
        why = "board size out of range";
        return false;
    }
    if (run.hp() <= 0) {
        why = "the run has ended (life " + std::to_string(run.hp()) + "): a finished run is not resumed";
        return false;
    }
    if (run.max_hp() < 0 || run.max_source() < 0) {
        why = "a negative cap";
        return false;
    }
    // Life may stand above a cap that fell since it was written, but never beyond the bound.
    if (run.hp_raw() > limits::life || run.max_hp() > limits::life) {
        why = "life out of range";
        return false;
    }
    // Addresses of the modules met so far on the board and in the enemy queue, in one set, so that
    // a module shared between the two is found as well.
    std::unordered_set<const Module*> seen;
    for (const auto& [key, m] : run.module_cell_dic) {
        // Cells count from 0: with wide() 5, an x of 4 is on the board and an x of 5 is not.
        Coord c;
        // Only the key the game itself makes: "01,2" would name cell 1,2 without being found there.
        if (!parse_coord_key(key, c) || coord_key(c) != key || c.x < 0 || c.x >= run.wide() || c.y < 0 ||
            c.y >= run.long_()) {
            // The key comes from the file and may be very long, so the message takes at most 40
            // bytes of it.
            why = "module_cell_dic: cell " + key.substr(0, 40) + " is not on the board";
            return false;
        }
        if (!level_ok(m)) {
            why = "module_cell_dic: level or life out of range at " + key;
            return false;
        }
        // `second` is false when the address was already there. level_ok ran first, so no null
        // gets into the set, where two of them would pass for one shared module.
        if (!seen.insert(m.get()).second) {
            why = "module_cell_dic: one module on two cells";
            return false;
        }
    }
    for (const auto& m : run.enemy_arr) {
        if (!level_ok(m)) {
            why = "enemy_arr: level or life out of range";
            return false;
        }
        if (!seen.insert(m.get()).second) {
            why = "enemy_arr: a module queued twice or both queued and placed";
            return false;
        }
    }
    // `seen` is not consulted here: a module in this dictionary may also stand on the board or in
    // the queue.
    for (const auto& [name, m] : run.one_only_dic) {
        if (!level_ok(m)) {
            why = "one_only_dic: bad module";
            return false;
        }
    }
    struct Bounded {
        const char* name;
        std::int64_t value, top;
    };
    // Each row must lie in 0..top, both ends included, and its name goes into the reason, as in
    // "wood -5 out of range". A new stored figure needs a row of its own to be checked.
    const Bounded bounded[] = {
        {"bout", run.bout(), limits::bout},
        {"level", run.level(), limits::run_level},
        {"max_exp", run.max_exp(), limits::amount},
        {"now_exp", run.now_exp(), limits::amount},
        {"gemstone", run.gemstone(), limits::amount},
        {"cereal", run.cereal(), limits::amount},
        {"wood", run.wood(), limits::amount},
        {"stone", run.stone(), limits::amount},
        {"meat", run.meat(), limits::amount},
        {"advanced_wood", run.advanced_wood(), limits::amount},
        {"advanced_stone", run.advanced_stone(), limits::amount},
        {"metal", run.metal(), limits::amount},
        {"gold", run.gold(), limits::amount},
        {"knowledge", run.knowledge(), limits::amount},
        {"physical_power", run.physical_power(), limits::amount},
        {"max_source", run.max_source(), limits::amount},
        {"money_reward", run.money_reward(), limits::amount},
    };
    for (const auto& b : bounded) {
        if (b.value < 0 || b.value > b.top) {
            why = std::string(b.name) + " " + std::to_string(b.value) + " out of range";
            return false;
        }
    }
    // Has to come before the visit below, which follows intensify_level.
    if (!run.intensify_level || !run.editc || !run.money_reward_count) {
        why = "a side record is missing";
        return false;
    }
    // Upgrade effects only ever grow from zero.
    bool negative_upgrade = false;
    // Lets visit_fields walk the upgrade figures without naming them here, so a number added there
    // is checked too. reading() is false because the visitor looks at values and fills none in.
    // Only the two numeric overloads do anything; `found` stays true once one negative value was
    // seen.
    struct NegativeFinder final : FieldVisitor {
        bool& found;
        explicit NegativeFinder(bool& f) : found(f) {}
        bool reading() const override { return false; }
        void field(std::string_view, std::int64_t& v) override { found = found || v < 0; }
        void field(std::string_view, double& v) override { found = found || v < 0; }
        void field(std::string_view, bool&) override {}
        void field(std::string_view, std::string&) override {}
        void field(std::string_view, Color&) override {}
        void field(std::string_view, Coord&) override {}
        void field(std::string_view, BuffMap&) override {}
        void field(std::string_view, CountMap&) override {}
        void field(std::string_view, IdCountMap&) override {}
        void field(std::string_view, std::vector<std::string>&) override {}
        void field(std::string_view, nlohmann::json&) override {}
        void field(std::string_view, ModulePtr&) override {}
        void field(std::string_view, ModuleList&) override {}
        void field(std::string_view, ModuleMap&) override {}
        void field(std::string_view, RecordSeq&) override {}
    } finder(negative_upgrade);
    run.intensify_level->visit_fields(finder);
    if (negative_upgrade) {
        why = "intensify_level: a negative upgrade count";
        return false;
    }
    const std::int64_t counts[] = {run.gold_exchange_expansion_num, run.resoule_exchange_expansion_num,
                                   run.gold_exchange_gemstone_num};
    // The three counters and the two dictionaries feed one flag, so the reason does not tell which
    // was negative. No upper bound is set on them here.
    bool negative_count =
        std::any_of(std::begin(counts), std::end(counts), [](std::int64_t v) { return v < 0; });
    for (const auto* dic : {&run.buy_shop_data_num_dic, &run.buy_money_reward_shop_data_num_dic})
        for (const auto& [id, n] : *dic) negative_count = negative_count || n < 0;
    if (negative_count) {
        why = "a negative purchase count";
        return false;
    }
    return true;
}

// Touches no file: until load_config and init_gmae are called, the settings are the struct
// defaults and no meta save has been read.
SaveGameManager::SaveGameManager(std::filesystem::path dir) : user_dir(std::move(dir)) {}

// Takes the first free name: savegame becomes savegame.unread, then savegame.unread-2, up to -999.
// A failed rename ends the search at once. An empty result means the file is still in place, and
// callers must then not write over it.
std::filesystem::path SaveGameManager::keep_aside(const std::filesystem::path& file, const char* why) {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        auto aside = file;
        aside += "." + std::string(why) + (n == 1 ? "" : "-" + std::to_string(n));
        if (std::filesystem::exists(aside, ec)) continue;
        std::filesystem::rename(file, aside, ec);
        return ec ? std::filesystem::path{} : aside;
    }
    return {};
}

// ---------------- run save ----------------

bool SaveGameManager::write_run(SavedGame& saved, OldVersion old) {
    if (run_save_unread_) {
        // What could not be read is kept for the player (or a newer program), not overwritten.
        std::error_code ec;
        if (std::filesystem::exists(run_save_path(), ec)) {
            auto aside = keep_aside(run_save_path(), "unread");
            if (aside.empty()) {
                report_write(SaveFile::run, false,
                             "savegame: the unreadable run save could not be moved aside");
                return false;
            }
            log_line("run save kept as " + aside.filename().string());
        }
        // Reached only when no unread file is in the way any more. A failed move returned above
        // with the flag still set, so the next save tries the move again.
        run_save_unread_ = false;
    }
    run_text_.clear();
    run_text_.reserve(last_run_save_size_ + 4096);  // nothing to do while the buffer is kept
    write_run_save_text(saved, run_text_);
    // Taken before the move below gives the buffer away; with a worker, each save reserves a new
    // buffer by this size.
    last_run_save_size_ = run_text_.size();
    if (writer_) {
        // The worker takes the buffer; the next save starts a fresh one.
        writer_->write(run_save_path(), std::move(run_text_), old);
        // A moved-from string has unspecified content, hence the clear. The true returned here
        // means handed over, not written: the outcome comes later through
        // report_background_writes.
        run_text_.clear();
        return true;
    }
    std::string why;
    const bool ok = atomic_write(run_save_path(), run_text_, &why, old);
    report_write(SaveFile::run, ok, "savegame: " + why);
    return ok;
}

// failing_ is indexed by the SaveFile value, so the enum and the array must stay in step. Three
// failures of one file in a row raise failed_writes_ by three but show one message; after a
// success the next failure is shown again. Count and reason are set before the early return, so a
// caller comparing them notices the silent failures too.
void SaveGameManager::report_write(SaveFile file, bool ok, const std::string& why) {
    bool& failing = failing_[static_cast<int>(file)];
    if (ok) {
        failing = false;
        return;
    }
    ++failed_writes_;
    last_write_error_ = why;
    if (failing) return;
    failing = true;
    if (auto* s = services_if_any()) s->game.show_error_message("存档失败：" + why);
}

SaveGameManager::~SaveGameManager() {
    // Outcomes that arrive during this drain no longer reach report_write; a failure then appears
    // on stderr alone.
    writer_.reset();  // drains the queue while the outcome list still exists
}

void SaveGameManager::set_background_writes(bool on) {
    if (on && !writer_) {
        // The callback runs on the worker thread, so it only prints and appends under the mutex.
        // report_write can open a message in the game and has to wait for the game thread.
        writer_ = std::make_unique<BackgroundWriter>(
            [this](const std::filesystem::path& p, bool ok, const std::string& why) {
                if (!ok) std::fprintf(stderr, "run save could not be written: %s: %s\n", p.string().c_str(),
                                      why.c_str());
                std::lock_guard lock(outcomes_mutex_);
                outcomes_.push_back({ok, p.filename().string() + ": " + why});
            });
    } else if (!on && writer_) {
        writer_.reset();  // drains the queue
        // Comes after the reset, when the outcomes of the drained writes are in the list.
        report_background_writes();
    }
}

// Swaps the list out under the lock and reports after releasing it, so the worker is not held up
// while report_write shows a message. Outcomes are reported in the order they came in, which
// decides whether a failure counts as a new one.
void SaveGameManager::report_background_writes() {
    std::vector<WriteOutcome> done;
    {
        std::lock_guard lock(outcomes_mutex_);
        done.swap(outcomes_);
    }
    for (const WriteOutcome& o : done) report_write(SaveFile::run, o.ok, o.why);
}

void SaveGameManager::flush_run_saves() {
    // Waiting comes first, so that the report covers the writes just finished.
    if (writer_) writer_->flush();
    report_background_writes();
}

bool SaveGameManager::save_game() {
    Game& game = ctx().game;
    if (!game.game_main_data || run_has_ended(*game.game_main_data)) return false;
    SavedGame saved;
    // read_run_save picks the run by this very name; under another name the save would load as
    // empty.
    game.game_main_data->name = "game_main_data";
    saved.saved_data.push_back(game.game_main_data);
    // Stored beside the run so that load_game can let the random draws go on from this point.
    saved.random_state = ctx().tool_manager.random.state();
    return write_run(saved, OldVersion::kept);  // rewritten every bout
}

bool SaveGameManager::del_game_file() {
    // Without the per-bout save (the simulator) a folder that never had a run save keeps none.
    std::error_code ec;
    // A worker rules out the shortcut: a run save may still be queued, so a file that is missing
    // now may yet appear.
    if (!autosave && !writer_ && !std::filesystem::exists(run_save_path(), ec)) return true;
    SavedGame empty;
    const bool queued = write_run(empty, OldVersion::dropped);  // the ended run's last save goes too
    // A run is emptied when it has ended and been paid out: it must be gone from the disk at
    // once, or a program stopped now would offer a run whose gemstones were already paid.
    flush_run_saves();
    // Without a worker this tells whether the write succeeded, with one only that it was handed
    // over; a failure there is reported by the flush above.
    return queued;
}

// Null comes with one of three reasons: no file, a file that parse_run_save refused, or no record
// named game_main_data. Only a refusal sets run_save_unread_, which makes the next write_run move
// the file aside. On success the reason is empty.
std::shared_ptr<GameMainData> SaveGameManager::read_run_save(std::string* why_out,
                                                             std::string* random_state) {
    std::string why;
    std::shared_ptr<GameMainData> found;
    flush_run_saves();  // a save still on its way to the disk is part of what is there
    auto text = read_file(run_save_path());
    if (!text) {
        why = "no run save";
    } else {
        SavedGame saved;
        auto st = parse_run_save(*text, saved, why);
        if (st == SaveReadStatus::ok) {
            // There is no break, so the last record of that name wins.
            for (auto& r : saved.saved_data)
                if (r && r->name == "game_main_data") found = r;
            if (!found) why = "the run save is empty";
            if (random_state) *random_state = saved.random_state;
        } else {
            run_save_unread_ = true;
            why = "run save refused: " + why;
        }
    }
    if (why_out) *why_out = why;
    return found;
}

// Costs as much as reading the save for real, and a refused file sets run_save_unread_ here too.
bool SaveGameManager::hava_save_game() {
    return read_run_save() != nullptr;
}

bool SaveGameManager::load_game() {
    Services& s = ctx();
    Game& game = s.game;
    std::string why, random_state;
    // The save is read and checked before the game is changed, so on failure the current run and
    // scene stay as they were.
    auto run = read_run_save(&why, &random_state);
    if (!run) {
        if (run_save_unread_) log_line(why);
        game.show_error_message(no_save_text);
        return false;
    }

    // The main screen starts on a fresh record of its own, replaced right after.
    game.game_main_data = nullptr;
    game.now_select_cell = nullptr;
    game.can_next_bout = true;
    game.can_set_enemy_flag = true;
    game.setScene(screen::main);

    // The run keeps working on the permanent wonder records: the current wonder is
    // the record with its id, and unlocks the run saved are never taken back.
    const auto& wonders = game.spectacle_id_dic();
    if (run->spectacle_id_dic) {
        // Must run before the run's own map is replaced below, or the unlocks in it would be lost.
        // A saved false never clears a permanent unlock.
        for (const auto& [id, saved] : *run->spectacle_id_dic) {
            SpectaclePtr* mine = wonders->find(id);
            if (saved && saved->unlock && mine && *mine) (*mine)->unlock = true;
        }
    }
    // When no permanent record has that id, the run keeps the wonder object read from the file.
    if (run->now_spectacle) {
        if (SpectaclePtr* mine = wonders->find(run->now_spectacle->id); mine && *mine)
            run->now_spectacle = *mine;
    }
    // From here on the run and Game share one map, so wonder progress made in the run is what
    // save_game_data writes.
    run->spectacle_id_dic = wonders;
    game.game_main_data = run;
    // A state that does not read leaves the source as it is: the run still loads.
    if (!random_state.empty()) s.tool_manager.random.set_state(random_state);
    // Sent last, when the run and its wonders are in place for the listeners.
    s.event_manager.send(EventId::READ_GAME_SAVE, {});
    return true;
}

// ---------------- meta save ----------------

bool SaveGameManager::save_game_data() {
    // No method clears meta_refused_, so the refusal lasts as long as this manager, and each
    // attempt counts as a failed write.
    if (meta_refused_) {
        report_write(SaveFile::meta, false, meta_refused_why_);
        return false;
    }
    if (!write_meta) return true;
    Game& game = ctx().game;
    GameSaveData meta;
    meta.gemstone = game.gemstone();
    meta.intensify_id_dic = game.intensify_id_dic();
    if (game.spectacle_id_dic()) meta.spectacle_id_dic = *game.spectacle_id_dic();
    meta.need_save_dic = game.need_save_dic();
    meta.met_dic = game.met_dic();
    std::string text = envelope(meta_format, meta_version, to_json(meta, true), 1);

    // The file now on disk is judged before it is replaced: a readable one becomes the backup, a
    // newer one stops the save, a damaged one is moved aside.
    if (auto old = read_file(meta_save_path())) {
        GameSaveData probe;
        std::string why;
        switch (parse_meta_save(*old, probe, why)) {
            case SaveReadStatus::ok: {
                std::string bwhy;
                // Unchanged text is not copied, or saving twice in a row would make the backup
                // equal to the main file. If the backup cannot be written the save stops here,
                // with the main file still whole.
                if (*old != text && !atomic_write(meta_backup_path(), *old, &bwhy)) {
                    report_write(SaveFile::meta, false, "saveGamData.bak: " + bwhy);
                    return false;
                }
                break;
            }
            case SaveReadStatus::newer_version:
                meta_refused_ = true;
                meta_refused_why_ = "saveGamData: written by a newer version of the game, kept as it is";
                log_line("meta save " + why + "; it is left untouched and progress is not saved");
                report_write(SaveFile::meta, false, meta_refused_why_);
                return false;
            case SaveReadStatus::damaged:
            case SaveReadStatus::missing: {
                // The backup is left alone in this branch, so a damaged file never replaces an
                // older good one.
                auto aside = keep_aside(meta_save_path(), "damaged");
                if (aside.empty()) {
                    report_write(SaveFile::meta, false,
                                 "saveGamData: the damaged meta save could not be moved aside");
                    return false;
                }
                log_line("meta save damaged (" + why + "); kept as " + aside.filename().string());
                break;
            }
        }
    }
    std::string wwhy;
    const bool ok = atomic_write(meta_save_path(), text, &wwhy);
    report_write(SaveFile::meta, ok, "saveGamData: " + wwhy);
    return ok;
}

// Without a meta save the defaults stand, the wonders come from the catalogue and nothing is
// written, as from_file stays false. The backup is read only when the main file is there but
// damaged.
void SaveGameManager::init_gmae() {
    GameSaveData meta;
    bool from_file = false;
    if (auto text = read_file(meta_save_path())) {
        std::string why;
        switch (parse_meta_save(*text, meta, why)) {
            case SaveReadStatus::ok:
                from_file = true;
                break;
            case SaveReadStatus::newer_version:
                meta_refused_ = true;
                meta_refused_why_ = "saveGamData: written by a newer version of the game, kept as it is";
                log_line("meta save " + why + "; it is left untouched and progress is not saved");
                break;
            case SaveReadStatus::damaged:
            case SaveReadStatus::missing: {
                auto aside = keep_aside(meta_save_path(), "damaged");
                std::string note = "meta save damaged (" + why + ")";
                if (aside.empty()) {
                    // The damaged file is still in place, so writes are blocked instead of
                    // replacing it. The backup is read all the same, and its progress can be
                    // played on even though it is not saved.
                    meta_refused_ = true;
                    meta_refused_why_ = "saveGamData: damaged, and it could not be moved aside";
                    note += "; it could not be moved aside and progress is not saved";
                } else {
                    note += "; kept as " + aside.filename().string();
                }
                GameSaveData backup;
                std::string bwhy;
                auto btext = read_file(meta_backup_path());
                auto bst = btext ? parse_meta_save(*btext, backup, bwhy) : SaveReadStatus::missing;
                if (bst == SaveReadStatus::ok) {
                    meta = std::move(backup);
                    from_file = true;
                    note += "; restored from the backup";
                } else if (bst == SaveReadStatus::newer_version) {
                    // Blocks writes although the main file may already be out of the way: one save
                    // would create a new main file, and the next changed one would copy that over
                    // this newer backup.
                    meta_refused_ = true;
                    meta_refused_why_ =
                        "saveGamData.bak: written by a newer version of the game, kept as it is";
                    note += "; the backup's " + bwhy;
                } else {
                    note += "; no usable backup";
                }
                log_line(note);
                break;
            }
        }
    }
    // Must come before restore_meta, which takes the merged map. On a first start the map is
    // empty, and each wonder in the catalogue joins as a copy.
    merge_wonders(meta.spectacle_id_dic);
    ctx().game.restore_met(std::move(meta.met_dic));
    ctx().game.restore_meta(meta.gemstone, std::move(meta.intensify_id_dic),
                            std::make_shared<SpectacleMap>(std::move(meta.spectacle_id_dic)),
                            std::move(meta.need_save_dic));
    // One write with all four values: writing them one by one would leave a file
    // without the upgrades if the program stopped in between.
    if (from_file) save_game_data();
}

// ---------------- settings ----------------

namespace {
constexpr const char* audio_section = "audio";
constexpr const char* player_section = "player";

// A stored 1.7 gives 1 and -0.2 gives 0; a missing key gives the fallback.
double volume(const IniFile& ini, const char* key, double fallback) {
    auto v = ini.get_real(audio_section, key);
    return v ? std::clamp(*v, 0.0, 1.0) : fallback;
}
}  // namespace

bool SaveGameManager::save_config() {
    auto old = read_file(config_path());
    // Starts from the file's present text and sets the keys below in it, instead of building a
    // file from these keys alone.
    IniFile ini = IniFile::parse(old ? *old : std::string{});
    ini.set_real(audio_section, "Master", audio.master);
    ini.set_real(audio_section, "SFX", audio.sfx);
    ini.set_real(audio_section, "BGM", audio.bgm);
    ini.set_real(player_section, "GuideDone", prefs.guide_done ? 1 : 0);
    ini.set_real(player_section, "UiScale", prefs.ui_scale);
    ini.set_real(player_section, "HintsShown", static_cast<double>(prefs.hints_shown));
    ini.set_real(player_section, "ColourSafe", prefs.colour_safe ? 1 : 0);
    std::string why;
    const bool ok = atomic_write(config_path(), ini.text(), &why);
    report_write(SaveFile::settings, ok, "config.ini: " + why);
    return ok;
}

void SaveGameManager::load_config() {
    auto text = read_file(config_path());
    // A missing file, or one above max_save_bytes, is read as empty text, so each setting falls
    // back to its struct default.
    IniFile ini = IniFile::parse(text && text->size() <= max_save_bytes ? *text : std::string{});
    AudioVolumes defaults;
    audio.master = volume(ini, "Master", defaults.master);
    audio.sfx = volume(ini, "SFX", defaults.sfx);
    audio.bgm = volume(ini, "BGM", defaults.bgm);
    const PlayerPrefs fresh;
    const auto done = ini.get_real(player_section, "GuideDone");
    prefs.guide_done = done ? *done != 0 : fresh.guide_done;
    // Tested for being finite first, because a NaN would pass through the clamp. A stored 3 gives
    // 2, 0.1 gives 0.75, and infinity gives the default 1.
    const auto scale = ini.get_real(player_section, "UiScale");
    prefs.ui_scale = scale && std::isfinite(*scale)
                         ? std::clamp(*scale, PlayerPrefs::min_scale, PlayerPrefs::max_scale)
                         : fresh.ui_scale;
    const auto hints = ini.get_real(player_section, "HintsShown");
    // The range is tested while the value is still a double, since converting one too large for
    // the integer type is undefined. 1023 is kept; 1024, -1 and NaN give the default 0.
    prefs.hints_shown = hints && *hints >= 0 && *hints < 1024 ? static_cast<std::int64_t>(*hints) : fresh.hints_shown;
    const auto safe = ini.get_real(player_section, "ColourSafe");
    prefs.colour_safe = safe ? *safe != 0 : fresh.colour_safe;
}

// ---------------- leaving a run ----------------

namespace {
// Drops the run from memory and resets the selection and the two turn flags before the home screen
// is set. The run save on disk is not touched; that is where the two callers differ.
void leave_run() {
    Game& game = ctx().game;
    game.game_main_data = nullptr;
    game.now_select_cell = nullptr;
    game.can_next_bout = true;
    game.can_set_enemy_flag = true;
    game.setScene(screen::home);
}
}  // namespace

// Afterwards load_game finds a run save without a run and tells the player there is none.
void SaveGameManager::game_re_statr() {
    leave_run();
    del_game_file();
}

// Keeps the file, so load_game can bring the run back as it was at its last save.
void SaveGameManager::game_re_statr_two() {
    leave_run();
}

}  // namespace fief
