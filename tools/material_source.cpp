/*
 * Compiles the text source of one material into a record of numeric words and characters, and
 * gathers compiled records into index and property file images. In the Compiler, run() walks the
 * lines and hands each to statement(), which fills parts of the record or, while a table is open,
 * passes the line to table_line(). The first error stops the run and is reported with a line
 * number. build_material_files() then groups the results by file pair, sorts them by code and lays
 * out index and properties in the same order, since place is what links the two.
 */
#include "material_source.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <set>

namespace hx {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The returned views point into the caller's text, as do those of trim(), so they hold only while
// that text lives.
std::vector<std::string_view> words_of(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        const std::size_t from = i;
        while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        if (i > from) out.push_back(s.substr(from, i - from));
    }
    return out;
}

// The whole word has to be used up, so "12x" fails. The finite test turns away "inf" and "nan",
// which from_chars accepts; a leading '+' is refused by from_chars itself.
bool to_real(std::string_view s, float& v) {
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(v);
}

bool to_int(std::string_view s, int64_t& v) {
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

struct TableName {
    std::string_view name;
    int first_word;
};
constexpr TableName kTableNames[] = {
    {"conductivity", 121}, {"allowable", 146}, {"yield", 181},   {"expansion", 206},
    {"modulus", 231},      {"stress6", 251},   {"tensile", 281},
};

// Single numeric header words by keyword.
struct WordKey {
    std::string_view key;
    int word;
};
constexpr WordKey kWordKeys[] = {
    {"currency", 3},      {"class", 4},         {"category", 5},     {"plate", 7},
    {"price", 10},        {"density", 11},      {"chart_id", 18},    {"price_of", 19},
    {"yield_rt", 20},     {"tensile_rt", 21},   {"radiography", 24}, {"poisson", 25},
    {"flange_group", 28}, {"stress_table", 29},
};

// Text fields: first character (1-based) and width.
struct TextKey {
    std::string_view key;
    std::size_t first;
    std::size_t width;
};
// statement() tries these before the other keywords. Their value is the rest of the line with its
// inner blanks, not a list of words.
constexpr TextKey kTextKeys[] = {
    {"name", 1, 80},   {"short", 81, 40}, {"name2", 121, 80},
    {"chart", 201, 6}, {"uns", 213, 6},   {"notes", 220, 21},
};

// Holds the state of one source: the record being built, the statements seen and the open table.
// It keeps views of the text and the source name, so both have to outlive it. Use an instance for
// a single run(), since nothing is reset at its start.
class Compiler {
  public:
    Compiler(std::string_view text, std::string_view source) : text_(text), source_(source) {}

    MaterialSourceResult run() {
        MaterialSourceResult res;
        std::size_t at = 0;
        // The test is <= so that the piece after the last line feed is handled too, even when
        // empty. Text that ends in a line feed therefore counts one more line, and the closing
        // checks report that number.
        while (at <= text_.size()) {
            const std::size_t end = text_.find('\n', at);
            std::string_view line =
                text_.substr(at, end == std::string_view::npos ? text_.npos : end - at);
            at = end == std::string_view::npos ? text_.size() + 1 : end + 1;
            ++line_;
            // '#' starts a comment anywhere in a line, so a name or a note cannot contain it.
            if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
                line = line.substr(0, hash);
            line = trim(line);
            if (line.empty()) continue;
            if (!statement(line)) return fail(res);
        }
        // Reached only when the text ends inside a table. Another statement placed before "end" is
        // refused earlier, as a bad table line.
        if (table_ != nullptr) {
            error_ =
                "the table that begins on line " + std::to_string(table_line_) + " has no \"end\"";
            return fail(res);
        }
        if (!seen_.count("code")) {
            error_ = "no \"code\" statement";
            return fail(res);
        }
        if (!seen_.count("units")) {
            error_ = "no \"units\" statement";
            return fail(res);
        }
        if (!seen_.count("name")) {
            error_ = "no \"name\" statement";
            return fail(res);
        }
        if (!seen_.count("currency")) rec_.set_word(3, 1.0f);
        // Header word 30: the temperature limit of the allowable stress.
        rec_.set_word(30, rec_.word(146 + 3));
        res.ok = true;
        res.code = code_;
        res.record = rec_;
        return res;
    }

  private:
    // line_ is the line last read, so a failed closing check reports the end of the text. The code
    // and record in the result keep their initial values.
    MaterialSourceResult& fail(MaterialSourceResult& res) {
        res.ok = false;
        res.error = std::string(source_) + ":" + std::to_string(line_) + ": " + error_;
        return res;
    }

    bool error(std::string why) {
        error_ = std::move(why);
        return false;
    }

    // seen_ serves twice: here against repeats, and in run() to find which required statements are
    // absent.
    bool once(std::string_view key) {
        if (!seen_.insert(std::string(key)).second)
            return error("\"" + std::string(key) + "\" is given twice");
        return true;
    }

    // w holds the keyword at index 0, so n numbers make n + 1 words. `out` needs room for n floats
    // and may be partly filled on failure.
    bool reals(const std::vector<std::string_view>& w, std::size_t n, float* out) {
        if (w.size() != n + 1)
            return error("\"" + std::string(w[0]) + "\" takes " + std::to_string(n) +
                         (n == 1 ? " number" : " numbers"));
        for (std::size_t i = 0; i < n; ++i)
            if (!to_real(w[i + 1], out[i]))
                return error("not a number: \"" + std::string(w[i + 1]) + "\"");
        return true;
    }

    bool statement(std::string_view line) {
        const std::vector<std::string_view> w = words_of(line);
        const std::string_view key = w[0];
        if (table_ != nullptr) return table_line(w);

        for (const TextKey& t : kTextKeys) {
            if (key != t.key) continue;
            if (!once(key)) return false;
            const std::string_view value = trim(line.substr(key.size()));
            if (value.size() > t.width)
                return error("\"" + std::string(key) + "\" has at most " + std::to_string(t.width) +
                             " characters");
            // Character positions in the record are 1-based: "chart" is written from 201 on. A
            // shorter value leaves the rest of its field untouched.
            for (std::size_t i = 0; i < value.size(); ++i) rec_.text.set(t.first + i, value[i]);
            return true;
        }
        for (const WordKey& k : kWordKeys) {
            if (key != k.key) continue;
            float v = 0;
            if (!once(key) || !reals(w, 1, &v)) return false;
            rec_.set_word(k.word, v);
            return true;
        }
        if (key == "code") {
            int64_t c = 0;
            if (!once(key)) return false;
            // 32767 is the largest code that fits the 16-bit index entries made in
            // build_material_files().
            if (w.size() != 2 || !to_int(w[1], c) || c < 1 || c > 32767)
                return error("a material code is a whole number from 1 to 32767");
            code_ = c;
            rec_.set_word(1, static_cast<float>(c));
            return true;
        }
        if (key == "units") {
            if (!once(key)) return false;
            if (w.size() != 2 || (w[1] != "US" && w[1] != "SI")) return error("units are US or SI");
            rec_.set_word(2, w[1] == "US" ? 1.0f : 2.0f);
            return true;
        }
        if (key == "thickness" || key == "substitutes" || key == "diameter" || key == "pnumber") {
            float v[2] = {};
            if (!once(key) || !reals(w, 2, v)) return false;
            const int first = key == "thickness"     ? 12
                              : key == "substitutes" ? 14
                              : key == "diameter"    ? 26
                                                     : 16;
            // Only "pnumber" is scaled: "pnumber 5 2" puts 500 in word 16 and 2 in word 17.
            rec_.set_word(first, key == "pnumber" ? 100.0f * v[0] : v[0]);
            rec_.set_word(first + 1, v[1]);
            return true;
        }
        if (key == "impact_curve") {
            if (!once(key)) return false;
            static const std::map<std::string_view, float> curves = {
                {"none", 1.0f}, {"A", 2.0f}, {"B", 3.0f}, {"C", 4.0f}, {"D", 5.0f}};
            if (w.size() != 2 || !curves.count(w[1]))
                return error("impact_curve is A, B, C, D or none");
            rec_.set_word(23, curves.at(w[1]));
            return true;
        }
        if (key == "gasket") {
            float v[5] = {};
            if (!once(key) || !reals(w, 5, v)) return false;
            for (int i = 0; i < 5; ++i) rec_.set_word(31 + i, v[i]);
            return true;
        }
        // This statement may occur many times, so it does not call once(); words_set_ refuses a
        // repeated word number instead.
        if (key == "word") {
            float v[2] = {};
            if (!reals(w, 2, v)) return false;
            const auto n = static_cast<int>(v[0]);
            // Comparing back as float turns away fractions such as 4.5. Words 1 and 2 belong to
            // "code" and "units", and run() writes word 30 itself.
            if (static_cast<float>(n) != v[0] || n < 1 || n > 60 || n == 1 || n == 2 || n == 30)
                return error("\"word\" sets a numeric word 3..60 other than 30");
            if (!words_set_.insert(n).second)
                return error("word " + std::to_string(n) + " is given twice");
            rec_.set_word(n, v[1]);
            return true;
        }
        if (key == "table") return table_start(w);
        return error("unknown statement \"" + std::string(key) + "\"");
    }

    bool table_start(const std::vector<std::string_view>& w) {
        if (w.size() != 5) return error("\"table\" takes a name, T0, T1 and the step");
        for (const TableName& t : kTableNames)
            if (w[1] == t.name) table_ = material_table_at(t.first_word);
        if (table_ == nullptr) return error("unknown table \"" + std::string(w[1]) + "\"");
        if (!tables_seen_.insert(table_->first_word).second)
            return error("table \"" + std::string(w[1]) + "\" is given twice");
        if (!to_real(w[2], t0_) || !to_real(w[3], t1_) || !to_real(w[4], step_))
            return error("T0, T1 and the step are numbers");
        if (!(step_ > 0)) return error("the step of a table is above 0");
        if (t0_ > t1_) return error("T0 lies above T1");
        table_line_ = line_;
        points_ = 0;
        last_t_ = -1e30f;
        filled_.assign(static_cast<std::size_t>(table_->values), false);
        return true;
    }

    // Puts one point in its slot or closes the table. From first_word on, the block holds T0, T1,
    // the step, the top temperature and then the values. A temperature from T0 up to T1 goes to
    // slot 0, and T1 plus k steps to slot k. With T0 -20, T1 100 and step 50, 40 goes to slot 0
    // and 150 to slot 1, which for "allowable" is word 146 + 4 + 1 = 151.
    bool table_line(const std::vector<std::string_view>& w) {
        if (w.size() == 1 && w[0] == "end") {
            if (points_ == 0) return error("a table without values");
            const int p = table_->first_word;
            rec_.set_word(p, t0_);
            rec_.set_word(p + 1, t1_);
            rec_.set_word(p + 2, step_);
            // The top temperature is at least T1, even if the only point lies below it. For
            // "allowable" this is word 149, which run() copies to word 30.
            rec_.set_word(p + 3, std::max(last_t_, t1_));
            table_ = nullptr;
            return true;
        }
        float v[2] = {};
        if (w.size() != 2 || !to_real(w[0], v[0]) || !to_real(w[1], v[1]))
            return error("a table line holds a temperature and a value (or \"end\")");
        const float t = v[0];
        if (!(t > last_t_)) return error("table temperatures ascend");
        int slot = 0;
        if (t < t1_) {
            if (t < t0_) return error("a temperature below T0");
        } else {
            const float k = (t - t1_) / step_;
            slot = static_cast<int>(std::lround(k));
            // With T1 100 and step 50, 175 gives k = 1.5, which is 0.5 from its slot and refused.
            // The small tolerance absorbs float rounding.
            if (std::fabs(k - static_cast<float>(slot)) > 1e-4f)
                return error("temperature " + std::string(w[0]) + " is not on the table's grid");
            if (slot >= table_->values)
                return error("the table holds " + std::to_string(table_->values) + " values");
        }
        // Ascending temperatures can still share slot 0: with T0 -20 and T1 100, both 40 and 100
        // land there.
        if (filled_[static_cast<std::size_t>(slot)])
            return error("two values for the first place of the table (T0 to T1)");
        if (v[1] == 0.0f) return error("a value of 0 stands for a gap: leave the line out");
        filled_[static_cast<std::size_t>(slot)] = true;
        rec_.set_word(table_->first_word + 4 + slot, v[1]);
        last_t_ = t;
        ++points_;
        return true;
    }

    std::string_view text_, source_;
    int line_ = 0;
    std::string error_;
    MaterialRecord rec_;
    int64_t code_ = 0;
    std::set<std::string> seen_;
    std::set<int> words_set_;
    std::set<int> tables_seen_;
    const MaterialTableLayout* table_ = nullptr;
    int table_line_ = 0, points_ = 0;
    float t0_ = 0, t1_ = 0, step_ = 0, last_t_ = 0;
    std::vector<bool> filled_;
};

}  // namespace

MaterialSourceResult compile_material_source(std::string_view text, std::string_view source_name) {
    return Compiler(text, source_name).run();
}

// Pass only results with ok set; the flag is not looked at here. Use `files` only when true comes
// back: a pair with too many materials is found when images of earlier pairs may already have been
// added.
bool build_material_files(const std::vector<MaterialSourceResult>& materials,
                          std::vector<MaterialFileImage>& files, std::string& error) {
    std::map<int, std::vector<const MaterialSourceResult*>> by_pair;
    by_pair[1];  // the ASME pair is always written
    std::set<int64_t> codes;
    for (const MaterialSourceResult& m : materials) {
        if (!codes.insert(m.code).second) {
            error = "material code " + std::to_string(m.code) + " is given twice";
            return false;
        }
        const int pair = material_pair_of(m.code);
        if (pair == 0) {
            error = "material code " + std::to_string(m.code) + " belongs to no material file pair";
            return false;
        }
        by_pair[pair].push_back(&m);
    }
    files.clear();
    for (auto& [pair_id, list] : by_pair) {
        const MaterialFilePair& p = *material_pair(pair_id);
        if (list.size() > static_cast<std::size_t>(p.index_codes)) {
            error = std::string(p.index_name) + " holds at most " + std::to_string(p.index_codes) +
                    " materials";
            return false;
        }
        std::sort(list.begin(), list.end(),
                  [](const MaterialSourceResult* a, const MaterialSourceResult* b) {
                      return a->code < b->code;
                  });
        std::vector<int16_t> index;
        std::vector<unsigned char> props;
        // Place i of the index and record i of the property file belong together, so both are
        // filled in one pass over the sorted list.
        for (const MaterialSourceResult* m : list) {
            index.push_back(static_cast<int16_t>(m->code));
            const std::vector<unsigned char> rec = pack_material_record(m->record);
            props.insert(props.end(), rec.begin(), rec.end());
        }
        files.push_back({std::string(p.index_name),
                         pack_material_index(index, static_cast<std::size_t>(p.index_codes))});
        files.push_back({std::string(p.property_name), std::move(props)});
    }
    return true;
}

}  // namespace hx
