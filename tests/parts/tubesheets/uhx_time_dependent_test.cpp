// The time-dependent range of the ASME tubesheet materials and the creep
// switch of the fixed-tubesheet analysis (UHX-13.7: no elastic-plastic
// correction where the allowable stresses are governed by time-dependent
// properties), on materials given by their stress-table notes.
#include "parts/tubesheets/uhx_time_dependent.h"

#include "data/access.h"
#include "material/material_fake.h"

namespace hx {
namespace {

using test::emitted;
using test::emitted_any;
using test::set_material;
using test::set_notes;

// Section II Part D Table 1A notes: T1 -> 700 F, T3 -> 850 F (the table-1
// list 700, 750, 850, ...). Sy/Su above 0.7 for all, so no 2 Sy is formed.
class UhxTimeDependent : public test::MaterialTest {
  protected:
    void SetUp() override {
        MaterialTest::SetUp();
        RC(rc::UNIT_SYSTEM) = 1;
        ZDIMG(123) = 1;
        RC(rc::ICOMP) = 11;
        set_material(101, {{29, 1}, {20, 56000}, {21, 70000}});  // tubesheet
        set_notes(101, "T1");
        set_material(102, {{29, 1}, {20, 56000}, {21, 70000}});  // channel
        set_notes(102, "T3");
        set_material(103, {{29, 1}, {20, 56000}, {21, 70000}});  // shell
        set_notes(103, "T1");
        set_material(104, {{29, 1}, {20, 56000}, {21, 70000}});  // band
        set_notes(104, "T3");
    }
    // All parts below their time-dependent temperatures.
    static UhxCreepParts cool(int config) {
        UhxCreepParts p;
        p.config = config;
        p.tubesheet = 11;
        p.tubesheet_material = 101;
        p.channel_material = 102;
        p.shell_material = 103;
        p.tubesheet_temp = p.tube_side_temp = p.shell_temp = 650;
        return p;
    }
};

TEST_F(UhxTimeDependent, TemperatureOfTheTNote) {
    EXPECT_EQ(time_dependent_temperature(101, 650, 11), 700.0f);
    EXPECT_EQ(time_dependent_temperature(102, 650, 2), 850.0f);
    // No material: no note.
    EXPECT_EQ(time_dependent_temperature(0, 650, 2), 0.0f);
    // Positive and not above the design temperature.
    EXPECT_FALSE(in_time_dependent_range(700, 650));
    EXPECT_TRUE(in_time_dependent_range(700, 700));
    EXPECT_TRUE(in_time_dependent_range(700, 750));
    EXPECT_FALSE(in_time_dependent_range(0, 750));
    // The current component is the caller's again.
    EXPECT_EQ(RC(rc::ICOMP), 11.0f);
}

// Tubesheet at 750 F against its T1 temperature of 700 F: note 750 on the
// tubesheet and no elastic-plastic correction; at 650 F neither.
TEST_F(UhxTimeDependent, TubesheetInTheRangeGivesNote750) {
    UhxCreepParts p = cool(4);
    EXPECT_FALSE(uhx_creep_switch(p).no_plastic);
    EXPECT_FALSE(emitted_any(750));
    p.tubesheet_temp = 750;
    const UhxCreep c = uhx_creep_switch(p);
    EXPECT_TRUE(c.tubesheet);
    EXPECT_TRUE(c.no_plastic);
    EXPECT_TRUE(emitted(11, 750));
    // The notes mark the front tubesheet in its range on component 13.
    EXPECT_EQ(A(27, 13), 1.0f);
}

// The sides by configuration: the channel (T3: 850 F) counts in
// configuration a only, at the tube-side design temperature; the band
// (T3: 850 F), else the shell (T1: 700 F), in b and c at the shell-side
// design temperature; configuration d has neither. No note 750 for a side.
TEST_F(UhxTimeDependent, SidesByConfiguration) {
    const struct {
        int config;
        float tube_side, shell_side, band;
        bool switched;
    } rows[] = {
        {1, 850, 650, 0, true},   // channel at 850 >= 850
        {1, 849, 650, 0, false},  // below
        {1, 650, 900, 0, false},  // the shell does not count in a
        {2, 900, 650, 0, false},  // the channel does not count in b
        {2, 650, 700, 0, true},   // shell at 700 >= 700
        {3, 650, 700, 0, true},
        {3, 650, 700, 104, false},  // the band (850) in place of the shell
        {3, 650, 850, 104, true},
        {4, 900, 900, 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "config " << row.config << " tube side " << row.tube_side
                                        << " shell side " << row.shell_side);
        UhxCreepParts p = cool(row.config);
        p.tube_side_temp = row.tube_side;
        p.shell_temp = row.shell_side;
        p.band_material = row.band;
        const UhxCreep c = uhx_creep_switch(p);
        EXPECT_EQ(c.no_plastic, row.switched);
        EXPECT_FALSE(c.tubesheet);
    }
    EXPECT_FALSE(emitted_any(750));
}

}  // namespace
}  // namespace hx
