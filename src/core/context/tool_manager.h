// Rules and formulas that act on the current run: level tables, placement,
// buffs, and the operations of the side systems (each defined beside its system).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/ports/random.h"
#include "core/record/record.h"

namespace fief {

class ToolManager {
public:
    explicit ToolManager(std::optional<std::uint64_t> seed = std::nullopt) : random(seed) {}

    Random random;

    // ---- shared level tables and formulas ----
    static std::int64_t get_pro_num_by_level(std::int64_t level);
    static std::int64_t get_ad_pro_num_by_level(std::int64_t level);
    static std::int64_t get_num_by_level(std::int64_t level);
    static std::int64_t get_cost_by_level(std::int64_t level);
    static std::int64_t get_soldier_cp(std::int64_t level);
    static std::int64_t get_enemy_hp(std::int64_t level) { return 100 * level; }
    static double get_enemy_attack(std::int64_t level);
    std::int64_t get_random_one_best() { return random.range(1, 100); }

    static constexpr std::array<std::int64_t, 6> resoule_exchange_expansion_arr{100, 400, 1000, 99999, 99999, 99999};
    static constexpr std::array<std::int64_t, 6> gold_exchange_expansion_arr{150, 500, 1200, 99999, 99999, 999999};
    // Price of the next expansion after `bought` of that kind.
    static std::int64_t resoule_expansion_price(std::int64_t bought);
    static std::int64_t gold_expansion_price(std::int64_t bought);

    // Icon name for a status ("防御" -> "BLUE_DUN"); empty for an unknown status.
    static std::string get_icon(const std::string& key_name);

    // ---- board ----
    bool is_valid_coordinate(std::int64_t x, std::int64_t y) const;
    bool isHavespace() const;
    std::optional<Coord> find_nearest_empty_coordinate(Coord start) const;
    bool add_cell(Coord position, const ModulePtr& module);
    void del_data(const CellPtr& cell);
    void del_data(Coord c);
    CellPtr select_cell(const ModulePtr& module) const;
    // The shown cell at a coordinate, or null.
    CellPtr cell_at(Coord c) const;
    // The module on a coordinate, or null.
    ModulePtr module_at(Coord c) const;
    // Rebuilds the shown cells from the placement map (on EXPANSION and after a load).
    void expansion();
    // Research-institute experience for a building that reached `level` (placement and merge).
    void give_institute_exp(const ModulePtr& module);
    void add_enemy_progress(const ModulePtr& module);

    // ---- buffs ----
    void buffUpdate(const BuffMap& buff, std::int64_t rate = 1);
    // True for a buff name that the buff table knows.
    static bool is_known_buff(const std::string& key);

    // ---- side systems: each is defined in its system's own source file ----
    // True when the build or exchange went through; a refusal has shown its reason.
    bool construction(std::int64_t id, std::int64_t moudle_level = 1);
    void update_order();
    void refresh_gold_shop(std::int64_t count);
    void refresh_money_reward_shop(std::int64_t count);
    void money_reward();
    void game_start_init();
};

}  // namespace fief
