// Monotonic milliseconds and today's date, injectable for repeatable runs.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace fief {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t now_ms() const = 0;
    // Local date as YYYY-MM-DD.
    virtual std::string today() const = 0;
};

class SystemClock final : public Clock {
public:
    std::int64_t now_ms() const override;
    std::string today() const override;
};

// A clock that only moves when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t start_ms = 0, std::string date = "2026-01-01")
        : now_(start_ms), date_(std::move(date)) {}
    std::int64_t now_ms() const override { return now_; }
    std::string today() const override { return date_; }
    // Stops at `latest` rather than overflowing; negative steps are ignored.
    void advance(std::int64_t ms) {
        if (ms > 0 && now_ < latest) now_ = ms > latest - now_ ? latest : now_ + ms;
    }
    // Far beyond any real session, with room for the deadlines that screens add to it.
    static constexpr std::int64_t latest = std::numeric_limits<std::int64_t>::max() / 4;
    void set_date(std::string date) { date_ = std::move(date); }

private:
    std::int64_t now_;
    std::string date_;
};

}  // namespace fief
