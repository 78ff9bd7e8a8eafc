/*
 * Fills a flat table of class values from the text and writes it out as one record. A class line
 * sets the current class, and the value lines after it are stored under that class until the next
 * one. Each code is also checked against the set of carried codes, so a source that disagrees with
 * the material data is refused. Reading stops at the first refused line, and values and bytes are
 * filled only when the whole text has passed.
 */
#include "default_material_source.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

#include "source_text.h"
#include "util/binary_record.h"

namespace hx {
namespace {

// Material codes are kept in single-precision cells: every whole number up
// to 2^24 is exact there.
constexpr int64_t kLargestCode = 16777216;

}  // namespace

DefaultMaterialResult compile_default_materials(std::string_view text, std::string_view source_name,
                                                const std::set<int64_t>& carried_codes) {
    DefaultMaterialResult result;
    const std::string name(source_name);
    constexpr std::size_t kValues = kDefmatClasses * kDefmatValuesPerClass;
    std::vector<float> values(kValues, 0.0f);
    // Line on which each value was given. Lines count from 1, so 0 means not given yet.
    std::vector<std::size_t> given_at(kValues, 0);
    // Indexed directly by the class number, hence the extra element.
    std::vector<bool> class_seen(kDefmatClasses + 1, false);
    // 0 until the first class line, as valid classes start at 1.
    int64_t current = 0;

    std::size_t line_no = 0;
    const auto fail = [&](const std::string& reason) {
        result.error = name + ":" + std::to_string(line_no) + ": " + reason;
        return result;
    };

    std::size_t pos = 0;
    while (pos <= text.size()) {
        const std::size_t eol = text.find('\n', pos);
        const std::size_t stop = eol == std::string_view::npos ? text.size() : eol;
        std::string_view line = text.substr(pos, stop - pos);
        ++line_no;
        pos = stop + 1;
        const std::size_t hash = line.find('#');
        if (hash != std::string_view::npos) line = line.substr(0, hash);
        const std::vector<std::string_view> t = source_tokens(line);
        if (t.empty()) continue;

        // Words after the class number are the description and are not examined.
        if (t[0] == "class") {
            int64_t c = 0;
            if (t.size() < 2 || !parse_source_number(t[1], c)) return fail("\"class\" needs a class number");
            if (c < 1 || c > kDefmatClasses)
                return fail("class " + std::string(t[1]) + " is outside 1..100");
            if (class_seen[static_cast<std::size_t>(c)])
                return fail("class " + std::string(t[1]) + " is given twice");
            class_seen[static_cast<std::size_t>(c)] = true;
            current = c;
            continue;
        }

        int64_t j = 0;
        if (!parse_source_number(t[0], j))
            return fail("a line begins with \"class\" or a value number, not \"" +
                        std::string(t[0]) + "\"");
        if (current == 0) return fail("value " + std::string(t[0]) + " before the first class");
        if (j < 1 || j > kDefmatValuesPerClass)
            return fail("value " + std::string(t[0]) + " is outside 1..25");
        // Both numbers are 1-based in the source: value 2 of class 3 is 2 x 25 + 1 = index 51.
        const std::size_t index =
            static_cast<std::size_t>((current - 1) * kDefmatValuesPerClass + (j - 1));
        if (given_at[index] != 0)
            return fail("value " + std::string(t[0]) + " of class " + std::to_string(current) +
                        " is given twice (first on line " + std::to_string(given_at[index]) + ")");
        if (t.size() < 2) return fail("value " + std::string(t[0]) + " needs a code or a limit");

        if (t[1] == "limit") {
            float x = 0.0f;
            if (t.size() != 3 || !parse_source_number(t[2], x) || x < 0)
                return fail("\"limit\" takes one diameter in inches, 0 or more");
            // Together with the matching check for codes below, this reserves value 1 for the
            // limit and values 2 to 25 for codes.
            if (j != 1) return fail("only value 1 of a class is a diameter limit");
            values[index] = x;
        } else {
            int64_t code = 0;
            // The upper bound keeps the later cast to float exact; above it, two neighbouring
            // codes could become the same number.
            if (!parse_source_number(t[1], code) || code <= 100 || code > kLargestCode)
                return fail("\"" + std::string(t[1]) +
                            "\" is not a material code (a whole number above 100)");
            if (j == 1) return fail("value 1 of a class is its diameter limit, not a code");
            const bool nodata = t.size() == 3 && t[2] == "nodata";
            if (t.size() > 3 || (t.size() == 3 && !nodata))
                return fail("unexpected text after the code: \"" + std::string(t[2]) + "\"");
            const bool carried = carried_codes.count(code) != 0;
            // The mark must agree with the data in both directions: a code without data needs it,
            // and a code with data must not have it. When a material gains data, its mark
            // therefore has to go.
            if (!nodata && !carried)
                return fail("material " + std::to_string(code) +
                            " has no material data; mark it \"nodata\" or choose a carried code");
            if (nodata && carried)
                return fail("material " + std::to_string(code) +
                            " has material data; remove its \"nodata\" mark");
            values[index] = static_cast<float>(code);
        }
        // Recorded separately because the value cannot show it: a limit of 0 looks the same in the
        // table as a value not given.
        given_at[index] = line_no;
    }

    // The bytes have to be written before values is moved into the result, since the vector can no
    // longer be relied on after that.
    ByteWriter out;
    for (float v : values) out.f32(v);
    result.bytes = out.bytes();
    result.values = std::move(values);
    result.ok = true;
    return result;
}

}  // namespace hx
