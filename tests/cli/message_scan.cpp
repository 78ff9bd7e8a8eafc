/*
 * Reads C++ source as plain text, without a compiler, and collects the message numbers that calls
 * of the emitting functions pass. The files are loaded, their comments and literals blanked, and
 * the list sorted; Scanner then records each file's integer constants and function bodies, and
 * after that finds the functions that merely pass a number on. The final walk evaluates the number
 * argument of each emitter call into a set of possible values. A call that evaluates adds its site
 * to its numbers, and one that does not goes to the unresolved list for the caller to judge.
 * Positions throughout are offsets into the blanked text.
 */
#include "cli/message_scan.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

namespace hxtest {

namespace fs = std::filesystem;

namespace {

// The cast matters because the character classifiers are undefined for a negative char, which a
// byte above 127 can be.
bool ident_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}
bool ident_start(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

std::string trim(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return std::string(s.substr(a, b - a));
}

bool is_identifier(std::string_view s) {
    if (s.empty() || !ident_start(s[0])) return false;
    return std::all_of(s.begin(), s.end(), ident_char);
}

// Digits only: a sign, a suffix or a hex prefix makes the expression no integer, and evaluate()
// then has to refuse it.
bool is_integer(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
    });
}

// The matching closer of the opener at `open`, or npos.
std::size_t match_close(const std::string& t, std::size_t open) {
    // One counter serves all three bracket kinds, which is enough for balanced code. Brackets
    // inside strings do not disturb it, because literals are blanked before any scanning.
    int depth = 0;
    for (std::size_t i = open; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') {
            if (--depth == 0) return i;
        }
    }
    return std::string::npos;
}

// The position of `ch` at bracket depth 0 in the expression `s`, or npos; a
// ':' of "::" is not a match. Angle brackets are not counted: in an
// expression they are comparisons as often as template arguments.
std::size_t top_level(std::string_view s, char ch) {
    int depth = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') --depth;
        if (c != ch || depth != 0) continue;
        // In "a::b" both colons are passed over, the first for its right neighbour and the second
        // for its left one, so a qualified name does not end a conditional's first branch.
        if (ch == ':' && ((i + 1 < s.size() && s[i + 1] == ':') || (i > 0 && s[i - 1] == ':')))
            continue;
        return i;
    }
    return std::string_view::npos;
}

// The comma-separated parts of an argument list, or of a parameter list
// (`angles`: template arguments in the declarations count as brackets).
std::vector<std::string> split_top_level(std::string_view s, bool angles = false) {
    std::vector<std::string> out;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '(' || c == '[' || c == '{' || (angles && c == '<')) ++depth;
        if (c == ')' || c == ']' || c == '}' || (angles && c == '>')) --depth;
        if (c == ',' && depth == 0) {
            out.push_back(trim(s.substr(start, i - start)));
            start = i + 1;
        }
    }
    // The last part is added even when it is empty, so the result has at least one element and
    // "f()" yields one empty argument.
    out.push_back(trim(s.substr(start)));
    return out;
}

// The expression without the parentheses that enclose all of it.
std::string unparenthesised(std::string e) {
    // The closer of the first parenthesis must be the last character. "((5))" becomes "5", while
    // "(a) + (b)" stays whole because its first parenthesis closes early.
    while (e.size() >= 2 && e.front() == '(' && match_close(e, 0) == e.size() - 1)
        e = trim(std::string_view(e).substr(1, e.size() - 2));
    return e;
}

// The parameter names of a parameter list.
std::vector<std::string> parameter_names(std::string_view list) {
    std::vector<std::string> names;
    for (const std::string& p : split_top_level(list, true)) {
        // A default value is cut off first, or "int n = kNone" would give kNone as the name.
        // Without '=' the find returns npos and the whole declaration is kept.
        std::string decl = trim(std::string_view(p).substr(0, p.find('=')));
        std::size_t end = decl.size();
        while (end > 0 && !ident_char(decl[end - 1])) --end;
        // The name is the last identifier: "const int& n" gives "n". An unnamed "int" gives "int",
        // which keeps the positions of the later parameters in step with the call's arguments.
        std::size_t begin = end;
        while (begin > 0 && ident_char(decl[begin - 1])) --begin;
        if (end > begin) names.push_back(decl.substr(begin, end - begin));
    }
    return names;
}

// A function or lambda body with the parameters its callers fill. An index into params is also the
// argument position in a call, which is what the wrapper search relies on.
struct Body {
    std::string name;
    std::vector<std::string> params;
    std::size_t open = 0, close = 0;  // the braces
};

// One source file prepared for scanning. The text is blanked, while the includes are taken from
// the raw text, since blanking wipes the quoted paths.
struct SourceFile {
    // Relative to the scanned root with forward slashes; it identifies the file in wrappers_ and
    // in the reported sites.
    std::string rel;
    std::string text;
    std::vector<std::string> includes;
    std::map<std::string, long> constants;
    std::vector<Body> bodies;

    int line_of(std::size_t pos) const {
        return 1 + static_cast<int>(
                       std::count(text.begin(), text.begin() + static_cast<long>(pos), '\n'));
    }
};

// Integer constants "k... = n" of constexpr and const declarations.
void read_constants(SourceFile& f) {
    const std::string& t = f.text;
    // Searching for "const" finds "constexpr" as well, and the test on the preceding character
    // drops names that merely end in it.
    for (std::size_t pos = 0; (pos = t.find("const", pos)) != std::string::npos; pos += 5) {
        if (pos > 0 && ident_char(t[pos - 1])) continue;
        const std::size_t end = t.find(';', pos);
        if (end == std::string::npos) break;
        const std::string decl = t.substr(pos, end - pos);
        // Goes through the whole declaration, so "constexpr int kA = 1, kB = 2" records both
        // names.
        for (std::size_t k = 0; (k = decl.find('k', k)) != std::string::npos; ++k) {
            if (k > 0 && ident_char(decl[k - 1])) continue;
            std::size_t n = k;
            while (n < decl.size() && ident_char(decl[n])) ++n;
            const std::string name = decl.substr(k, n - k);
            // A constant is a 'k' followed by a capital; other words that start with k are passed
            // over.
            if (name.size() < 2 || !std::isupper(static_cast<unsigned char>(name[1]))) continue;
            std::size_t e = n;
            while (e < decl.size() && decl[e] == ' ') ++e;
            if (e >= decl.size() || decl[e] != '=' || (e + 1 < decl.size() && decl[e + 1] == '='))
                continue;
            ++e;
            while (e < decl.size() && decl[e] == ' ') ++e;
            std::size_t d = e;
            while (d < decl.size() && std::isdigit(static_cast<unsigned char>(decl[d]))) ++d;
            std::size_t after = d;
            while (after < decl.size() && decl[after] == ' ') ++after;
            // Only a plain decimal number that ends the declarator counts. "kA = 12" is stored,
            // but "kA = 12 + 1" and "kA = 0x10" are not, since another character follows the
            // digits.
            if (d > e && (after == decl.size() || decl[after] == ','))
                f.constants[name] = std::stol(decl.substr(e, d - e));
        }
    }
}

// Function and lambda bodies: a '{' after a parameter list.
void read_bodies(SourceFile& f) {
    const std::string& t = f.text;
    static const std::set<std::string> kControl = {"if",    "for",    "while",  "switch",
                                                   "catch", "return", "sizeof", "decltype"};
    for (std::size_t open = 0; (open = t.find('{', open)) != std::string::npos; ++open) {
        std::size_t k = open;
        std::size_t paren = std::string::npos;
        // Walks back from the brace to a ')' over such words as const, noexcept or a return type,
        // for at most 120 characters. A ';', a brace, '=' or '(' on the way means no parameter
        // list belongs to this brace, as in "int a[] = {".
        for (int steps = 0; k > 0 && steps < 120; ++steps) {
            const char c = t[--k];
            if (c == ')') {
                paren = k;
                break;
            }
            if (c == ';' || c == '{' || c == '}' || c == '=' || c == '(') break;
        }
        if (paren == std::string::npos) continue;
        int depth = 0;
        std::size_t popen = std::string::npos;
        // Starts on the ')' itself and walks back to its '('. The decrement in the condition lets
        // index 0 be visited without the unsigned counter wrapping.
        for (std::size_t i = paren + 1; i-- > 0;) {
            if (t[i] == ')') ++depth;
            if (t[i] == '(' && --depth == 0) {
                popen = i;
                break;
            }
        }
        if (popen == std::string::npos || popen == 0) continue;
        std::size_t before = popen;
        while (before > 0 && std::isspace(static_cast<unsigned char>(t[before - 1]))) --before;
        Body b;
        if (before > 0 && t[before - 1] == ']') {
            // A lambda: its name is the variable it initialises.
            std::size_t cap = before - 1;
            int d = 0;
            // Finds the '[' that opens the capture list, counting nested brackets, so that the
            // text before the lambda can be examined.
            for (std::size_t i = cap + 1; i-- > 0;) {
                if (t[i] == ']') ++d;
                if (t[i] == '[' && --d == 0) {
                    cap = i;
                    break;
                }
            }
            std::size_t e = cap;
            while (e > 0 && std::isspace(static_cast<unsigned char>(t[e - 1]))) --e;
            // For "auto emit = [&](int n) {" the name becomes "emit", so calls of the variable can
            // be found like calls of a function.
            if (e > 0 && t[e - 1] == '=') {
                --e;
                while (e > 0 && std::isspace(static_cast<unsigned char>(t[e - 1]))) --e;
                std::size_t s = e;
                while (s > 0 && ident_char(t[s - 1])) --s;
                b.name = t.substr(s, e - s);
            }
        } else {
            std::size_t s = before;
            while (s > 0 && ident_char(t[s - 1])) --s;
            b.name = t.substr(s, before - s);
            // An "if (x) {" has the same shape as a function. Dropping control words keeps such
            // blocks out of the list, so the innermost body around a call is a function or a
            // lambda.
            if (b.name.empty() || kControl.count(b.name)) continue;
        }
        b.params = parameter_names(std::string_view(t).substr(popen + 1, paren - popen - 1));
        b.open = open;
        b.close = match_close(t, open);
        if (b.close == std::string::npos) continue;
        f.bodies.push_back(b);
    }
}

// One call in a file's text: the offset of the name and the trimmed arguments in order.
struct Call {
    std::string name;
    std::size_t pos = 0;
    std::vector<std::string> args;
};

// Calls of `name` (not its declaration or definition).
std::vector<Call> calls_of(const SourceFile& f, const std::string& name) {
    std::vector<Call> out;
    const std::string& t = f.text;
    static const std::set<std::string> kKeywords = {"return", "else", "do", "case"};
    for (std::size_t pos = 0; (pos = t.find(name, pos)) != std::string::npos; pos += name.size()) {
        // A match inside a longer identifier or after a '.' is another name, or a member of some
        // object, not the emitter.
        if (pos > 0 && (ident_char(t[pos - 1]) || t[pos - 1] == '.')) continue;
        std::size_t p = pos + name.size();
        while (p < t.size() && t[p] == ' ') ++p;
        if (p >= t.size() || t[p] != '(') continue;
        // A type before the name makes it a declaration or definition.
        std::size_t b = pos;
        while (b > 0 && (t[b - 1] == ' ' || t[b - 1] == '\n')) --b;
        if (b > 0 &&
            (ident_char(t[b - 1]) || t[b - 1] == '&' || t[b - 1] == '*' || t[b - 1] == '>')) {
            std::size_t s = b;
            while (s > 0 && ident_char(t[s - 1])) --s;
            // "return emit(n)" is a call although a word stands before the name; "void emit(int
            // n)" is not. After '&', '*' or '>' the word is empty, hence no keyword, and the match
            // is dropped.
            if (!kKeywords.count(t.substr(s, b - s))) continue;
        }
        const std::size_t close = match_close(t, p);
        if (close == std::string::npos) continue;
        out.push_back(
            {name, pos, split_top_level(std::string_view(t).substr(p + 1, close - p - 1))});
    }
    return out;
}

// The operand of "static_cast<T>(operand)", or the expression itself.
std::string uncast(const std::string& e) {
    const std::string cast = "static_cast<";
    if (e.compare(0, cast.size(), cast) != 0) return e;
    const std::size_t open = e.find('(');
    // The cast must span the whole expression: "static_cast<int>(a) + 1" is returned unchanged, so
    // that the "+ 1" is not lost.
    if (open == std::string::npos || match_close(e, open) != e.size() - 1) return e;
    return trim(std::string_view(e).substr(open + 1, e.size() - open - 2));
}

// The leaves of a conditional expression: its branches, recursively, each
// without a cast.
std::vector<std::string> leaves(const std::string& expression) {
    // "(a ? 5 : (b ? 6 : 7))" loses its outer parentheses and splits at the first top-level '?'
    // and ':'. The recursion opens the second branch, giving 5, 6 and 7. The conditions are
    // dropped, since any branch may be taken.
    const std::string e = uncast(unparenthesised(trim(expression)));
    const std::size_t q = top_level(e, '?');
    if (q == std::string::npos) return {e};
    const std::string rest = e.substr(q + 1);
    const std::size_t c = top_level(rest, ':');
    if (c == std::string::npos) return {e};
    std::vector<std::string> out = leaves(rest.substr(0, c));
    for (const std::string& l : leaves(rest.substr(c + 1))) out.push_back(l);
    return out;
}

// Holds all files and the wrappers found among them. Everything is built in the constructor, and
// scan() only reads it.
class Scanner {
  public:
    explicit Scanner(std::vector<SourceFile> files) : files_(std::move(files)) {
        // Bodies must be known in all files before find_wrappers() runs, because it places each
        // call within its enclosing body.
        for (SourceFile& f : files_) {
            read_constants(f);
            read_bodies(f);
        }
        find_wrappers();
    }

    MessageScan scan() const {
        MessageScan out;
        for (const SourceFile& f : files_) {
            for (const auto& [name, positions] : emitters_for(f)) {
                for (const Call& c : calls_of(f, name)) {
                    const std::vector<const Body*> enclosing = bodies_around(f, c.pos);
                    for (const int p : positions) {
                        // A call with fewer arguments, such as one of an overload with the same
                        // name, has nothing at this position.
                        if (p >= static_cast<int>(c.args.size())) continue;
                        // Inside a wrapper the argument is only a parameter and has no value of
                        // its own. With "void report(int n) { B_EMIT_MESSAGE(n); }" this call is
                        // skipped, and "report(12)" supplies the 12 when report's own calls are
                        // scanned.
                        if (!enclosing.empty() && is_wrapper(f, *enclosing.front()) &&
                            uses_parameter(c.args[static_cast<std::size_t>(p)], *enclosing.front()))
                            continue;
                        const EmitSite site{f.rel, f.line_of(c.pos),
                                            c.args[static_cast<std::size_t>(p)]};
                        std::optional<std::set<long>> values;
                        // Tries the innermost body first, so a lambda's own variable comes before
                        // one of the function around it; the outer bodies then serve for captured
                        // variables. The first body that gives a result ends the search.
                        for (const Body* b : enclosing)
                            if ((values = evaluate(f, site.expression, b, c.pos, 0))) break;
                        if (enclosing.empty())
                            values = evaluate(f, site.expression, nullptr, c.pos, 0);
                        if (!values) {
                            out.unresolved.push_back(site);
                            continue;
                        }
                        // Zero counts as no message: "bad ? 12 : 0" is resolved and records only
                        // 12.
                        for (const long n : *values)
                            if (n > 0) out.numbers[static_cast<int>(n)].push_back(site);
                    }
                }
            }
        }
        return out;
    }

  private:
    // Not altered once the constructor has finished its loop, so the pointers to files and bodies
    // that the methods hand around stay valid.
    std::vector<SourceFile> files_;
    // (defining file, function name) -> parameter positions of the number.
    std::map<std::pair<std::string, std::string>, std::set<int>> wrappers_;

    // The file itself comes first, which lets constant() prefer its own definition, followed by
    // the files it includes directly; includes of includes are not followed. The path must match
    // at a directory boundary: "cli/a.h" fits "tests/cli/a.h" but not "tests/xcli/a.h".
    std::vector<const SourceFile*> visible(const SourceFile& f) const {
        std::vector<const SourceFile*> out{&f};
        for (const std::string& inc : f.includes)
            for (const SourceFile& g : files_)
                if (g.rel.size() >= inc.size() &&
                    g.rel.compare(g.rel.size() - inc.size(), inc.size(), inc) == 0 &&
                    (g.rel.size() == inc.size() || g.rel[g.rel.size() - inc.size() - 1] == '/'))
                    out.push_back(&g);
        return out;
    }

    // Starts from three fixed names that take the number as argument 0 and adds the wrappers of
    // the visible files. Wrappers of the same name in several of them have their positions merged.
    std::map<std::string, std::set<int>> emitters_for(const SourceFile& f) const {
        std::map<std::string, std::set<int>> e = {
            {"B_EMIT_MESSAGE", {0}}, {"write_result_message", {0}}, {"format_result_message", {0}}};
        for (const SourceFile* g : visible(f))
            for (const auto& [key, positions] : wrappers_)
                if (key.first == g->rel) e[key.second].insert(positions.begin(), positions.end());
        return e;
    }

    bool is_wrapper(const SourceFile& f, const Body& b) const {
        return wrappers_.count({f.rel, b.name}) > 0;
    }

    // A whole branch must equal the parameter: "n" and "ok ? n : 5" match, "n + 1" does not.
    static bool uses_parameter(const std::string& arg, const Body& b) {
        for (const std::string& l : leaves(arg))
            if (std::find(b.params.begin(), b.params.end(), l) != b.params.end()) return true;
        return false;
    }

    // The bodies that hold `pos`, innermost first.
    static std::vector<const Body*> bodies_around(const SourceFile& f, std::size_t pos) {
        std::vector<const Body*> out;
        for (const Body& b : f.bodies)
            if (b.open <= pos && pos <= b.close) out.push_back(&b);
        // Bodies that hold the same position are nested, so the one that opens last is the
        // innermost.
        std::sort(out.begin(), out.end(),
                  [](const Body* a, const Body* b) { return a->open > b->open; });
        return out;
    }

    // A function or lambda that hands one of its parameters to an emitter
    // as the number is itself an emitter, to the files that can call it.
    void find_wrappers() {
        // Repeats until a pass adds nothing, since a wrapper may itself be wrapped. If a(int n)
        // emits n and b(int x, int n) calls a(n), then a is recorded with position 0, and b with
        // position 1 once a is known.
        for (bool changed = true; changed;) {
            changed = false;
            for (const SourceFile& f : files_) {
                // emitters_for() returns its own map, so adding to wrappers_ inside this loop does
                // not disturb the iteration.
                for (const auto& [name, positions] : emitters_for(f)) {
                    for (const Call& c : calls_of(f, name)) {
                        const std::vector<const Body*> around = bodies_around(f, c.pos);
                        if (around.empty()) continue;
                        const Body& b = *around.front();
                        for (const int p : positions) {
                            if (p >= static_cast<int>(c.args.size())) continue;
                            for (const std::string& l :
                                 leaves(c.args[static_cast<std::size_t>(p)])) {
                                const auto it = std::find(b.params.begin(), b.params.end(), l);
                                if (it == b.params.end()) continue;
                                const int index = static_cast<int>(it - b.params.begin());
                                // Only a position not yet recorded counts as a change; otherwise
                                // the outer loop would not end.
                                if (wrappers_[{f.rel, b.name}].insert(index).second) changed = true;
                            }
                        }
                    }
                }
            }
        }
    }

    std::optional<long> constant(const SourceFile& f, const std::string& name) const {
        for (const SourceFile* g : visible(f)) {
            const auto it = g->constants.find(name);
            if (it != g->constants.end()) return it->second;
        }
        // With no visible definition, the name is looked up in all files. It is accepted only if
        // they agree on one value; equal duplicates collapse in the set, and conflicting ones give
        // no result.
        std::set<long> values;
        for (const SourceFile& g : files_) {
            const auto it = g.constants.find(name);
            if (it != g.constants.end()) values.insert(it->second);
        }
        if (values.size() == 1) return *values.begin();
        return std::nullopt;
    }

    // The range of loop counter `var` of the nearest "for" before `pos` in
    // the body: "for (T var = a; var < b" or "var <= b".
    static std::optional<std::pair<long, long>> loop_range(const SourceFile& f, const Body& b,
                                                           const std::string& var,
                                                           std::size_t pos) {
        const std::string& t = f.text;
        std::optional<std::pair<long, long>> found;
        for (std::size_t at = b.open; (at = t.find("for", at)) != std::string::npos && at < pos;
             at += 3) {
            if (at > 0 && ident_char(t[at - 1])) continue;
            std::size_t p = at + 3;
            while (p < t.size() && t[p] == ' ') ++p;
            if (t[p] != '(') continue;
            const std::size_t close = match_close(t, p);
            if (close == std::string::npos) continue;
            const std::string header = t.substr(p + 1, close - p - 1);
            // A range-based for has no semicolon in its header and is passed over here.
            const std::size_t semi1 = header.find(';');
            if (semi1 == std::string::npos) continue;
            const std::string init = trim(header.substr(0, semi1));
            const std::size_t eq = init.find('=');
            if (eq == std::string::npos) continue;
            const std::vector<std::string> names = parameter_names(init.substr(0, eq));
            if (names.empty() || names.back() != var) continue;
            const std::string lo = trim(init.substr(eq + 1));
            std::string cond = trim(header.substr(semi1 + 1));
            if (cond.compare(0, var.size(), var) != 0) continue;
            cond = trim(cond.substr(var.size()));
            const bool inclusive = cond.compare(0, 2, "<=") == 0;
            if (!inclusive && cond.compare(0, 1, "<") != 0) continue;
            cond = trim(cond.substr(inclusive ? 2 : 1));
            // The condition still carries the rest of the header, as in "4; ++j", so only its
            // leading digits are read as the bound.
            std::size_t d = 0;
            while (d < cond.size() && std::isdigit(static_cast<unsigned char>(cond[d]))) ++d;
            if (d == 0 || !is_integer(lo)) continue;
            // The upper end is inclusive: from 0, "j < 4" gives 0 to 3 and "j <= 4" gives 0 to 4.
            const long hi = std::stol(cond.substr(0, d)) - (inclusive ? 0 : 1);
            // Overwrites an earlier match, so the last loop that starts before the position wins.
            found = std::make_pair(std::stol(lo), hi);
        }
        return found;
    }

    // Gives every value the expression can take, or nothing as soon as one branch cannot be read.
    // A partial set is never returned, as it would hide the unread branch from the unresolved
    // list.
    std::optional<std::set<long>> evaluate(const SourceFile& f, const std::string& expression,
                                           const Body* b, std::size_t pos, int depth) const {
        const std::vector<std::string> parts = leaves(expression);
        std::set<long> out;
        for (const std::string& e : parts) {
            if (is_integer(e)) {
                out.insert(std::stol(e));
                continue;
            }
            if (is_identifier(e)) {
                // Constants are tried before local variables, and they need no enclosing body.
                if (const std::optional<long> c = constant(f, e)) {
                    out.insert(*c);
                    continue;
                }
                // The depth limit ends chains of assignments, including circular ones such as "a =
                // b" with "b = a", which would otherwise recurse without end.
                if (!b || depth >= 3) return std::nullopt;
                const std::optional<std::set<long>> local = local_values(f, *b, e, pos, depth);
                if (!local) return std::nullopt;
                out.insert(local->begin(), local->end());
                continue;
            }
            // A literal plus a loop counter: "n + j", "n + static_cast<T>(j)".
            const std::size_t plus = top_level(e, '+');
            // "700 + j" inside "for (int j = 0; j < 4; ++j)" gives 700 to 703. The literal must
            // stand on the left and the counter on the right.
            if (plus != std::string::npos && b) {
                const std::string base = trim(e.substr(0, plus));
                const std::string var = uncast(trim(e.substr(plus + 1)));
                const std::optional<std::pair<long, long>> range =
                    is_integer(base) && is_identifier(var) ? loop_range(f, *b, var, pos)
                                                           : std::nullopt;
                if (!range) return std::nullopt;
                for (long k = range->first; k <= range->second; ++k)
                    out.insert(std::stol(base) + k);
                continue;
            }
            // Anything else, such as a function call or a member like "s.message", cannot be
            // followed in the text.
            return std::nullopt;
        }
        return out;
    }

    // The values a local variable is given in the body: "var = expression;".
    std::optional<std::set<long>> local_values(const SourceFile& f, const Body& b,
                                               const std::string& var, std::size_t pos,
                                               int depth) const {
        const std::string& t = f.text;
        // Unites all assignments in the body, whatever their order or branch: "int n = 12; if (x)
        // n = 13;" gives 12 and 13.
        std::set<long> out;
        bool any = false;
        for (std::size_t at = b.open; (at = t.find(var, at)) != std::string::npos && at < b.close;
             at += var.size()) {
            // Skips longer names and members of other objects, as in "a.n" or "p->n", which are
            // different variables.
            if (at > 0 && (ident_char(t[at - 1]) || t[at - 1] == '.' || t[at - 1] == '>')) continue;
            std::size_t p = at + var.size();
            if (p < t.size() && ident_char(t[p])) continue;
            while (p < t.size() && t[p] == ' ') ++p;
            // Needs a single '=' right after the name, so comparisons and compound assignments
            // such as "+=" are not taken as values.
            if (p + 1 >= t.size() || t[p] != '=' || t[p + 1] == '=') continue;
            const std::size_t semi = t.find(';', p);
            if (semi == std::string::npos) continue;
            const std::optional<std::set<long>> v =
                evaluate(f, t.substr(p + 1, semi - p - 1), &b, pos, depth + 1);
            // One assignment that cannot be read leaves the variable unresolved, even if others
            // are plain numbers.
            if (!v) return std::nullopt;
            out.insert(v->begin(), v->end());
            any = true;
        }
        // Without an assignment, as for a plain parameter, the result is nothing rather than an
        // empty set; an empty set would pass as resolved and the site would vanish unreported.
        if (!any) return std::nullopt;
        return out;
    }
};

std::vector<std::string> includes_of(const std::string& raw) {
    std::vector<std::string> out;
    std::istringstream in(raw);
    std::string line;
    while (std::getline(in, line)) {
        // The searched text is ten characters long, hence the offset to the path. Includes in
        // angle brackets do not match.
        const std::size_t at = line.find("#include \"");
        if (at == std::string::npos) continue;
        const std::size_t end = line.find('"', at + 10);
        if (end != std::string::npos) out.push_back(line.substr(at + 10, end - at - 10));
    }
    return out;
}

}  // namespace

// Replaces the contents of comments and literals by blanks so that brackets, commas and names
// inside them cannot mislead the scanner. Length and newlines are kept, and the quotes of a
// literal stay in place.
std::string blank_comments_and_literals(const std::string& s) {
    std::string out = s;
    const auto blank = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to && i < out.size(); ++i)
            if (out[i] != '\n') out[i] = ' ';
    };
    // The index jumps over each comment or literal as a whole, so a "//" inside a string or a
    // quote inside a comment does not start anything.
    for (std::size_t i = 0; i < s.size();) {
        if (s.compare(i, 2, "//") == 0) {
            const std::size_t e = s.find('\n', i);
            const std::size_t end = e == std::string::npos ? s.size() : e;
            blank(i, end);
            i = end;
        } else if (s.compare(i, 2, "/*") == 0) {
            const std::size_t e = s.find("*/", i + 2);
            const std::size_t end = e == std::string::npos ? s.size() : e + 2;
            blank(i, end);
            i = end;
        } else if (s[i] == 'R' && i + 1 < s.size() && s[i + 1] == '"' &&
                   (i == 0 || !ident_char(s[i - 1]) || s[i - 1] == '8')) {
            const std::size_t open = s.find('(', i + 2);
            if (open == std::string::npos) break;
            // The delimiter between the quote and the parenthesis must recur at the end: a literal
            // opened by R"x( closes only at )x", and a plain quote inside it does not end it.
            const std::string closer = ")" + s.substr(i + 2, open - i - 2) + "\"";
            const std::size_t e = s.find(closer, open);
            const std::size_t end = e == std::string::npos ? s.size() : e + closer.size();
            blank(i + 2, end - 1);
            i = end;
        } else if (s[i] == '"' ||
                   (s[i] == '\'' &&
                    (i == 0 || !std::isalnum(static_cast<unsigned char>(s[i - 1]))))) {
            // A single quote after a letter or digit does not get here, so the separator in 1'000
            // is not taken for the start of a character literal.
            const char q = s[i];
            // A backslash skips two characters, so an escaped quote does not end the literal. A
            // newline does, which confines an unpaired quote to its own line.
            std::size_t j = i + 1;
            while (j < s.size() && s[j] != q && s[j] != '\n') j += s[j] == '\\' ? 2 : 1;
            blank(i + 1, j);
            i = j + 1;
        } else {
            ++i;
        }
    }
    return out;
}

MessageScan scan_message_numbers(const fs::path& root, const std::vector<std::string>& dirs) {
    std::vector<SourceFile> files;
    for (const std::string& dir : dirs) {
        // The iterator throws if a directory does not exist, so a wrong root stops the scan
        // instead of giving an empty result.
        for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            SourceFile f;
            // Forward slashes on every platform: include paths and the callers' file names are
            // compared with this string.
            f.rel = fs::relative(entry.path(), root).generic_string();
            f.includes = includes_of(ss.str());
            f.text = blank_comments_and_literals(ss.str());
            files.push_back(std::move(f));
        }
    }
    // Directory iteration has no specified order; sorting makes the order of sites the same from
    // run to run.
    std::sort(files.begin(), files.end(),
              [](const SourceFile& a, const SourceFile& b) { return a.rel < b.rel; });
    return Scanner(std::move(files)).scan();
}

}  // namespace hxtest
