/*
 * Copies one record's fields into another of the same class without going through text. A first
 * walk over the source notes the address and kind of each field; a second walk over the target
 * takes those slots in the same order and assigns the values. The two walks are matched by
 * position and kind, never by field name.
 */
#include "core/save/field_copy.h"

#include <vector>

namespace fief {

namespace {

enum class Kind { i64, real, flag, text, color, coord, buffs, counts, id_counts, texts, json };

// Points into the source record and owns nothing, so the source must stay alive and unchanged
// until the second walk ends.
struct Slot {
    Kind kind;
    void* p;
};

// Walks the source: collects where each field lives, in visiting order.
class Collector final : public FieldVisitor {
public:
    std::vector<Slot> slots;
    bool nested = false;

    bool reading() const override { return false; }
    void field(std::string_view, std::int64_t& v) override { slots.push_back({Kind::i64, &v}); }
    void field(std::string_view, double& v) override { slots.push_back({Kind::real, &v}); }
    void field(std::string_view, bool& v) override { slots.push_back({Kind::flag, &v}); }
    void field(std::string_view, std::string& v) override { slots.push_back({Kind::text, &v}); }
    void field(std::string_view, Color& v) override { slots.push_back({Kind::color, &v}); }
    void field(std::string_view, Coord& v) override { slots.push_back({Kind::coord, &v}); }
    void field(std::string_view, BuffMap& v) override { slots.push_back({Kind::buffs, &v}); }
    void field(std::string_view, CountMap& v) override { slots.push_back({Kind::counts, &v}); }
    void field(std::string_view, IdCountMap& v) override { slots.push_back({Kind::id_counts, &v}); }
    void field(std::string_view, std::vector<std::string>& v) override { slots.push_back({Kind::texts, &v}); }
    void field(std::string_view, nlohmann::json& v) override { slots.push_back({Kind::json, &v}); }
    // Module and record fields get no slot; the flag alone makes copy_plain_fields give up before
    // the target is touched.
    void field(std::string_view, ModulePtr&) override { nested = true; }
    void field(std::string_view, ModuleList&) override { nested = true; }
    void field(std::string_view, ModuleMap&) override { nested = true; }
    void field(std::string_view, RecordSeq&) override { nested = true; }
};

// Walks the copy as a reader would and assigns each field from its slot.
class Assigner final : public FieldVisitor {
public:
    explicit Assigner(const std::vector<Slot>& slots) : slots_(slots) {}
    bool ok = true;
    // Also catches a target that visited fewer fields than the source: leftover slots mean an
    // incomplete copy.
    bool complete() const { return ok && next_ == slots_.size(); }

    // Differs from Collector, so a visit_fields that branches on reading() may visit other fields
    // in each walk; a differing count or kind then fails the copy.
    bool reading() const override { return true; }
    void field(std::string_view, std::int64_t& v) override { take(Kind::i64, v); }
    void field(std::string_view, double& v) override { take(Kind::real, v); }
    void field(std::string_view, bool& v) override { take(Kind::flag, v); }
    void field(std::string_view, std::string& v) override { take(Kind::text, v); }
    void field(std::string_view, Color& v) override { take(Kind::color, v); }
    void field(std::string_view, Coord& v) override { take(Kind::coord, v); }
    void field(std::string_view, BuffMap& v) override { take(Kind::buffs, v); }
    void field(std::string_view, CountMap& v) override { take(Kind::counts, v); }
    void field(std::string_view, IdCountMap& v) override { take(Kind::id_counts, v); }
    void field(std::string_view, std::vector<std::string>& v) override { take(Kind::texts, v); }
    void field(std::string_view, nlohmann::json& v) override { take(Kind::json, v); }
    void field(std::string_view, ModulePtr&) override { ok = false; }
    void field(std::string_view, ModuleList&) override { ok = false; }
    void field(std::string_view, ModuleMap&) override { ok = false; }
    void field(std::string_view, RecordSeq&) override { ok = false; }

private:
    // Uses up one slot per field. The kind check is what makes the cast from void* valid, and
    // after the first mismatch ok stays false, so no later field is assigned.
    template <class T>
    void take(Kind kind, T& v) {
        if (!ok || next_ >= slots_.size() || slots_[next_].kind != kind) {
            ok = false;
            return;
        }
        v = *static_cast<const T*>(slots_[next_++].p);
    }
    const std::vector<Slot>& slots_;
    std::size_t next_ = 0;
};

}  // namespace

bool copy_plain_fields(Record& from, Record& to) {
    if (&from == &to || from.class_name() != to.class_name()) return false;
    Collector c;
    from.visit_fields(c);
    // Up to here a refusal leaves the target as it was.
    if (c.nested) return false;
    Assigner a(c.slots);
    to.visit_fields(a);
    // For a Spectacle, nine slots are collected and nine taken, so next_ ends at 9 and the result
    // is true. On false, fields assigned before the mismatch keep their new values, so the target
    // may be partly overwritten.
    return a.complete();
}

}  // namespace fief
