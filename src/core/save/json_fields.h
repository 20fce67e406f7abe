// Visitors between records and JSON. A module met twice (board map and
// unique-building map) is written once with an id and then referred to.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/save/record.h"

namespace fief {

using OrderedJson = nlohmann::ordered_json;

class JsonWriter final : public FieldVisitor {
public:
    // Writes one record's fields (with "class") into an object.
    OrderedJson write(Record& r);

    bool reading() const override { return false; }
    void field(std::string_view name, std::int64_t& v) override { (*out_)[std::string(name)] = v; }
    void field(std::string_view name, double& v) override { (*out_)[std::string(name)] = v; }
    void field(std::string_view name, bool& v) override { (*out_)[std::string(name)] = v; }
    void field(std::string_view name, std::string& v) override { (*out_)[std::string(name)] = v; }
    void field(std::string_view name, Color& v) override;
    void field(std::string_view name, Coord& v) override;
    void field(std::string_view name, BuffMap& v) override;
    void field(std::string_view name, CountMap& v) override;
    void field(std::string_view name, IdCountMap& v) override;
    void field(std::string_view name, std::vector<std::string>& v) override { (*out_)[std::string(name)] = v; }
    void field(std::string_view name, nlohmann::json& v) override { (*out_)[std::string(name)] = OrderedJson::parse(v.dump()); }
    void field(std::string_view name, ModulePtr& v) override { (*out_)[std::string(name)] = module(v); }
    void field(std::string_view name, ModuleList& v) override;
    void field(std::string_view name, ModuleMap& v) override;
    void field(std::string_view name, RecordSeq& v) override;

    OrderedJson module(const ModulePtr& m);

private:
    OrderedJson record(Record* r);
    OrderedJson* out_ = nullptr;
    std::unordered_map<const void*, std::int64_t> ids_;
};

class JsonReader final : public FieldVisitor {
public:
    // Reads one record's fields from an object; absent keys keep their values.
    // Returns false (with errors()) when something could not be read.
    bool read(const nlohmann::json& in, Record& r);
    const std::vector<std::string>& errors() const { return errors_; }

    bool reading() const override { return true; }
    void field(std::string_view name, std::int64_t& v) override;
    void field(std::string_view name, double& v) override;
    void field(std::string_view name, bool& v) override;
    void field(std::string_view name, std::string& v) override;
    void field(std::string_view name, Color& v) override;
    void field(std::string_view name, Coord& v) override;
    void field(std::string_view name, BuffMap& v) override;
    void field(std::string_view name, CountMap& v) override;
    void field(std::string_view name, IdCountMap& v) override;
    void field(std::string_view name, std::vector<std::string>& v) override;
    void field(std::string_view name, nlohmann::json& v) override;
    void field(std::string_view name, ModulePtr& v) override;
    void field(std::string_view name, ModuleList& v) override;
    void field(std::string_view name, ModuleMap& v) override;
    void field(std::string_view name, RecordSeq& v) override;

    ModulePtr module(const nlohmann::json& j);

private:
    const nlohmann::json* find(std::string_view name);
    void fail(std::string_view name, const std::string& why);
    bool read_into(const nlohmann::json& j, Record& r);

    const nlohmann::json* in_ = nullptr;
    std::string path_;
    std::vector<std::string> errors_;
    std::unordered_map<std::int64_t, ModulePtr> modules_;
    int depth_ = 0;
};

// Writes a record as JSON with its class name.
OrderedJson to_json(Record& r);

}  // namespace fief
