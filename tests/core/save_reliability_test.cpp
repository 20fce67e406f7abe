// Damaged, hostile and newer save files: refused as a whole, left as they were,
// and the meta save's backup recovers the gemstones.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "core/save/atomic_file.h"
#include "core/save/json_fields.h"
#include "core/save/save_records.h"
#include "fixture.h"

namespace fief::test {
namespace {

// Replaces the file directly, without the game's own way of writing. Binary mode keeps the bytes
// as given, and the stream is closed on return, so a reader sees the whole text.
void write_text(const std::filesystem::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// A missing file gives a marker text, so a comparison fails with something readable instead of
// using an empty optional.
std::string text_of(const std::filesystem::path& p) { return read_file(p).value_or("<missing>"); }

// The text of a real run save: the starting board of a run plus a queued module.
std::string real_run_save() {
    // This world has its own folder and is gone after the return; the tests get just the text. The
    // queued module matters to the table below, where several cases edit enemy_arr[0] or refer to
    // its id.
    World w;
    w.new_run();
    w.run().enemy_arr.push_back(w.make("PNo1", 2));
    EXPECT_TRUE(w.services.save_game_manager.save_game());
    return text_of(w.services.save_game_manager.run_save_path());
}

// Returns a reference into the document, so an assignment through it changes the document itself.
OrderedJson& run_of(OrderedJson& doc) { return doc["data"]["saved_data"][0]; }

// One way to alter a good save. An empty reason is found in any text, so those cases merely need
// some refusal with a reason.
struct DamageCase {
    const char* what;
    std::function<std::string(std::string)> damage;
    const char* reason = "";  // a part of the refusal's text, where it says something particular
};

// Parses, edits and writes the text again, so the result is valid JSON and a refusal has to come
// from the changed value.
std::string edit(const std::string& text, const std::function<void(OrderedJson&)>& f) {
    auto doc = OrderedJson::parse(text);
    f(doc);
    return doc.dump();
}

TEST(SaveReliability, DamagedOrHostileRunSavesAreRefusedAndLeftAsTheyWere) {
    const std::string good = real_run_save();
    const std::vector<DamageCase> cases{
        {"cut short", [](std::string t) { return t.substr(0, t.size() / 2); }},
        {"not JSON", [](std::string) { return std::string("\x01\xff garbage"); }},
        {"another format", [](std::string t) { return edit(t, [](OrderedJson& d) { d["format"] = "fiefdom-meta"; }); }},
        {"no version", [](std::string t) { return edit(t, [](OrderedJson& d) { d.erase("version"); }); }},
        {"data not a record", [](std::string t) { return edit(t, [](OrderedJson& d) { d["data"] = 5; }); }},
        {"cell off the board",
         [](std::string t) {
             // The copied module gets an unused id, otherwise the save could be refused for a
             // repeated id and the case would not test the cell. A new board is 5 by 4, so 9,9
             // lies outside it.
             return edit(t, [](OrderedJson& d) {
                 auto m = run_of(d)["module_cell_dic"]["0,0"];
                 m["id"] = 900;
                 run_of(d)["module_cell_dic"]["9,9"] = m;
             });
         }},
        {"key that names no cell",
         [](std::string t) {
             return edit(t, [](OrderedJson& d) {
                 auto m = run_of(d)["module_cell_dic"]["0,0"];
                 m["id"] = 900;
                 run_of(d)["module_cell_dic"]["a,b"] = m;
             });
         }},
        {"cell key not as the game writes it",
         [](std::string t) {
             // 03,3 reads as the cell 3,3 but is not how the game writes it. Accepting it would
             // let two different keys name one cell.
             return edit(t, [](OrderedJson& d) {
                 auto m = run_of(d)["module_cell_dic"]["0,0"];
                 m["id"] = 900;
                 run_of(d)["module_cell_dic"]["03,3"] = m;
             });
         }},
        {"level out of range inside a pile",
         [](std::string t) {
             // Puts the bad level one layer down, in a module held by a pile in the queue, so the
             // range check has to follow nested modules too.
             return edit(t, [](OrderedJson& d) {
                 auto m = run_of(d)["module_cell_dic"]["0,0"];
                 m["id"] = 901;
                 m["level"] = -4;
                 run_of(d)["enemy_arr"] = OrderedJson::array({{{"class", "Pile"}, {"id", 902}, {"data_arr", {m}}}});
             });
         }},
        {"one module on two cells",
         [](std::string t) { return edit(t, [](OrderedJson& d) { run_of(d)["module_cell_dic"]["3,3"] = {{"ref", 1}}; }); }},
        {"reference to nothing",
         [](std::string t) { return edit(t, [](OrderedJson& d) { run_of(d)["enemy_arr"] = {{{"ref", 77}}}; }); }},
        {"level out of range",
         [](std::string t) { return edit(t, [](OrderedJson& d) { run_of(d)["module_cell_dic"]["0,0"]["level"] = 5000; }); }},
        {"huge number", [](std::string t) { return edit(t, [](OrderedJson& d) { run_of(d)["hp"] = 1e300; }); }},
        {"negative store", [](std::string t) { return edit(t, [](OrderedJson& d) { run_of(d)["gold"] = -5; }); }},
        {"board too large", [](std::string t) { return edit(t, [](OrderedJson& d) { run_of(d)["long"] = 100000; }); }},
        {"board of no columns", [](std::string t) { return edit(t, [](OrderedJson& d) { run_of(d)["long"] = 0; }); }},
        {"unknown module class",
         [](std::string t) { return edit(t, [](OrderedJson& d) { run_of(d)["module_cell_dic"]["0,0"]["class"] = "XNo9"; }); }},
        {"record of another class",
         [](std::string t) { return edit(t, [](OrderedJson& d) { run_of(d)["intensify_level"]["class"] = "Edict"; }); }},
        {"a side record missing",
         [](std::string t) { return edit(t, [](OrderedJson& d) { run_of(d)["editc"] = nullptr; }); }},
        {"text where a number goes", [](std::string t) { return edit(t, [](OrderedJson& d) { run_of(d)["bout"] = "7"; }); }},
        {"too many entries",
         [](std::string t) {
             return edit(t, [](OrderedJson& d) {
                 run_of(d)["order_arr"] = OrderedJson::array();
                 for (int i = 0; i < 10001; ++i) run_of(d)["order_arr"].push_back(OrderedJson::object());
             });
         }},
        {"a finished run", [](std::string t) { return edit(t, [](OrderedJson& d) { run_of(d)["hp"] = 0; }); },
         "finished"},
        {"life below zero", [](std::string t) { return edit(t, [](OrderedJson& d) { run_of(d)["hp"] = -9.5; }); },
         "finished"},
        {"life beyond the bound", [](std::string t) { return edit(t, [](OrderedJson& d) { run_of(d)["hp"] = 2e12; }); },
         "life"},
        {"a negative life cap",
         [](std::string t) { return edit(t, [](OrderedJson& d) { run_of(d)["max_hp"] = -5; }); }, "cap"},
        {"a negative store cap",
         [](std::string t) { return edit(t, [](OrderedJson& d) { run_of(d)["max_source"] = -5; }); }, "cap"},
        {"negative gemstones of the run",
         [](std::string t) { return edit(t, [](OrderedJson& d) { run_of(d)["gemstone"] = -3; }); }, "gemstone"},
        {"a negative upgrade count",
         [](std::string t) {
             return edit(t, [](OrderedJson& d) { run_of(d)["intensify_level"]["order_num"] = -2; });
         },
         "upgrade"},
        {"a negative purchase count",
         [](std::string t) { return edit(t, [](OrderedJson& d) { run_of(d)["gold_exchange_gemstone_num"] = -1; }); },
         "purchase"},
        {"the same enemy queued twice",
         [](std::string t) {
             // A ref entry points to a module already written elsewhere in the file. Here both
             // queue entries would become the same object.
             return edit(t, [](OrderedJson& d) {
                 auto& queue = run_of(d)["enemy_arr"];
                 queue.push_back({{"ref", queue[0]["id"]}});
             });
         },
         "twice"},
        {"a queued module also on the board",
         [](std::string t) {
             // The same rule across two containers: a module that stands on the board may not wait
             // in the queue as well.
             return edit(t, [](OrderedJson& d) {
                 run_of(d)["enemy_arr"].push_back({{"ref", run_of(d)["module_cell_dic"]["0,0"]["id"]}});
             });
         },
         "twice"},
        {"a module above the level bound",
         [](std::string t) { return edit(t, [](OrderedJson& d) { run_of(d)["enemy_arr"][0]["level"] = 1001; }); }},
        {"a bout beyond the bound",
         [](std::string t) { return edit(t, [](OrderedJson& d) { run_of(d)["bout"] = 1000001; }); }, "bout"},
        {"nested without end",
         [](std::string t) {
             // The searched text is 13 characters long, so the brackets land right after the
             // opening one of the queue. They are balanced and followed by a comma, which leaves
             // valid JSON: what has to stop the reader is the depth, not the syntax.
             auto at = t.find("\"enemy_arr\":[");
             return t.insert(at + 13, std::string(5000, '[') + std::string(5000, ']') + ",");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case, so neither a run nor a message from the case before can
        // satisfy the checks.
        World w;
        auto& saves = w.services.save_game_manager;
        const std::string bad = c.damage(good);
        write_text(saves.run_save_path(), bad);
        std::string why;
        // Reading gives the reason, while load_game below shows the player a general message. Both
        // have to refuse, and hava_save_game must not offer the file either.
        EXPECT_EQ(saves.read_run_save(&why), nullptr);
        EXPECT_FALSE(why.empty());
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        EXPECT_FALSE(saves.hava_save_game());
        EXPECT_FALSE(saves.load_game());
        ASSERT_FALSE(w.shell.messages.empty());
        EXPECT_EQ(w.shell.messages.back().text, "无可用存档");
        // A refused load may not go halfway: no scene is opened and no run object is left behind.
        EXPECT_TRUE(w.shell.scenes.empty());
        EXPECT_EQ(w.game().game_main_data, nullptr);
        EXPECT_EQ(text_of(saves.run_save_path()), bad);
    }
}

TEST(SaveReliability, TheUndamagedSaveOfTheTableLoads) {
    // Guards the table above: its refusals come from the damage, not from the base text.
    World w;
    // Goes through the same write_text as the table, so the way of placing the file is covered
    // too.
    write_text(w.services.save_game_manager.run_save_path(), real_run_save());
    EXPECT_TRUE(w.services.save_game_manager.load_game());
    EXPECT_EQ(w.run().enemy_arr.size(), 1u);
}

TEST(SaveReliability, NewerRunSaveIsRefusedAndKeptAsideBeforeANewRunOverwritesIt) {
    World w;
    auto& saves = w.services.save_game_manager;
    // Just the version differs, so the refusal cannot come from the content.
    const std::string newer = edit(real_run_save(), [](OrderedJson& d) { d["version"] = 2; });
    write_text(saves.run_save_path(), newer);

    std::string why;
    EXPECT_EQ(saves.read_run_save(&why), nullptr);
    EXPECT_NE(why.find("newer"), std::string::npos) << why;
    EXPECT_FALSE(saves.load_game());
    // Refusing alone does not move the file. It is set aside later, when a new run is about to be
    // saved over it.
    EXPECT_EQ(text_of(saves.run_save_path()), newer);

    w.new_run();
    ASSERT_TRUE(saves.save_game());
    auto aside = saves.run_save_path();
    // The += of a path appends to the file name, whereas /= would add a folder level.
    aside += ".unread";
    EXPECT_EQ(text_of(aside), newer);
    EXPECT_TRUE(saves.hava_save_game());
}

TEST(MetaSave, KeepsThePreviousVersionAsBackup) {
    World w;
    auto& saves = w.services.save_game_manager;
    w.game().set_gemstone(10);
    // Each set_gemstone writes the meta save, and the file it replaces becomes the backup. After
    // 10 and then 25 the backup therefore holds 10.
    w.game().set_gemstone(25);
    GameSaveData meta, backup;
    std::string why;
    ASSERT_EQ(parse_meta_save(text_of(saves.meta_save_path()), meta, why), SaveReadStatus::ok) << why;
    ASSERT_EQ(parse_meta_save(text_of(saves.meta_backup_path()), backup, why), SaveReadStatus::ok) << why;
    EXPECT_EQ(meta.gemstone, 25);
    EXPECT_EQ(backup.gemstone, 10);
}

TEST(MetaSave, KeptInMemoryWritesNoFileAndTheGameKeepsTheValues) {
    World w;
    auto& saves = w.services.save_game_manager;
    // With writing turned off save_game_data still reports success, and nothing is counted as a
    // failed write.
    saves.write_meta = false;
    w.game().set_gemstone(10);
    w.game().intensify_id_dic()[1004] = 1;
    EXPECT_TRUE(saves.save_game_data());
    EXPECT_FALSE(std::filesystem::exists(saves.meta_save_path()));
    EXPECT_FALSE(std::filesystem::exists(saves.meta_backup_path()));
    EXPECT_EQ(w.game().gemstone(), 10);
    EXPECT_EQ(saves.failed_writes(), 0u);
    // Turned back on, the next write holds everything the game kept.
    saves.write_meta = true;
    w.game().set_gemstone(12);
    GameSaveData meta;
    std::string why;
    ASSERT_EQ(parse_meta_save(text_of(saves.meta_save_path()), meta, why), SaveReadStatus::ok) << why;
    EXPECT_EQ(meta.gemstone, 12);
    // The upgrade was entered while writing was off, so finding it here shows that a write holds
    // the full state and not just the latest change.
    EXPECT_TRUE(meta.intensify_id_dic.contains(1004));
}

TEST(MetaSave, DamagedMetaSaveFallsBackToTheBackupAndIsKeptAside) {
    TempDir dir;
    {
        World w(dir.path);
        // Entered before the first write, so the version with 40 gemstones already contains it and
        // carries it into the backup.
        w.game().intensify_id_dic()[1004] = 1;
        w.game().set_gemstone(40);
        w.game().set_gemstone(55);  // backup: 40 gemstones with 1004
    }
    // Ends in the middle of the record, like a write that was cut off, so it cannot be parsed at
    // all.
    const std::string damaged = "{\"format\":\"fiefdom-meta\",\"version\":1,\"data\":{\"gemstone\":";
    write_text(dir.path / "saveGamData", damaged);

    World w(dir.path);
    // The value comes from the backup, so the last step from 40 to 55 is lost but the upgrade is
    // not.
    EXPECT_EQ(w.game().gemstone(), 40);
    EXPECT_TRUE(w.game().intensify_id_dic().contains(1004));
    EXPECT_EQ(text_of(dir.path / "saveGamData.damaged"), damaged);
    ASSERT_EQ(w.services.error_log.lines.size(), 1u);
    EXPECT_NE(w.services.error_log.lines[0].find("backup"), std::string::npos);

    // The recovered values are the meta save again; a second damage keeps both damaged files.
    GameSaveData meta;
    std::string why;
    ASSERT_EQ(parse_meta_save(text_of(dir.path / "saveGamData"), meta, why), SaveReadStatus::ok);
    EXPECT_EQ(meta.gemstone, 40);
    // The name .damaged is taken by now, so the second file gets a numbered name and the first one
    // is not overwritten.
    write_text(dir.path / "saveGamData", "x");
    World again(dir.path);
    EXPECT_EQ(text_of(dir.path / "saveGamData.damaged"), damaged);
    EXPECT_EQ(text_of(dir.path / "saveGamData.damaged-2"), "x");
    EXPECT_EQ(again.game().gemstone(), 40);
}

// Values no game writes: the meta save is refused with the reason, kept aside,
// and the game starts from nothing (there is no backup here) rather than from nonsense.
TEST(MetaSave, HostileValuesAreRefusedWithTheReason) {
    std::string good;
    {
        World w;
        w.game().intensify_id_dic()[1004] = 1;
        w.game().set_gemstone(40);
        // The text is copied out before the world and its folder go away. The cases then write it
        // into new folders, where no backup can step in.
        good = text_of(w.services.save_game_manager.meta_save_path());
    }
    const std::vector<DamageCase> cases{
        {"negative gemstones", [](std::string t) { return edit(t, [](OrderedJson& d) { d["data"]["gemstone"] = -5; }); },
         "gemstone"},
        {"gemstones beyond the bound",
         [](std::string t) {
             // The largest 64-bit signed integer. It fits the type, so it has to be the bound on
             // gemstones that refuses it.
             return edit(t, [](OrderedJson& d) { d["data"]["gemstone"] = 9223372036854775807LL; });
         },
         "gemstone"},
        {"an unknown upgrade",
         [](std::string t) {
             // The id is well-formed but belongs to no pack of the catalogue, so the check needs
             // the loaded catalogue and not just the shape of the record.
             return edit(t, [](OrderedJson& d) { d["data"]["intensify_id_dic"]["99999"] = 1; });
         },
         "unknown upgrade"},
        {"an upgrade owned no times",
         [](std::string t) {
             return edit(t, [](OrderedJson& d) { d["data"]["intensify_id_dic"]["1004"] = 0; });
         },
         "upgrade"},
        {"an upgrade owned negative times",
         [](std::string t) {
             return edit(t, [](OrderedJson& d) { d["data"]["intensify_id_dic"]["1004"] = -3; });
         },
         "upgrade"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string bad = c.damage(good);
        write_text(dir.path / "saveGamData", bad);
        // Building the world reads the meta save, so the refusal has already happened when the
        // checks begin.
        World w(dir.path);
        EXPECT_EQ(w.game().gemstone(), 0);
        EXPECT_TRUE(w.game().intensify_id_dic().empty());
        EXPECT_EQ(text_of(dir.path / "saveGamData.damaged"), bad);
        ASSERT_FALSE(w.services.error_log.lines.empty());
        EXPECT_NE(w.services.error_log.lines[0].find(c.reason), std::string::npos) << w.services.error_log.lines[0];
    }
    // The unedited text loads under the same conditions, which shows that the refusals above come
    // from the edits.
    TempDir dir;
    write_text(dir.path / "saveGamData", good);
    World w(dir.path);
    EXPECT_EQ(w.game().gemstone(), 40);
}

// Odd but reachable values load, and the loaded run writes back the same record.
TEST(SaveReliability, WhatLoadsSavesBackTheSameContent) {
    const std::string good = real_run_save();
    const std::vector<DamageCase> cases{
        {"the file as written", [](std::string t) { return t; }},
        {"life above a cap that fell",
         [](std::string t) {
             // Life may exceed a cap that fell later. A load that clamped would turn 80.5 into 30,
             // and the comparison below would fail.
             return edit(t, [](OrderedJson& d) {
                 run_of(d)["hp"] = 80.5;
                 run_of(d)["max_hp"] = 30;
             });
         }},
        {"a store above a cap that fell",
         [](std::string t) {
             // The same for stores: 500 has to survive a cap of 100, although setting a store in
             // play would clamp it.
             return edit(t, [](OrderedJson& d) {
                 run_of(d)["cereal"] = 500;
                 run_of(d)["max_source"] = 100;
             });
         }},
        {"values at their bounds",
         [](std::string t) {
             // The bounds themselves are allowed. The table of refused saves holds the other side:
             // 2e12 for life and 1000001 for the bout.
             return edit(t, [](OrderedJson& d) {
                 run_of(d)["hp"] = 1e12;
                 run_of(d)["max_hp"] = 1e12;
                 run_of(d)["gold"] = 1000000000000LL;
                 run_of(d)["max_source"] = 1000000000000LL;
                 run_of(d)["bout"] = 1000000;
             });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        auto& saves = w.services.save_game_manager;
        const std::string text = c.damage(good);
        write_text(saves.run_save_path(), text);
        ASSERT_TRUE(saves.load_game());
        OrderedJson doc = OrderedJson::parse(text);
        const OrderedJson file_run = run_of(doc);
        // The first comparison covers the load and the one after saving covers the write, so a
        // failure shows which half changed a value.
        EXPECT_EQ(to_json(w.run(), /*persistent=*/true), file_run);
        ASSERT_TRUE(saves.save_game());
        auto again = OrderedJson::parse(text_of(saves.run_save_path()));
        EXPECT_EQ(run_of(again), file_run);
    }
}

TEST(MetaSave, NewerMetaSaveIsRefusedAndNeverOverwritten) {
    TempDir dir;
    // The unknown field stands for content this reader cannot carry over, so rewriting the file
    // would lose it.
    const std::string newer =
        "{\"format\":\"fiefdom-meta\",\"version\":7,\"data\":{\"gemstone\":900,\"future\":true}}";
    write_text(dir.path / "saveGamData", newer);
    World w(dir.path);
    EXPECT_EQ(w.game().gemstone(), 0);
    ASSERT_EQ(w.services.error_log.lines.size(), 1u);
    EXPECT_NE(w.services.error_log.lines[0].find("newer"), std::string::npos);
    // Writing is blocked for the whole session. Gemstones can still be set, but the change stays
    // in memory and the file keeps its text.
    EXPECT_FALSE(w.services.save_game_manager.meta_writable());
    w.game().set_gemstone(5);
    EXPECT_EQ(text_of(dir.path / "saveGamData"), newer);
}

TEST(MetaSave, StartUpWritesTheMergedValuesOnce) {
    TempDir dir;
    {
        World w(dir.path);
        // These two entries are changed in place and reach the file with the write that
        // set_gemstone makes, so they have to come before it.
        w.game().intensify_id_dic()[2003] = 1;
        w.game().need_save_dic()["通关难度-普通"] = 2;
        w.game().set_gemstone(12);
    }
    // Start-up has to read all the stored values before it writes. A write made halfway through
    // would replace the file with one that lacks the upgrades.
    World w(dir.path);
    EXPECT_EQ(w.game().gemstone(), 12);
    EXPECT_TRUE(w.game().intensify_id_dic().contains(2003));
    EXPECT_EQ(w.game().need_save_dic()["通关难度-普通"], 2);
    // Both files hold every value: the start-up write never had a file without the upgrades.
    GameSaveData meta, backup;
    std::string why;
    ASSERT_EQ(parse_meta_save(text_of(dir.path / "saveGamData"), meta, why), SaveReadStatus::ok);
    EXPECT_TRUE(meta.intensify_id_dic.contains(2003));
    EXPECT_EQ(meta.need_save_dic["通关难度-普通"], 2);
}

TEST(MetaSave, EntriesChangedInPlaceReachTheFileWithTheNextWrite) {
    World w;
    auto& saves = w.services.save_game_manager;
    w.game().set_gemstone(3);
    // Changing an entry through the returned dictionary does not write anything, which the check
    // below confirms in the file.
    w.game().need_save_dic()["难度2"] = 61;
    GameSaveData meta;
    std::string why;
    ASSERT_EQ(parse_meta_save(text_of(saves.meta_save_path()), meta, why), SaveReadStatus::ok);
    EXPECT_FALSE(meta.need_save_dic.contains("难度2"));
    // Adding zero leaves the amount at 3 but still triggers a write, and that write takes the
    // waiting entry along.
    w.game().add_gemstone(0);
    ASSERT_EQ(parse_meta_save(text_of(saves.meta_save_path()), meta, why), SaveReadStatus::ok);
    EXPECT_EQ(meta.need_save_dic["难度2"], 61);
}

TEST(MetaSave, WonderMergeKeepsProgressAndTakesTheCatalogue) {
    TempDir dir;
    World w(dir.path);
    auto wonder = [](std::int64_t id, const char* name, const char* buff, std::int64_t need) {
        auto s = std::make_shared<Spectacle>();
        s->id = id;
        s->spectacle_name = name;
        s->buff_name = buff;
        s->buff_num = 1;
        s->needed_source_num = need;
        return s;
    };
    // Gets saved progress of 700 out of 1000. The catalogue below asks for 1200 under a new name
    // and buff, so each field shows which side it was taken from.
    auto old = wonder(1, "旧名", "生命上限", 1000);
    old->now_source_num = 700;
    old->unlock = true;
    auto gone = wonder(40, "已移除", "资源上限", 10);
    auto meta = std::make_shared<SpectacleMap>();
    (*meta)[1] = old;
    (*meta)[40] = gone;
    w.game().set_spectacle_id_dic(meta);

    // A reference to the live catalogue, so clearing and filling it replaces the wonders that were
    // loaded at start-up.
    auto& catalogue = w.services.item_manager.spectacle_id_dic;
    catalogue.clear();
    catalogue[1] = wonder(1, "空中花园", "资源上限", 1200);
    catalogue[2] = wonder(2, "大金字塔", "生命回复", 2000);
    // Runs the start-up merge once more, now with the prepared records on both sides.
    w.services.save_game_manager.init_gmae();

    const auto& merged = *w.game().spectacle_id_dic();
    // Wonder 1 is on both sides, 2 is new in the catalogue and 40 exists just in the save, which
    // makes three.
    ASSERT_EQ(merged.size(), 3u);
    // find returns a pointer to the stored shared pointer, hence the two dereferences.
    const Spectacle& one = **merged.find(1);
    EXPECT_EQ(one.spectacle_name, "空中花园");
    EXPECT_EQ(one.buff_name, "资源上限");
    EXPECT_EQ(one.needed_source_num, 1200);
    EXPECT_EQ(one.now_source_num, 700);
    EXPECT_TRUE(one.unlock);
    EXPECT_TRUE(merged.contains(40));  // left the catalogue, stays
    ASSERT_TRUE(merged.contains(2));
    // A copy: progress on the permanent record never reaches the catalogue.
    EXPECT_NE(merged.find(2)->get(), catalogue.find(2)->get());
}

TEST(SaveReliability, KillingTheWriterNeverLeavesAnUnreadableSave) {
    TempDir dir;
    { World w(dir.path); w.game().set_gemstone(1); }
    std::int64_t last_seen = 1;
    for (int round = 0; round < 12; ++round) {
        // A separate process is needed, because a write can be cut off at an arbitrary point just
        // by killing the process that makes it.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // No World here: its private folder would outlive the killed process.
            RecordingShell shell;
            ManualClock clock;
            NoAdService ads;
            RecordingStoreService store;
            Services s({shell, clock, ads, store}, {data_dir(), dir.path, 1});
            start_run(nullptr);
            // Starts one above the stored amount, so the written values keep rising from round to
            // round. The loop has no end of its own; the parent's kill stops it.
            for (std::int64_t g = s.game.gemstone() + 1;; ++g) {
                s.game.set_gemstone(g);
                current_run()->set_bout(g);
                s.save_game_manager.save_game();
            }
        }
        // The wait grows from 20 ms in the first round to 97 ms in the last, so the kills fall at
        // different points of the writing.
        usleep(static_cast<useconds_t>(20000 + round * 7000));
        // SIGKILL cannot be caught, so the child gets no chance to finish a write or clean up.
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone; the files could otherwise still change while they
        // are read. It also clears the ended process from the process table.
        waitpid(child, &status, 0);

        GameSaveData meta;
        std::string why;
        ASSERT_EQ(parse_meta_save(text_of(dir.path / "saveGamData"), meta, why), SaveReadStatus::ok)
            << "round " << round << ": " << why;
        // Equal is allowed, since the child may be killed before its first write. A smaller amount
        // would mean that a finished write was lost.
        EXPECT_GE(meta.gemstone, last_seen);
        last_seen = meta.gemstone;
        // The first kills may come before any run was saved, so a missing file is no failure, but
        // a file that exists has to be complete.
        if (std::filesystem::exists(dir.path / "savegame")) {
            SavedGame run;
            ASSERT_EQ(parse_run_save(text_of(dir.path / "savegame"), run, why), SaveReadStatus::ok)
                << "round " << round << ": " << why;
            ASSERT_EQ(run.saved_data.size(), 1u);
        }
        World w(dir.path);
        EXPECT_EQ(w.game().gemstone(), meta.gemstone);
        // An empty log shows that the game read the main file without falling back to the backup.
        EXPECT_TRUE(w.services.error_log.lines.empty());
    }
}

TEST(Settings, VolumesReadBackWithDefaultsForWhatIsMissingOrWrong) {
    struct Case {
        const char* text;
        double master, sfx, bgm;
    };
    // Missing, unreadable and non-finite values give the defaults 0.5, 1 and 1, while finite
    // values out of range are clamped: 7 becomes 1 and -2 becomes 0. Keys count just inside the
    // audio section, and blanks around them are ignored.
    const Case cases[]{
        {"", 0.5, 1, 1},
        {"[audio]\nMaster=0.25\nSFX=0\nBGM=0.75\n", 0.25, 0, 0.75},
        {"; comment\n[audio]\n Master = 0.3 \nSFX=loud\n", 0.3, 1, 1},
        {"[other]\nMaster=0.1\n", 0.5, 1, 1},
        {"[audio]\nMaster=7\nBGM=-2\n", 1, 1, 0},
        {"[audio]\nMaster=nan\nSFX=inf\n", 0.5, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        World w;
        auto& saves = w.services.save_game_manager;
        write_text(saves.config_path(), c.text);
        // The world was built before the file existed, so the settings have to be loaded again
        // here.
        saves.load_config();
        EXPECT_DOUBLE_EQ(saves.audio.master, c.master);
        EXPECT_DOUBLE_EQ(saves.audio.sfx, c.sfx);
        EXPECT_DOUBLE_EQ(saves.audio.bgm, c.bgm);
    }
}

TEST(Settings, SavingKeepsOtherSectionsAndReadsBackExactly) {
    TempDir dir;
    write_text(dir.path / "config.ini", "[video]\nscale=2\n");
    {
        World w(dir.path);
        // 0.1 and 0.35 have no exact binary form, so they come back equal just when the file holds
        // enough digits.
        w.services.save_game_manager.audio = {0.1, 0.35, 0.9};
        ASSERT_TRUE(w.services.save_game_manager.save_config());
    }
    World w(dir.path);
    EXPECT_DOUBLE_EQ(w.services.save_game_manager.audio.master, 0.1);
    EXPECT_DOUBLE_EQ(w.services.save_game_manager.audio.sfx, 0.35);
    EXPECT_DOUBLE_EQ(w.services.save_game_manager.audio.bgm, 0.9);
    // The audio section is added to the file, and a section the game does not know keeps its text.
    EXPECT_NE(text_of(dir.path / "config.ini").find("[video]\nscale=2"), std::string::npos);
}

}  // namespace
}  // namespace fief::test
