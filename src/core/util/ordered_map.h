// Insertion-ordered map: iteration follows first insertion. A small map (most of
// them: a module's statuses, a buff list) is looked up by a scan of its entries,
// which needs no allocation, no hashing and no key built from a literal; past
// `index_from` entries a hashed index takes over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace fief {

// A number never handed out before in this process (never 0).
std::uint64_t fresh_key_revision();

// The keys of a map as they stood when a walk over it began: copied only if they
// are about to change while the walk watches the map (see OrderedMap::watch).
template <class K>
struct KeyJournal {
    std::vector<K> keys;
    bool taken = false;
    void reset() {
        keys.clear();
        taken = false;
    }
};

template <class K, class V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    // Up to this many entries a lookup scans them in order.
    static constexpr std::size_t index_from = 8;

    OrderedMap() = default;
    // A copy is not watched.
    OrderedMap(const OrderedMap& other) : items_(other.items_), index_(other.index_), revision_(other.revision_) {}
    OrderedMap(OrderedMap&& other) noexcept { *this = std::move(other); }
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            before_key_change();
            items_ = other.items_;
            index_ = other.index_;
            revision_ = other.revision_;
        }
        return *this;
    }
    OrderedMap& operator=(OrderedMap&& other) noexcept {
        if (this != &other) {
            before_key_change();
            other.before_key_change();
            items_ = std::move(other.items_);
            index_ = std::move(other.index_);
            revision_ = other.revision_;
            other.items_.clear();
            other.index_.clear();
            other.revision_ = 0;
        }
        return *this;
    }

    // Names the keys as they stand, in their order: it changes whenever a key is added
    // or erased or the map is cleared, and two maps (or one map at two moments) with
    // the same number hold the same keys. 0 is an empty map. Keys are never rewritten
    // in place through an iterator.
    std::uint64_t key_revision() const { return revision_; }

    // While a journal watches, the first change of the keys copies them into it first.
    // One journal at a time; null ends the watch.
    void watch(KeyJournal<K>* journal) { journal_ = journal; }

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

    // Keys may be given as anything comparable with K and convertible to it (a
    // string literal or view for a string key).
    template <class Q>
    bool contains(const Q& key) const {
        return position(key) != npos;
    }

    template <class Q>
    V* find(const Q& key) {
        const std::size_t i = position(key);
        return i == npos ? nullptr : &items_[i].second;
    }
    template <class Q>
    const V* find(const Q& key) const {
        const std::size_t i = position(key);
        return i == npos ? nullptr : &items_[i].second;
    }
    // Value or a default-constructed V when absent.
    template <class Q>
    V get(const Q& key) const {
        const V* v = find(key);
        return v ? *v : V{};
    }

    // Existing keys keep their place in the order.
    template <class Q>
    V& operator[](const Q& key) {
        const std::size_t i = position(key);
        if (i != npos) return items_[i].second;
        before_key_change();
        items_.emplace_back(K(key), V{});
        revision_ = fresh_key_revision();
        if (items_.size() > index_from) {
            if (index_.empty()) {
                reindex_from(0);
            } else {
                index_.emplace(items_.back().first, items_.size() - 1);
            }
        }
        return items_.back().second;
    }
    template <class Q>
    void set(const Q& key, V value) {
        (*this)[key] = std::move(value);
    }

    template <class Q>
    bool erase(const Q& key) {
        const std::size_t pos = position(key);
        if (pos == npos) return false;
        before_key_change();
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(pos));
        revision_ = items_.empty() ? 0 : fresh_key_revision();
        if (items_.size() <= index_from) {
            index_.clear();
        } else {
            index_.erase(K(key));
            reindex_from(pos);
        }
        return true;
    }
    void clear() {
        before_key_change();
        items_.clear();
        index_.clear();
        revision_ = 0;
    }
    const value_type& at_index(std::size_t i) const { return items_[i]; }
    value_type& at_index(std::size_t i) { return items_[i]; }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.items_ == b.items_; }

private:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    template <class Q>
    std::size_t position(const Q& key) const {
        if (items_.size() <= index_from) {
            for (std::size_t i = 0; i < items_.size(); ++i)
                if (items_[i].first == key) return i;
            return npos;
        }
        auto it = [&] {
            if constexpr (std::is_same_v<Q, K>) {
                return index_.find(key);
            } else {
                return index_.find(K(key));
            }
        }();
        return it == index_.end() ? npos : it->second;
    }

    void before_key_change() {
        if (!journal_ || journal_->taken) return;
        journal_->keys.clear();
        journal_->keys.reserve(items_.size());
        for (const auto& item : items_) journal_->keys.push_back(item.first);
        journal_->taken = true;
    }

    void reindex_from(std::size_t pos) {
        for (std::size_t i = pos; i < items_.size(); ++i) index_[items_[i].first] = i;
    }

    std::vector<value_type> items_;
    std::unordered_map<K, std::size_t> index_;  // empty while the map is small
    std::uint64_t revision_ = 0;
    KeyJournal<K>* journal_ = nullptr;
};

}  // namespace fief
