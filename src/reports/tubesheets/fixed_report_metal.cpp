// Closing pages of the ASME fixed-tubesheet report before the untubed
// segment: the large nozzle openings that lie closer to a tubesheet than
// 1.8 sqrt(D t) of their shell or channel cylinder, and the tubesheet's
// effective metal temperature (the ligaments as fins between the tube-side
// and shell-side fluids; the plain plate by one-dimensional conduction) with
// the face and mean temperatures of the reported load case.
#include <array>
#include <string_view>

#include "data/access.h"
#include "data/engine_state.h"
#include "parts/tubesheets/tubesheet_metal_temp_words.h"
#include "parts/tubesheets/uhx_fixed_words.h"
#include "reports/tubesheets/fixed_report.h"
#include "reports/tubesheets/fixed_report_sheet.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

using M = TS_METAL_TEMP;

constexpr std::array<std::string_view, 1> kNozzleKeys{"B_NP0106"};
constexpr std::array<std::string_view, 1> kMetalDataKeys{"B_MA0001"};
constexpr std::array<std::string_view, 1> kMetalCaseKeys{"B_MA0002"};

constexpr int kNozzleFields = 3 * 3 + 1 + 4 * 4;
constexpr int kMetalDataFields = 14;
constexpr int kMetalCaseFields = 9;

// Nozzles near a tubesheet: the corroded diameter, wall and 1.8 sqrt(D t)
// of the shell and the two channel cylinders, then per location (front
// channel, shell at the front, shell at the rear, rear channel) the
// nozzle's opening, 0.3 D, the limit and its distance.
void send_nozzle_page(FixedReportFrame& f) {
    const NOZ_TS_CLEARANCE& c = engine().noz_ts_clearance;
    bool any = false;
    for (int k = 1; k <= 4; ++k) any = any || c.distance(k) > 0;
    if (!any) return;
    FixedSheet s;
    for (const auto* cells : {&c.diameter, &c.wall, &c.limit})
        for (int k = 1; k <= 3; ++k) s.num((*cells)(k), "E00L8200");
    s.unit("D00L01");
    for (const auto* cells : {&c.opening, &c.large, &c.case_limit, &c.distance})
        for (int k = 1; k <= 4; ++k) s.num((*cells)(k), "E00L8200");
    s.send(f.mode, kNozzleKeys[0]);
}

// The pitch cell of the fin model: half a bore and the triangle between
// three holes for a triangular pattern (codes 1, 2), a whole bore and the
// square between four holes otherwise.
std::string_view perimeter_text(float pattern, bool rich) {
    if (pattern <= 2) return rich ? "EQUATION00164" : "(Pi*d*L)/2";
    return rich ? "EQUATION00166" : "Pi*d*L";
}
std::string_view area_text(float pattern, bool rich) {
    if (pattern <= 2) return rich ? "EQUATION00165" : "0.433*p**2-Pi/8*d**2";
    return rich ? "EQUATION00167" : "p**2-Pi/4*d**2";
}

void send_metal_pages(FixedReportFrame& f) {
    const M& m = engine().ts_metal_temp;
    const auto w = [&](int n) { return m.word(n); };
    // The fin model needs both film coefficients hs and ht.
    if (!(w(tmw::FILM_SHELL) > 0 && w(tmw::FILM_TUBE) > 0)) return;
    FixedSheet d;
    d.num(w(tmw::FILM_SHELL), "E00A1100", "D00L22");
    d.num(w(tmw::FILM_TUBE), "E00A1100", "D00L22");
    d.num(w(M::CONDUCTIVITY), "E00A1100", "D00L19");
    d.num(w(M::THICKNESS_FT), "E00A8500", "D00L09");
    d.num(w(M::THICKNESS), "E00A8200", "D00L01");
    d.num(w(tmw::PITCH), "E00A8200", "D00L01");
    d.num(w(tmw::TUBE_ID_COPY), "E00A8200", "D00L01");
    d.num(w(tmw::CONDUCTANCE), "E00A1100", "D00L22");
    d.text(area_text(w(tmw::PATTERN), f.rich_text), "W00L20");
    d.num(w(M::CELL_AREA), "E00A3300", "D00L03");
    d.text(perimeter_text(w(tmw::PATTERN), f.rich_text), "W00L14");
    d.num(w(M::BORE_AREA), "E00A3300", "D00L03");
    d.num(w(M::FIN_PARAM), "E00L3300");
    d.num(w(M::PHI), "E00L3300");
    fixed_sheet_step(f);
    d.send(f.mode, kMetalDataKeys[0]);

    int c = trunc_to_int(fixed_word(uhxw::LOAD_CASE));
    if (c < 1) c = 1;
    if (c > M::kCases) c = M::kCases;
    FixedSheet t;
    for (M::CaseArray a :
         {M::LC_SHELL_TEMP, M::LC_TUBE_TEMP, M::LC_SHELL_FACE, M::LC_TUBE_FACE, M::LC_MAX_FACE,
          M::LC_MEAN, M::LC_PLATE_SHELL_FACE, M::LC_PLATE_TUBE_FACE, M::LC_PLATE_MAX_FACE})
        t.num(m.at(a, c), "E00A1100", "D00L11");
    fixed_sheet_step(f);
    t.send(f.mode, kMetalCaseKeys[0]);
}

}  // namespace

const PageTable kFixedNozzleTable{kNozzleKeys, {}, kFixedOneField, kNozzleFields};
const PageTable kFixedMetalDataTable{kMetalDataKeys, {}, kFixedOneField, kMetalDataFields};
const PageTable kFixedMetalCaseTable{kMetalCaseKeys, {}, kFixedOneField, kMetalCaseFields};

void fixed_report_nozzle_metal_pages(FixedReportFrame& f, bool div2) {
    if (!div2) send_nozzle_page(f);
    send_metal_pages(f);
}

}  // namespace hx
