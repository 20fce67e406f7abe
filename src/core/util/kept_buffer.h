// A vector lent from a per-thread stock of spare buffers and given back, emptied,
// when the lender ends: walks that a bout repeats allocate nothing once warm, and
// they may nest (each nesting level takes a buffer of its own).
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace fief {

template <class T>
class KeptBuffer {
public:
    KeptBuffer() {
        auto& spare = stock();
        if (!spare.empty()) {
            items_ = std::move(spare.back());
            spare.pop_back();
        }
    }
    ~KeptBuffer() {
        items_.clear();
        auto& spare = stock();
        if (items_.capacity() != 0 && spare.size() < kept) spare.push_back(std::move(items_));
    }
    KeptBuffer(KeptBuffer&& other) noexcept : items_(std::move(other.items_)) {}
    KeptBuffer(const KeptBuffer&) = delete;
    KeptBuffer& operator=(const KeptBuffer&) = delete;
    KeptBuffer& operator=(KeptBuffer&&) = delete;

    std::vector<T>& operator*() { return items_; }
    const std::vector<T>& operator*() const { return items_; }
    std::vector<T>* operator->() { return &items_; }
    const std::vector<T>* operator->() const { return &items_; }

private:
    // A few buffers cover the deepest nesting reached.
    static constexpr std::size_t kept = 8;
    static std::vector<std::vector<T>>& stock() {
        thread_local std::vector<std::vector<T>> spare;
        return spare;
    }
    std::vector<T> items_;
};

}  // namespace fief
