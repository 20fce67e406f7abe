// Visitors between records and JSON. A module met twice (board map and
// unique-building map) is written once with an id and then referred to.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/record/record.h"
#include "core/run/limits.h"

namespace fief {

using OrderedJson = nlohmann::ordered_json;

class JsonWriter final : public FieldVisitor {
public:
    // `persistent`: the output is a save file, so values that never outlive a bout are left out.
    explicit JsonWriter(bool persistent = false) : persistent_(persistent) {}
    // Writes one record's fields (with "class") into an object.
    OrderedJson write(Record& r);

    bool reading() const override { return false; }
    bool persistent() const override { return persistent_; }
    void field(std::string_view name, std::int64_t& v) override { (*out_)[std::string(name)] = v; }
    void field(std::string_view name, double& v) override { (*out_)[std::string(name)] = v; }
    void field(std::string_view name, bool& v) override { (*out_)[std::string(name)] = v; }
    void field(std::string_view name, std::string& v) override { (*out_)[std::string(name)] = v; }
    void field(std::string_view name, Color& v) override;
    void field(std::string_view name, Coord& v) override;
    void field(std::string_view name, BuffMap& v) override;
    void field(std::string_view name, CountMap& v) override;
    void field(std::string_view name, IdCountMap& v) override;
    void field(std::string_view name, std::vector<std::string>& v) override {
        (*out_)[std::string(name)] = v;
    }
    void field(std::string_view name, nlohmann::json& v) override {
        (*out_)[std::string(name)] = OrderedJson(v);
    }
    void field(std::string_view name, ModulePtr& v) override { (*out_)[std::string(name)] = module(v); }
    void field(std::string_view name, ModuleList& v) override;
    void field(std::string_view name, ModuleMap& v) override;
    void field(std::string_view name, RecordSeq& v) override;

    OrderedJson module(const ModulePtr& m);

private:
    OrderedJson record(Record* r);
    OrderedJson* out_ = nullptr;
    std::unordered_map<const void*, std::int64_t> ids_;
    bool persistent_ = false;
};

// Writes records straight into compact JSON text, the document JsonWriter's tree
// would dump (same keys, order and values), without building the tree: the run
// save of every bout is written this way.
class JsonTextWriter final : public FieldVisitor {
public:
    JsonTextWriter(std::string& out, bool persistent) : out_(out), persistent_(persistent) {}
    // Appends one record's fields (with "class") as an object.
    void write(Record& r) { record(&r); }

    bool reading() const override { return false; }
    bool persistent() const override { return persistent_; }
    FIEF_FIELD_TYPES(FIEF_FIELD_OVERRIDE)

    // JSON values as text.
    static void append_string(std::string& out, std::string_view s);
    static void append_number(std::string& out, std::int64_t v);
    static void append_number(std::string& out, double v);

private:
    void key(std::string_view name);  // the separator, then "name":
    void open(char bracket);
    void close(char bracket);
    void comma();  // before a list element
    void record(Record* r);
    void module(const ModulePtr& m);
    // An object of numbers keyed by text (or by integers, written as text).
    template <class Map>
    void number_map(std::string_view name, const Map& v);

    std::string& out_;
    bool persistent_ = false;
    bool first_ = true;  // nothing written yet in the innermost open object or list
    std::unordered_map<const void*, std::int64_t> ids_;
};

// Bounds on what a reader accepts, so that a damaged or hostile file can neither
// allocate without bound nor hand the game values its arithmetic cannot take.
struct ReadLimits {
    std::size_t max_entries = 10000;           // elements of one list or map
    std::size_t max_modules = 20000;           // modules in one document
    int max_depth = 32;                        // nested records
    double max_magnitude = limits::magnitude;  // any number, integer or real
};

class JsonReader final : public FieldVisitor {
public:
    explicit JsonReader(bool persistent = false, ReadLimits limits = {})
        : limits_(limits), persistent_(persistent) {}
    // Reads one record's fields from an object; absent keys keep their values.
    // Returns false (with errors()) when something could not be read; the record
    // may then be partly filled, so callers read into a fresh one.
    bool read(const OrderedJson& in, Record& r);
    const std::vector<std::string>& errors() const { return errors_; }
    // The first error, or an empty text.
    std::string first_error() const { return errors_.empty() ? std::string{} : errors_.front(); }

    bool reading() const override { return true; }
    bool persistent() const override { return persistent_; }
    FIEF_FIELD_TYPES(FIEF_FIELD_OVERRIDE)

    ModulePtr module(const OrderedJson& j);

private:
    const OrderedJson* find(std::string_view name);
    void fail(std::string_view name, const std::string& why);
    bool read_into(const OrderedJson& j, Record& r);
    // False (and an error) when a list or map holds more entries than allowed.
    bool fits(std::string_view name, const OrderedJson& j);
    bool number(std::string_view name, const OrderedJson& j, double& out);
    bool integer(std::string_view name, const OrderedJson& j, std::int64_t& out);

    ReadLimits limits_;
    bool persistent_ = false;
    const OrderedJson* in_ = nullptr;
    std::vector<std::string> errors_;
    std::unordered_map<std::int64_t, ModulePtr> modules_;
    std::size_t module_count_ = 0;
    int depth_ = 0;
};

// Deepest nesting of brackets in a JSON text (outside strings): checked before
// parsing, so a hostile file cannot build an absurdly deep value.
std::size_t json_nesting_depth(std::string_view text);

// Writes a record as JSON with its class name (`persistent`: as a save file holds it).
OrderedJson to_json(Record& r, bool persistent = false);
// The same document as compact text: to_json(r, persistent).dump() read back.
std::string to_json_text(Record& r, bool persistent = false);

}  // namespace fief
