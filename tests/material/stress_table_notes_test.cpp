#include "material/stress_table_notes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/access.h"
#include "material_fake.h"

namespace hx {
namespace {

using test::set_material;
using test::set_notes;

class StressTableNotes : public test::MaterialTest {
  protected:
    void SetUp() override {
        MaterialTest::SetUp();
        RC(rc::UNIT_SYSTEM) = 1;
        ZDIMG(123) = 1;
        RC(rc::ICOMP) = 1;
    }
    // A material of stress table `table` with Sy and Su and its notes.
    static void material(int64_t code, float table, float sy, float su, const char* notes) {
        set_material(code, {{29, table}, {20, sy}, {21, su}});
        set_notes(code, notes);
    }
    void run(float code, float thickness = 0, float design_temp = 0) {
        B_STRESS_TABLE_NOTES(code, note, t_dep, thickness, design_temp, twice, note_code);
    }
    FixedText<3> note{"xyz"};
    float t_dep = -1, twice = -1, note_code = -1;
};

// Table 1, note T4: 900 F; G5 sets the factor flag, G24 is absent.
TEST_F(StressTableNotes, TNoteAndG5OfTableOne) {
    material(1109, 1, 38000, 70000, "T4 G5");
    run(1109);
    EXPECT_EQ(t_dep, 900.0f);
    EXPECT_TRUE(note.equals("T4"));
    EXPECT_EQ(engine().stress_limits.flag, 1);
    EXPECT_EQ(note_code, 0.0f);
    EXPECT_EQ(twice, 0.0f);
}

TEST_F(StressTableNotes, SiJobsGetTheTemperatureInCelsius) {
    RC(rc::UNIT_SYSTEM) = 2;
    material(1109, 1, 262, 483, "T4 G5");
    run(1109);
    EXPECT_NEAR(t_dep, (900.0 - 32.0) / 1.8, 1e-3);  // 482.2 C
}

// Table 2, T2: 300 F; G14 gives note code 1, G9 raises it to 2.
TEST_F(StressTableNotes, TableTwoGeneralNotes) {
    material(4001, 2, 30000, 75000, "T2 G14 G9");
    run(4001);
    EXPECT_EQ(t_dep, 300.0f);
    EXPECT_EQ(note_code, 2.0f);
    EXPECT_EQ(engine().stress_limits.flag, 0);
}

// SA-193 B7 (Table 3, note T5): the G of its UNS number G41400 is no note.
TEST_F(StressTableNotes, TheUnsNumberIsNotReadAsANote) {
    set_material(1159, {{29, 3}, {20, 105000}, {21, 125000}});
    set_notes(1159, "T5", "G41400");
    run(1159);
    EXPECT_EQ(note_code, 0.0f);
    EXPECT_TRUE(note.equals("T5"));
}

TEST_F(StressTableNotes, TableThreeTakesAnyGNoteAndOtherTablesCodeOne) {
    material(5001, 3, 30000, 75000, "G3");
    run(5001);
    EXPECT_EQ(note_code, 1.0f);
    material(5002, 7, 30000, 75000, "G5");
    run(5002);
    EXPECT_EQ(note_code, 1.0f);
    EXPECT_EQ(engine().stress_limits.flag, 0);  // no note list: G5 not sought
}

// Sy / Su = 0.6 <= 0.7, t = 1.5, 600 F below the T1 temperature of 700 F.
TEST_F(StressTableNotes, LowYieldRatioBelowTheTimeDependentRangeDoublesTheThickness) {
    material(1109, 1, 36000, 60000, "T1");
    run(1109, 1.5f, 600);
    EXPECT_EQ(t_dep, 700.0f);
    EXPECT_EQ(twice, 3.0f);
    EXPECT_FLOAT_EQ(engine().yield_tensile.cell(3), 0.6f);
    run(1109, 1.5f, 750);  // above 700: no doubling
    EXPECT_EQ(twice, 0.0f);
}

// Front tubesheet 11 at 750 F against 700 F: column 27 of component 13.
TEST_F(StressTableNotes, TubesheetInTheTimeDependentRangeIsMarked) {
    material(1109, 1, 56000, 70000, "T1");
    RC(rc::ICOMP) = 11;
    run(1109, 2.0f, 750);
    EXPECT_EQ(A(27, 13), 1.0f);
    EXPECT_EQ(A(27, 14), 0.0f);
    RC(rc::ICOMP) = 12;
    run(1109, 2.0f, 650);  // below the range
    EXPECT_EQ(A(27, 14), 0.0f);
}

// A European design code: the notes are not read; the factor flag is
// cleared and the result text blanked.
TEST_F(StressTableNotes, EuropeanRulesOnlyClearTheFactorFlag) {
    ZDIMG(123) = 4;
    engine().stress_limits.flag = 1;
    material(1109, 1, 38000, 70000, "T4 G5 G24");
    run(1109, 1.0f, 600);
    EXPECT_EQ(engine().stress_limits.flag, 0);
    EXPECT_EQ(t_dep, 0.0f);
    EXPECT_EQ(note_code, 0.0f);
    EXPECT_TRUE(engine().material.result_name.blank());
}

TEST_F(StressTableNotes, SkippedCodesChangeNothing) {
    engine().stress_limits.flag = 1;
    for (float code : {0.0f, 2100.0f, 9100.0f, 12500.0f}) {
        material(static_cast<int64_t>(code), 1, 38000, 70000, "T4 G5");
        run(code, 1.0f, 600);
        EXPECT_EQ(t_dep, -1.0f);
        EXPECT_EQ(twice, -1.0f);
        EXPECT_EQ(note_code, -1.0f);
        EXPECT_TRUE(note.equals("xyz"));
        EXPECT_EQ(engine().stress_limits.flag, 1);
    }
}

// Material data without notes leave the fetched text alone: the text of an
// earlier fetch (here a material name with a "T") is never read as notes.
TEST_F(StressTableNotes, AMaterialWithoutNotesHasNone) {
    set_material(1109, {{29, 1}, {20, 38000}, {21, 70000}});
    engine().material.result_name = "SA-516 70 PLATE G5";
    run(1109, 1.0f, 600);
    EXPECT_EQ(t_dep, 0.0f);
    EXPECT_EQ(note_code, 0.0f);
    EXPECT_EQ(engine().stress_limits.flag, 0);
}

// The yield and tensile strengths are kept; without a tensile strength the
// ratio stays as it was.
TEST_F(StressTableNotes, KeepsYieldAndTensileStrength) {
    material(1109, 1, 30000, 60000, "");
    run(1109);
    EXPECT_EQ(engine().yield_tensile.cell(1), 30000.0f);
    EXPECT_EQ(engine().yield_tensile.cell(2), 60000.0f);
    EXPECT_EQ(engine().yield_tensile.cell(3), 0.5f);
    material(1110, 1, 20000, 0, "");
    run(1110);
    EXPECT_EQ(engine().yield_tensile.cell(1), 20000.0f);
    EXPECT_EQ(engine().yield_tensile.cell(3), 0.5f);
}

// A T note is read only from a notes text that ends before column 50 (the
// notes begin in column 16): ending in column 49 the T4 note gives 900 F,
// one more character to column 50 and the text holds no T note.
TEST_F(StressTableNotes, ATNoteCountsOnlyInATextEndingBeforeColumnFifty) {
    const std::string to_49 = "T4" + std::string(31, ' ') + "X";  // columns 16..49
    ASSERT_EQ(15 + to_49.size(), 49u);
    material(1109, 1, 38000, 70000, to_49.c_str());
    run(1109);
    EXPECT_EQ(t_dep, 900.0f);
    EXPECT_TRUE(note.equals("T4"));

    const std::string to_50 = "T4" + std::string(32, ' ') + "X";  // columns 16..50
    material(1110, 1, 38000, 70000, to_50.c_str());
    run(1110);
    EXPECT_EQ(t_dep, 0.0f);
    EXPECT_TRUE(note.blank());
}

// A T note outside the table (T11 in table 1, which has 10 entries) or
// without a number gives no temperature.
TEST_F(StressTableNotes, ATNoteOutsideTheTableGivesZero) {
    material(1109, 1, 38000, 70000, "T11");
    run(1109);
    EXPECT_EQ(t_dep, 0.0f);
    material(1110, 2, 38000, 70000, "T16");
    run(1110);
    EXPECT_EQ(t_dep, 1150.0f);
    material(1111, 2, 38000, 70000, "TX");
    run(1111);
    EXPECT_EQ(t_dep, 0.0f);
}

// The notes read as they were first read, kept as the reference: each G
// note sought over the whole text, columns 50 to 80 tested one by one.
struct ReadNotes {
    float note_code = 0;
    int64_t flag = 0;
    bool t_note = false;
};

ReadNotes reference_read(const std::string& text, int64_t table) {
    const auto contains = [&text](const char* note) {
        return text.find(note) != std::string::npos;
    };
    ReadNotes r;
    r.t_note = text.find('T') != std::string::npos &&
               std::all_of(text.begin() + 49, text.end(), [](char c) { return c == ' '; });
    if (text.find('G') != std::string::npos) {
        switch (table) {
            case 1:
                if (contains("G24")) r.note_code = 1;
                r.flag = contains("G5") ? 1 : 0;
                break;
            case 2:
                if (contains("G14")) r.note_code = 1;
                if (contains("G9")) r.note_code = 2;
                r.flag = contains("G5") ? 1 : 0;
                break;
            case 3:
                r.note_code = 1;
                r.flag = contains("G5") ? 1 : 0;
                break;
            default:
                r.note_code = 1;
                break;
        }
    }
    return r;
}

// The G notes and the T note of many notes texts (several G's, a G note
// inside another, a G in the last column, a note beyond column 50) under
// each stress table are read as the reference reads them.
TEST_F(StressTableNotes, NotesAreReadAsTheReferenceReadsThem) {
    const std::string to_80(63, ' ');  // notes from column 16: column 79 next
    const std::vector<std::string> texts = {
        "",
        "T4 G5",
        "G24 G5",
        "G5G24",
        "T2 G14 G9",
        "G91",
        "G2 G4",
        "GG5",
        "G",
        "TG5",
        "G5T1",
        "G1 G14 G24",
        "T1 G9 G5 G24 G3",
        to_80 + "G5",
        to_80 + " G",
        "T4" + std::string(31, ' ') + "X" + std::string(20, ' ') + "G24",
        "T3" + std::string(32, ' ') + "G14",
    };
    for (const int64_t table : {1, 2, 3, 7}) {
        for (const std::string& notes : texts) {
            material(1109, static_cast<float>(table), 38000, 70000, notes.c_str());
            engine().stress_limits.flag = -1;
            run(1109);
            std::string text = std::string(15, ' ') + notes;
            text.resize(80, ' ');
            const ReadNotes read{note_code, engine().stress_limits.flag, !note.blank()};
            const ReadNotes expected = reference_read(text, table);
            EXPECT_EQ(read.note_code, expected.note_code) << table << " '" << notes << "'";
            EXPECT_EQ(read.flag, expected.flag) << table << " '" << notes << "'";
            EXPECT_EQ(read.t_note, expected.t_note) << table << " '" << notes << "'";
        }
    }
}

}  // namespace
}  // namespace hx
