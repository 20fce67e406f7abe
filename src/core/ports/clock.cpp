/*
 * Reads elapsed time and the local date from the system.
 */
#include "core/ports/clock.h"

#include <chrono>
#include <ctime>

namespace fief {

std::int64_t SystemClock::now_ms() const {
    using namespace std::chrono;
    // Only differences between two readings mean anything; the starting point is arbitrary.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string SystemClock::today() const {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &local);
    return buf;
}

}  // namespace fief
