#include "core/catalog/item_manager.h"

#include <fstream>
#include <sstream>

#include "core/game/services.h"

namespace fief {

ItemManager::ItemManager(std::filesystem::path dir) : data_dir(std::move(dir)) {
    load_difficulty_arr();
    load_all_task_data();
    load_construction_arr();
    load_knowledge_arr();
    load_all_intensify_compilations_arr();
    load_enemy_arr();
    load_battles_arr();
    load_all_spectacle_data();
    load_all_shop_data();
    load_all_money_reward_data();
}

std::optional<nlohmann::json> ItemManager::load_json_file(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        ctx().error_log.error("文件路径错误");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object()) {
        ctx().error_log.error("文件读写错误");
        return std::nullopt;
    }
    return parsed;
}

std::vector<nlohmann::json> ItemManager::load_rows(const std::string& file_name) {
    std::vector<nlohmann::json> rows;
    auto doc = load_json_file(data_dir / "json" / std::filesystem::u8path(file_name));
    if (!doc) return rows;
    auto it = doc->find("data");
    if (it == doc->end() || !it->is_array()) {
        ctx().error_log.error("文件读写错误");
        return rows;
    }
    for (const auto& row : *it)
        if (row.is_object()) rows.push_back(row);
    return rows;
}

}  // namespace fief
