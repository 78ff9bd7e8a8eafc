// The default materials of B_PLSET: class numbers replaced by the values of
// a default-material record written for the test, whose values are marker
// codes 5000 + the value number within the class (and 6000 + ... for class
// 2), so that each case shows which value a part took.
#include "input/default_materials.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "data/access.h"
#include "entry/results_writer.h"
#include "input/message_lines.h"
#include "run/run_env_fixture.h"
#include "run/run_services.h"
#include "util/binary_record.h"

namespace hx {
namespace {

constexpr float kLimit = 24;  // value 1 of classes 1 and 2: 24 in

float marker(int c, int j) {
    return static_cast<float>((c == 2 ? 6000 : 5000) + j);
}

class DefaultMaterials : public test::RunEnvFixture {
  protected:
    void SetUp() override {
        RunEnvFixture::SetUp();
        // The material data of the build, for the derived materials.
        for (const char* f : {"N_ASMEI.PDA", "N_ASMEP.PDA"})
            std::filesystem::copy_file(std::string(HX_PROGRAM_DIR) + "/DAT/PDA/" + f,
                                       program + "DAT/PDA/" + f);
        int64_t status = 0, number = 0;
        std::string t1, t2, t3;
        RUN_SERVICES(1, status, t1, t2, t3, number);
        record.assign(2500, 0.0f);
        for (int c : {1, 2}) {
            set(c, 1, kLimit);
            for (int j = 2; j <= 25; ++j) set(c, j, marker(c, j));
        }
        results = root + "results.txt";
        ASSERT_TRUE(open_results_file(results.c_str()));
        fresh_model();
    }

    // A new design model in the same run environment: US units, ASME.
    static void fresh_model() {
        engine().master = MASTER_ARRAY{};
        engine().input = INPUT_VECTOR{};
        engine().messages = MESSAGE_MEMORY{};
        ZTKS(124) = 1;
        ZDIMG(123) = 1;
        RC(rc::UNIT_SYSTEM) = 1;
        RC(rc::CODE_OPTION) = 1;
    }
    void TearDown() override {
        close_results_file();
        RunEnvFixture::TearDown();
    }

    void set(int c, int j, float v) { record[static_cast<std::size_t>((c - 1) * 25 + j - 1)] = v; }

    void write_record(const std::string& name = "N_MTLDEF", std::size_t bytes = 10000) {
        ByteWriter w;
        for (float v : record) w.f32(v);
        std::ofstream(program + "DAT/PDA/" + name + ".PDA", std::ios::binary)
            .write(reinterpret_cast<const char*>(w.bytes().data()),
                   static_cast<std::streamsize>(std::min(bytes, w.size())));
    }

    void plset() {
        write_record();
        B_PLSET();
    }

    std::vector<test::Message> messages() {
        close_results_file();
        std::ifstream in(results, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        open_results_file(results.c_str());
        return test::parse_messages(text);
    }

    std::vector<float> record;
    std::string results;
};

// Class 1 of the shell in N_MTLDEF (material standard 0): value 3 above the
// diameter limit of value 1, value 2 at or below it; in SI jobs the limit is
// taken times 25.4.
TEST_F(DefaultMaterials, CylinderByDiameter) {
    const struct {
        float units, od, expected;
    } cases[] = {{1, 30, marker(1, 3)},
                 {1, 24, marker(1, 2)},
                 {1, 20, marker(1, 2)},
                 {2, 610, marker(1, 3)},
                 {2, 600, marker(1, 2)}};
    for (const auto& c : cases) {
        fresh_model();
        ZTKS(124) = c.units;
        ZMAT(1) = 1;
        ZOD(1) = c.od;
        plset();
        EXPECT_EQ(ZMAT(1), c.expected) << c.units << " " << c.od;
    }
}

// With the general inside diameter given, lugs, pads and rings (column 3)
// take value 5 whatever their size, and every cylinder value 3 (plate),
// while a nozzle neck still goes by its diameter.
TEST_F(DefaultMaterials, InsideDiameterJob) {
    ZDIME(123) = 24;
    ZMAT(1) = 1;
    ZMAT(63) = 2;
    ZOD(63) = 4.5f;
    ZMAT(93) = 1;
    ZMAT(8) = 2;
    plset();
    EXPECT_EQ(ZMAT(1), marker(1, 3));
    EXPECT_EQ(ZMAT(63), marker(2, 2));
    EXPECT_EQ(ZMAT(93), marker(1, 5));
    EXPECT_EQ(ZMAT(8), marker(2, 5));
}

TEST_F(DefaultMaterials, ColumnsOfTheParts) {
    const struct {
        int component;
        int value;
    } cases[] = {{5, 4},    {71, 4},   {126, 4},  {17, 6},   {29, 6},  {141, 6}, {31, 7},
                 {175, 7},  {38, 8},   {41, 8},   {39, 9},   {114, 9}, {47, 10}, {55, 11},
                 {182, 11}, {101, 13}, {135, 13}, {115, 14}, {12, 5}};
    for (const auto& c : cases) ZMAT(c.component) = 1;
    ZMAT(30) = 1;   // a pseudo-component: no column
    ZMAT(123) = 1;  // TEMA class
    plset();
    for (const auto& c : cases)
        EXPECT_EQ(ZMAT(c.component), marker(1, c.value)) << "component " << c.component;
    EXPECT_EQ(ZMAT(30), 1.0f);
    EXPECT_EQ(ZMAT(123), 1.0f);
}

// A nozzle with flange type 56 takes column 12: class 2 gives value 37 of
// the record (25 + 12).
TEST_F(DefaultMaterials, NozzleOfFlangeType56) {
    ZMAT(63) = 2;
    ZTYP(63) = 56;
    ZOD(63) = 4.5f;
    plset();
    EXPECT_EQ(ZMAT(63), marker(2, 12));
}

// Tubesheet 11 of type 1 takes value 5 + 10; a flange of type 40 and up
// value 6 + 6.
TEST_F(DefaultMaterials, TubesheetAndFlangeVariants) {
    ZMAT(11) = 1;
    ZTYP(11) = 1;
    ZTYP(2) = 31;
    ZMAT(12) = 1;
    ZTYP(12) = 2;
    ZTYP(3) = 31;
    ZMAT(17) = 1;
    ZTYP(17) = 41;
    ZMAT(18) = 1;
    ZTYP(18) = 11;
    plset();
    EXPECT_EQ(ZMAT(11), marker(1, 15));
    EXPECT_EQ(ZMAT(12), marker(1, 5));
    EXPECT_EQ(ZMAT(17), marker(1, 12));
    EXPECT_EQ(ZMAT(18), marker(1, 6));
}

// Gasket classes 51 to 60 are mapped (81 to 89 as 51 to 59); under code
// option 3 to their European codes.
TEST_F(DefaultMaterials, GasketClasses) {
    ZMAT(31) = 52;
    ZMAT(32) = 82;
    ZMAT(173) = 60;
    plset();
    EXPECT_EQ(ZMAT(31), 1306.0f);
    EXPECT_EQ(ZMAT(32), 1306.0f);
    EXPECT_EQ(ZMAT(173), 1345.0f);

    fresh_model();
    RC(rc::CODE_OPTION) = 3;
    ZMAT(31) = 52;
    plset();
    EXPECT_EQ(ZMAT(31), 3305.0f);
}

// A gasket class outside the mapping (61 to 80, 90 to 100) is no material:
// it is looked up in the record like any class, so no class number stays.
TEST_F(DefaultMaterials, UnmappedGasketClassIsLookedUp) {
    set(65, 7, 1322);
    ZMAT(31) = 65;
    ZMAT(172) = 70;  // record value 0, no fall-back for nozzle gaskets
    plset();
    EXPECT_EQ(ZMAT(31), 1322.0f);
    EXPECT_EQ(ZMAT(172), 0.0f);
}

// The floating head's gaskets of an ASME job are 1326.
TEST_F(DefaultMaterials, FloatingHeadGaskets) {
    ZTYP(3) = 81;
    ZMAT(32) = 1;
    ZMAT(36) = 52;
    ZMAT(31) = 1;
    plset();
    EXPECT_EQ(ZMAT(32), 1326.0f);
    EXPECT_EQ(ZMAT(36), 1326.0f);
    EXPECT_EQ(ZMAT(31), marker(1, 7));
}

// Class 34: the tubesheets 9202 and the tubes 9201, without the record.
TEST_F(DefaultMaterials, Class34) {
    set(34, 5, 1109);
    set(34, 8, 1403);
    set(34, 4, 1109);
    ZMAT(11) = ZMAT(12) = ZMAT(38) = ZMAT(5) = 34;
    plset();
    EXPECT_EQ(ZMAT(11), 9202.0f);
    EXPECT_EQ(ZMAT(12), 9202.0f);
    EXPECT_EQ(ZMAT(38), 9201.0f);
    EXPECT_EQ(ZMAT(5), 1109.0f);  // other parts read the record
}

// A record value of 0: the design code's fall-back material (2203 for the
// shell under design code 2), none for a support.
TEST_F(DefaultMaterials, FallBackMaterials) {
    set(3, 3, 0);
    ZDIMG(123) = 2;
    ZMAT(1) = 3;
    ZOD(1) = 30;
    ZMAT(47) = 3;
    ZMAT(38) = 3;
    plset();
    EXPECT_EQ(ZMAT(1), 2203.0f);
    EXPECT_EQ(ZMAT(47), 0.0f);
    EXPECT_EQ(ZMAT(38), 2701.0f);
}

// A record value that is itself a class number is no material either.
TEST_F(DefaultMaterials, RecordValueThatIsAClassNumberIsNoMaterial) {
    set(4, 3, 7);
    ZMAT(1) = 4;
    ZOD(1) = 30;
    plset();
    EXPECT_EQ(ZMAT(1), 1109.0f);
}

// A class number that is not a whole class would index before the record:
// no value, the fall-back.
TEST_F(DefaultMaterials, FractionalClassIsRangeChecked) {
    ZMAT(1) = 0.5f;
    ZOD(1) = 30;
    ZMAT(39) = 0.01f;
    X(85) = 0.5f;
    X(1197) = 1.0f;
    plset();
    EXPECT_EQ(ZMAT(1), 1109.0f);
    EXPECT_EQ(ZMAT(39), 1109.0f);
    EXPECT_EQ(A(24, 124), 0.0f);
    EXPECT_EQ(A(21, 48), marker(1, 13));
}

// The expansion joint keeps a given code; the class of its further cell is
// resolved in its column (class 2, column 14: value 39).
TEST_F(DefaultMaterials, ExpansionJointKeepsItsCode) {
    ZMAT(117) = 1234;
    ZDIMJ(120) = 2;
    plset();
    EXPECT_EQ(ZMAT(117), 1234.0f);
    EXPECT_EQ(ZDIMJ(120), marker(2, 14));

    fresh_model();
    ZMAT(117) = 1;
    A(31, 117) = 2;
    plset();
    EXPECT_EQ(ZMAT(117), marker(1, 14));
    EXPECT_EQ(A(31, 117), marker(2, 14));
}

// Classes in array 25 of the cylinders and covers: column 3 and column 4.
TEST_F(DefaultMaterials, Array25Classes) {
    ZMAT(1) = 1109;
    A(25, 1) = 2;
    A(25, 6) = 1;
    A(25, 123) = 2;
    plset();
    EXPECT_EQ(A(25, 1), marker(2, 3));
    EXPECT_EQ(A(25, 6), marker(1, 4));
    EXPECT_EQ(A(25, 123), marker(2, 3));
}

// Items 85, 1197 and 1211; the nozzles carry their flanges' materials.
TEST_F(DefaultMaterials, FurtherCells) {
    X(85) = 2;
    ZDIMH(1) = 30;
    X(1197) = 2;
    X(1211) = 1;
    ZMAT(81) = 1105;
    plset();
    EXPECT_EQ(A(24, 124), marker(2, 3));
    EXPECT_EQ(A(21, 48), marker(2, 13));
    EXPECT_EQ(A(21, 49), marker(1, 13));
    EXPECT_EQ(ZDIME(61), 1105.0f);

    fresh_model();
    X(85) = 1;
    ZDIMH(1) = 24;
    plset();
    EXPECT_EQ(A(24, 124), marker(1, 2));
}

// The shell's stiffening ring takes the plate shell's material, or the plate
// of a pipe shell (SA-106 B names SA-516 60).
TEST_F(DefaultMaterials, StiffeningRingMaterial) {
    ZMAT(1) = 1901;
    plset();
    EXPECT_EQ(ZMAT(184), 1107.0f);
    EXPECT_EQ(ZDIMD(184), 1107.0f);

    fresh_model();
    set(1, 3, 1109);
    ZMAT(1) = 1;
    ZOD(1) = 30;
    plset();
    EXPECT_EQ(ZMAT(184), 1109.0f);
}

// Materials the code no longer lists, under code option 1: warning 62 with
// the code.
TEST_F(DefaultMaterials, Message62) {
    ZMAT(17) = 1155;
    plset();
    const std::vector<test::Message> m = messages();
    ASSERT_EQ(test::numbers_of(m), std::vector<int>{62});
    EXPECT_EQ(m[0].component, 17);
    EXPECT_EQ(m[0].value1, 1155.0f);
    EXPECT_EQ(m[0].kind, "Warning");
}

// The material standard chooses the file.
TEST_F(DefaultMaterials, MaterialStandardChoosesTheFile) {
    EXPECT_EQ(default_material_file(0), "N_MTLDEF");
    EXPECT_EQ(default_material_file(2), "N_MTLCDP");
    EXPECT_EQ(default_material_file(3), "N_MTLDIN");
    EXPECT_EQ(default_material_file(4), "N_MTLJIS");
    EXPECT_EQ(default_material_file(5), "N_MTLEN");
    EXPECT_EQ(default_material_file(6), "N_MTLDEF");
    set(1, 4, 7777);
    write_record("N_MTLDIN");
    ZDIMG(122) = 3;
    ZMAT(5) = 1;
    B_PLSET();  // N_MTLDEF is not there
    EXPECT_EQ(ZMAT(5), 7777.0f);
}

// A default-material file that cannot be read stops the default materials
// with a message for each part that keeps no material; no class number
// stays in a cell as if it were a material code.
TEST_F(DefaultMaterials, UnreadableFileLeavesNoClassNumber) {
    for (std::size_t bytes : {std::size_t{0}, std::size_t{5000}}) {
        SCOPED_TRACE(bytes);
        fresh_model();
        console.clear();
        std::filesystem::remove(program + "DAT/PDA/N_MTLDEF.PDA");
        if (bytes > 0) write_record("N_MTLDEF", bytes);
        ZMAT(1) = 1;
        ZMAT(38) = 1;
        ZMAT(117) = 1234;
        ZDIMJ(120) = 2;
        A(25, 5) = 1;
        ZMAT(81) = 1105;
        B_PLSET();
        EXPECT_EQ(ZMAT(1), 0.0f);
        EXPECT_EQ(ZMAT(38), 0.0f);
        EXPECT_EQ(ZMAT(117), 1234.0f);
        EXPECT_EQ(ZDIMJ(120), 0.0f);
        EXPECT_EQ(A(25, 5), 0.0f);
        EXPECT_EQ(ZDIME(61), 0.0f);  // the rest of the step does not run
        bool said = false;
        for (const std::string& line : console)
            said = said ||
                   line.find("FAILED TO READ RECORD FOR DEFAULT MATERIAL") != std::string::npos;
        EXPECT_TRUE(said);
    }
    std::vector<int> errors;
    for (const test::Message& m : messages())
        if (m.number == 108) errors.push_back(m.component);
    EXPECT_EQ(errors, (std::vector<int>{1, 38, 1, 38}));
}

}  // namespace
}  // namespace hx
