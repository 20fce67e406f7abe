/*
 * Prints a double: whole values under 1e15 as integers (3.0 gives "3"), others through %.15g.
 */
#include "core/util/format.h"

#include <cmath>
#include <cstdio>

namespace fief {

std::string to_text(double v) {
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<std::int64_t>(v));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

}  // namespace fief
