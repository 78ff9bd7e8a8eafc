// B_DOUBLE_TS_REPORT: the pages of a double tubesheet (an outer and an
// inner tubesheet with a gap, joined by a connecting element, the tubes
// through both), printed from the double-tubesheet design block and the
// tubesheet results:
//   type 2 (TEMA RCB-7.2 integral double tubesheet): data of the four
//     parts in columns (outer tubesheet, inner tubesheet, connecting
//     element, tubes), the differential expansion across the gap, the
//     axial and bending stress of the connecting element against 1.5 S and
//     the tube axial stress from pressure and expansion;
//   type 3: the same parts with the differential radial expansion of the
//     two tubesheets and the tube length it needs, L = sqrt(dr Do Et /
//     (0.27 Sy)), the connecting-element and tube stresses;
//   type 4: the radial expansion and the tube length alone.
#include "reports/tubesheets/double_ts_report.h"

#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/components.h"
#include "parts/tubesheets/double_tubesheet_words.h"
#include "data/engine_state.h"
#include "data/general_cells.h"
#include "output/report_marks.h"
#include "parts/tubesheets/double_tubesheet.h"
#include "reports/page/page_engine.h"
#include "reports/page/page_texts.h"
#include "reports/page/significant_figures.h"
#include "reports/tubesheets/tubesheet_writers.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

// Where a field's value comes from: a cell of the double-tubesheet block,
// a word of the tubesheet results, a Master Array entry, or a unit name /
// material name alone.
enum class From : uint8_t {
    Dbl,
    Micro,    // a cell of the double-tubesheet block times 1e6 (an expansion coefficient)
    Modulus,  // a cell of the block to three significant figures
    TubeSc,   // the tubes' compressive allowable across the gap (cell 27)
    Results,
    Od,
    Thk,
    Count,
    Temp,
    Unit,
    Name,
    Title,
    Dash
};

struct DField {
    From from = From::Dbl;
    int n = 0;
    std::string_view code;
    std::string_view unit;
};

constexpr DField d(int n, std::string_view code, std::string_view unit = {}) {
    return {From::Dbl, n, code, unit};
}
// An expansion coefficient in millionths per degree of the job's unit (the
// block holds it per degree: 0.0000118 prints 11.8 beside "1e-6/C").
constexpr DField alpha(int n) {
    return {From::Micro, n, "E00L2100", {}};
}
// A modulus of elasticity to the three significant figures its table gives
// (200045 N/mm2 prints 200000).
constexpr DField modulus(int n, std::string_view code, std::string_view unit = {}) {
    return {From::Modulus, n, code, unit};
}
constexpr DField r(int n, std::string_view code) {
    return {From::Results, n, code, {}};
}
constexpr DField u(std::string_view unit) {
    return {From::Unit, 0, unit, {}};
}
constexpr DField m(From from, int k, std::string_view code, std::string_view unit = {}) {
    return {from, k, code, unit};
}

// The page-engine fields of a page: value fields take the value slots in
// their order, names the text slots 0 to 3.
template <std::size_t N>
constexpr std::array<PageField, N> fields_of(const std::array<DField, N>& page) {
    std::array<PageField, N> f{};
    int slot = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const DField& x = page[i];
        if (x.from == From::Unit)
            f[i] = unit_name(x.code);
        else if (x.from == From::Name)
            f[i] = txt(x.n, "W00L40");
        else if (x.from == From::Title)
            f[i] = txt(x.n, "W00L24");
        else if (x.from == From::Dash)
            f[i] = lit("W00L01", "-");
        else
            f[i] = val(slot++, x.code, x.unit);
    }
    return f;
}

float value_of(const DField& x) {
    const EngineState& e = engine();
    switch (x.from) {
        case From::Dbl:
            return e.dbl_tsheet.word(x.n);
        case From::Micro:
            return e.dbl_tsheet.word(x.n) * 1.0e6f;
        case From::Modulus:
            return three_figures(e.dbl_tsheet.word(x.n));
        case From::TubeSc:
            return dbl_tube_compressive_allowable(e.dbl_tsheet,
                                                  e.dbl_tsheet.word(DBL_TSHEET_DATA::GAP_WIDTH));
        case From::Results:
            return e.tsheet_results.word(x.n);
        case From::Od:
            return ZOD(x.n);
        case From::Thk:
            return ZTKS(x.n);
        case From::Count:
            return ZNO(x.n);
        case From::Temp:
            return ZDIMD(x.n);
        default:
            return 0;
    }
}

template <std::size_t N>
PageValues values_of(const std::array<DField, N>& page) {
    PageValues v;
    int slot = 0;
    for (const DField& x : page)
        if (x.from != From::Unit && x.from != From::Name && x.from != From::Title &&
            x.from != From::Dash)
            v.value[slot++] = value_of(x);
    return v;
}

// Material names of the outer tubesheet (cell 5), inner tubesheet (6),
// tubes (3) and connecting element (25).
constexpr DField kOuterName{From::Name, 0, {}, {}};
constexpr DField kInnerName{From::Name, 1, {}, {}};
constexpr DField kTubeName{From::Name, 2, {}, {}};
constexpr DField kElementName{From::Name, 3, {}, {}};
// The name of the outer tubesheet's component (text slot 4) and a dash.
constexpr DField kPartName{From::Title, 4, {}, {}};
constexpr DField kDash{From::Dash, 0, {}, {}};
constexpr DField kTubeSc{From::TubeSc, 0, "E00A0200", "D00L48"};

// Type 4: the radial expansion of the tubesheets and the tube length.
constexpr std::array<DField, 19> kType4{kOuterName,
                                        kInnerName,
                                        kTubeName,
                                        kElementName,
                                        d(DBL_TSHEET_DATA::GAP_WIDTH, "E00A8100", "D00L01"),
                                        d(dtw::TUBE_TEMPERATURE, "E00A2200", "D00L11"),
                                        d(dtw::BUNDLE_DIAMETER, "E00A8100", "D00L01"),
                                        d(dtw::TUBE_OD, "E00A8100", "D00L01"),
                                        d(dtw::TUBE_YIELD, "E00A0100", "D00L48"),
                                        modulus(dtw::TUBE_MODULUS_AT_MEAN, "E00A0000", "D00L28"),
                                        d(dtw::OUTER_TEMPERATURE, "E00A2200", "D00L11"),
                                        d(dtw::INNER_TEMPERATURE, "E00A2200", "D00L11"),
                                        d(dtw::OUTER_TEMPERATURE_RISE, "E00A2200", "D00L11"),
                                        d(dtw::INNER_TEMPERATURE_RISE, "E00A2200", "D00L11"),
                                        u("D00L11"),
                                        alpha(dtw::OUTER_EXPANSION),
                                        alpha(dtw::INNER_EXPANSION),
                                        d(dtw::RADIAL_EXPANSION, "E00A6600", "D00L01"),
                                        d(dtw::REQUIRED_GAP, "E00A4400", "D00L01")};

// Type 3: data, radial expansion; connecting element; tube stresses.
constexpr std::array<DField, 19> kType3Data{kOuterName,
                                            kInnerName,
                                            kTubeName,
                                            kElementName,
                                            d(DBL_TSHEET_DATA::GAP_WIDTH, "E00A8100", "D00L01"),
                                            d(dtw::TUBE_TEMPERATURE, "E00A2200", "D00L11"),
                                            d(dtw::BUNDLE_DIAMETER, "E00A8100", "D00L01"),
                                            d(dtw::TUBE_OD, "E00A8100", "D00L01"),
                                            d(dtw::TUBE_YIELD, "E00A0200", "D00L48"),
                                            modulus(dtw::TUBE_MODULUS_AT_MEAN, "E00A0000", "D00L28"),
                                            d(dtw::OUTER_TEMPERATURE, "E00A2200", "D00L11"),
                                            d(dtw::INNER_TEMPERATURE, "E00A2200", "D00L11"),
                                            d(dtw::OUTER_TEMPERATURE_RISE, "E00A2200", "D00L11"),
                                            d(dtw::INNER_TEMPERATURE_RISE, "E00A2200", "D00L11"),
                                            u("D00L11"),
                                            alpha(dtw::OUTER_EXPANSION),
                                            u("D00L11"),
                                            alpha(dtw::INNER_EXPANSION),
                                            d(dtw::RADIAL_EXPANSION, "E00A6600", "D00L01")};
constexpr std::array<DField, 23> kType3Element{
    d(dtw::REQUIRED_GAP, "E00A4400", "D00L01"),
    d(DBL_TSHEET_DATA::GAP_THICKNESS, "E00A8100", "D00L01"),
    m(From::Od, comp::TUBES, "E00A8100", "D00L01"),
    m(From::Count, comp::TUBES, "E00L0000"),
    m(From::Thk, comp::TUBES, "E00A8100", "D00L01"),
    m(From::Temp, comp::TUBE_SIDE, "E00A2200", "D00L11"),
    d(dtw::ELEMENT_TEMPERATURE, "E00A2200", "D00L11"),
    d(dtw::TUBE_TEMPERATURE_RISE, "E00A2200", "D00L11"),
    d(dtw::ELEMENT_TEMPERATURE_RISE, "E00A2200", "D00L11"),
    modulus(dtw::TUBE_MODULUS_AT_MEAN, "E00A0000", "D00L28"),
    modulus(dtw::ELEMENT_MODULUS, "E00A0000", "D00L28"),
    u("D00L11"),
    alpha(dtw::TUBE_EXPANSION),
    u("D00L11"),
    alpha(dtw::ELEMENT_EXPANSION),
    d(dtw::TUBE_METAL_AREA, "E00A2100", "D00L03"),
    d(dtw::ELEMENT_AREA, "E00A2100", "D00L03"),
    d(dtw::AXIAL_FORCE, "E00A0000", "D00L33"),
    d(dtw::DESIGN_TEMPERATURE, "E00A2200", "D00L11"),
    d(dtw::ELEMENT_ALLOWABLE, "E00A0200", "D00L48"),
    d(dtw::ELEMENT_AXIAL_STRESS, "E00A0200", "D00L48"),
    d(dtw::ELEMENT_AXIAL_STRESS, "E00A0200", "D00L48"),
    d(dtw::ELEMENT_ALLOWABLE, "E00A0200", "D00L48")};
// The tube stress against St when tensile and against the compressive
// allowable Sc across the gap when compressive.
constexpr std::array<DField, 8> kType3Tubes{d(dtw::DESIGN_PRESSURE, "E00A2300", "D00L28"),
                                            d(dtw::PRESSURE_DIAMETER, "E00A8100", "D00L01"),
                                            d(dtw::TUBE_ALLOWABLE, "E00A0200", "D00L48"),
                                            d(dtw::TUBE_PRESSURE_STRESS, "E00A0200", "D00L48"),
                                            d(dtw::TUBE_AXIAL_STRESS, "E00A0200", "D00L48"),
                                            d(dtw::TUBE_STRESS, "E00A0200", "D00L48"),
                                            d(dtw::TUBE_ALLOWABLE, "E00A0200", "D00L48"),
                                            kTubeSc};

// Type 2: the four parts in columns, under the outer tubesheet's name. The
// thickness row holds the tubesheets as designed (the totals with their
// allowances and groove), the element thickness tg and the tube wall; the
// effective row the tubesheet thicknesses less their allowances, which the
// differential-expansion term takes. Diameters and the tube wall keep two
// decimals (a 19.05 mm tube, a 2.11 mm wall).
constexpr std::array<DField, 57> kType2Data{
    kPartName,
    kOuterName,
    kInnerName,
    kTubeName,
    kElementName,
    u("D00L11"),
    r(dblres::OUTER_DESIGN_TEMPERATURE, "E00L2200"),
    r(dblres::INNER_DESIGN_TEMPERATURE, "E00L2200"),
    d(dtw::DESIGN_TEMPERATURE, "E00L2200"),
    d(dtw::TUBE_TEMPERATURE, "E00L2200"),
    u("D00L48"),
    r(dblres::OUTER_ALLOWABLE, "E00L0200"),
    r(dblres::INNER_ALLOWABLE, "E00L0200"),
    d(dtw::ELEMENT_ALLOWABLE, "E00L0200"),
    d(dtw::TUBE_ALLOWABLE, "E00L0200"),
    u("D00L11"),
    d(dtw::OUTER_TEMPERATURE, "E00L1100"),
    d(dtw::INNER_TEMPERATURE, "E00L1100"),
    d(dtw::ELEMENT_TEMPERATURE, "E00L1100"),
    r(dblres::MEAN_METAL_TEMPERATURE, "E00L1100"),
    u("D00L48"),
    modulus(dtw::OUTER_MODULUS, "E00L0000"),
    modulus(dtw::INNER_MODULUS, "E00L0000"),
    modulus(dtw::ELEMENT_MODULUS, "E00L0000"),
    modulus(dtw::TUBE_MODULUS_AT_MEAN, "E00L0000"),
    u("D00L11"),
    alpha(dtw::OUTER_EXPANSION),
    alpha(dtw::INNER_EXPANSION),
    alpha(dtw::ELEMENT_EXPANSION),
    alpha(dtw::TUBE_EXPANSION),
    u("D00L11"),
    d(dtw::OUTER_TEMPERATURE_RISE, "E00L2200"),
    d(dtw::INNER_TEMPERATURE_RISE, "E00L2200"),
    d(dtw::ELEMENT_TEMPERATURE_RISE, "E00L2200"),
    d(dtw::TUBE_TEMPERATURE_RISE, "E00L2200"),
    u("D00L01"),
    m(From::Thk, comp::FRONT_TUBESHEET, "E00L8200"),
    m(From::Thk, comp::FRONT_INNER_TUBESHEET, "E00L8200"),
    d(DBL_TSHEET_DATA::GAP_THICKNESS, "E00L8200"),
    m(From::Thk, comp::TUBES, "E00L8200"),
    u("D00L01"),
    d(dtw::OUTER_EFFECTIVE_THICKNESS, "E00L8200"),
    d(dtw::INNER_EFFECTIVE_THICKNESS, "E00L8200"),
    kDash,
    kDash,
    u("D00L01"),
    m(From::Od, comp::FRONT_TUBESHEET, "E00L8200"),
    m(From::Od, comp::FRONT_INNER_TUBESHEET, "E00L8200"),
    d(dtw::ELEMENT_OD, "E00L8200"),
    m(From::Od, comp::TUBES, "E00L8200"),
    d(DBL_TSHEET_DATA::GAP_WIDTH, "E00A8100", "D00L01"),
    m(From::Count, comp::TUBES, "E00L0000"),
    d(dtw::DESIGN_PRESSURE, "E00A2300", "D00L28"),
    d(dtw::PRESSURE_DIAMETER, "E00A8100", "D00L01"),
    d(dtw::TUBE_METAL_AREA, "E00A2100", "D00L03"),
    d(dtw::ELEMENT_AREA, "E00A2100", "D00L03"),
    d(DBL_TSHEET_DATA::GAP_THICKNESS, "E00A8100", "D00L01")};
constexpr std::array<DField, 10> kType2Element{
    d(dtw::RADIAL_FORCE, "E00L0200"),
    u("D00L55"),
    u("D00L01"),
    d(dtw::ELEMENT_SHEAR_STRESS, "E00A0200", "D00L48"),
    d(dtw::ALLOWABLE_SHEAR, "E00A0200", "D00L48"),
    d(dtw::AXIAL_FORCE, "E00A0000", "D00L33"),
    d(dtw::ELEMENT_AXIAL_STRESS, "E00A0200", "D00L48"),
    d(dtw::ELEMENT_MOMENT, "E00L2200"),
    u("D00L39"),
    u("D00L01")};
constexpr std::array<DField, 10> kType2Tubes{d(dtw::ELEMENT_BENDING_STRESS, "E00A0200", "D00L48"),
                                             d(dtw::ELEMENT_COMBINED_STRESS, "E00A0200", "D00L48"),
                                             d(dtw::ELEMENT_COMBINED_STRESS, "E00A0200", "D00L48"),
                                             d(dtw::ELEMENT_COMBINED_ALLOWABLE, "E00A0200", "D00L48"),
                                             d(dtw::TUBE_PRESSURE_STRESS, "E00A0200", "D00L48"),
                                             d(dtw::TUBE_AXIAL_STRESS, "E00A0200", "D00L48"),
                                             d(dtw::TUBE_STRESS, "E00A0200", "D00L48"),
                                             d(dtw::TUBE_STRESS, "E00A0200", "D00L48"),
                                             d(dtw::TUBE_ALLOWABLE, "E00A0200", "D00L48"),
                                             kTubeSc};

constexpr auto kType4Fields = fields_of(kType4);
constexpr auto kType3DataFields = fields_of(kType3Data);
constexpr auto kType3ElementFields = fields_of(kType3Element);
constexpr auto kType3TubeFields = fields_of(kType3Tubes);
constexpr auto kType2DataFields = fields_of(kType2Data);
constexpr auto kType2ElementFields = fields_of(kType2Element);
constexpr auto kType2TubeFields = fields_of(kType2Tubes);

constexpr std::array<FieldBlock, 1> kType4Blocks{kType4Fields};
constexpr std::array<FieldBlock, 1> kType3DataBlocks{kType3DataFields};
constexpr std::array<FieldBlock, 1> kType3ElementBlocks{kType3ElementFields};
constexpr std::array<FieldBlock, 1> kType3TubeBlocks{kType3TubeFields};
constexpr std::array<FieldBlock, 1> kType2DataBlocks{kType2DataFields};
constexpr std::array<FieldBlock, 1> kType2ElementBlocks{kType2ElementFields};
constexpr std::array<FieldBlock, 1> kType2TubeBlocks{kType2TubeFields};
constexpr std::array<std::string_view, 1> kType4Keys{"B_MB0086"};
constexpr std::array<std::string_view, 1> kType3DataKeys{"B_MB0083"};
constexpr std::array<std::string_view, 1> kType3ElementKeys{"B_MB0084"};
constexpr std::array<std::string_view, 1> kType3TubeKeys{"B_MB0085"};
constexpr std::array<std::string_view, 1> kType2DataKeys{"B_MB0068"};
constexpr std::array<std::string_view, 1> kType2ElementKeys{"B_MB0081"};
constexpr std::array<std::string_view, 1> kType2TubeKeys{"B_MB0082"};

template <std::size_t N>
void send(std::string_view mode, std::string_view key, const std::array<DField, N>& page,
          const PageTable& table, const std::array<std::string, 5>& names) {
    PageValues v = values_of(page);
    for (std::size_t i = 0; i < names.size(); ++i) v.text[i] = names[i];
    send_table_page(mode, key, table, v);
}

}  // namespace

const PageTable kDoubleTsTables[7] = {{kType4Keys, kType4Blocks},
                                      {kType3DataKeys, kType3DataBlocks},
                                      {kType3ElementKeys, kType3ElementBlocks},
                                      {kType3TubeKeys, kType3TubeBlocks},
                                      {kType2DataKeys, kType2DataBlocks},
                                      {kType2ElementKeys, kType2ElementBlocks},
                                      {kType2TubeKeys, kType2TubeBlocks}};

void B_DOUBLE_TS_REPORT(std::string_view mode) {
    const DBL_TSHEET_DATA& dbl = engine().dbl_tsheet;
    std::array<std::string, 5> names;
    names[4] = bvos_text(6, 11);
    const std::array<int, 4> cells{dtw::OUTER_MATERIAL, dtw::INNER_MATERIAL, dtw::TUBE_MATERIAL,
                                   dtw::ELEMENT_MATERIAL};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::string s = material_text(3, dbl.word(cells[i]));
        names[i] = s.size() > 60 ? s.substr(0, 60) : s;
    }
    const int64_t type = trunc_to_int64(gen::double_tubesheet_type());
    if (type == 4) {
        B_PAGE_HEADING(1, -2);
        send(mode, "B_MB0086", kType4, kDoubleTsTables[0], names);
    } else if (type == 3) {
        B_PAGE_HEADING(1, -2);
        send(mode, "B_MB0083", kType3Data, kDoubleTsTables[1], names);
        send(mode, "B_MB0084", kType3Element, kDoubleTsTables[2], names);
        send(mode, "B_MB0085", kType3Tubes, kDoubleTsTables[3], names);
    } else if (type == 2) {
        B_PAGE_HEADING(1, -2);
        send(mode, "B_MB0068", kType2Data, kDoubleTsTables[4], names);
        send(mode, "B_MB0081", kType2Element, kDoubleTsTables[5], names);
        send(mode, "B_MB0082", kType2Tubes, kDoubleTsTables[6], names);
    }
}

}  // namespace hx
