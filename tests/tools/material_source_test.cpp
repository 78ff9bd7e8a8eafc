// The material data compiler: the record layout it writes, the sources it
// refuses, and a record's way through the compiler and the engine's reader.
#include "material_source.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "material/material_data.h"
#include "material/material_fixture.h"

namespace hx {
namespace {

// Two tests compile this text, so a changed value must be changed in both: the layout test checks
// words and text columns, and the round trip relies on code 1234, on the name and on the allowable
// values at 600 and 650.
constexpr const char* kSource = R"(# a test material
code          1234
units         US
name          TEST MATERIAL
short         Short text
name2         Second name
chart         CS-2
uns           K02700
notes         G10, T2
class         51
category      1
plate         1109
density       0.2836
thickness     0.25 4
substitutes   1233 1235
pnumber       1 2
chart_id      102
yield_rt      38
tensile_rt    70
impact_curve  D
poisson       0.3
diameter      0 24
stress_table  1
gasket        3 10 0.175 2 0
word 40       9.5
table allowable -20 100 50
  100 20
  600 19.4     # 150 .. 550 left out: gaps
  650 18.8
end
table modulus  70 100 100
   70 29.4     # the room point: the first value
  200 28.8
end
)";

// Words are counted from 1. A statement with several values fills consecutive words, as thickness
// fills 12 and 13 and gasket starts at 31.
TEST(MaterialSource, TheRecordLayout) {
    const MaterialSourceResult r = compile_material_source(kSource, "test.mat");
    ASSERT_TRUE(r.ok) << r.error;
    const MaterialRecord& m = r.record;
    EXPECT_EQ(r.code, 1234);
    EXPECT_EQ(m.word(1), 1234.0f);
    EXPECT_EQ(m.word(2), 1.0f);
    EXPECT_EQ(m.word(3), 1.0f);  // currency 1 by default
    EXPECT_EQ(m.word(4), 51.0f);
    EXPECT_EQ(m.word(7), 1109.0f);
    EXPECT_EQ(m.word(12), 0.25f);
    EXPECT_EQ(m.word(13), 4.0f);
    EXPECT_EQ(m.word(14), 1233.0f);
    EXPECT_EQ(m.word(15), 1235.0f);
    // The first pnumber value, 1, is stored as 100, while the second, 2, is stored as given.
    EXPECT_EQ(m.word(16), 100.0f);
    EXPECT_EQ(m.word(17), 2.0f);
    EXPECT_EQ(m.word(18), 102.0f);
    EXPECT_EQ(m.word(20), 38.0f);
    EXPECT_EQ(m.word(21), 70.0f);
    EXPECT_EQ(m.word(23), 5.0f);
    EXPECT_EQ(m.word(27), 24.0f);
    EXPECT_EQ(m.word(29), 1.0f);
    EXPECT_EQ(m.word(30), 650.0f);  // the allowable table's Tmax
    EXPECT_EQ(m.word(31), 3.0f);
    EXPECT_EQ(m.word(32), 10.0f);
    EXPECT_EQ(m.word(35), 0.0f);
    EXPECT_EQ(m.word(40), 9.5f);
    // The blank after the name shows that the 80-column field is padded with blanks, not with zero
    // bytes.
    EXPECT_TRUE(m.text.view().substr(0, 80).starts_with("TEST MATERIAL "));
    EXPECT_EQ(m.text.view().substr(80, 10), "Short text");
    EXPECT_EQ(m.text.view().substr(120, 11), "Second name");
    EXPECT_EQ(m.text.view().substr(200, 6), "CS-2  ");
    EXPECT_EQ(m.text.view().substr(212, 6), "K02700");
    // UNS takes columns 212 to 217, so the notes start at 218, with a blank ahead of their text.
    EXPECT_EQ(m.text.view().substr(218, 8), " G10, T2");
    // Allowable table: T0, T1, step, Tmax, then the values, 0 in the gaps.
    EXPECT_EQ(m.word(146), -20.0f);
    EXPECT_EQ(m.word(147), 100.0f);
    EXPECT_EQ(m.word(148), 50.0f);
    EXPECT_EQ(m.word(149), 650.0f);
    EXPECT_EQ(m.word(150), 20.0f);
    EXPECT_EQ(m.word(151), 0.0f);
    // The value for 600 stands (600 - 100) / 50 = 10 places after the first value in word 150.
    EXPECT_EQ(m.word(160), 19.4f);
    EXPECT_EQ(m.word(161), 18.8f);
    // Modulus: the 70 F point is the first value.
    EXPECT_EQ(m.word(231), 70.0f);
    EXPECT_EQ(m.word(234), 200.0f);
    // The point at T0 = 70 takes the first place, otherwise T1's; 200 is one step of 100 above T1
    // and comes next.
    EXPECT_EQ(m.word(235), 29.4f);
    EXPECT_EQ(m.word(236), 28.8f);
}

TEST(MaterialSource, SourcesThatAreRefused) {
    const std::string head = "code 1234\nunits US\nname X\n";
    // Each text holds one fault, and the reason is only a fragment of the message. At 1200 the
    // yield value would need place (1200 - 100) / 50 + 1 = 23, past the 21 a table holds. A value
    // of 0 is refused because 0 marks a gap.
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {head + "table allowable -20 100 50\n 125 20\nend\n", "not on the table's grid"},
        {head + "table allowable -20 100 50\n -40 20\nend\n", "below T0"},
        {head + "table modulus 70 100 100\n 70 29\n 100 28\nend\n", "first place"},
        {head + "table allowable -20 100 50\n 100 0\nend\n", "gap"},
        {head + "table allowable -20 100 50\n 200 20\n 150 21\nend\n", "ascend"},
        {head + "table yield -20 100 50\n 1200 20\nend\n", "21 values"},
        {head + "table yield -20 100 50\n 100 20\n", "no \"end\""},
        {head + "table yield -20 100 0\n 100 20\nend\n", "step"},
        {head + "table hardness -20 100 50\nend\n", "unknown table"},
        {head + "class 51\nclass 52\n", "twice"},
        {head + "density heavy\n", "not a number"},
        {head + "colour blue\n", "unknown statement"},
        {head + "short " + std::string(41, 'x') + "\n", "at most 40"},
        {head + "word 30 5\n", "other than 30"},
        {"code 40000\nunits US\nname X\n", "1 to 32767"},
        {"code 1234\nunits cgs\nname X\n", "US or SI"},
        {"code 1234\nname X\n", "no \"units\""},
        {"units US\nname X\n", "no \"code\""},
    };
    for (const auto& c : cases) {
        const MaterialSourceResult r = compile_material_source(c.text, "bad.mat");
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
        // Searching backwards from position 0 can only match at the start, so this checks that the
        // message begins with the source name.
        EXPECT_EQ(r.error.rfind("bad.mat:", 0), 0u) << r.error;
    }
}

// Each group of codes gives an index file followed by a record file. The list is deliberately out
// of code order, to show that the build sorts it.
TEST(MaterialSource, FilePairsByCode) {
    std::vector<MaterialSourceResult> list;
    for (const char* c : {"1300", "1200", "2100"})
        list.push_back(
            compile_material_source(std::string("code ") + c + "\nunits US\nname X\n", "m"));
    std::vector<MaterialFileImage> files;
    std::string error;
    ASSERT_TRUE(build_material_files(list, files, error)) << error;
    ASSERT_EQ(files.size(), 4u);
    EXPECT_EQ(files[0].name, "N_ASMEI");
    EXPECT_EQ(files[0].bytes.size(), 4000u);
    EXPECT_EQ(files[1].name, "N_ASMEP");
    EXPECT_EQ(files[1].bytes.size(), 2 * 1220u);
    int16_t codes[2];
    // The index is decoded into 16-bit integers, which is why the compiler stops codes at 32767.
    unpack_material_index(files[0].bytes.data(), 2, codes);
    EXPECT_EQ(codes[0], 1200);  // in code order
    EXPECT_EQ(codes[1], 1300);
    EXPECT_EQ(files[2].name, "N_CODAPI");
    list.push_back(list[0]);
    EXPECT_FALSE(build_material_files(list, files, error));
    EXPECT_NE(error.find("1300 is given twice"), std::string::npos);
    // The duplicate must go first, or the next build would fail because of it and prove nothing
    // about code 9500.
    list.pop_back();
    list.push_back(compile_material_source("code 9500\nunits US\nname X\n", "m"));
    EXPECT_FALSE(build_material_files(list, files, error));
}

// A record round-trips through the compiler and the engine's reader.
class CompiledRecord : public test::MaterialFixture {};

// Writes the built files into the fixture's program folder and reads them back through
// MATERIAL_DATA, so that the writer and the reader are held to the same layout.
TEST_F(CompiledRecord, IsReadBackByTheRouter) {
    const MaterialSourceResult r = compile_material_source(kSource, "test.mat");
    ASSERT_TRUE(r.ok) << r.error;
    std::vector<MaterialFileImage> files;
    std::string error;
    ASSERT_TRUE(build_material_files({r}, files, error)) << error;
    for (const MaterialFileImage& f : files)
        write_bytes(program + "DAT/PDA/" + f.name + ".PDA", f.bytes);
    std::array<float, 30> w{};
    FixedText<80> text;
    // Starts at a value other than 0, so the check below passes only if the call sets it.
    int64_t status = -1;
    MATERIAL_DATA(1, 0, 1, 0, 1, 1234, 70, w, status, text);
    ASSERT_EQ(status, 0);
    for (int n = 1; n <= 30; ++n) {
        const float stored = r.record.word(n);
        // Words 20 and 21, the yield and tensile strengths, are stored in ksi and served in psi:
        // 38 comes back as 38000. The other words in this range come back unchanged.
        const float factor = (n == 20 || n == 21) ? 1000.0f : 1.0f;
        EXPECT_EQ(w[static_cast<std::size_t>(n - 1)], stored * factor) << "word " << n;
    }
    // 625 lies halfway between the points at 600 and 650, so the result is (19.4 + 18.8) / 2 =
    // 19.1 ksi, or 19100 psi. The tolerance allows for single-precision rounding.
    MATERIAL_DATA(146, 0, 1, 0, 1, 1234, 625, w, status, text);
    EXPECT_NEAR(w[0], 19100.0f, 0.05f);
    MATERIAL_DATA(31, 0, 1, 0, 1, 1234, 70, w, status, text);
    EXPECT_EQ(w[1], 10000.0f);  // y, ksi served in psi
    // For this request the answer is read from the text argument, not from the number array.
    MATERIAL_DATA(61, 0, 1, 0, 1, 1234, 70, w, status, text);
    EXPECT_TRUE(text.equals("TEST MATERIAL"));
}

// Every shipped source compiles, and the program folder holds them all.
TEST(MaterialSource, TheShippedSourcesCompile) {
    std::vector<MaterialSourceResult> list;
    // The iterator gives the files in no specified order, which does no harm because the build
    // sorts by code.
    for (const auto& e :
         std::filesystem::directory_iterator(std::string(HX_SOURCE_DIR) + "/data/materials")) {
        if (e.path().extension() != ".mat") continue;
        std::ifstream in(e.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        list.push_back(compile_material_source(text, e.path().string()));
        EXPECT_TRUE(list.back().ok) << list.back().error;
        // The file name begins with the material's code and an underscore.
        const std::string name = e.path().filename().string();
        EXPECT_EQ(name.substr(0, name.find('_')), std::to_string(list.back().code)) << name;
    }
    std::vector<MaterialFileImage> files;
    std::string error;
    ASSERT_TRUE(build_material_files(list, files, error)) << error;
    // Two files mean one pair, so the shipped materials must all have codes of the ASME group; a
    // source from another group would add a pair and fail here.
    ASSERT_EQ(files.size(), 2u);
    // The program folder must be filled before this test runs, since file_size throws when the
    // file is missing. Only the size is compared, at 1220 bytes a record, so a stale file with the
    // same number of materials would still pass.
    const auto size =
        std::filesystem::file_size(std::string(HX_PROGRAM_DIR) + "/DAT/PDA/N_ASMEP.PDA");
    EXPECT_EQ(size, files[1].bytes.size());
    EXPECT_EQ(size, list.size() * 1220u);
}

}  // namespace
}  // namespace hx
