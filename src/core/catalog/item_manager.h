// The static catalogues: code rows and the five data files, filled once at start.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/catalog/construction.h"
#include "core/record/record.h"
#include "core/run/difficulty_buff.h"
#include "core/run/money_reward.h"
#include "core/run/order.h"
#include "core/run/shop.h"
#include "core/run/side_records.h"
#include "core/run/wonder.h"

namespace fief {

class ItemManager {
public:
    // The catalogues of `data_dir`. The folder is read, checked and built once per
    // process (while its files stay the same); every later context copies the lists
    // and shares their records read-only, and the loaders' error lines are repeated
    // into each context's log as a fresh load would write them.
    explicit ItemManager(std::filesystem::path data_dir);
    // While on, a folder loaded once is not read again in this process, even to see
    // whether its files changed: the simulator's runs all share one read of them.
    static void set_folders_fixed(bool fixed);

    std::filesystem::path data_dir;

    std::map<std::int64_t, std::shared_ptr<DifficultyBuff>> difficulty_dic;
    std::map<std::int64_t, std::shared_ptr<Order>> order_dic;
    std::map<std::int64_t, std::vector<std::shared_ptr<Order>>> order_level_dic;
    std::vector<std::shared_ptr<Construction>> construction_arr;
    std::vector<std::shared_ptr<KnowledgeOptions>> knowledge_arr;
    std::vector<std::shared_ptr<IntensifyCompilations>> intensify_compilations_arr;
    std::map<std::int64_t, std::shared_ptr<Intensify>> intensify_dic;
    ModuleList init_enemy_arr;
    ModuleList init_magic_enemy_arr;
    ModuleList init_adv_enemy_arr;
    std::vector<std::shared_ptr<Battles>> battles_arr;
    SpectacleMap spectacle_id_dic;
    std::map<std::int64_t, std::shared_ptr<ShopData>> shop_data_dic;
    std::map<std::int64_t, std::vector<std::shared_ptr<MoneyReward>>> money_reward_level_dic;
    Prop prop;

    // The parsed top-level object of a data file, or nothing (with one error line).
    std::optional<nlohmann::json> load_json_file(const std::filesystem::path& path);
    // The "data" list of a data file under json/, empty when the file is unusable.
    std::vector<nlohmann::json> load_rows(const std::string& file_name);

    void load_difficulty_arr();
    void load_all_task_data();
    void load_construction_arr();
    void load_knowledge_arr();
    void load_all_intensify_compilations_arr();
    void load_enemy_arr();
    void load_battles_arr();
    void load_all_spectacle_data();
    void load_all_shop_data();
    void load_all_money_reward_data();

private:
    // Runs every loader in the fixed order.
    void load_all();
};

}  // namespace fief
