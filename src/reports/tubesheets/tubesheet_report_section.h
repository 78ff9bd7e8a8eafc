// The report section "DetTubesheets": chooses and runs the tubesheet and
// expansion-joint writers, places the breaks between their page groups and
// sets the base thicknesses of the two tubesheets on its way out.
#pragma once

#include <cstdint>
#include <string_view>

namespace hx {

void B_TUBESHEETS_SECTION(std::string_view mode);

// The writers the section calls, one code each.
enum class TsWriter : uint8_t {
    Tema,          // B_TEMA_TS_REPORT(n)
    TsFix,         // B_TSFIX_REPORT(n, differ)
    Fixed,         // B_FIXED_TS_REPORT(n, differ)
    FixedD2,       // B_FIXED_TS_REPORT_D2(n, differ)
    FixedDn,       // B_FIXED_TS_REPORT_DN(n, differ)
    UTube,         // B_UTUBE_TS_REPORT(case)
    UTubeD2,       // B_UTUBE_TS_REPORT_D2(case)
    Floating,      // B_FLOAT_TS_REPORT(n, 1)
    FloatingD2,    // B_FLOAT_TS_REPORT_D2(n, 1)
    None,          // B_TS_REPORT_NONE(n)
    Bellows,       // B_BELLOWS_REPORT
    BellowsDn,     // B_BELLOWS_REPORT_DN
    JointSummary,  // B_EXJ_SUMMARY
    JointSides,    // B_EXJ_LOCATION_TABLES(side)
    DoubleTs,      // B_DOUBLE_TS_REPORT
};

// Where the section's calls and breaks go: the writers and the report marks,
// or a recorder in a test.
class TsSectionCalls {
  public:
    virtual ~TsSectionCalls() = default;
    // Writer w with its first and second argument (record, case or side;
    // the tubesheets-differ or name flag).
    virtual void call(TsWriter w, std::string_view mode, int64_t& a, int64_t& b);
    // B_EXJ_RESULTS_TABLE; returns the not-stored flag of its record.
    virtual int64_t joint_results(std::string_view mode);
    // A component break closes a page group; a group that printed nothing
    // (a writer with no page for this tubesheet) gets none, so that no
    // empty component stands in the report.
    virtual void component_break();
    virtual void page_break();

  private:
    bool printed_ = false;  // a page was sent since the last break
};

void tubesheet_section(std::string_view mode, TsSectionCalls& calls);

// 1 when the front and rear tubesheets of a fixed-tubesheet exchanger differ
// in their UHX records 15 and 16 (words 430 to 440 left out), their Master
// Array cells, their channel materials or the range pair of cell 128.
int64_t tubesheets_differ();

}  // namespace hx
