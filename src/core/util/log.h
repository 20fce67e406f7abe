// The error log: lines go to standard error and are kept for tests to read.
#pragma once

#include <iostream>
#include <string>
#include <vector>

namespace fief {

class ErrorLog {
public:
    void error(const std::string& line) {
        lines.push_back(line);
        if (echo) std::cerr << line << '\n';
    }
    std::vector<std::string> lines;
    bool echo = true;
};

}  // namespace fief
