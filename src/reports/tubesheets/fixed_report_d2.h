// The ASME VIII-2 4.18 fixed-tubesheet report: the pages of the Division 2
// writer B_FIXED_TS_REPORT_D2, which prints every formula of the procedure
// with its operands substituted. The frame is that of the VIII-1 writer
// (fixed_report.h); its sheet count is the Division 2 page toggle.
#pragma once

#include <string>

#include "reports/tubesheets/fixed_report.h"

namespace hx {

// Operand fields of the equation pages: word n of the record with its
// code, a length (E00L8200), a ratio (E00L8800).
namespace fixed_d2 {
constexpr PageField w(int n, std::string_view code, std::string_view unit = {}) {
    return fixed_word_field(n, code, unit);
}
constexpr PageField len(int n) {
    return w(n, "E00L8200");
}
constexpr PageField ratio(int n) {
    return w(n, "E00L8800");
}
}  // namespace fixed_d2

// A new report sheet, then the page toggle advanced.
void fixed_d2_heading(FixedReportFrame& f);
// The page toggle advanced after a page: 1 becomes 0, any other value is
// increased by 1.
void fixed_d2_toggle(FixedReportFrame& f);

// The load case of the record's side and pass that needs the thickest
// tubesheet (bending or shear), 0 when none needs any.
int fixed_d2_governing_case(const FixedReportFrame& f);

// The data pages: materials, channel and dimensions, gaskets, tubes and
// pressures, the attachment weld, the band applicability.
void fixed_d2_data_pages(FixedReportFrame& f);

// The equation pages of VIII-2 4.18.8 steps 1 to 5.
void fixed_d2_steps_1_to_5(FixedReportFrame& f);

// The equation pages of steps 6 to 9: Pe, Q2, Q3, Fm, the bending stress,
// the shear stress and the axial tube stresses with their limits.
void fixed_d2_steps_6_to_9(FixedReportFrame& f);

// The tube buckling pages: lt, rt, Ft, Ct, fs, Stb and the most
// compressive tube stress against Stb.
void fixed_d2_buckling_pages(FixedReportFrame& f);

// The shell and, in configuration a, the channel stresses at the junction
// with the tubesheet and their totals against the limits.
void fixed_d2_shell_pages(FixedReportFrame& f);

// The report language's mark line `line` of block 1, "*" when the
// language holds none (a mark is never left blank).
std::string fixed_d2_mark_line(int line);

// The equation number of the chart of E*/E and nu* (VIII-2 4.18.6.4):
// "1" for the triangular tube patterns (codes 1 and 2), "2" for the square.
std::string_view fixed_d2_chart_label(float pattern_code);

extern const PageTable kFixedD2MaterialTable;
extern const PageTable kFixedD2DimensionTable;
extern const PageTable kFixedD2PassDimensionTable;
extern const PageTable kFixedD2TubeDataTable;
extern const PageTable kFixedD2FieldTable;
extern const PageTable kFixedD2RadiiTable;
extern const PageTable kFixedD2TubeRatioTable;
extern const PageTable kFixedD2JointTable;
extern const PageTable kFixedD2NoJointTable;
extern const PageTable kFixedD2ShellTable;
extern const PageTable kFixedD2ShellGasketTable;
extern const PageTable kFixedD2ChannelTable;
extern const PageTable kFixedD2ChannelGasketTable;
extern const PageTable kFixedD2XaTable;
extern const PageTable kFixedD2KelvinTable;
extern const PageTable kFixedD2FactorTable;
extern const PageTable kFixedD2QzTable;
extern const PageTable kFixedD2GammaTable;
extern const PageTable kFixedD2OmegaTable;
extern const PageTable kFixedD2GammaBZeroTable;
extern const PageTable kFixedD2GammaBTable;
extern const PageTable kFixedD2PressureTable;
extern const PageTable kFixedD2PeTable;
extern const PageTable kFixedD2Q2Table;
extern const PageTable kFixedD2FmTable;
extern const PageTable kFixedD2FmZeroTable;
extern const PageTable kFixedD2BendingTable;
extern const PageTable kFixedD2ShearTable;
extern const PageTable kFixedD2ShearExemptTable;
extern const PageTable kFixedD2TauTable;
extern const PageTable kFixedD2TubeFactorTable;
extern const PageTable kFixedD2TubeStressTable;
extern const PageTable kFixedD2TubeStressZeroTable;
extern const PageTable kFixedD2TubeCheckTable;
extern const PageTable kFixedD2ShellMembraneTable;
extern const PageTable kFixedD2ShellBendingTable;
extern const PageTable kFixedD2ChannelStressTable;
extern const PageTable kFixedD2ShellCheckTable;
extern const PageTable kFixedD2BothCheckTable;
extern const PageTable kFixedD2TubeLengthTable;
extern const PageTable kFixedD2SafetyTable;
extern const PageTable kFixedD2NoSafetyTable;
extern const PageTable kFixedD2ElasticBucklingTable;
extern const PageTable kFixedD2InelasticBucklingTable;
extern const PageTable kFixedD2BucklingCheckTable;

}  // namespace hx
