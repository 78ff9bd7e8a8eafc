/*
 * Checks compile_default_materials, which turns a text list of default material codes by class
 * into one record of 100 classes with 25 values each. The compiler is also given the set of codes
 * that have material data, and it holds every code in the source against that set. Small sources
 * test placement and exact error messages; the last test builds the set from the shipped material
 * files and compiles the shipped lists with it.
 */
#include "default_material_source.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "material_source.h"
#include "test_files.h"

namespace hx {
namespace {

// Stands in for the codes with material data in the small sources. 1104 and 2203 are left out on
// purpose: the first must be refused without a "nodata" mark, the second is accepted with one.
const std::set<int64_t> kCarried = {1105, 1109, 1159, 1320, 1403, 1901};

// Value j of class c of the record, read from its bytes.
float value(const DefaultMaterialResult& r, int c, int j) {
    // Each class takes 25 floats of 4 bytes, so value 3 of class 2 is float 25 + 2 = 27 and starts
    // at byte 108.
    float v = 0.0f;
    std::memcpy(&v, r.bytes.data() + 4 * ((c - 1) * 25 + (j - 1)), 4);
    return v;
}

TEST(DefaultMaterialSource, ClassesLandInTheirPlaces) {
    // The classes come out of order, one line ends in CR LF and the last has no line feed; none of
    // this may change where a value lands.
    const DefaultMaterialResult r = compile_default_materials(
        "# header\n"
        "class 1 carbon steel\n"
        "  1 limit 24     # pipe up to 24 in\n"
        "  2 1901\n"
        "  15 1105\r\n"
        "class 100\n"
        "  25 2203 nodata\n"
        "class 2\n"
        "  3 1109",
        "D.txt", kCarried);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.bytes.size(), 10000u);
    EXPECT_EQ(value(r, 1, 1), 24.0f);
    EXPECT_EQ(value(r, 1, 2), 1901.0f);
    EXPECT_EQ(value(r, 1, 3), 0.0f);
    EXPECT_EQ(value(r, 1, 15), 1105.0f);
    EXPECT_EQ(value(r, 2, 3), 1109.0f);
    EXPECT_EQ(value(r, 100, 25), 2203.0f);  // the last value of the record
    EXPECT_EQ(r.values[2499], 2203.0f);
    // Little-endian IEEE single precision: 24 is 0x41C00000.
    EXPECT_EQ(r.bytes[3], 0x41);
    EXPECT_EQ(r.bytes[2], 0xC0);
}

TEST(DefaultMaterialSource, AnEmptySourceGivesAllZeros) {
    const DefaultMaterialResult r = compile_default_materials("# nothing yet\n", "E.txt", kCarried);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.bytes.size(), 10000u);
    // ASSERT stops at the first byte that is not 0, where EXPECT could report up to 10000
    // failures.
    for (unsigned char b : r.bytes) ASSERT_EQ(b, 0);
}

TEST(DefaultMaterialSource, RefusesWithFileAndLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"class 1\nclass 1\n", "D.txt:2: class 1 is given twice"},
        {"class 0\n", "D.txt:1: class 0 is outside 1..100"},
        {"class 101\n", "D.txt:1: class 101 is outside 1..100"},
        {"class\n", "D.txt:1: \"class\" needs a class number"},
        {"2 1109\n", "D.txt:1: value 2 before the first class"},
        {"class 1\n26 1109\n", "D.txt:2: value 26 is outside 1..25"},
        {"class 1\n0 1109\n", "D.txt:2: value 0 is outside 1..25"},
        {"class 1\n2 1109\n\n2 1901\n",
         "D.txt:4: value 2 of class 1 is given twice (first on line 2)"},
        {"class 1\n2 34\n", "D.txt:2: \"34\" is not a material code (a whole number above 100)"},
        {"class 1\n2 1109.5\n",
         "D.txt:2: \"1109.5\" is not a material code (a whole number above 100)"},
        {"class 1\n2 1104\n",
         "D.txt:2: material 1104 has no material data; mark it \"nodata\" or choose a carried "
         "code"},
        {"class 1\n2 1109 nodata\n",
         "D.txt:2: material 1109 has material data; remove its \"nodata\" mark"},
        {"class 1\n2 1109 plate\n", "D.txt:2: unexpected text after the code: \"plate\""},
        {"class 1\n3 limit 24\n", "D.txt:2: only value 1 of a class is a diameter limit"},
        {"class 1\n1 1109\n", "D.txt:2: value 1 of a class is its diameter limit, not a code"},
        {"class 1\n1 limit -1\n", "D.txt:2: \"limit\" takes one diameter in inches, 0 or more"},
        {"class 1\n1 limit nan\n", "D.txt:2: \"limit\" takes one diameter in inches, 0 or more"},
        {"class 1\n2\n", "D.txt:2: value 2 needs a code or a limit"},
        {"shell 1109\n", "D.txt:1: a line begins with \"class\" or a value number, not \"shell\""},
    };
    for (const auto& c : cases) {
        const DefaultMaterialResult r = compile_default_materials(c.text, "D.txt", kCarried);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(r.error, c.error) << c.text;
        EXPECT_TRUE(r.bytes.empty());
    }
}

// The shipped sources compile against the shipped material data: every
// default either has data or is marked as having none, and class 1 of the
// ASME file names only materials with data.
TEST(DefaultMaterialSource, ShippedSourcesAgreeWithTheMaterialData) {
    const std::filesystem::path data = std::filesystem::path(HX_SOURCE_DIR) / "data";
    std::set<int64_t> carried;
    for (const auto& e : std::filesystem::directory_iterator(data / "materials")) {
        if (e.path().extension() != ".mat") continue;
        const MaterialSourceResult m =
            compile_material_source(hx::test::read_text_file(e.path()), e.path().string());
        // A material file that fails to compile ends the test here, since its code would be absent
        // from the set and the lists below would then be refused for the wrong reason.
        ASSERT_TRUE(m.ok) << m.error;
        carried.insert(m.code);
    }
    for (const char* name : {"N_MTLDEF", "N_MTLCDP", "N_MTLDIN", "N_MTLJIS", "N_MTLEN"}) {
        const std::filesystem::path p = data / "pda" / (std::string(name) + ".txt");
        const DefaultMaterialResult r =
            compile_default_materials(hx::test::read_text_file(p), p.string(), carried);
        EXPECT_TRUE(r.ok) << r.error;
        if (std::string(name) != "N_MTLDEF") continue;
        // Value 1 is the diameter limit, so the codes start at 2. A place left empty reads as 0
        // and fails as well, as does a code marked "nodata", because neither is in the set.
        for (int j = 2; j <= 15; ++j)
            EXPECT_EQ(carried.count(static_cast<int64_t>(value(r, 1, j))), 1u) << "value " << j;
        EXPECT_EQ(value(r, 1, 1), 24.0f);  // NPS 24
    }
}

}  // namespace
}  // namespace hx
