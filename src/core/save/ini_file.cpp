/*
 * Turns INI text into a map of sections, each a map of keys to text values, and writes that map
 * back out. Parsing and the setters fill the same map that the getters and the writer read, so a
 * change shows in the next text produced. Values are held as text, and the calls for reals convert
 * on the way in and out. Comments and blank lines are not stored, so a rewrite drops them.
 */
#include "core/save/ini_file.h"

#include <charconv>
#include <cmath>

namespace fief {

namespace {
std::string_view trim(std::string_view s) {
    auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}
}  // namespace

IniFile IniFile::parse(std::string_view text) {
    IniFile ini;
    std::string section;
    while (!text.empty()) {
        auto nl = text.find('\n');
        // With no newline left, nl is npos and substr takes the rest; trim also drops the '\r' of
        // a CRLF line.
        std::string_view line = trim(text.substr(0, nl));
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line.front() == '[') {
            // A header without its closing bracket is skipped, so the pairs after it still go to
            // the previous section.
            if (line.back() == ']') section = std::string(trim(line.substr(1, line.size() - 2)));
            continue;
        }
        // The first '=' splits the line: "a=b=c" gives key "a" and value "b=c".
        auto eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        std::string key(trim(line.substr(0, eq)));
        if (key.empty()) continue;
        // A repeated key takes the last value, and a section comes into being with its first pair,
        // so an empty one is not kept.
        ini.sections_[section][key] = std::string(trim(line.substr(eq + 1)));
    }
    return ini;
}

std::string IniFile::text() const {
    std::string out;
    for (const auto& [section, pairs] : sections_) {
        // Pairs of the unnamed section need no header when they come first; later they need "[]",
        // or they would read back as part of the section before.
        if (!section.empty() || !out.empty()) out += "[" + section + "]\n";
        for (const auto& [k, v] : pairs) out += k + "=" + v + "\n";
        out += "\n";
    }
    return out;
}

std::optional<std::string> IniFile::get(const std::string& section, const std::string& key) const {
    const auto* s = sections_.find(section);
    if (!s) return std::nullopt;
    const auto* v = s->find(key);
    if (!v) return std::nullopt;
    return *v;
}

std::optional<double> IniFile::get_real(const std::string& section, const std::string& key) const {
    auto v = get(section, key);
    if (!v || v->empty()) return std::nullopt;
    double d = 0;
    auto r = std::from_chars(v->data(), v->data() + v->size(), d);
    // The whole value must be a number, so "12abc" gives nothing; from_chars accepts "inf" and
    // "nan", which isfinite then refuses.
    if (r.ec != std::errc{} || r.ptr != v->data() + v->size() || !std::isfinite(d)) return std::nullopt;
    return d;
}

void IniFile::set(const std::string& section, const std::string& key, std::string value) {
    sections_[section][key] = std::move(value);
}

void IniFile::set_real(const std::string& section, const std::string& key, double value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);  // shortest text that reads back the same
    set(section, key, std::string(buf, r.ptr));
}

}  // namespace fief
