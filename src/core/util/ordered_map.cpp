#include "core/util/ordered_map.h"

#include <atomic>

namespace fief {

std::uint64_t fresh_key_revision() {
    // Each thread takes numbers a block at a time, so maps of different threads never
    // share a number, and the common case touches no shared memory.
    constexpr std::uint64_t block = std::uint64_t{1} << 20;
    static std::atomic<std::uint64_t> blocks_taken{0};
    thread_local std::uint64_t next = 0, end = 0;
    if (next == end) {
        next = (blocks_taken.fetch_add(1, std::memory_order_relaxed) + 1) * block;
        end = next + block;
    }
    return next++;
}

}  // namespace fief
