#include "core/run/cell.h"

#include <charconv>

namespace fief {

std::string coord_key(std::int64_t x, std::int64_t y) { return std::to_string(x) + "," + std::to_string(y); }

bool parse_coord_key(const std::string& key, Coord& out) {
    auto comma = key.find(',');
    if (comma == std::string::npos) return false;
    const char* b = key.data();
    auto r1 = std::from_chars(b, b + comma, out.x);
    if (r1.ec != std::errc{} || r1.ptr != b + comma) return false;
    auto r2 = std::from_chars(b + comma + 1, b + key.size(), out.y);
    return r2.ec == std::errc{} && r2.ptr == b + key.size();
}

}  // namespace fief
