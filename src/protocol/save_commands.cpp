// Driver commands of the save side: the run save, leaving a run, the meta
// values, the intensify screen with its rewarded video, and the clock.
#include <map>
#include <memory>

#include "core/game/services.h"
#include "core/history/recorder.h"
#include "core/meta/intensify.h"
#include "core/ports/recording_shell.h"
#include "core/ports/scripted_ad_service.h"
#include "core/run/limits.h"
#include "core/save/atomic_file.h"
#include "core/save/json_fields.h"
#include "protocol/commands.h"

namespace fief {

namespace {

// Binds driver commands for saving, leaving and inspecting a run, for the meta values, the
// intensify screen, the scripted video and the manual clock. Lines that stand for a player's
// action go through player_verb, which plays the line before the follow-up function given here
// reports on it; the rest act on the services from ctx() directly. Answers go into out.data and
// refusals through out.fail. The commands share one session and one snapshot map by shared
// pointer, while the shell is held by reference.
nlohmann::ordered_json page_json(const IntensifyPage& page) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    const auto& p = page.pack();
    // With no pack on the page the answer is an empty object, not a page with blank fields.
    if (!p) return j;
    j["pack"] = p->id;
    j["name"] = p->expansion_name;
    j["line"] = page.gemstone_line();
    j["video_button"] = page.video_button_visible;
    auto items = nlohmann::ordered_json::array();
    for (const auto& up : p->intensify_arr)
        items.push_back({{"id", up->id},
                         {"label", up->label()},
                         {"owned", up->get_flag},
                         {"big_prize", up->big_prize_flag}});
    j["items"] = std::move(items);
    return j;
}

void set_gemstones(const std::string& text, CommandResult& out) {
    std::int64_t n = 0;
    // arg_int picks a word by its index in a command line, so the text is wrapped as word 1 of a
    // two-word line. That lets one function serve both "gemstones N" and "meta gemstone N", where
    // the number stands at different places.
    if (!arg_int({"", text}, 1, n, out)) return;
    // Both ends are allowed: 0 and limits::amount pass, -1 is refused. A refused value leaves the
    // gemstones as they were.
    if (n < 0 || n > limits::amount)
        return out.fail("gemstones must be 0.." + std::to_string(limits::amount));
    ctx().game.set_gemstone(n);
}

void own_upgrade(const std::string& text, CommandResult& out) {
    std::int64_t id = 0;
    if (!arg_int({"", text}, 1, id, out)) return;
    // Checked against the known upgrades first, so the owned map never gains an id here that no
    // upgrade has.
    if (!ctx().item_manager.intensify_dic.count(id)) return out.fail("no upgrade " + text);
    Game& game = ctx().game;
    // This is a copy, since auto drops a reference. The game learns of the change only when the
    // whole map goes back through the setter. The entry is set to 1 and not counted up, so owning
    // the same id again adds nothing.
    auto owned = game.intensify_id_dic();
    owned[id] = 1;
    game.set_intensify_id_dic(std::move(owned));
}

}  // namespace

// The load and video commands keep a reference to the shell, so it must live as long as the table
// can still run them.
void register_save_commands(CommandTable& t, RecordingShell& shell) {
    std::shared_ptr<Session> session = t.session();

    // Named copies of the run as a save holds it, to compare a reloaded run with.
    auto snapshots = std::make_shared<std::map<std::string, OrderedJson>>();
    // A name used again replaces the earlier snapshot. Snapshots live in memory beside the run, so
    // they survive a load that replaces it.
    t.add("snapshot", "snapshot NAME", [snapshots](const CommandArgs& a, CommandResult& out) {
        if (!arg_count(a, 1, out, "snapshot NAME")) return;
        if (!current_run()) return out.fail("no run in progress");
        (*snapshots)[a[1]] = to_json(*current_run(), true);
    });
    t.add("compare", "compare NAME", [snapshots](const CommandArgs& a, CommandResult& out) {
        if (!arg_count(a, 1, out, "compare NAME")) return;
        auto it = snapshots->find(a[1]);
        if (it == snapshots->end()) return out.fail("no snapshot " + a[1]);
        if (!current_run()) return out.fail("no run in progress");
        const OrderedJson now = to_json(*current_run(), true);
        auto differences = nlohmann::ordered_json::array();
        // Two passes keep a key from being listed twice: this one finds fields that changed or
        // vanished, the next only fields that are new. A snapshot {a:1, b:2} against a run {a:1,
        // b:3, c:4} gives b here and c below. Only top-level names are reported, however deep the
        // change lies. contains must come before now[...], because a const json may not be indexed
        // with a missing key.
        for (auto f = it->second.begin(); f != it->second.end(); ++f)
            if (!now.contains(f.key()) || now[f.key()] != f.value()) differences.push_back(f.key());
        for (auto f = now.begin(); f != now.end(); ++f)
            if (!it->second.contains(f.key())) differences.push_back(f.key());
        out.data["same"] = differences.empty();
        out.data["differences"] = std::move(differences);
    });
    t.add("save", "save", [](const CommandArgs& a, CommandResult& out) {
        if (!arg_count(a, 0, out, "save")) return;
        if (!current_run()) return out.fail("no run in progress");
        if (run_has_ended(*current_run())) return out.fail("the run has ended: a finished run is not saved");
        SaveGameManager& saves = ctx().save_game_manager;
        if (!saves.save_game()) out.fail("the run save could not be written: " + saves.last_write_error());
    });
    // By the time this follow-up runs, current_run() is the loaded run, so it can be held against
    // the file it came from.
    t.add("load", "load", player_verb(t, [&shell](const CommandArgs&, CommandResult& out) {
              // A question of the run that was replaced has nothing left to act on.
              shell.close_questions();
              // The loaded run written again must give exactly what the file holds.
              Services& s = ctx();
              auto text = read_file(s.save_game_manager.run_save_path());
              // The last argument turns parse exceptions off. A missing file becomes an empty
              // string, which like broken text parses to a discarded value, so matches_save ends
              // up false and nothing is thrown.
              auto doc = nlohmann::ordered_json::parse(text ? *text : std::string{}, nullptr, false);
              // Each test guards the one after it: indexing needs the key to exist, and back()
              // needs a list that is not empty. Only the last entry of saved_data is compared with
              // the run.
              bool same = doc.is_object() && doc.contains("data") && doc["data"].contains("saved_data") &&
                          !doc["data"]["saved_data"].empty() &&
                          doc["data"]["saved_data"].back() == to_json(*current_run(), true);
              out.data["matches_save"] = same;
          }));
    t.add("home", "home", player_verb(t));
    t.add("restart", "restart", player_verb(t));
    // The run history: how many runs it keeps and the newest one.
    t.add("history", "history", [](const CommandArgs& a, CommandResult& out) {
        if (!arg_count(a, 0, out, "history")) return;
        Services& s = ctx();
        const HistoryData& h = s.run_history.data();
        out.data["runs"] = h.runs.size();
        out.data["met"] = s.game.met_dic().size();
        // An empty history still answers with runs 0 and the met count; only "last" is left out,
        // as there is no newest entry to read.
        if (h.runs.empty()) return;
        const RunEntry& e = h.runs.back();
        out.data["last"] = {{"result", run_result_key(e.result)}, {"cause", e.cause},
                            {"bouts", e.bouts},                   {"stages_beaten", e.stages_beaten},
                            {"gemstones", e.gemstones},           {"samples", e.series.size()}};
    });
    t.add("gemstones", "gemstones N", [](const CommandArgs& a, CommandResult& out) {
        if (arg_count(a, 1, out, "gemstones N")) set_gemstones(a[1], out);
    });
    t.add("own", "own ID", [](const CommandArgs& a, CommandResult& out) {
        if (arg_count(a, 1, out, "own ID")) own_upgrade(a[1], out);
    });
    // "meta gemstone N" and "meta own ID" are the longer spellings of the two verbs above.
    t.add("meta", "meta", [](const CommandArgs& a, CommandResult& out) {
        // The size is tested first so that a[1] and a[2] exist. A line that fits neither long
        // form, such as "meta own" without an id, falls through to arg_count, which accepts the
        // bare verb alone.
        if (a.size() == 3 && a[1] == "gemstone") return set_gemstones(a[2], out);
        if (a.size() == 3 && a[1] == "own") return own_upgrade(a[2], out);
        if (!arg_count(a, 0, out, "meta")) return;
        Services& s = ctx();
        Game& game = s.game;
        out.data["gemstone"] = game.gemstone();
        auto owned = nlohmann::ordered_json::array();
        for (const auto& [id, n] : game.intensify_id_dic()) owned.push_back(id);
        out.data["intensify"] = std::move(owned);
        auto wonders = nlohmann::ordered_json::object();
        // JSON object keys are strings, so id 7 is written as "7". Empty entries are skipped
        // before they are dereferenced.
        for (const auto& [id, w] : *game.spectacle_id_dic())
            if (w) wonders[std::to_string(id)] = to_json(*w);
        out.data["spectacle"] = std::move(wonders);
        // Going through text turns the value into the ordered type that the answer is built from.
        out.data["need_save"] = nlohmann::ordered_json::parse(game.need_save_dic().dump());
        out.data["has_save"] = s.save_game_manager.hava_save_game();
        const auto& v = s.save_game_manager.audio;
        out.data["audio"] = {{"Master", v.master}, {"SFX", v.sfx}, {"BGM", v.bgm}};
    });
    // The intensify screen: a look at it (opened when none is), or a press on it.
    const CommandFn intensify_press = player_verb(t, [session](const CommandArgs& a, CommandResult& out) {
        // session->intensify() opens the screen when none is open, so asking for the page after
        // "close" would undo the close.
        if (a[1] != "close") out.data["intensify"] = page_json(session->intensify());
    });
    t.add("intensify", "intensify [open|next|previous|PACK|close]",
          [session, intensify_press](const CommandArgs& a, CommandResult& out) {
              // Lines with a press are split off here; what remains must be the bare verb, which
              // only looks and is not played as a player's action.
              if (is_player_line(a)) return intensify_press(a, out);
              if (!arg_count(a, 0, out, "intensify [open|next|previous|PACK|close]")) return;
              if (!session) return out.fail("no session to run intensify");
              out.data["intensify"] = page_json(session->intensify());
          });
    t.add("draw", "draw", player_verb(t));
    t.add("choose", "choose N", player_verb(t));
    // The video button alone, or with the answer to its question in one line.
    const CommandFn video_button = player_verb(t);
    t.add("video", "video [yes|no]", [video_button, &shell](const CommandArgs& a, CommandResult& out) {
        // The bare verb leaves its question open, to be answered by a later line.
        if (a.size() == 1) return video_button(a, out);
        if (!arg_count(a, 1, out, "video [yes|no]")) return;
        if (a[1] != "yes" && a[1] != "no") return out.fail("usage: video [yes|no]");
        // The answer below goes to whichever question the shell has open, so an older one must not
        // be there to receive it.
        if (shell.has_question()) return out.fail("another question is open");
        // The press is played without its yes or no, and the answer follows only when the press
        // went through.
        video_button({"video"}, out);
        if (out.ok) shell.answer(a[1] == "yes");
    });
    t.add("ad", "ad CODE", [session](const CommandArgs& a, CommandResult& out) {
        if (!arg_count(a, 1, out, "ad CODE")) return;
        // Only the scripted service can be told what a video returned; with another implementation
        // the cast gives null and the line is refused.
        auto* ads = dynamic_cast<ScriptedAdService*>(&ctx().ads);
        if (!ads) return out.fail("the advertising service is not scripted");
        if (!ads->deliver(a[1])) return out.fail("no video was requested");
        // open_intensify only looks, where intensify() would open the screen. Without a session or
        // an open screen the two fields are left out and the line still succeeds.
        if (const IntensifyPage* page = session ? session->open_intensify() : nullptr) {
            out.data["video_button"] = page->video_button_visible;
            out.data["line"] = page->gemstone_line();
        }
    });
    t.add("clock", "clock MS [DATE]", [](const CommandArgs& a, CommandResult& out) {
        std::int64_t ms = 0;
        if (a.size() < 2 || a.size() > 3) return out.fail("usage: clock MS [DATE]");
        if (!arg_int(a, 1, ms, out)) return;
        auto* clock = dynamic_cast<ManualClock*>(&ctx().clock);
        if (!clock) return out.fail("the clock is not manual");
        // Every refusal comes before advance, so a refused line leaves the clock untouched. 0 is
        // accepted, which lets "clock 0 DATE" set the date without adding time.
        if (ms < 0) return out.fail("the clock only moves forward");
        clock->advance(ms);
        if (a.size() == 3) clock->set_date(a[2]);
        out.data["now_ms"] = clock->now_ms();
        out.data["today"] = clock->today();
    });
}

}  // namespace fief
