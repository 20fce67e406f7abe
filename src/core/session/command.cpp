/*
 * Turns player commands into one line of text and back again. to_text() picks the wording by the
 * command's type; parse_command() picks a branch by the first word, reads the arguments through a
 * Reader and builds the matching cmd value, or returns nullopt with a reason in `why`. Only the
 * shape of a line is checked here: whether a cell, an id or a list position exists is left to the
 * code that runs the command. A new command needs its wording in to_text(), its branch in
 * parse_command() and its verb in is_player_line(), and the three have to agree.
 */
#include "core/session/command.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace fief {

namespace {

using Words = std::vector<std::string>;

std::string num(std::int64_t v) {
    return std::to_string(v);
}
std::string at(const Coord& c) {
    return num(c.x) + " " + num(c.y);
}
const char* shop_word(cmd::ShopKind k) {
    return k == cmd::ShopKind::gold ? "gold" : "bounty";
}

// Whole seconds print without a point; otherwise up to three decimals, trailing zeros dropped.
std::string seconds_text(std::int64_t ms) {
    std::string s = num(ms / 1000);
    if (std::int64_t frac = ms % 1000) {
        // Adding 1000 and cutting off the leading 1 keeps the zeros in front of a small remainder.
        // For 1050 ms the remainder 50 gives "1050", then "050", then "05" after trimming, so the
        // text is "1.05" and not "1.5".
        std::string f = std::to_string(1000 + frac).substr(1);
        while (f.back() == '0') f.pop_back();
        s += "." + f;
    }
    return s;
}

// Inherits from several lambdas and merges their call operators into one overload set, so
// std::visit can pick the lambda by the type the variant holds.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Lets the lambda types be deduced from the braces, since a lambda's type cannot be written out.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Reads the words after the verb; every reader fails with the reason a driver shows.
class Reader {
  public:
    // Keeps references to both arguments, so the word list and the reason string must outlive the
    // reader.
    Reader(const Words& w, std::string& why) : w_(w), why_(why) {}

    // `n` counts the arguments without the verb: "tap 3 4" has three words and passes with n = 2.
    // Extra words are refused just like missing ones.
    bool count(std::size_t n, const char* usage) {
        if (w_.size() == n + 1) return true;
        return fail(std::string("usage: ") + usage);
    }
    // The whole word has to be a number. "12x" stops the conversion early and leaves r.ptr before
    // the end, an overflowing value sets r.ec, and from_chars takes neither a leading plus nor
    // leading blanks. An index past the last word is reported as a missing argument.
    bool integer(std::size_t i, std::int64_t& v) {
        if (i >= w_.size()) return fail("missing argument " + std::to_string(i));
        const std::string& s = w_[i];
        auto r = std::from_chars(s.data(), s.data() + s.size(), v);
        if (r.ec != std::errc{} || r.ptr != s.data() + s.size()) return fail("not an integer: " + s);
        return true;
    }
    // Uses two neighbouring words, i for x and i + 1 for y. When y fails, x has already been
    // written, so a caller has to drop the command on false.
    bool coord(std::size_t i, Coord& c) { return integer(i, c.x) && integer(i + 1, c.y); }
    // Reads w_[i] without a bounds check, so count() has to pass first, as the "hold" branch makes
    // sure.
    bool seconds_ms(std::size_t i, std::int64_t& ms) {
        const std::string& s = w_[i];
        double v = 0;
        auto r = std::from_chars(s.data(), s.data() + s.size(), v);
        // Anything past ten minutes is refused later; bounding here keeps the conversion defined.
        if (r.ec != std::errc{} || r.ptr != s.data() + s.size() || !std::isfinite(v) || std::fabs(v) > 1e9)
            return fail("not a number: " + s);
        // Rounds to the nearest millisecond: "0.25" becomes 250 and "0.0004" becomes 0. At the
        // limit of 1e9 seconds the product is 1e12, which fits the integer.
        ms = std::llround(v * 1000);
        return true;
    }
    bool shop(std::size_t i, cmd::ShopKind& k) {
        if (i < w_.size() && w_[i] == "gold")
            k = cmd::ShopKind::gold;
        else if (i < w_.size() && w_[i] == "bounty")
            k = cmd::ShopKind::bounty;
        else
            return fail("name a shop: gold or bounty");
        return true;
    }
    // Always returns false, so a reader can store its reason and report failure in one return
    // statement. Callers chain readers with ||, which stops at the first failure and so keeps its
    // reason from being overwritten.
    bool fail(std::string why) {
        why_ = std::move(why);
        return false;
    }

  private:
    const Words& w_;
    std::string& why_;
};

// Shared by the verbs that take one cell and nothing else. T needs a Coord member named `at`; the
// count is tested before the coordinates are read, so a short line gets the usage text instead of
// "missing argument".
template <class T>
std::optional<Command> at_cell(Reader& r, const char* usage) {
    T c;
    if (!r.count(2, usage) || !r.coord(1, c.at)) return std::nullopt;
    return c;
}

}  // namespace

std::string to_text(const Command& c) {
    // std::visit needs the same return type from each lambda, which is why the fixed texts are
    // wrapped in std::string. A command type without a lambda here does not compile.
    return std::visit(
        Overloaded{
            [](const cmd::Tap& t) { return "tap " + at(t.at); },
            [](const cmd::Click& t) { return "click " + at(t.at); },
            [](const cmd::Select& t) { return "select " + at(t.at); },
            [](const cmd::Press& t) { return "press " + at(t.at); },
            [](const cmd::Hold& t) { return "hold " + at(t.at) + " " + seconds_text(t.ms); },
            [](const cmd::Drop& t) { return "drop " + at(t.from) + " " + at(t.to); },
            [](const cmd::Sell& t) { return "sell " + at(t.at); },
            [](const cmd::Delete&) { return std::string("delete"); },
            [](const cmd::Answer& t) { return std::string(t.yes ? "answer yes" : "answer no"); },
            [](const cmd::NextBout&) { return std::string("bout"); },
            [](const cmd::Build& t) { return "build " + num(t.id) + " " + num(t.level); },
            [](const cmd::Attack& t) { return "attack " + at(t.at); },
            [](const cmd::Deliver& t) { return "deliver " + num(t.n); },
            [](const cmd::Buy& t) { return std::string("buy ") + shop_word(t.shop) + " " + num(t.n); },
            [](const cmd::Refresh& t) { return std::string("refresh ") + shop_word(t.shop); },
            [](const cmd::Accept& t) { return "accept " + num(t.n); },
            [](const cmd::Knowledge& t) {
                switch (t.act) {
                    case cmd::KnowledgeAct::open:
                        return std::string("knowledge");
                    case cmd::KnowledgeAct::draw:
                        return std::string("knowledge draw");
                    case cmd::KnowledgeAct::take:
                        return "knowledge take " + num(t.option);
                    case cmd::KnowledgeAct::history:
                        return std::string("knowledge history");
                    case cmd::KnowledgeAct::close:
                        return std::string("knowledge close");
                }
                // The switch names all the acts; this return covers a value outside the enum, so
                // that no path leaves the lambda without a string.
                return std::string("knowledge");
            },
            [](const cmd::Edict& t) { return "edict " + at(t.at) + " " + num(t.n); },
            [](const cmd::Research& t) {
                // A level line has no id: only the build form writes one, and there it stands
                // before the slot.
                if (t.act == cmd::ResearchAct::level) return "research level " + num(t.slot);
                return "research build " + num(t.id) + " " + num(t.slot);
            },
            [](const cmd::Wonder& t) { return "wonder select " + num(t.id); },
            [](const cmd::Undo&) { return std::string("undo"); },
            [](const cmd::BuildLevel& t) { return "construction level " + num(t.slot); },
            [](const cmd::Category& t) { return "construction category " + t.name; },
            [](const cmd::Extend&) { return std::string("extend"); },
            [](const cmd::Codex&) { return std::string("codex"); },
            [](const cmd::Difficulty& t) { return "difficulty choose " + num(t.level); },
            [](const cmd::Leave& t) { return std::string(t.keep_save ? "home" : "restart"); },
            [](const cmd::EndVideo&) { return std::string("end video"); },
            [](const cmd::Load&) { return std::string("load"); },
            [](const cmd::Orders&) { return std::string("orders"); },
            [](const cmd::Bounties&) { return std::string("bounties"); },
            [](const cmd::Intensify& t) {
                switch (t.act) {
                    case cmd::IntensifyAct::open:
                        return std::string("intensify open");
                    case cmd::IntensifyAct::pack:
                        return "intensify " + num(t.n);
                    case cmd::IntensifyAct::next:
                        return std::string("intensify next");
                    case cmd::IntensifyAct::previous:
                        return std::string("intensify previous");
                    case cmd::IntensifyAct::draw:
                        return std::string("draw");
                    case cmd::IntensifyAct::choose:
                        return "choose " + num(t.n);
                    case cmd::IntensifyAct::video:
                        return std::string("video");
                    case cmd::IntensifyAct::close:
                        return std::string("intensify close");
                }
                return std::string("intensify open");
            },
        },
        c);
}

// The branches are tried in order and each one returns, so a verb is handled in one place only.
// `why` is written on failure alone and keeps its old content on success.
std::optional<Command> parse_command(const Words& w, std::string& why) {
    if (w.empty()) {
        why = "empty command";
        return std::nullopt;
    }
    Reader r(w, why);
    // Safe to index because the empty list has returned above.
    const std::string& verb = w[0];
    if (verb == "tap") return at_cell<cmd::Tap>(r, "tap X Y");
    if (verb == "click") return at_cell<cmd::Click>(r, "click X Y");
    if (verb == "select") return at_cell<cmd::Select>(r, "select X Y");
    if (verb == "press") return at_cell<cmd::Press>(r, "press X Y");
    if (verb == "sell") return at_cell<cmd::Sell>(r, "sell X Y");
    if (verb == "attack") return at_cell<cmd::Attack>(r, "attack X Y");
    if (verb == "hold") {
        cmd::Hold c;
        if (!r.count(3, "hold X Y SECONDS") || !r.coord(1, c.at) || !r.seconds_ms(3, c.ms))
            return std::nullopt;
        return c;
    }
    if (verb == "drop") {
        cmd::Drop c;
        // The two cells start at words 1 and 3: "drop 1 2 3 4" drags from (1, 2) to (3, 4).
        if (!r.count(4, "drop X1 Y1 X2 Y2") || !r.coord(1, c.from) || !r.coord(3, c.to)) return std::nullopt;
        return c;
    }
    if (verb == "delete") {
        if (!r.count(0, "delete")) return std::nullopt;
        return cmd::Delete{};
    }
    if (verb == "undo") {
        if (!r.count(0, "undo")) return std::nullopt;
        return cmd::Undo{};
    }
    if (verb == "bout") {
        if (!r.count(0, "bout")) return std::nullopt;
        return cmd::NextBout{};
    }
    if (verb == "answer") {
        if (!r.count(1, "answer yes|no")) return std::nullopt;
        // The comma operator stores the reason, discards fail()'s false and yields nullopt as the
        // returned value. The same form is used in the branches below.
        if (w[1] != "yes" && w[1] != "no") return r.fail("usage: answer yes|no"), std::nullopt;
        return cmd::Answer{w[1] == "yes"};
    }
    if (verb == "build") {
        cmd::Build c;
        // LEVEL may be left out and then keeps the default of 1, so "build 7" and "build 7 1" give
        // equal commands. to_text() writes the longer form.
        if (w.size() < 2 || w.size() > 3) return r.fail("usage: build ID [LEVEL]"), std::nullopt;
        if (!r.integer(1, c.id) || (w.size() == 3 && !r.integer(2, c.level))) return std::nullopt;
        return c;
    }
    // Two verbs with the same single number share the reading; the verb is looked at again to
    // choose the usage text and the type.
    if (verb == "deliver" || verb == "accept") {
        std::int64_t n = 0;
        if (!r.count(1, verb == "deliver" ? "deliver N" : "accept N") || !r.integer(1, n))
            return std::nullopt;
        if (verb == "deliver") return cmd::Deliver{n};
        return cmd::Accept{n};
    }
    if (verb == "buy") {
        cmd::Buy c;
        if (!r.count(2, "buy gold|bounty N") || !r.shop(1, c.shop) || !r.integer(2, c.n)) return std::nullopt;
        return c;
    }
    if (verb == "refresh") {
        cmd::Refresh c;
        if (!r.count(1, "refresh gold|bounty") || !r.shop(1, c.shop)) return std::nullopt;
        return c;
    }
    if (verb == "knowledge") {
        cmd::Knowledge c;
        const std::string what = w.size() > 1 ? w[1] : "";
        // The bare verb is the open act, which a default Knowledge already holds.
        if (w.size() == 1) return c;
        if (what == "draw" && w.size() == 2)
            c.act = cmd::KnowledgeAct::draw;
        else if (what == "history" && w.size() == 2)
            c.act = cmd::KnowledgeAct::history;
        else if (what == "close" && w.size() == 2)
            c.act = cmd::KnowledgeAct::close;
        else if (what == "take" && w.size() == 3) {
            c.act = cmd::KnowledgeAct::take;
            // Any integer passes here. Session::run() is what limits the option to 1 or 2.
            if (!r.integer(2, c.option)) return std::nullopt;
        } else {
            return r.fail("usage: knowledge [draw|take 1|2|history|close]"), std::nullopt;
        }
        return c;
    }
    if (verb == "edict") {
        cmd::Edict c;
        if (!r.count(3, "edict X Y N") || !r.coord(1, c.at) || !r.integer(3, c.n)) return std::nullopt;
        return c;
    }
    if (verb == "research") {
        cmd::Research c;
        // Building is the default act, so only the level form below has to set it. Testing the
        // size first makes w[1] readable.
        if (w.size() == 4 && w[1] == "build") {
            if (!r.integer(2, c.id) || !r.integer(3, c.slot)) return std::nullopt;
            return c;
        }
        if (w.size() == 3 && w[1] == "level") {
            c.act = cmd::ResearchAct::level;
            if (!r.integer(2, c.slot)) return std::nullopt;
            return c;
        }
        return r.fail("usage: research build ID 1|2 | research level 1|2"), std::nullopt;
    }
    if (verb == "wonder") {
        cmd::Wonder c;
        // count() runs first, so w[1] exists when it is compared. Either failure ends in the same
        // usage text.
        if (!r.count(2, "wonder select ID") || w[1] != "select")
            return r.fail("usage: wonder select ID"), std::nullopt;
        if (!r.integer(2, c.id)) return std::nullopt;
        return c;
    }
    if (verb == "construction") {
        if (w.size() == 3 && w[1] == "level") {
            cmd::BuildLevel c;
            if (!r.integer(2, c.slot)) return std::nullopt;
            return c;
        }
        // The name is a single word and is taken as it stands; Session::run() compares it with the
        // known categories.
        if (w.size() == 3 && w[1] == "category") return cmd::Category{w[2]};
        return r.fail("usage: construction level 1|2 | construction category NAME"), std::nullopt;
    }
    // These verbs take no arguments, so one count check serves them all, with the verb itself as
    // the usage text.
    if (verb == "extend" || verb == "codex" || verb == "home" || verb == "restart" || verb == "draw" ||
        verb == "video" || verb == "load" || verb == "orders" || verb == "bounties") {
        if (!r.count(0, verb.c_str())) return std::nullopt;
        if (verb == "load") return cmd::Load{};
        if (verb == "orders") return cmd::Orders{};
        if (verb == "bounties") return cmd::Bounties{};
        if (verb == "extend") return cmd::Extend{};
        if (verb == "codex") return cmd::Codex{};
        // "draw" and "video" belong to the intensify screen although their lines do not begin with
        // "intensify"; to_text() writes them the same short way.
        if (verb == "draw") return cmd::Intensify{cmd::IntensifyAct::draw};
        if (verb == "video") return cmd::Intensify{cmd::IntensifyAct::video};
        // Only "home" and "restart" are left at this point, so the comparison is true for "home"
        // and false for "restart".
        return cmd::Leave{verb == "home"};
    }
    if (verb == "choose") {
        cmd::Intensify c{cmd::IntensifyAct::choose};
        if (!r.count(1, "choose N") || !r.integer(1, c.n)) return std::nullopt;
        return c;
    }
    if (verb == "intensify") {
        if (!r.count(1, "intensify open|next|previous|PACK|close")) return std::nullopt;
        if (w[1] == "open") return cmd::Intensify{cmd::IntensifyAct::open};
        if (w[1] == "close") return cmd::Intensify{cmd::IntensifyAct::close};
        if (w[1] == "next") return cmd::Intensify{cmd::IntensifyAct::next};
        if (w[1] == "previous") return cmd::Intensify{cmd::IntensifyAct::previous};
        // Any other word is taken for a pack id: "intensify 3" shows pack 3, and an unknown word
        // fails with "not an integer".
        cmd::Intensify c{cmd::IntensifyAct::pack};
        if (!r.integer(1, c.n)) return std::nullopt;
        return c;
    }
    if (verb == "difficulty") {
        cmd::Difficulty c;
        if (w.size() != 3 || w[1] != "choose") return r.fail("usage: difficulty choose LEVEL"), std::nullopt;
        if (!r.integer(2, c.level)) return std::nullopt;
        return c;
    }
    if (verb == "end") {
        if (w.size() != 2 || w[1] != "video") return r.fail("usage: end video"), std::nullopt;
        return cmd::EndVideo{};
    }
    // Reached only when no branch above knew the verb; a known verb with bad arguments has
    // returned with its own reason.
    why = "not a player command: " + verb;
    return std::nullopt;
}

// Extraction with >> skips runs of blanks, so leading, trailing and doubled spaces do not matter.
// A blank line gives no words and is refused as an empty command.
std::optional<Command> parse_command(const std::string& line, std::string& why) {
    std::istringstream in(line);
    Words w;
    for (std::string word; in >> word;) w.push_back(word);
    return parse_command(w, why);
}

// Looks at the leading words only and does not check the arguments: "tap" alone is a player line,
// and parse_command() then refuses it with the usage text.
bool is_player_line(const Words& w) {
    if (w.empty()) return false;
    // Verbs that count whatever follows them. Those whose meaning depends on the second word or on
    // the word count are tested one by one below.
    static const char* const verbs[] = {
        "tap",   "click",  "select",  "press", "hold",    "drop",   "sell",      "delete", "answer", "bout",
        "build", "attack", "deliver", "buy",   "refresh", "accept", "knowledge", "edict",  "undo",  "extend",
        "codex", "home",   "restart", "draw",  "choose",  "end",    "load",  "orders", "bounties"};
    for (const char* v : verbs)
        if (w[0] == v) return true;
    if (w[0] == "research") return w.size() > 1 && (w[1] == "build" || w[1] == "level");
    if (w[0] == "wonder") return w.size() > 1 && w[1] == "select";
    if (w[0] == "construction") return w.size() > 1 && (w[1] == "level" || w[1] == "category");
    if (w[0] == "difficulty") return w.size() > 1 && w[1] == "choose";
    if (w[0] == "intensify") return w.size() > 1;
    if (w[0] == "video") return w.size() == 1;
    return false;
}

}  // namespace fief
