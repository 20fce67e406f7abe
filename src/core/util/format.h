// The game's "%s" text formats: each %s takes the next argument in turn.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace fief {

// Numbers print as the game shows them: integers plainly, reals without trailing zeros.
inline std::string to_text(const std::string& s) { return s; }
inline std::string to_text(std::string_view s) { return std::string(s); }
inline std::string to_text(const char* s) { return s; }
std::string to_text(double v);
template <class T>
    requires std::is_integral_v<T>
std::string to_text(T v) {
    if constexpr (std::is_same_v<T, bool>) {
        return v ? "true" : "false";
    } else {
        return std::to_string(v);
    }
}

inline void format_into(std::string& out, std::string_view fmt) { out.append(fmt); }
template <class A, class... Rest>
void format_into(std::string& out, std::string_view fmt, const A& a, const Rest&... rest) {
    auto pos = fmt.find("%s");
    if (pos == std::string_view::npos) {
        out.append(fmt);
        return;
    }
    out.append(fmt.substr(0, pos));
    out.append(to_text(a));
    format_into(out, fmt.substr(pos + 2), rest...);
}

template <class... Args>
std::string format(std::string_view fmt, const Args&... args) {
    std::string out;
    format_into(out, fmt, args...);
    return out;
}

}  // namespace fief
