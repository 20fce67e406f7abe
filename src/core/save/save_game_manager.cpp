#include "core/save/save_game_manager.h"

#include "core/game/services.h"
#include "core/save/atomic_file.h"
#include "core/save/json_fields.h"

namespace fief {

namespace {
constexpr const char* meta_format = "fiefdom-meta";
constexpr int meta_version = 1;

// The meta save's values as one record, so the visitor writes and reads them.
struct MetaRecord : Record {
    std::int64_t gemstone = 0;
    IdCountMap intensify_id_dic;
    std::shared_ptr<SpectacleMap> spectacle_id_dic = std::make_shared<SpectacleMap>();
    nlohmann::json need_save_dic = nlohmann::json::object();

    std::string class_name() const override { return "GameSaveData"; }
    void visit_fields(FieldVisitor& v) override {
        v.field("gemstone", gemstone);
        v.field("intensify_id_dic", intensify_id_dic);
        visit_record(v, "spectacle_id_dic", *spectacle_id_dic);
        v.field("need_save_dic", need_save_dic);
    }
};
}  // namespace

SaveGameManager::SaveGameManager(std::filesystem::path dir) : user_dir(std::move(dir)) {}

bool SaveGameManager::save_game_data() {
    Game& game = ctx().game;
    MetaRecord meta;
    meta.gemstone = game.gemstone();
    meta.intensify_id_dic = game.intensify_id_dic();
    meta.spectacle_id_dic = game.spectacle_id_dic();
    meta.need_save_dic = game.need_save_dic();
    OrderedJson doc = OrderedJson::object();
    doc["format"] = meta_format;
    doc["version"] = meta_version;
    doc["data"] = to_json(meta);
    return atomic_write(meta_save_path(), doc.dump(1));
}

bool SaveGameManager::save_game() {
    auto* run = current_run();
    if (!run) return false;
    OrderedJson doc = OrderedJson::object();
    doc["format"] = "fiefdom-run";
    doc["version"] = 1;
    doc["data"] = to_json(*run);
    return atomic_write(run_save_path(), doc.dump());
}

void SaveGameManager::init_gmae() {
    auto text = read_file(meta_save_path());
    if (!text) return;
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object() || doc.value("format", "") != meta_format || !doc["version"].is_number_integer() ||
        doc["version"].get<int>() > meta_version || !doc.contains("data")) {
        ctx().error_log.error("meta save unreadable; left untouched");
        return;
    }
    MetaRecord meta;
    JsonReader reader;
    reader.read(doc["data"], meta);
    ctx().game.restore_meta(meta.gemstone, meta.intensify_id_dic, meta.spectacle_id_dic, meta.need_save_dic);
}

}  // namespace fief
