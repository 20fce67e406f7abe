// Insertion-ordered map: iteration follows first insertion. A small map (most of
// them: a module's statuses, a buff list) is looked up by a scan of its entries,
// which needs no allocation, no hashing and no key built from a literal; past
// `index_from` entries a hashed index takes over.
#pragma once

#include <cstddef>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace fief {

template <class K, class V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    // Up to this many entries a lookup scans them in order.
    static constexpr std::size_t index_from = 8;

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
        items_.emplace_back(K(key), V{});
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
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(pos));
        if (items_.size() <= index_from) {
            index_.clear();
        } else {
            index_.erase(K(key));
            reindex_from(pos);
        }
        return true;
    }
    void clear() {
        items_.clear();
        index_.clear();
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

    void reindex_from(std::size_t pos) {
        for (std::size_t i = pos; i < items_.size(); ++i) index_[items_[i].first] = i;
    }

    std::vector<value_type> items_;
    std::unordered_map<K, std::size_t> index_;  // empty while the map is small
};

}  // namespace fief
