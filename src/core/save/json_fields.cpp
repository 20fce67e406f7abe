#include "core/save/json_fields.h"

#include "core/modules/registry.h"

namespace fief {

namespace {
constexpr int max_depth = 32;  // nested records deeper than this are refused
}

// ---------------- writer ----------------

OrderedJson JsonWriter::write(Record& r) { return record(&r); }

OrderedJson JsonWriter::record(Record* r) {
    if (!r) return nullptr;
    OrderedJson obj = OrderedJson::object();
    obj["class"] = r->class_name();
    OrderedJson* saved = out_;
    out_ = &obj;
    r->visit_fields(*this);
    out_ = saved;
    return obj;
}

OrderedJson JsonWriter::module(const ModulePtr& m) {
    if (!m) return nullptr;
    auto it = ids_.find(m.get());
    if (it != ids_.end()) return OrderedJson{{"ref", it->second}};
    std::int64_t id = static_cast<std::int64_t>(ids_.size()) + 1;
    ids_[m.get()] = id;
    OrderedJson obj = OrderedJson::object();
    obj["class"] = m->class_name();
    obj["id"] = id;
    OrderedJson* saved = out_;
    out_ = &obj;
    m->visit_fields(*this);
    out_ = saved;
    return obj;
}

void JsonWriter::field(std::string_view name, Color& v) {
    (*out_)[std::string(name)] = v.set ? OrderedJson::array({v.r, v.g, v.b, v.a}) : OrderedJson(nullptr);
}
void JsonWriter::field(std::string_view name, Coord& v) { (*out_)[std::string(name)] = OrderedJson::array({v.x, v.y}); }
void JsonWriter::field(std::string_view name, BuffMap& v) {
    OrderedJson o = OrderedJson::object();
    for (const auto& [k, a] : v) o[k] = a;
    (*out_)[std::string(name)] = std::move(o);
}
void JsonWriter::field(std::string_view name, CountMap& v) {
    OrderedJson o = OrderedJson::object();
    for (const auto& [k, a] : v) o[k] = a;
    (*out_)[std::string(name)] = std::move(o);
}
void JsonWriter::field(std::string_view name, IdCountMap& v) {
    OrderedJson o = OrderedJson::object();
    for (const auto& [k, a] : v) o[std::to_string(k)] = a;
    (*out_)[std::string(name)] = std::move(o);
}
void JsonWriter::field(std::string_view name, ModuleList& v) {
    OrderedJson a = OrderedJson::array();
    for (const auto& m : v) a.push_back(module(m));
    (*out_)[std::string(name)] = std::move(a);
}
void JsonWriter::field(std::string_view name, ModuleMap& v) {
    OrderedJson o = OrderedJson::object();
    for (const auto& [k, m] : v) o[k] = module(m);
    (*out_)[std::string(name)] = std::move(o);
}
void JsonWriter::field(std::string_view name, RecordSeq& v) {
    OrderedJson result;
    switch (v.shape()) {
        case RecordSeq::Shape::single: result = record(v.at(0)); break;
        case RecordSeq::Shape::list:
            result = OrderedJson::array();
            for (std::size_t i = 0; i < v.size(); ++i) result.push_back(record(v.at(i)));
            break;
        case RecordSeq::Shape::map:
            result = OrderedJson::object();
            for (std::size_t i = 0; i < v.size(); ++i) result[v.key(i)] = record(v.at(i));
            break;
    }
    (*out_)[std::string(name)] = std::move(result);
}

OrderedJson to_json(Record& r) { return JsonWriter().write(r); }

// ---------------- reader ----------------

bool JsonReader::read(const nlohmann::json& in, Record& r) {
    errors_.clear();
    modules_.clear();
    if (!in.is_object()) {
        errors_.push_back("not an object");
        return false;
    }
    read_into(in, r);
    return errors_.empty();
}

bool JsonReader::read_into(const nlohmann::json& j, Record& r) {
    if (!j.is_object()) return false;
    if (++depth_ > max_depth) {
        --depth_;
        fail("", "nested too deeply");
        return false;
    }
    const nlohmann::json* saved = in_;
    in_ = &j;
    r.visit_fields(*this);
    in_ = saved;
    --depth_;
    return true;
}

const nlohmann::json* JsonReader::find(std::string_view name) {
    if (!in_) return nullptr;
    auto it = in_->find(std::string(name));
    return it == in_->end() ? nullptr : &*it;
}

void JsonReader::fail(std::string_view name, const std::string& why) {
    errors_.push_back(std::string(name) + ": " + why);
}

void JsonReader::field(std::string_view name, std::int64_t& v) {
    if (auto* j = find(name)) {
        if (j->is_number_integer()) v = j->get<std::int64_t>();
        else if (j->is_number()) v = static_cast<std::int64_t>(j->get<double>());
        else fail(name, "expected an integer");
    }
}
void JsonReader::field(std::string_view name, double& v) {
    if (auto* j = find(name)) {
        if (j->is_number()) v = j->get<double>();
        else fail(name, "expected a number");
    }
}
void JsonReader::field(std::string_view name, bool& v) {
    if (auto* j = find(name)) {
        if (j->is_boolean()) v = j->get<bool>();
        else fail(name, "expected true or false");
    }
}
void JsonReader::field(std::string_view name, std::string& v) {
    if (auto* j = find(name)) {
        if (j->is_string()) v = j->get<std::string>();
        else fail(name, "expected a text");
    }
}
void JsonReader::field(std::string_view name, Color& v) {
    if (auto* j = find(name)) {
        if (j->is_null()) {
            v = Color{};
        } else if (j->is_array() && j->size() == 4 && std::all_of(j->begin(), j->end(), [](auto& e) { return e.is_number(); })) {
            v = Color{(*j)[0].get<double>(), (*j)[1].get<double>(), (*j)[2].get<double>(), (*j)[3].get<double>(), true};
        } else {
            fail(name, "expected a colour");
        }
    }
}
void JsonReader::field(std::string_view name, Coord& v) {
    if (auto* j = find(name)) {
        if (j->is_array() && j->size() == 2 && (*j)[0].is_number_integer() && (*j)[1].is_number_integer())
            v = Coord{(*j)[0].get<std::int64_t>(), (*j)[1].get<std::int64_t>()};
        else fail(name, "expected a coordinate");
    }
}
void JsonReader::field(std::string_view name, BuffMap& v) {
    if (auto* j = find(name)) {
        if (!j->is_object()) return fail(name, "expected a map");
        v.clear();
        for (auto it = j->begin(); it != j->end(); ++it) {
            if (it.value().is_number()) v[it.key()] = it.value().get<double>();
            else fail(name, "expected numbers");
        }
    }
}
void JsonReader::field(std::string_view name, CountMap& v) {
    if (auto* j = find(name)) {
        if (!j->is_object()) return fail(name, "expected a map");
        v.clear();
        for (auto it = j->begin(); it != j->end(); ++it) {
            if (it.value().is_number()) v[it.key()] = static_cast<std::int64_t>(it.value().get<double>());
            else fail(name, "expected numbers");
        }
    }
}
void JsonReader::field(std::string_view name, IdCountMap& v) {
    if (auto* j = find(name)) {
        if (!j->is_object()) return fail(name, "expected a map");
        v.clear();
        for (auto it = j->begin(); it != j->end(); ++it) {
            try {
                std::size_t used = 0;
                std::int64_t k = std::stoll(it.key(), &used);
                if (used != it.key().size() || !it.value().is_number()) throw std::invalid_argument("key");
                v[k] = static_cast<std::int64_t>(it.value().get<double>());
            } catch (...) {
                fail(name, "bad entry " + it.key());
            }
        }
    }
}
void JsonReader::field(std::string_view name, std::vector<std::string>& v) {
    if (auto* j = find(name)) {
        if (!j->is_array()) return fail(name, "expected a list");
        v.clear();
        for (const auto& e : *j) {
            if (e.is_string()) v.push_back(e.get<std::string>());
            else fail(name, "expected texts");
        }
    }
}
void JsonReader::field(std::string_view name, nlohmann::json& v) {
    if (auto* j = find(name)) v = *j;
}

ModulePtr JsonReader::module(const nlohmann::json& j) {
    if (j.is_null()) return nullptr;
    if (!j.is_object()) {
        fail("module", "expected an object");
        return nullptr;
    }
    if (auto ref = j.find("ref"); ref != j.end()) {
        if (ref->is_number_integer()) {
            auto it = modules_.find(ref->get<std::int64_t>());
            if (it != modules_.end()) return it->second;
        }
        fail("module", "reference to an unknown module");
        return nullptr;
    }
    auto cls = j.find("class");
    if (cls == j.end() || !cls->is_string()) {
        fail("module", "no class");
        return nullptr;
    }
    ModulePtr m = module_registry().make(cls->get<std::string>());
    if (!m) {
        fail("module", "unknown class " + cls->get<std::string>());
        return nullptr;
    }
    if (!read_into(j, *m)) return nullptr;
    if (auto id = j.find("id"); id != j.end() && id->is_number_integer()) modules_[id->get<std::int64_t>()] = m;
    return m;
}

void JsonReader::field(std::string_view name, ModulePtr& v) {
    if (auto* j = find(name)) v = module(*j);
}
void JsonReader::field(std::string_view name, ModuleList& v) {
    if (auto* j = find(name)) {
        if (!j->is_array()) return fail(name, "expected a list");
        v.clear();
        for (const auto& e : *j)
            if (auto m = module(e)) v.push_back(m);
    }
}
void JsonReader::field(std::string_view name, ModuleMap& v) {
    if (auto* j = find(name)) {
        if (!j->is_object()) return fail(name, "expected a map");
        v.clear();
        for (auto it = j->begin(); it != j->end(); ++it)
            if (auto m = module(it.value())) v[it.key()] = m;
    }
}
void JsonReader::field(std::string_view name, RecordSeq& v) {
    const nlohmann::json* j = find(name);
    if (!j) return;
    switch (v.shape()) {
        case RecordSeq::Shape::single:
            if (j->is_null()) {
                v.clear();
            } else if (j->is_object()) {
                if (Record* r = v.append("")) read_into(*j, *r);
            } else {
                fail(name, "expected a record");
            }
            break;
        case RecordSeq::Shape::list:
            if (!j->is_array()) return fail(name, "expected a list");
            v.clear();
            for (const auto& e : *j) {
                if (!e.is_object()) {
                    fail(name, "expected records");
                    continue;
                }
                if (Record* r = v.append("")) read_into(e, *r);
            }
            break;
        case RecordSeq::Shape::map:
            if (!j->is_object()) return fail(name, "expected a map");
            v.clear();
            for (auto it = j->begin(); it != j->end(); ++it) {
                if (!it.value().is_object()) {
                    fail(name, "expected records");
                    continue;
                }
                Record* r = v.append(it.key());
                if (!r) {
                    fail(name, "bad key " + it.key());
                    continue;
                }
                read_into(it.value(), *r);
            }
            break;
    }
}

}  // namespace fief
