// The run save written and read back: a rich run continues exactly, modules held
// twice are one object again, and the wonder records are the permanent ones.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <limits>

#include "core/save/atomic_file.h"
#include "core/save/json_fields.h"
#include "core/save/save_records.h"
#include "fixture.h"

namespace fief::test {
namespace {

OrderedJson saved_form(GameMainData& run) {
    return to_json(run, /*persistent=*/true);
}

// A run with every registered module class on the board, a queue, side records and a wonder.
GameMainData& rich_run(World& w) {
    auto& run = w.bare_run(20, 20);
    std::int64_t i = 0;
    for (const auto& cls : module_registry().names()) {
        ModulePtr m = w.make(cls, 1 + i % 3);
        if (!m) continue;
        run.module_cell_dic[coord_key(i / 20, i % 20)] = m;
        ++i;
    }
    EXPECT_LT(i, 380) << "the board of this test is too small for every class";
    // Insertion order is not key order: the bout walks the map in this order.
    run.module_cell_dic[coord_key(19, 19)] = w.make("PNo1", 4);
    run.module_cell_dic[coord_key(19, 0)] = w.make("PNo5", 2);
    run.one_only_dic["农田"] = *run.module_cell_dic.find(coord_key(19, 19));
    run.enemy_arr.push_back(w.make("PNo6", 3));
    run.enemy_arr.push_back(w.make("ENo1", 2));
    run.set_bout(37);
    run.set_cereal(77);
    run.set_hp(42.5);
    run.add_exp(123.75);
    run.gunpowder = 9;
    run.add_enemy_progress_dic["部队"] = 250;
    run.buy_shop_data_num_dic[104] = 2;
    run.intensify_level->expansion_num = 2;
    run.intensify_level->sNo2_strength_add = 0.25;
    auto d = std::make_shared<DifficultyBuff>();
    d->level = 3;
    d->name = "困难";
    run.difficultyBuff = d;
    auto k = std::make_shared<KnowledgeOptions>();
    run.history_knowledge.push_back(k);

    auto wonder = std::make_shared<Spectacle>();
    wonder->id = 5;
    wonder->spectacle_name = "古罗马斗兽场";
    wonder->needed_source_num = 1000;
    wonder->now_source_num = 300;
    wonder->unlock = true;
    (*w.game().spectacle_id_dic())[5] = wonder;
    run.spectacle_id_dic = w.game().spectacle_id_dic();
    run.now_spectacle = wonder;
    run.spectacle_unlock = true;
    return run;
}

TEST(SaveRoundTrip, RichRunContinuesExactlyWithIdentityKept) {
    World w;
    auto& before = rich_run(w);  // dropped when the run is left: read it before
    // Accumulators belong to the bout in progress and are not saved.
    before.bout_cereal = 7;
    before.bout_hp = 2.5;
    const OrderedJson expected = saved_form(before);
    const std::size_t placed = before.module_cell_dic.size();
    ASSERT_TRUE(w.services.save_game_manager.save_game());

    w.services.save_game_manager.game_re_statr_two();
    w.game().can_next_bout = false;  // as if the app was left in the middle of a bout
    w.game().can_set_enemy_flag = false;
    ASSERT_TRUE(w.services.save_game_manager.hava_save_game());
    ASSERT_TRUE(w.services.save_game_manager.load_game());
    w.game().end_frame();

    GameMainData& after = w.run();
    EXPECT_EQ(saved_form(after), expected);
    EXPECT_EQ(w.game().currentScene, "page/main");
    EXPECT_TRUE(w.game().can_next_bout);
    EXPECT_TRUE(w.game().can_set_enemy_flag);
    EXPECT_EQ(after.bout_cereal, 0);
    EXPECT_EQ(after.bout_hp, 0);
    EXPECT_EQ(after.hp(), 42);
    EXPECT_DOUBLE_EQ(after.hp_raw(), 42.5);

    // One object again where the run held one object twice.
    ASSERT_NE(after.one_only_dic.find("农田"), nullptr);
    EXPECT_EQ(after.one_only_dic.find("农田")->get(), after.module_cell_dic.find(coord_key(19, 19))->get());
    ASSERT_EQ(after.enemy_arr.size(), 2u);
    EXPECT_EQ(after.enemy_arr[1]->class_name(), "ENo1");
    // The wonders are the permanent records, shared with Game.
    EXPECT_EQ(after.spectacle_id_dic, w.game().spectacle_id_dic());
    EXPECT_EQ(after.now_spectacle.get(), w.game().spectacle_id_dic()->find(5)->get());

    // Every module class comes back as its own class, in map order.
    auto key_order = [](GameMainData& r) {
        std::vector<std::string> keys;
        for (const auto& [k, m] : r.module_cell_dic) keys.push_back(k + "=" + m->class_name());
        return keys;
    };
    EXPECT_EQ(key_order(after).back(), "19,0=PNo5");
    EXPECT_EQ(key_order(after).size(), placed);
}

// The run save is written as text without the tree: it must be the tree's document,
// awkward texts and numbers included.
TEST(SaveRoundTrip, TheSaveTextIsTheDocumentOfTheTree) {
    World w;
    auto& run = rich_run(w);
    auto m = *run.module_cell_dic.find(coord_key(19, 19));
    const std::vector<std::string> texts{"引号\"与\\反斜杠", "换行\n制表\t\b\f\r", std::string("\x01\x1f\x7f", 3),
                                         "🏰 四字节", "坏\xff字节\xe4\xb8", ""};
    const std::vector<double> numbers{0.0, -0.0, 1.0, 2.5, 1e12, 1e-7, 123456789.125, 1.0 / 3.0,
                                      std::numeric_limits<double>::infinity(), std::nan("")};
    const auto replace = nlohmann::json::error_handler_t::replace;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::string& text = texts[i % texts.size()];
        SCOPED_TRACE(text + " / " + std::to_string(numbers[i]));
        m->remark = text;
        run.buy_shop_data_num_dic[7] = -42;
        run.set_hp(numbers[i]);
        run.add_enemy_base_strength = numbers[i];
        const std::string tree = to_json(run, true).dump(-1, ' ', false, replace);
        const std::string text_form = to_json_text(run, true);
        auto read = OrderedJson::parse(text_form, nullptr, /*allow_exceptions=*/false);
        ASSERT_FALSE(read.is_discarded()) << text_form.substr(0, 200);
        EXPECT_EQ(read.dump(-1, ' ', false, replace), tree);
    }
}

// The text writer's numbers and strings are, byte for byte, what the shortest
// double text and the tree's dump give, over the forms that take a shortcut.
TEST(SaveRoundTrip, TheSaveTextWritesNumbersAndStringsAsTheReferenceDoes) {
    const auto reference_number = [](double v) {
        if (!std::isfinite(v)) return std::string("null");
        char buf[40];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        std::string text(buf, r.ptr);
        if (text.find_first_of(".e") == std::string::npos) text += ".0";
        return text;
    };
    std::vector<double> numbers{0.0, -0.0, 1.0, -1.0, 5001.0, 10000.0, 100000.0, 123000.0, -1e6, 1e14,
                                999999999999999.0, 1e15, -1e15, 1e16, 9007199254740993.0, 0.5, 1e-7, 1e300};
    std::mt19937_64 random(11);
    for (int i = 0; i < 20000; ++i) {
        // Whole numbers of every length, with runs of trailing zeros, either sign.
        const auto digits = static_cast<int>(random() % 17);
        double v = std::floor(static_cast<double>(random() % 100000) * std::pow(10.0, digits % 12));
        v = std::trunc(v / std::pow(10.0, static_cast<double>(random() % 4))) * std::pow(10.0, random() % 6);
        numbers.push_back(random() % 2 ? v : -v);
    }
    for (double v : numbers) {
        std::string out;
        JsonTextWriter::append_number(out, v);
        ASSERT_EQ(out, reference_number(v)) << v;
    }

    // Texts long enough for the eight-byte scan, with what must be escaped at every offset.
    const std::string pieces[] = {"a", "Z", " ", "~", "\"", "\\", "\n", std::string(1, '\x01'), "\x7f",
                                  "中", "🏰", "\xff", "é"};
    const auto replace = nlohmann::json::error_handler_t::replace;
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        const std::size_t n = random() % 40;
        for (std::size_t k = 0; k < n; ++k) {
            if (random() % 4)
                text.push_back("abcdefgh"[random() % 8]);
            else
                text += pieces[random() % std::size(pieces)];
        }
        std::string out;
        JsonTextWriter::append_string(out, text);
        ASSERT_EQ(out, OrderedJson(text).dump(-1, ' ', false, replace)) << text;
    }
}

TEST(SaveRoundTrip, SavedUnlocksAreNeverTakenBack) {
    TempDir dir;
    {
        World w(dir.path);
        auto& run = rich_run(w);
        (void)run;
        ASSERT_TRUE(w.services.save_game_manager.save_game());
    }
    // A later start whose permanent record lost the unlock (say, a meta save restored from an old backup).
    World w(dir.path);
    auto wonder = std::make_shared<Spectacle>();
    wonder->id = 5;
    wonder->now_source_num = 600;
    (*w.game().spectacle_id_dic())[5] = wonder;
    ASSERT_TRUE(w.services.save_game_manager.load_game());
    EXPECT_TRUE(wonder->unlock);
    EXPECT_EQ(w.run().now_spectacle, wonder);
    EXPECT_EQ(w.run().now_spectacle->now_source_num, 600);  // progress is the permanent record's
}

TEST(SaveRoundTrip, SixRowsFiveColumnsShowThirtyCellsWithModulesAtTheirKeys) {
    World w;
    auto& run = w.bare_run(6, 5);
    w.put(5, 4, "PNo1", 2);
    w.put(3, 2, "PNo6", 1);
    ASSERT_TRUE(w.services.save_game_manager.save_game());
    w.services.save_game_manager.game_re_statr_two();
    (void)run;

    ASSERT_TRUE(w.services.save_game_manager.load_game());
    w.game().end_frame();
    EXPECT_EQ(w.run().cell_arr.size(), 30u);
    ASSERT_NE(w.tools().module_at({5, 4}), nullptr);
    EXPECT_EQ(w.tools().module_at({5, 4})->level, 2);
    EXPECT_EQ(w.tools().cell_at({5, 4})->data, w.tools().module_at({5, 4}));
    EXPECT_EQ(w.tools().module_at({3, 2})->class_name(), "PNo6");
}

TEST(SaveRoundTrip, LeavingARunKeepsOrEmptiesTheSave) {
    World w;
    w.new_run();
    ASSERT_TRUE(w.services.save_game_manager.save_game());

    w.services.save_game_manager.game_re_statr_two();
    EXPECT_EQ(w.game().game_main_data, nullptr);
    EXPECT_EQ(w.shell.scenes.back(), "home/home");
    EXPECT_TRUE(w.services.save_game_manager.hava_save_game());

    w.services.save_game_manager.game_re_statr();
    EXPECT_FALSE(w.services.save_game_manager.hava_save_game());
    // The file stays, holding an empty list, which counts as no save.
    auto text = read_file(w.services.save_game_manager.run_save_path());
    ASSERT_TRUE(text);
    SavedGame saved;
    std::string why;
    ASSERT_EQ(parse_run_save(*text, saved, why), SaveReadStatus::ok);
    EXPECT_TRUE(saved.saved_data.empty());

    w.shell.clear_log();
    EXPECT_FALSE(w.services.save_game_manager.load_game());
    ASSERT_EQ(w.shell.messages.size(), 1u);
    EXPECT_EQ(w.shell.messages[0].text, "无可用存档");
    EXPECT_TRUE(w.shell.scenes.empty());
    EXPECT_EQ(w.game().game_main_data, nullptr);
}

TEST(SaveRoundTrip, PersistentVisitsLeaveOutWhatASaveMustNotHold) {
    // A module that keeps a per-bout counter beside its saved fields.
    struct Counting : Record {
        std::int64_t kept = 3, cooldown = 2;
        std::string class_name() const override { return "Counting"; }
        void visit_fields(FieldVisitor& v) override {
            v.field("kept", kept);
            if (!v.persistent()) v.field("cooldown", cooldown);
        }
    } r;
    EXPECT_TRUE(to_json(r).contains("cooldown"));
    EXPECT_FALSE(to_json(r, true).contains("cooldown"));
    EXPECT_TRUE(to_json(r, true).contains("kept"));
}

}  // namespace
}  // namespace fief::test
