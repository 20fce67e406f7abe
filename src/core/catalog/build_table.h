// The build command's table: for every catalogue id that places a module, the
// class it places, its level-1 costs and experience. The rules, the catalogue shown
// on the construction screen and the encyclopedia all read their costs from here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace fief {

enum class BuildStore { cereal, wood, stone, meat, advanced_wood, advanced_stone, metal, gold, gunpowder, steel };

// The store's shown name, as the catalogue and the screens write it ("木头").
constexpr const char* build_store_name(BuildStore s) {
    switch (s) {
        case BuildStore::cereal: return "粮食";
        case BuildStore::wood: return "木头";
        case BuildStore::stone: return "石头";
        case BuildStore::meat: return "高级食材";
        case BuildStore::advanced_wood: return "高级木材";
        case BuildStore::advanced_stone: return "高级石料";
        case BuildStore::metal: return "金属";
        case BuildStore::gold: return "金币";
        case BuildStore::gunpowder: return "火药";
        case BuildStore::steel: return "钢铁";
    }
    return "";
}

struct BuildCost {
    BuildStore store;
    std::int64_t amount;
};

struct BuildRow {
    std::int64_t id;
    const char* class_name;
    std::array<BuildCost, 2> cost_slots;
    std::size_t cost_count;
    std::int64_t exp;
    constexpr std::span<const BuildCost> costs() const { return {cost_slots.data(), cost_count}; }
};

namespace build_rows {
constexpr BuildRow row1(std::int64_t id, const char* cls, BuildCost a, std::int64_t exp) {
    return {id, cls, {a, a}, 1, exp};
}
constexpr BuildRow row2(std::int64_t id, const char* cls, BuildCost a, BuildCost b, std::int64_t exp) {
    return {id, cls, {a, b}, 2, exp};
}
}  // namespace build_rows

namespace build_rows {
using S = BuildStore;
// Costs and experience at level 1; a build of level L pays and earns 2^(L-1) times as much.
inline constexpr BuildRow build_table[] = {
    row2(1, "PNo1", {S::wood, 8}, {S::stone, 8}, 10),
    row1(2, "PNo2", {S::cereal, 10}, 5),
    row1(3, "PNo3", {S::cereal, 10}, 5),
    row1(4, "ANo1", {S::wood, 10}, 5),
    row2(5, "PNo4", {S::wood, 5}, {S::stone, 5}, 5),
    row1(6, "SNo2", {S::gold, 5}, 5),
    row2(7, "PNo5", {S::cereal, 8}, {S::stone, 8}, 10),
    row2(8, "PNo6", {S::wood, 8}, {S::cereal, 8}, 10),
    row2(9, "PNo7", {S::wood, 10}, {S::stone, 10}, 10),
    row2(10, "PNo8", {S::wood, 10}, {S::stone, 10}, 10),
    row2(11, "ANo2", {S::wood, 10}, {S::stone, 10}, 5),
    row1(12, "ANo3", {S::stone, 10}, 5),
    row2(13, "ANo4", {S::wood, 5}, {S::stone, 5}, 5),
    row2(14, "AANo1", {S::advanced_wood, 5}, {S::advanced_stone, 5}, 5),
    row1(15, "PNo9", {S::wood, 10}, 5),
    row2(16, "PNo10", {S::advanced_wood, 5}, {S::advanced_stone, 5}, 25),
    row2(17, "ANo6", {S::advanced_wood, 5}, {S::advanced_stone, 5}, 25),
    row2(18, "ANo5", {S::wood, 5}, {S::stone, 5}, 5),
    row2(19, "ANo7", {S::wood, 20}, {S::stone, 20}, 20),
    row2(20, "ANo8", {S::wood, 20}, {S::stone, 20}, 20),
    row2(21, "ANo9", {S::advanced_wood, 10}, {S::advanced_stone, 10}, 10),
    row2(22, "ANo10", {S::advanced_wood, 10}, {S::advanced_stone, 10}, 10),
    row2(23, "AANo2", {S::advanced_wood, 5}, {S::advanced_stone, 5}, 25),
    row2(24, "AANo3", {S::advanced_wood, 5}, {S::advanced_stone, 5}, 25),
    row1(27, "ANo11", {S::wood, 10}, 5),
    row2(28, "PNo11", {S::wood, 10}, {S::stone, 10}, 10),
    row2(29, "ANo12", {S::wood, 10}, {S::stone, 10}, 10),
    row2(31, "ONo1", {S::wood, 5}, {S::stone, 5}, 5),
    row2(32, "AANo5", {S::advanced_wood, 5}, {S::advanced_stone, 5}, 25),
    row2(33, "APNo1", {S::advanced_wood, 8}, {S::advanced_stone, 8}, 40),
    row2(34, "APNo5", {S::advanced_stone, 8}, {S::meat, 8}, 40),
    row2(35, "APNo6", {S::meat, 8}, {S::advanced_wood, 8}, 40),
    row2(36, "ADANo2", {S::advanced_wood, 10}, {S::advanced_stone, 10}, 50),
    row2(37, "EQUNo1", {S::wood, 5}, {S::stone, 15}, 10),
    row1(38, "EQUNo2", {S::wood, 20}, 10),
    row1(39, "PNo12", {S::wood, 10}, 5),
    row2(40, "PNo14", {S::advanced_wood, 10}, {S::advanced_stone, 10}, 50),
    row2(41, "PNo15", {S::advanced_wood, 10}, {S::advanced_stone, 10}, 50),
    row1(42, "EQUNo3", {S::gunpowder, 3}, 35),
    row2(43, "EQUNo4", {S::wood, 10}, {S::metal, 50}, 80),
    row2(44, "AANo7", {S::advanced_stone, 10}, {S::steel, 2}, 65),
    row1(45, "SNo12", {S::steel, 40}, 800),
    row2(46, "PNo13", {S::wood, 15}, {S::stone, 15}, 15),
};

}  // namespace build_rows
using build_rows::build_table;

// The row with this catalogue id, or null.
constexpr const BuildRow* find_build_row(std::int64_t id) {
    for (const auto& r : build_table)
        if (r.id == id) return &r;
    return nullptr;
}
// The row that places this class, or null when no build does.
constexpr const BuildRow* build_row_of(std::string_view class_name) {
    for (const auto& r : build_table)
        if (class_name == r.class_name) return &r;
    return nullptr;
}
// Build levels run 1..5.
inline constexpr std::int64_t max_build_level = 5;
// A build of `level` pays and earns the level-1 figures times this; 0 for a level outside 1..5.
constexpr std::int64_t build_scale(std::int64_t level) {
    return level < 1 || level > max_build_level ? 0 : std::int64_t{1} << (level - 1);
}

}  // namespace fief
