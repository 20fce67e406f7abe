// The game's shared random source: inclusive integer ranges and uniform picks.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fief {

class Random {
public:
    // Without a seed the source starts unpredictably.
    explicit Random(std::optional<std::uint64_t> seed = std::nullopt) { reseed(seed); }
    void reseed(std::optional<std::uint64_t> seed) {
        engine_.seed(seed ? *seed : std::random_device{}());
    }
    // Uniform integer in [lo, hi], both included; lo when hi < lo.
    std::int64_t range(std::int64_t lo, std::int64_t hi) {
        if (hi <= lo) return lo;
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(engine_);
    }
    // Uniform real in [0, 1).
    double unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    // Index of a uniform pick from a list of `size` elements (size > 0).
    std::size_t index(std::size_t size) { return static_cast<std::size_t>(range(0, static_cast<std::int64_t>(size) - 1)); }
    template <class T>
    const T& pick(const std::vector<T>& list) { return list[index(list.size())]; }

    // The engine's state as text and back, so that a loaded run draws what it would have drawn;
    // false (and the state unchanged) when the text is not a state.
    std::string state() const {
        std::ostringstream out;
        out << engine_;
        return out.str();
    }
    bool set_state(const std::string& text) {
        std::istringstream in(text);
        std::mt19937_64 e;
        in >> e;
        if (in.fail()) return false;
        engine_ = e;
        return true;
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace fief
