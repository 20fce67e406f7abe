// Random driver commands made from the usage lines of the command table: mostly
// well-formed ones on real cells and classes, some malformed on purpose.
#pragma once

#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/game/services.h"
#include "core/modules/registry.h"
#include "protocol/commands.h"

namespace fief::test {

// Turns the driver's usage lines into a seeded stream of random commands. The constructor splits
// each kept usage into its verb and argument words; next() then picks one and fills its arguments
// through value_for(), which reads the current run's board size so that most coordinates name real
// cells. A seed therefore repeats its lines only when the caller runs the commands against the
// same sequence of game states.
class CommandMaker {
public:
    CommandMaker(const CommandTable& table, std::uint64_t seed) : rng_(seed) {
        for (const auto& usage : table.usages()) {
            std::istringstream in(usage);
            std::vector<std::string> words;
            for (std::string w; in >> w;) words.push_back(w);
            if (words.empty() || skipped().count(words[0])) continue;
            usages_.push_back(words);
        }
        classes_ = module_registry().names();
    }

    // Verbs the soak leaves out: leaving the driver, listing, debug writes of raw fields,
    // and the driver's own tools (snapshots, the clock).
    static const std::set<std::string>& skipped() {
        static const std::set<std::string> s{"quit", "help", "set", "state", "seed",
                                             "gemstones", "own", "snapshot", "compare", "clock"};
        return s;
    }

    std::string next() {
        const int roll = pick(100);
        if (roll < 4) return garbage();
        // Rolls 4 to 29, 26 in 100, give a bout outright when the table has one. Without it they
        // fall through to the even draw below, which can also pick bout.
        if (roll < 30 && has_verb("bout")) return "bout";
        const auto& u = usages_[static_cast<std::size_t>(pick(static_cast<int>(usages_.size())))];
        std::string line = u[0];
        for (std::size_t i = 1; i < u.size(); ++i) {
            std::string word = u[i];
            const bool optional = word.front() == '[';
            if (optional) {
                // Each optional word is dropped on its own coin toss, so a later argument can move
                // into the place of an earlier one.
                if (pick(2)) continue;
                // Strips the brackets, so [LEVEL] is matched as LEVEL. Usages are split at
                // whitespace, so a bracketed argument has to be a single word.
                word = word.substr(1, word.size() - 2);
            }
            line += " " + value_for(word);
        }
        if (pick(50) == 0) line += " extra";  // one word too many
        return line;
    }

    bool has_verb(const std::string& v) const {
        for (const auto& u : usages_)
            if (u[0] == v) return true;
        return false;
    }

private:
    // n must be above 0 because it is the divisor; next() thus needs at least one usage that was
    // not skipped.
    int pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }

    std::string value_for(const std::string& word) {
        // A word such as a|b yields a or b and returns here, before the odd-value draw, so
        // alternatives stay well formed.
        if (word.find('|') != std::string::npos) {
            std::vector<std::string> alts;
            std::istringstream in(word);
            for (std::string a; std::getline(in, a, '|');) alts.push_back(a);
            return alts[static_cast<std::size_t>(pick(static_cast<int>(alts.size())))];
        }
        if (pick(40) == 0) return odd_value();
        GameMainData* run = current_run();
        // With no run the coordinates are drawn for a board of 5 by 4.
        const std::int64_t rows = run ? run->wide() : 5, cols = run ? run->long_() : 4;
        // Only the first letter is tested, so numbered words such as X1 count too. With 5 rows the
        // result is 0 to 4.
        if (word[0] == 'X') return std::to_string(pick(static_cast<int>(rows)));
        if (word[0] == 'Y') return std::to_string(pick(static_cast<int>(cols)));
        if (word == "CLASS" && !classes_.empty())
            return classes_[static_cast<std::size_t>(pick(static_cast<int>(classes_.size())))];
        if (word == "LEVEL") return std::to_string(pick(8));
        // Gives 0.5, 1.5 or 2.5.
        if (word == "SECONDS") return std::to_string(pick(3)) + ".5";
        if (word == "yes" || word == "no") return word;
        // IDs, counts, indices: mostly small, sometimes catalogue-sized.
        static const char* numbers[] = {"0", "1", "2", "3", "4", "5", "6", "7", "10", "1001", "2001", "3001"};
        return numbers[pick(12)];
    }

    std::string odd_value() {
        static const char* odd[] = {"-1", "999999999999", "-9223372036854775808", "9223372036854775807",
                                    "1e308", "nan", "", "\"\"", "x", "0x10", "１", "中文", "1,2", "../.."};
        return odd[pick(14)];
    }

    std::string garbage() {
        static const char* lines[] = {"", "   ", "nosuchverb 1 2", "\"unterminated", "drop", "put 0 0",
                                      "tap -1 -1", "tap 999 999", "answer maybe", "new -5", "queue NoSuchClass 1",
                                      "put 0 0 PNo1 100000", "hold 0 0 1e9", "\t\r\n", "\xff\xfe\x00"};
        return lines[pick(15)];
    }

    std::mt19937_64 rng_;
    std::vector<std::vector<std::string>> usages_;
    std::vector<std::string> classes_;
};

}  // namespace fief::test
