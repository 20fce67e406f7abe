// Per-level tables: nine entries for levels 1..9, read through one helper.
#pragma once

#include <array>
#include <cstdint>

namespace fief {

using LevelTable = std::array<std::int64_t, 9>;
using RealLevelTable = std::array<double, 9>;

// Levels outside 1..9 read the table's last entry.
template <class T>
constexpr T by_level(const std::array<T, 9>& table, std::int64_t level) {
    return (level >= 1 && level <= 9) ? table[static_cast<std::size_t>(level - 1)] : table[8];
}

}  // namespace fief
