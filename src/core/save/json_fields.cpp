/*
 * Converts records to JSON and back with three field visitors: one builds a tree, one appends text
 * directly, and one fills records from a parsed tree. A record's visit_fields calls the visitor's
 * field overloads, which recurse into nested records and modules through the same visitor. The
 * state shared along the way is the current object, or the text written so far, and the table of
 * modules already met. A module is written in full with an id at its first meeting and as a
 * reference afterwards, so the reader must meet the full form before any reference to it. The
 * reader notes errors and goes on where it can, and one noted error makes the whole read fail.
 */
#include "core/save/json_fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "core/modules/registry.h"
#include "core/run/limits.h"

namespace fief {

namespace {
constexpr std::size_t max_errors = 50;  // a hopeless file need not list every fault
}

// ---------------- writer ----------------

OrderedJson JsonWriter::write(Record& r) {
    return record(&r);
}

OrderedJson JsonWriter::record(Record* r) {
    if (!r) return nullptr;
    OrderedJson obj = OrderedJson::object();
    obj["class"] = r->class_name();
    // The field overloads write into whatever out_ points at, so it is switched to this object for
    // the visit and then put back; otherwise the parent's remaining fields would land in the
    // nested record.
    OrderedJson* saved = out_;
    out_ = &obj;
    r->visit_fields(*this);
    out_ = saved;
    return obj;
}

OrderedJson JsonWriter::module(const ModulePtr& m) {
    if (!m) return nullptr;
    // Modules are told apart by address, so two equal but separate modules are both written in
    // full.
    auto it = ids_.find(m.get());
    if (it != ids_.end()) return OrderedJson{{"ref", it->second}};
    std::int64_t id = static_cast<std::int64_t>(ids_.size()) + 1;
    // The id must be entered before the fields are visited: ids come from the table's size, so a
    // module nested in this one would otherwise be given the same number. The first module gets 1,
    // one nested inside it 2.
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

// A colour that is not set becomes null rather than four numbers, and the reader turns null back
// into an unset Color.
void JsonWriter::field(std::string_view name, Color& v) {
    (*out_)[std::string(name)] = v.set ? OrderedJson::array({v.r, v.g, v.b, v.a}) : OrderedJson(nullptr);
}
void JsonWriter::field(std::string_view name, Coord& v) {
    (*out_)[std::string(name)] = OrderedJson::array({v.x, v.y});
}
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
    // JSON object keys are text, so the integer key 12 is written as "12" and parsed again by the
    // reader.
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
// The sequence's shape picks the JSON form: the bare record, an array, or an object under the
// sequence's own keys. A null record becomes JSON null in each of them.
void JsonWriter::field(std::string_view name, RecordSeq& v) {
    OrderedJson result;
    switch (v.shape()) {
        case RecordSeq::Shape::single:
            result = record(v.at(0));
            break;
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

OrderedJson to_json(Record& r, bool persistent) {
    // The writer's id table is not cleared between writes, so each document gets a writer of its
    // own; a reused one could emit references to modules that only an earlier document holds.
    return JsonWriter(persistent).write(r);
}

// ---------------- text writer ----------------

namespace {

// The length of the well-formed UTF-8 sequence at s[i], or 0.
std::size_t utf8_length(std::string_view s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    std::size_t n = 0;
    // Allowed range of the second byte. Some lead bytes narrow it below, to shut out overlong
    // forms, surrogates and code points above U+10FFFF; later bytes use the full range.
    unsigned char lo = 0x80, hi = 0xBF;
    if (c < 0x80) return 1;
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII, so they fall through to the 0 at the
    // end, as do stray continuation bytes.
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // This must come before the continuation bytes are read: a sequence cut off by the end of the
    // text would otherwise be read past its end.
    if (i + n > s.size()) return 0;
    if (b(i + 1) < lo || b(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
    return n;
}

// True for a byte written as it is in a JSON string: printable ASCII other than '"' and '\\'.
bool plain_byte(char ch) {
    // Where char is signed, bytes from 0x80 up would be negative, hence the cast. 0x7F counts as
    // plain too and is written unescaped.
    const auto c = static_cast<unsigned char>(ch);
    return c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
}

// True when the eight bytes at p are all plain bytes. (Each test below is exact about
// whether any byte matches.)
bool plain_ascii(const char* p) {
    std::uint64_t w;
    // memcpy reads the word without needing p to be aligned; the caller must make sure that eight
    // bytes are there.
    std::memcpy(&w, p, sizeof w);
    constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    const auto has_byte = [&](unsigned char b) {
        // The XOR turns a matching byte into 0, and subtracting 1 from it then sets its top bit
        // while ~x has that bit set as well. A borrow may also mark a neighbouring byte, but it
        // starts at a real match, so the zero or non-zero answer holds.
        const std::uint64_t x = w ^ (ones * b);
        return (x - ones) & ~x & highs;
    };
    // The same trick for control bytes: 0x1F - 0x20 borrows and sets the top bit, while 0x20 -
    // 0x20 gives 0. Bytes from 0x80 up are masked out here and caught by w & highs below.
    const std::uint64_t below_space = (w - ones * 0x20) & ~w & highs;
    return ((w & highs) | below_space | has_byte('"') | has_byte('\\')) == 0;
}

// Whether v is a whole number that the shortest text (std::to_chars) writes as its
// digits, which `digits` then holds: the fixed form, unless the scientific one is
// shorter. Below 1e15 a whole double's shortest digits are its own.
bool whole_number_text(double v, char (&digits)[24], std::size_t& length) {
    // Written as a negated range so that NaN fails it too. Negative zero is turned away because
    // the integer conversion would lose its sign.
    if (!(v >= -1e15 && v <= 1e15) || v != std::trunc(v) || (v == 0 && std::signbit(v))) return false;
    const auto n = static_cast<std::int64_t>(v);
    const auto r = std::to_chars(digits, digits + sizeof digits, n);
    length = static_cast<std::size_t>(r.ptr - digits);
    const std::size_t sign = n < 0 ? 1 : 0;
    const std::size_t d = length - sign;  // digits
    // Stops one digit short, so that 0 keeps a mantissa of one digit.
    std::size_t zeros = 0;                // trailing
    while (zeros + 1 < d && digits[length - 1 - zeros] == '0') ++zeros;
    const std::size_t mantissa = d - zeros;
    // As "1.5e+06": the mantissa, its point, "e+" and an exponent of two digits (below 16).
    const std::size_t scientific = mantissa + (mantissa > 1 ? 1 : 0) + 2 + 2;
    // A tie goes to the plain digits, as in to_chars. 1500000 has 7 digits and "1.5e+06" 7
    // characters, so it passes; 100000 has 6 against the 5 of "1e+05", so it is left to to_chars.
    return d <= scientific;
}

}  // namespace

void JsonTextWriter::append_string(std::string& out, std::string_view s) {
    // Taken before the opening quote, because the fallback for bad UTF-8 cuts the output back to
    // here and dump then writes quotes of its own.
    const std::size_t start = out.size();
    out.push_back('"');
    std::size_t plain = 0;  // start of the bytes not yet copied
    auto flush = [&](std::size_t to) { out.append(s.data() + plain, to - plain); };
    for (std::size_t i = 0; i < s.size();) {
        // Passes over eight plain bytes at a time. A block holding anything else falls through to
        // the single-byte steps, which move up to the special byte and deal with it.
        if (i + 8 <= s.size() && plain_ascii(s.data() + i)) {
            i += 8;
            continue;
        }
        if (plain_byte(s[i])) {
            ++i;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            const std::size_t n = utf8_length(s, i);
            if (n == 0) {
                // Not UTF-8: the tree's dump replaces such bytes; it is asked for
                // the whole text so that both write the same.
                out.resize(start);
                out += OrderedJson(std::string(s)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
                return;
            }
            // Well-formed multi-byte text stays in the pending run and is copied unescaped with
            // it.
            i += n;
            continue;
        }
        // The run before this byte must go out before its escape, or the two would swap places.
        flush(i);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: {
                static const char hex[] = "0123456789abcdef";
                const char esc[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
                out.append(esc, sizeof esc);
            }
        }
        // The next run starts after the escaped byte, which is already written in its escaped
        // form.
        plain = ++i;
    }
    flush(s.size());
    out.push_back('"');
}

void JsonTextWriter::append_number(std::string& out, std::int64_t v) {
    // The longest 64-bit integer takes 20 characters with its sign, so to_chars cannot run out of
    // room.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

void JsonTextWriter::append_number(std::string& out, double v) {
    if (!std::isfinite(v)) {
        out += "null";  // as the tree's dump writes them
        return;
    }
    char digits[24];
    std::size_t length = 0;
    // On success the text is at most 17 characters, a sign and 16 digits, so the ".0" added below
    // still fits in digits. 1500000 comes out as "1500000.0"; 100000 takes the path further down
    // and comes out as "1e+05".
    if (whole_number_text(v, digits, length)) {
        // The common case (stores, life, buffs): what to_chars gives, without its search.
        digits[length] = '.';
        digits[length + 1] = '0';
        out.append(digits, length + 2);
        return;
    }
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    const std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
    out += text;
    // Shortest text that reads back as the same double, kept a real number.
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void JsonTextWriter::key(std::string_view name) {
    // A field's name is short plain text: one append of ,"name":
    char buf[32];
    std::size_t n = 0;
    if (!first_) buf[n++] = ',';
    first_ = false;
    // At 24 bytes the name, comma, two quotes and colon make 28, within the buffer of 32. Longer
    // names, or ones that need escaping or hold non-ASCII bytes, go through append_string, with
    // the comma already in place.
    if (name.size() <= 24 && std::all_of(name.begin(), name.end(), plain_byte)) {
        buf[n++] = '"';
        std::memcpy(buf + n, name.data(), name.size());
        n += name.size();
        buf[n++] = '"';
        buf[n++] = ':';
        out_.append(buf, n);
        return;
    }
    out_.append(buf, n);
    append_string(out_, name);
    out_.push_back(':');
}
void JsonTextWriter::open(char bracket) {
    out_.push_back(bracket);
    // One flag serves every nesting level: opening a bracket starts an empty container, so the
    // next key or element goes without a comma.
    first_ = true;
}
void JsonTextWriter::close(char bracket) {
    out_.push_back(bracket);
    // The container just closed was itself a value of its parent, so the parent is not empty and
    // its next key or element needs a comma. This is why no stack of flags is kept.
    first_ = false;
}
void JsonTextWriter::comma() {
    if (!first_) out_.push_back(',');
    first_ = false;
}

void JsonTextWriter::record(Record* r) {
    if (!r) {
        out_ += "null";
        first_ = false;
        return;
    }
    // "class" goes first and the fields follow in visiting order, as in the tree writer; both must
    // change together for the two outputs to stay alike.
    open('{');
    key("class");
    append_string(out_, r->class_name());
    r->visit_fields(*this);
    close('}');
}

void JsonTextWriter::module(const ModulePtr& m) {
    if (!m) {
        out_ += "null";
        first_ = false;
        return;
    }
    auto it = ids_.find(m.get());
    if (it != ids_.end()) {
        // Written as fixed text, since a reference has one key and needs no separator handling.
        out_ += "{\"ref\":";
        append_number(out_, it->second);
        out_.push_back('}');
        first_ = false;
        return;
    }
    const std::int64_t id = static_cast<std::int64_t>(ids_.size()) + 1;
    // Entered before the fields are visited, so that nested modules count on from this id instead
    // of sharing it.
    ids_[m.get()] = id;
    open('{');
    key("class");
    append_string(out_, m->class_name());
    key("id");
    append_number(out_, id);
    m->visit_fields(*this);
    close('}');
}

void JsonTextWriter::field(std::string_view name, std::int64_t& v) {
    key(name);
    append_number(out_, v);
}
void JsonTextWriter::field(std::string_view name, double& v) {
    key(name);
    append_number(out_, v);
}
void JsonTextWriter::field(std::string_view name, bool& v) {
    key(name);
    out_ += v ? "true" : "false";
}
void JsonTextWriter::field(std::string_view name, std::string& v) {
    key(name);
    append_string(out_, v);
}
void JsonTextWriter::field(std::string_view name, Color& v) {
    key(name);
    if (!v.set) {
        out_ += "null";
        return;
    }
    out_.push_back('[');
    for (double part : {v.r, v.g, v.b, v.a}) {
        // Each number ends in a digit or in the "null" of a non-finite value, so the last
        // character is '[' only before the first part. first_ is left alone because key has
        // already cleared it.
        if (out_.back() != '[') out_.push_back(',');
        append_number(out_, part);
    }
    out_.push_back(']');
}
void JsonTextWriter::field(std::string_view name, Coord& v) {
    key(name);
    out_.push_back('[');
    append_number(out_, v.x);
    out_.push_back(',');
    append_number(out_, v.y);
    out_.push_back(']');
}
template <class Map>
void JsonTextWriter::number_map(std::string_view name, const Map& v) {
    key(name);
    open('{');
    for (const auto& [k, a] : v) {
        // Integer keys are turned into text first, as JSON demands; the temporary string lives
        // until key returns.
        if constexpr (std::is_integral_v<std::decay_t<decltype(k)>>)
            key(std::to_string(k));
        else
            key(k);
        append_number(out_, a);
    }
    close('}');
}
void JsonTextWriter::field(std::string_view name, BuffMap& v) {
    number_map(name, v);
}
void JsonTextWriter::field(std::string_view name, CountMap& v) {
    number_map(name, v);
}
void JsonTextWriter::field(std::string_view name, IdCountMap& v) {
    number_map(name, v);
}
void JsonTextWriter::field(std::string_view name, std::vector<std::string>& v) {
    key(name);
    open('[');
    for (const auto& text : v) {
        comma();
        append_string(out_, text);
    }
    close(']');
}
void JsonTextWriter::field(std::string_view name, nlohmann::json& v) {
    key(name);
    // The value is dumped compactly as one piece, and bytes that are not UTF-8 are replaced, where
    // the default error handler would throw.
    out_ += OrderedJson(v).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
void JsonTextWriter::field(std::string_view name, ModulePtr& v) {
    key(name);
    module(v);
}
void JsonTextWriter::field(std::string_view name, ModuleList& v) {
    key(name);
    open('[');
    for (const auto& m : v) {
        comma();
        // A null module is written as null to hold its place in the list; the reader drops it.
        module(m);
    }
    close(']');
}
void JsonTextWriter::field(std::string_view name, ModuleMap& v) {
    key(name);
    open('{');
    for (const auto& [k, m] : v) {
        key(k);
        module(m);
    }
    close('}');
}
void JsonTextWriter::field(std::string_view name, RecordSeq& v) {
    key(name);
    switch (v.shape()) {
        case RecordSeq::Shape::single:
            record(v.at(0));
            break;
        case RecordSeq::Shape::list:
            open('[');
            for (std::size_t i = 0; i < v.size(); ++i) {
                comma();
                record(v.at(i));
            }
            close(']');
            break;
        case RecordSeq::Shape::map:
            open('{');
            for (std::size_t i = 0; i < v.size(); ++i) {
                key(v.key(i));
                record(v.at(i));
            }
            close('}');
            break;
    }
}

std::string to_json_text(Record& r, bool persistent) {
    std::string out;
    // A fresh writer for each call starts with an empty id table and with first_ set.
    JsonTextWriter(out, persistent).write(r);
    return out;
}

// ---------------- reader ----------------

std::size_t json_nesting_depth(std::string_view text) {
    // Counts brackets without checking that their kinds match. For {"a":[1,{"b":"]"}]} the depth
    // goes 1, 2, 3 and the result is 3, because the bracket inside the string is passed over.
    std::size_t depth = 0, deepest = 0;
    bool in_string = false, escaped = false;
    for (char ch : text) {
        if (in_string) {
            if (escaped)
                escaped = false;
            else if (ch == '\\')
                escaped = true;
            else if (ch == '"')
                in_string = false;
        } else if (ch == '"') {
            in_string = true;
        } else if (ch == '[' || ch == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((ch == ']' || ch == '}') && depth > 0) {
            // The depth > 0 test above keeps a stray closing bracket from wrapping the unsigned
            // count.
            --depth;
        }
    }
    return deepest;
}

bool JsonReader::read(const OrderedJson& in, Record& r) {
    // Everything from an earlier read is dropped, so references resolve within this document alone
    // and the limits count from zero.
    errors_.clear();
    modules_.clear();
    module_count_ = 0;
    depth_ = 0;
    if (!in.is_object()) {
        errors_.push_back("not an object");
        return false;
    }
    read_into(in, r);
    // Success is judged by the error list, not by read_into's result, because a bad field deep
    // inside is noted there while read_into still returns true.
    return errors_.empty();
}

bool JsonReader::read_into(const OrderedJson& j, Record& r) {
    // No error is noted here, so callers check for an object first and report under the field's
    // own name.
    if (!j.is_object()) return false;
    // Records and modules both count as levels. With the default limit of 32, the 33rd nested
    // level is refused before its fields are visited.
    if (depth_ + 1 > limits_.max_depth) {
        fail(r.class_name(), "nested too deeply");
        return false;
    }
    // A missing class is accepted; one that is not text or names another class is refused, since
    // the fields would be matched against the wrong record.
    if (auto cls = j.find("class");
        cls != j.end() && (!cls->is_string() || cls->get<std::string>() != r.class_name())) {
        fail(r.class_name(), "record of another class");
        return false;
    }
    ++depth_;
    // Restored after the visit so that the parent's remaining fields are looked up in the parent's
    // object again.
    const OrderedJson* saved = in_;
    in_ = &j;
    r.visit_fields(*this);
    in_ = saved;
    --depth_;
    return true;
}

const OrderedJson* JsonReader::find(std::string_view name) {
    if (!in_) return nullptr;
    auto it = in_->find(std::string(name));
    // A null result means the key is absent, and the field overloads then leave their value as it
    // was. Keys that no field asks for are not reported.
    return it == in_->end() ? nullptr : &*it;
}

void JsonReader::fail(std::string_view name, const std::string& why) {
    // Errors past the limit are dropped, but by then the list is not empty, so the read still
    // fails.
    if (errors_.size() < max_errors) errors_.push_back(std::string(name) + ": " + why);
}

bool JsonReader::fits(std::string_view name, const OrderedJson& j) {
    if (j.size() <= limits_.max_entries) return true;
    fail(name, "too many entries");
    return false;
}

bool JsonReader::number(std::string_view name, const OrderedJson& j, double& out) {
    if (!j.is_number()) {
        fail(name, "expected a number");
        return false;
    }
    double d = j.get<double>();
    // The negated comparison also refuses NaN, for which every ordered comparison is false. On
    // failure out keeps its old value.
    if (!(std::fabs(d) <= limits_.max_magnitude)) {
        fail(name, "number out of range");
        return false;
    }
    out = d;
    return true;
}

bool JsonReader::integer(std::string_view name, const OrderedJson& j, std::int64_t& out) {
    double d = 0;
    if (!number(name, j, d)) return false;
    // The game writes integers here; a fraction would not be what loads back out.
    if (!j.is_number_integer() && d != std::trunc(d)) {
        fail(name, "expected an integer");
        return false;
    }
    // A whole real such as 3.0 is accepted as 3, while 3.5 was refused above. JSON integers are
    // fetched as integers, since a double would round large ones. The cast relies on max_magnitude
    // lying within the range of std::int64_t.
    out = j.is_number_integer() ? j.get<std::int64_t>() : static_cast<std::int64_t>(d);
    return true;
}

void JsonReader::field(std::string_view name, std::int64_t& v) {
    // The result can be ignored: on failure v keeps its value and the error is already noted.
    if (auto* j = find(name)) integer(name, *j, v);
}
void JsonReader::field(std::string_view name, double& v) {
    if (auto* j = find(name)) number(name, *j, v);
}
void JsonReader::field(std::string_view name, bool& v) {
    if (auto* j = find(name)) {
        if (j->is_boolean())
            v = j->get<bool>();
        else
            fail(name, "expected true or false");
    }
}
void JsonReader::field(std::string_view name, std::string& v) {
    if (auto* j = find(name)) {
        if (j->is_string())
            v = j->get<std::string>();
        else
            fail(name, "expected a text");
    }
}
void JsonReader::field(std::string_view name, Color& v) {
    if (auto* j = find(name)) {
        if (j->is_null()) {
            v = Color{};
            return;
        }
        Color c;
        c.set = true;
        double* parts[] = {&c.r, &c.g, &c.b, &c.a};
        if (!j->is_array() || j->size() != 4) return fail(name, "expected a colour");
        for (std::size_t i = 0; i < 4; ++i)
            if (!number(name, (*j)[i], *parts[i])) return;
        // Assigned once all four parts have been read, so a bad part leaves the old colour whole.
        v = c;
    }
}
void JsonReader::field(std::string_view name, Coord& v) {
    if (auto* j = find(name)) {
        // Filled separately for the same reason: a coordinate with one bad half must not change v.
        Coord c;
        if (!j->is_array() || j->size() != 2) return fail(name, "expected a coordinate");
        if (integer(name, (*j)[0], c.x) && integer(name, (*j)[1], c.y)) v = c;
    }
}
void JsonReader::field(std::string_view name, BuffMap& v) {
    if (auto* j = find(name)) {
        if (!j->is_object()) return fail(name, "expected a map");
        if (!fits(name, *j)) return;
        // Cleared only after the shape and size checks, so a refused map leaves the old contents.
        // From here on a bad entry is noted and left out while the others are kept.
        v.clear();
        for (auto it = j->begin(); it != j->end(); ++it) {
            double d = 0;
            if (number(name, it.value(), d)) v[it.key()] = d;
        }
    }
}
void JsonReader::field(std::string_view name, CountMap& v) {
    if (auto* j = find(name)) {
        if (!j->is_object()) return fail(name, "expected a map");
        if (!fits(name, *j)) return;
        v.clear();
        for (auto it = j->begin(); it != j->end(); ++it) {
            std::int64_t n = 0;
            if (integer(name, it.value(), n)) v[it.key()] = n;
        }
    }
}
void JsonReader::field(std::string_view name, IdCountMap& v) {
    if (auto* j = find(name)) {
        if (!j->is_object()) return fail(name, "expected a map");
        if (!fits(name, *j)) return;
        v.clear();
        for (auto it = j->begin(); it != j->end(); ++it) {
            const std::string& key = it.key();
            std::int64_t k = 0;
            auto r = std::from_chars(key.data(), key.data() + key.size(), k);
            // The whole key must be an integer: "12x", "+5" and an empty key are refused. "7" and
            // "07" both give 7, and the later entry wins.
            if (key.empty() || r.ec != std::errc{} || r.ptr != key.data() + key.size()) {
                fail(name, "bad key " + key.substr(0, 40));
                continue;
            }
            std::int64_t n = 0;
            if (integer(name, it.value(), n)) v[k] = n;
        }
    }
}
void JsonReader::field(std::string_view name, std::vector<std::string>& v) {
    if (auto* j = find(name)) {
        if (!j->is_array()) return fail(name, "expected a list");
        if (!fits(name, *j)) return;
        v.clear();
        for (const auto& e : *j) {
            if (e.is_string())
                v.push_back(e.get<std::string>());
            else
                fail(name, "expected texts");
        }
    }
}
void JsonReader::field(std::string_view name, nlohmann::json& v) {
    // nlohmann::json sorts its object keys, so the key order of the document is not carried over.
    if (auto* j = find(name)) v = nlohmann::json(*j);
}

ModulePtr JsonReader::module(const OrderedJson& j) {
    if (j.is_null()) return nullptr;
    if (!j.is_object()) {
        fail("module", "expected an object");
        return nullptr;
    }
    if (auto ref = j.find("ref"); ref != j.end()) {
        if (ref->is_number_integer()) {
            // Modules are entered as they are read, so a reference finds only those completed
            // earlier in the visiting order.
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
    // Counted before the module is made, so entries that fail later use up the limit too;
    // references do not.
    if (++module_count_ > limits_.max_modules) {
        fail("module", "too many modules");
        return nullptr;
    }
    ModulePtr m = module_registry().make(cls->get<std::string>());
    if (!m) {
        fail("module", "unknown class " + cls->get<std::string>().substr(0, 40));
        return nullptr;
    }
    // False here means too deep or of another class, already noted. Bad fields do not stop the
    // module from being built, but their errors fail the read as a whole.
    if (!read_into(j, *m)) return nullptr;
    // Levels index the per-level tables and count merges: far outside the game's range is damage.
    if (m->level < 0 || m->level > limits::module_level || m->max_level < 0 ||
        m->max_level > limits::module_level) {
        fail("module", "level out of range");
        return nullptr;
    }
    if (auto id = j.find("id"); id != j.end()) {
        // A second module under a known id would make references to it ambiguous, so it is
        // refused. The id itself is optional; a module without one cannot be referred to.
        if (!id->is_number_integer() || modules_.count(id->get<std::int64_t>())) {
            fail("module", "bad or repeated id");
            return nullptr;
        }
        // Entered last, so a reference cannot reach a module that was refused by the checks above.
        modules_[id->get<std::int64_t>()] = m;
    }
    return m;
}

void JsonReader::field(std::string_view name, ModulePtr& v) {
    // Unlike a number or text field, this one is overwritten on failure: v becomes null, with the
    // error noted.
    if (auto* j = find(name)) v = module(*j);
}
void JsonReader::field(std::string_view name, ModuleList& v) {
    if (auto* j = find(name)) {
        if (!j->is_array()) return fail(name, "expected a list");
        if (!fits(name, *j)) return;
        v.clear();
        // An empty entry stands for nothing and is dropped.
        for (const auto& e : *j)
            if (auto m = module(e)) v.push_back(m);
    }
}
void JsonReader::field(std::string_view name, ModuleMap& v) {
    if (auto* j = find(name)) {
        if (!j->is_object()) return fail(name, "expected a map");
        if (!fits(name, *j)) return;
        v.clear();
        // A null or refused module leaves its key out of the map altogether.
        for (auto it = j->begin(); it != j->end(); ++it)
            if (auto m = module(it.value())) v[it.key()] = m;
    }
}
void JsonReader::field(std::string_view name, RecordSeq& v) {
    const OrderedJson* j = find(name);
    if (!j) return;
    // The target's shape, not the JSON, decides which form is accepted, so a list given for a map
    // is an error.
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
            if (!fits(name, *j)) return;
            v.clear();
            for (const auto& e : *j) {
                // Stricter than for module lists: a null entry is reported here, not quietly
                // dropped.
                if (!e.is_object()) {
                    fail(name, "expected records");
                    continue;
                }
                if (Record* r = v.append("")) read_into(e, *r);
            }
            break;
        case RecordSeq::Shape::map:
            if (!j->is_object()) return fail(name, "expected a map");
            if (!fits(name, *j)) return;
            v.clear();
            for (auto it = j->begin(); it != j->end(); ++it) {
                if (!it.value().is_object()) {
                    fail(name, "expected records");
                    continue;
                }
                // The sequence can turn a key down by returning null; the entry is then reported
                // with its key cut to 40 bytes, and the rest are still read.
                Record* r = v.append(it.key());
                if (!r) {
                    fail(name, "bad key " + it.key().substr(0, 40));
                    continue;
                }
                read_into(it.value(), *r);
            }
            break;
    }
}

}  // namespace fief
