// The data pages of the ASME fixed-tubesheet report for a kettle shell
// (shell type 60, a shell "with bands": the kettle cylinder as band 1, the
// cone as band 2) and for a clad tubesheet: the band materials with their
// allowables, expansion coefficients, moduli and Poisson's ratios, the band
// dimensions of both analysis passes, the check of the band model's range
// (cone angle, cone length against the shell diameter, kettle diameter at
// most 2.17 shell diameters), and the cladding with the thickness credited
// for it (the cladding factor min(1, S'/S) times its thickness).
#include <array>
#include <string>
#include <string_view>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "parts/tubesheets/kettle_band_model.h"
#include "parts/tubesheets/uhx_fixed_words.h"
#include "reports/page/page_texts.h"
#include "reports/tubesheets/fixed_report.h"
#include "reports/tubesheets/fixed_report_sheet.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

constexpr std::string_view kLength = "D00L01";
constexpr std::string_view kTemp = "D00L11";
constexpr std::string_view kStress = "D00L48";

constexpr std::array<std::string_view, 1> kBandMaterialKeys{"B_MB0153"};
constexpr std::array<std::string_view, 1> kCladdingKeys{"B_MB0103"};
constexpr std::array<std::string_view, 1> kBandDimensionKeys{"B_MB0152"};
constexpr std::array<std::string_view, 2> kApplicabilityKeys{"B_MA0152", "B_MA0153"};

constexpr int kBandMaterialFields = 14, kCladdingFields = 10, kBandDimensionFields = 14;
constexpr int kApplicabilityFields = 6;

// Expansion coefficients are printed per million.
constexpr float kPerMillion = 1000000.0f;

// The name of a material; blank for code 0.
std::string material_name(float code) {
    return code > 0 ? material_text(3, code) : std::string();
}

}  // namespace

const PageTable kFixedBandMaterialTable{kBandMaterialKeys, {}, kFixedOneField, kBandMaterialFields};
const PageTable kFixedCladdingTable{kCladdingKeys, {}, kFixedOneField, kCladdingFields};
const PageTable kFixedBandDimensionTable{
    kBandDimensionKeys, {}, kFixedOneField, kBandDimensionFields};
const PageTable kFixedApplicabilityTable{
    kApplicabilityKeys, {}, kFixedOneField, kApplicabilityFields};

bool fixed_cladding_exists(int side) {
    const int64_t clad = side == 2 ? 16 : 15;
    return ZMAT(clad) != 0 && ZTKS(clad) > 0;
}

void fixed_band_material_page(FixedReportFrame& f, float shell_temp) {
    const SHELL_BAND_DATA& band = engine().shell_band;
    const SHELL_BAND_DATA::Kettle& k = band.kettle;
    const KettleBandPass p = kettle_band_pass(band, f.pass);
    struct Band {
        float material, s, alpha, e, nu;
    };
    const std::array<Band, 2> bands{
        {{ZMAT(comp::KETTLE_CYLINDER), p.s1, k.alpha_kettle, k.e_kettle, k.nu_kettle},
         {ZMAT(comp::KETTLE_REDUCER), p.s2, k.alpha_cone, k.e_cone, k.nu_cone}}};
    FixedSheet s;
    for (const Band& b : bands) {
        s.text(material_name(b.material), "W00L60");
        s.num(shell_temp, "E00A1100", kTemp);
        s.num(fixed_word(uhxw::SHELL_CASE_T), "E00A1100", kTemp);
        s.num(b.s, "E00A0200", kStress);
        s.num(b.alpha * kPerMillion, "E00L8800");
        s.num(b.e, "E00A0000", kStress);
        s.num(b.nu, "E00L2200");
    }
    s.send(f.mode, kBandMaterialKeys[0]);
}

void fixed_cladding_page(FixedReportFrame& f) {
    const int64_t clad = f.side == 2 ? 16 : 15;
    // The cladding factor of the side (min(1, S'/S), S' the cladding's
    // allowable at the tubesheet design temperature).
    const float factor = A(31, f.side == 2 ? 10 : 9);
    FixedSheet s;
    s.text(material_name(fixed_word(uhxw::TUBESHEET_MATERIAL)), "W00L60");
    s.text(material_name(ZMAT(clad)), "W00L60");
    s.num(fixed_word(uhxw::S), "E00A0200", kStress);
    s.num(A(26, clad), "E00A8200", kLength);
    s.num(fixed_word(uhxw::S_CLAD), "E00A0200", kStress);
    s.num(ZTKS(clad), "E00A8200", kLength);
    s.num(factor, "E00L4400");
    s.num(A(27, clad), "E00A8200", kLength);
    s.text(BVOS_ENTRY(5, X(1118) == 2 ? 13 : 14), "W00L03");
    s.num(A(25, clad), "E00A8200", kLength);
    s.send(f.mode, kCladdingKeys[0]);
}

void fixed_band_dimension_page(FixedReportFrame& f) {
    const SHELL_BAND_DATA& band = engine().shell_band;
    const std::array<KettleBandPass, 2> p{kettle_band_pass(band, 1), kettle_band_pass(band, 2)};
    FixedSheet s;
    for (auto member : {&KettleBandPass::dia_b, &KettleBandPass::dia_ref, &KettleBandPass::dia_a,
                        &KettleBandPass::thk_b, &KettleBandPass::thk_a})
        for (const KettleBandPass& q : p) s.num(q.*member, "E00A8100", kLength);
    const KettleBandPass& r = p[f.pass == 2 ? 1 : 0];
    for (float len : {r.len_3, r.len_2, r.len_1}) s.num(len, "E00A8100", kLength);
    s.num(ZDIMD(comp::TUBE_SIDE_2), "E00L1100");
    s.send(f.mode, kBandDimensionKeys[0]);
}

void fixed_band_applicability_page(FixedReportFrame& f, bool div2) {
    const SHELL_BAND_DATA& band = engine().shell_band;
    // Division 1 checks the pass its dimension page reported; Division 2,
    // which prints no dimension page, the pass the analysis computed last.
    const KettleBandPass p = kettle_band_pass(band, f.pass);
    const float lc = div2 ? band.kettle.cone_length : p.len_1;
    const float d = div2 ? band.kettle.shell_diameter : p.dia_ref;
    const float dk = div2 ? band.kettle.cone_diameter : p.dia_a;
    const bool ok = band.word(kKettleApplicableWord) != 0;
    FixedSheet s;
    s.num(ZDIMD(comp::TUBE_SIDE_2), "E00L8800");
    s.num(d != 0 ? lc / d : 0.0f, "E00L8800");
    s.num(dk, "E00A8100", kLength);
    s.num(2.17f * d, "E00A8100", kLength);
    if (f.rich_text) {
        s.text(ok ? "EQUATION00564" : "EQUATION00562", "W00L45");
        s.text(ok ? "EQUATION00565" : "EQUATION00563", "W00L15");
    } else {
        s.text(ok ? "meets the conditions of applicability"
                  : "does not meet the conditions of applicability",
               "W00L45");
        s.text(ok ? "can be used" : "can not be used", "W00L15");
    }
    s.send(f.mode, kApplicabilityKeys[div2 ? 1 : 0]);
}

}  // namespace hx
