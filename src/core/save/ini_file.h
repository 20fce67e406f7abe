// A small INI reader and writer: [section] headers, key=value lines, comments
// starting with ';' or '#'. Unknown sections and keys survive a rewrite.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/util/ordered_map.h"

namespace fief {

class IniFile {
public:
    // Lines that are neither headers, pairs nor comments are skipped.
    static IniFile parse(std::string_view text);
    std::string text() const;

    std::optional<std::string> get(const std::string& section, const std::string& key) const;
    // A finite real, or nothing when the key is missing or not a number.
    std::optional<double> get_real(const std::string& section, const std::string& key) const;
    void set(const std::string& section, const std::string& key, std::string value);
    void set_real(const std::string& section, const std::string& key, double value);

private:
    OrderedMap<std::string, OrderedMap<std::string, std::string>> sections_;
};

}  // namespace fief
