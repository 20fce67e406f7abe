// Status maps of soldiers and enemies: a name to a count, erased at 0 or less.
#pragma once

#include <cstdint>
#include <string>

#include "core/record/record.h"
#include "core/util/format.h"

namespace fief {

// The count of a status, 0 when absent.
inline std::int64_t status_count(const CountMap& m, const std::string& key) {
    return m.get(key);
}

// Adds `delta` (set when absent); a count at 0 or less leaves the map.
inline void status_add(CountMap& m, const std::string& key, std::int64_t delta) {
    std::int64_t& c = m[key];
    c += delta;
    if (c <= 0) m.erase(key);
}

// Sets a count; 0 or less erases the status.
inline void status_set(CountMap& m, const std::string& key, std::int64_t value) {
    if (value <= 0) {
        m.erase(key);
    } else {
        m[key] = value;
    }
}

// The head of a description: every status as name, count and a full-width comma.
inline std::string status_text(const CountMap& m) {
    std::string out;
    for (const auto& [k, v] : m) out = format("%s%s%s，", out, k, v);
    return out;
}

}  // namespace fief
