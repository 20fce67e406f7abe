// The ordered map against a plain list of pairs: inserts, updates and erases that
// take it across the size where its hashed index starts and stops.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/util/ordered_map.h"

namespace fief::test {
namespace {

using Map = OrderedMap<std::string, int>;
using Reference = std::vector<std::pair<std::string, int>>;

// Drives the ordered map with seeded random steps and holds it to a plain vector of pairs or to
// key lists recorded earlier. The vector is searched front to back and yields a pointer that is
// good only until the vector next changes, or null for an absent key. Each mixed step changes both
// containers and then compares size, order and values, so a broken index or a lost position shows
// at the step that caused it.
const int* reference_find(const Reference& r, const std::string& key) {
    for (const auto& [k, v] : r)
        if (k == key) return &v;
    return nullptr;
}

void expect_same(const Map& m, const Reference& r, int step) {
    // Must be fatal: the loop below is bounded by r.size() and would index past a shorter map.
    ASSERT_EQ(m.size(), r.size()) << "step " << step;
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(m.at_index(i), r[i]) << "step " << step << ", entry " << i;
        const int* v = m.find(r[i].first);
        ASSERT_NE(v, nullptr) << "step " << step << ", key " << r[i].first;
        EXPECT_EQ(*v, r[i].second);
    }
}

TEST(OrderedMap, FollowsAPlainListAcrossItsIndexSize) {
    std::mt19937 random(11);
    Map m;
    Reference r;
    for (int step = 0; step < 4000; ++step) {
        // Twenty keys, so the map keeps crossing the size where the index starts.
        const std::string key = "k" + std::to_string(random() % 20);
        switch (random() % 4) {
            case 0:
            case 1: {
                const int value = static_cast<int>(random() % 1000);
                m[key] = value;
                // The cast is legal because r itself is not const. Writing in place keeps the
                // pair's position, so the map must also leave an updated key where it was and put
                // only new keys at the end.
                if (int* v = const_cast<int*>(reference_find(r, key))) {
                    *v = value;
                } else {
                    r.emplace_back(key, value);
                }
                break;
            }
            case 2: {
                bool had = false;
                for (auto it = r.begin(); it != r.end(); ++it) {
                    if (it->first != key) continue;
                    // Erasing invalidates the iterator, so the loop has to break before its
                    // increment. The later pairs move up in order, and the map must close its gap
                    // the same way.
                    r.erase(it);
                    had = true;
                    break;
                }
                EXPECT_EQ(m.erase(key), had) << "step " << step;
                break;
            }
            default:
                EXPECT_EQ(m.contains(key), reference_find(r, key) != nullptr) << "step " << step;
                EXPECT_EQ(m.get(key), reference_find(r, key) ? *reference_find(r, key) : 0);
                break;
        }
        expect_same(m, r, step);
        // A fatal assertion inside expect_same returns only from that helper, so the loop has to
        // stop itself.
        if (HasFatalFailure()) return;
    }
}

TEST(OrderedMap, LooksUpByLiteralAndViewOnEitherSideOfItsIndexSize) {
    for (const int size : {3, static_cast<int>(Map::index_from), static_cast<int>(Map::index_from) + 5}) {
        Map m;
        for (int i = 0; i < size; ++i) m["键" + std::to_string(i)] = i;
        // One key on top of the numbered ones: at size index_from the map holds index_from + 1
        // entries here and drops back to index_from on the erase.
        m["飞行"] = 7;
        EXPECT_TRUE(m.contains("飞行")) << size;
        EXPECT_EQ(m.get(std::string_view("飞行")), 7) << size;
        EXPECT_FALSE(m.contains("隐形")) << size;
        EXPECT_EQ(m.get("隐形"), 0) << size;
        EXPECT_TRUE(m.erase("飞行")) << size;
        EXPECT_FALSE(m.contains("飞行")) << size;
        // Also proves that asking for the absent key inserted nothing: size + 1 entries less one
        // erased.
        EXPECT_EQ(m.size(), static_cast<std::size_t>(size)) << size;
        // A copy answers as the original does.
        const Map copy = m;
        for (int i = 0; i < size; ++i) EXPECT_EQ(copy.get("键" + std::to_string(i)), i) << size;
        EXPECT_TRUE(copy == m);
    }
}

// The key revision names one list of keys: a number seen again means the same keys
// in the same order, across maps, copies, moves and assignments; value writes keep it.
TEST(OrderedMap, KeyRevisionNamesOneListOfKeys) {
    std::mt19937 random(5);
    std::map<std::uint64_t, std::vector<std::string>> seen;
    auto keys_of = [](const Map& m) {
        std::vector<std::string> keys;
        for (const auto& [k, v] : m) keys.push_back(k);
        return keys;
    };
    auto check = [&](const Map& m, int step) {
        EXPECT_EQ(m.key_revision() == 0, m.empty()) << "step " << step;
        // emplace records the keys only for a new revision; for a known one it keeps the first
        // list, which must match. Both maps share the record, so they cannot use one number for
        // different keys.
        auto [it, fresh] = seen.emplace(m.key_revision(), keys_of(m));
        if (!fresh) {
            EXPECT_EQ(it->second, keys_of(m)) << "step " << step << ": a revision seen with other keys";
        }
    };
    Map a, b;
    for (int step = 0; step < 3000; ++step) {
        Map& m = random() % 2 ? a : b;
        Map& other = &m == &a ? b : a;
        const std::string key = "k" + std::to_string(random() % 12);
        const std::uint64_t before = m.key_revision();
        const bool had = m.contains(key);
        switch (random() % 8) {
            case 0:
            case 1:
            case 2:
                m[key] = static_cast<int>(step);
                if (had) {
                    EXPECT_EQ(m.key_revision(), before) << "a value write changed the keys' revision";
                }
                break;
            case 3:
            case 4:
                m.erase(key);
                break;
            case 5:
                m = other;
                break;
            case 6: {
                // The moved-from map is checked too: whatever keys it reports must fit its
                // revision, and an empty one must report 0. Moving back lets the map keep growing.
                Map moved = std::move(m);
                check(moved, step);
                check(m, step);
                m = std::move(moved);
                break;
            }
            default:
                // About one step in eighty clears, which leaves the maps time to fill up between
                // clears.
                if (random() % 10 == 0) m.clear();
                break;
        }
        check(a, step);
        check(b, step);
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace fief::test
