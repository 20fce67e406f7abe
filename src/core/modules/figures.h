// Real figures of combat and loot truncated toward zero into integers. A figure
// out of range (a damaged save's strength, say) saturates instead of being
// undefined, and not-a-number reads as 0.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace fief {

inline std::int64_t trunc_int(double v) {
    if (std::isnan(v)) return 0;
    constexpr double top = 9.2e18;  // just inside the range of a 64-bit integer
    if (v >= top) return static_cast<std::int64_t>(top);
    if (v <= -top) return -static_cast<std::int64_t>(top);
    return static_cast<std::int64_t>(v);
}

}  // namespace fief
