// Every saved record and module lists its fields once, in visit_fields; the
// JSON writer and reader, the driver's state dump and test comparisons are visitors.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/util/ordered_map.h"

namespace fief {

class Module;
using ModulePtr = std::shared_ptr<Module>;
using ModuleList = std::vector<ModulePtr>;
using ModuleMap = OrderedMap<std::string, ModulePtr>;
// A square of the shown board (core/run/cell.h) and a wonder (core/run/wonder.h),
// named here so that the services and the event bus can hold them.
struct Cell;
using CellPtr = std::shared_ptr<Cell>;
struct Spectacle;
using SpectaclePtr = std::shared_ptr<Spectacle>;
using SpectacleMap = OrderedMap<std::int64_t, SpectaclePtr>;

// A buff dictionary: buff name to amount, in insertion order.
using BuffMap = OrderedMap<std::string, double>;
// Text to count: status maps, threat counters, purchase counts by text key.
using CountMap = OrderedMap<std::string, std::int64_t>;
// Integer id to count: owned upgrades, purchases by item number.
using IdCountMap = OrderedMap<std::int64_t, std::int64_t>;

struct Color {
    double r = 1, g = 1, b = 1, a = 1;
    bool set = false;
    friend bool operator==(const Color&, const Color&) = default;
};

struct Coord {
    std::int64_t x = 0, y = 0;
    friend bool operator==(const Coord&, const Coord&) = default;
};

class FieldVisitor;

class Record {
public:
    virtual ~Record() = default;
    // The class name written into saves ("PNo1", "Order", ...).
    virtual std::string class_name() const = 0;
    virtual void visit_fields(FieldVisitor& v) = 0;
};

// A type-erased view of nested records held by a field: one optional record,
// a list, or a map keyed by text or integer (keys travel as text).
class RecordSeq {
public:
    virtual ~RecordSeq() = default;
    enum class Shape { single, list, map };
    virtual Shape shape() const = 0;
    virtual std::size_t size() const = 0;
    virtual Record* at(std::size_t i) = 0;  // null for an empty single
    virtual std::string key(std::size_t) const { return {}; }
    virtual void clear() = 0;
    // Appends (or, for a single, sets) a fresh record; null when the key is unusable.
    virtual Record* append(const std::string& key) = 0;
};

// The value types a visitor is handed, one `field` overload each; a visitor
// that only declares them writes FIEF_FIELD_TYPES(FIEF_FIELD_OVERRIDE).
#define FIEF_FIELD_TYPES(X)                                                                    \
    X(std::int64_t) X(double) X(bool) X(std::string) X(Color) X(Coord) X(BuffMap) X(CountMap) \
    X(IdCountMap) X(std::vector<std::string>) X(nlohmann::json) X(ModulePtr) X(ModuleList)   \
    X(ModuleMap) X(RecordSeq)
#define FIEF_FIELD_PURE(T) virtual void field(std::string_view name, T& v) = 0;
#define FIEF_FIELD_OVERRIDE(T) void field(std::string_view name, T& v) override;

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual bool reading() const = 0;
    // True while a save file is written or read. Values that never outlive a bout
    // (per-bout counters, cooldowns, press counters) are visited only when false:
    //   if (!v.persistent()) v.field("time", time);
    virtual bool persistent() const { return false; }
    FIEF_FIELD_TYPES(FIEF_FIELD_PURE)
};

// Adapters so that visit_fields can hand typed record fields to a visitor in one line.
template <class T>
class SingleSeq final : public RecordSeq {
public:
    explicit SingleSeq(std::shared_ptr<T>& p) : p_(p) {}
    Shape shape() const override { return Shape::single; }
    std::size_t size() const override { return 1; }
    Record* at(std::size_t) override { return p_.get(); }
    void clear() override { p_.reset(); }
    Record* append(const std::string&) override {
        p_ = std::make_shared<T>();
        return p_.get();
    }

private:
    std::shared_ptr<T>& p_;
};

template <class T>
class ListSeq final : public RecordSeq {
public:
    explicit ListSeq(std::vector<std::shared_ptr<T>>& l) : l_(l) {}
    Shape shape() const override { return Shape::list; }
    std::size_t size() const override { return l_.size(); }
    Record* at(std::size_t i) override { return l_[i].get(); }
    void clear() override { l_.clear(); }
    Record* append(const std::string&) override {
        l_.push_back(std::make_shared<T>());
        return l_.back().get();
    }

private:
    std::vector<std::shared_ptr<T>>& l_;
};

template <class K, class T>
class MapSeq final : public RecordSeq {
public:
    explicit MapSeq(OrderedMap<K, std::shared_ptr<T>>& m) : m_(m) {}
    Shape shape() const override { return Shape::map; }
    std::size_t size() const override { return m_.size(); }
    Record* at(std::size_t i) override { return m_.at_index(i).second.get(); }
    std::string key(std::size_t i) const override {
        if constexpr (std::is_same_v<K, std::string>) {
            return m_.at_index(i).first;
        } else {
            return std::to_string(m_.at_index(i).first);
        }
    }
    void clear() override { m_.clear(); }
    Record* append(const std::string& key) override {
        K k{};
        if constexpr (std::is_same_v<K, std::string>) {
            k = key;
        } else {
            try {
                std::size_t used = 0;
                k = static_cast<K>(std::stoll(key, &used));
                if (used != key.size()) return nullptr;
            } catch (...) {
                return nullptr;
            }
        }
        auto& slot = m_[k];
        slot = std::make_shared<T>();
        return slot.get();
    }

private:
    OrderedMap<K, std::shared_ptr<T>>& m_;
};

template <class T>
void visit_record(FieldVisitor& v, std::string_view name, std::shared_ptr<T>& p) {
    SingleSeq<T> s(p);
    v.field(name, s);
}
template <class T>
void visit_record(FieldVisitor& v, std::string_view name, std::vector<std::shared_ptr<T>>& l) {
    ListSeq<T> s(l);
    v.field(name, s);
}
template <class K, class T>
void visit_record(FieldVisitor& v, std::string_view name, OrderedMap<K, std::shared_ptr<T>>& m) {
    MapSeq<K, T> s(m);
    v.field(name, s);
}

}  // namespace fief
