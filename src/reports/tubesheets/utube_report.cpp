// B_UTUBE_TS_REPORT: the ASME VIII-1 UHX-12 report of the U-tube tubesheet
// (the front tubesheet, component 11): the set-up of one call, the data
// and dimension pages, then the calculation, stress and closing pages. The
// writer prints what B_UTSHT left in TSHEET_RESULTS, UTUBE_TS_RESULTS and
// UTUBE_REPORT_VALUES; it computes nothing of the design.
#include "reports/tubesheets/utube_report.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "data/utube_report_values.h"
#include "output/report_marks.h"
#include "parts/tubesheets/utube_result_words.h"
#include "reports/page/page_texts.h"
#include "reports/pressure/maincomp_section.h"
#include "reports/tubesheets/tubesheet_closing_pages.h"
#include "reports/tubesheets/utube_report_pages.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

// Data page: materials, pressures, temperatures, allowables, moduli.
enum : int {
    // Value slots of the data page. The text slots of the next list count from 0 again, as they
    // index another array.
    kPs,
    kPt,
    kPsMin,
    kPtMin,
    kTs,
    kTc,
    kTt,
    kT,
    kS,
    kStTube,
    kSs,
    kSc,
    kSys,
    kSyc,
    kE,
    kEtTube,
    kSt,
    kEt,
    kEs,
    kEc,
    kNus,
    kNuc,
    // Filled and printed in the VIII-2 form alone.
    kGovCase
};
enum : int {
    kName,
    kCaption,
    kTsMat,
    kTubeMat,
    kShellMat,
    kChannelMat,
    kNote,
    kMarkPsMin,
    kMarkPtMin,
    kClass,
    kLetter
};
// The caption must stay the second field: the VIII-2 page takes the first field, puts kD2DataId in
// place of the caption and goes on from index 2.
constexpr std::array<PageField, 14> kDataHead{
    txt(kName, "W00L24"),    txt(kCaption, "W00L03"),  txt(kTsMat, "W00L65"),
    txt(kTubeMat, "W00L60"), txt(kShellMat, "W00L60"), txt(kChannelMat, "W00L60"),
    txt(kNote, "W00L70"),    unit_name("D00L48"),      lit("W00L01", " "),
    val(kPs, "E00L2300"),    lit("W00L01", " "),       val(kPt, "E00L2300"),
    lit("W00L01", " "),      unit_name("D00L48")};
// The mark and the value make two fields, as many as kDashPair has, so the fields after them keep
// their place whichever is printed.
constexpr std::array<PageField, 2> kPsMinValue{txt(kMarkPsMin, "W00L01"), val(kPsMin, "E00L2300")};
constexpr std::array<PageField, 2> kPtMinValue{txt(kMarkPtMin, "W00L01"), val(kPtMin, "E00L2300")};
constexpr std::array<PageField, 2> kDashPair{lit("W00L01", " "), lit("W00L01", "-")};
constexpr std::array<PageField, 19> kDataTail{unit_name("D00L11"),
                                              val(kTs, "E00L1100"),
                                              val(kTc, "E00L1100"),
                                              val(kTt, "E00L1100"),
                                              val(kT, "E00L1100"),
                                              val(kS, "E00A0200", "D00L48"),
                                              val(kStTube, "E00A0200", "D00L48"),
                                              val(kSs, "E00A0200", "D00L48"),
                                              val(kSc, "E00A0200", "D00L48"),
                                              val(kSys, "E00A0200", "D00L48"),
                                              val(kSyc, "E00A0200", "D00L48"),
                                              val(kE, "E00A0000", "D00L48"),
                                              val(kEtTube, "E00A0000", "D00L48"),
                                              val(kSt, "E00A0200", "D00L48"),
                                              val(kEt, "E00A0000", "D00L48"),
                                              val(kEs, "E00A0000", "D00L48"),
                                              val(kEc, "E00A0000", "D00L48"),
                                              val(kNus, "E00L2300"),
                                              val(kNuc, "E00L2300")};
constexpr std::array<FieldBlock, 4> kDataBlocks{kDataHead, kPsMinValue, kPtMinValue, kDataTail};
constexpr std::array<std::string_view, 1> kDataKeys{"B_MB0122"};
// The VIII-2 data page: in place of the caption the division and class of
// the vessel, the configuration letter and the governing load case.
constexpr std::array<PageField, 3> kD2DataId{txt(kClass, "W00L24"), txt(kLetter, "W00L01"),
                                             val(kGovCase, "E00L2300")};
// The same sequence that data_page adds when div2 is set. Cutting kDataHead here and there at the
// same indexes keeps the registered form and the printed page in step.
constexpr std::array<FieldBlock, 6> kD2DataBlocks{std::span<const PageField>(kDataHead).first(1),
                                                  kD2DataId,
                                                  std::span<const PageField>(kDataHead).subspan(2),
                                                  kPsMinValue,
                                                  kPtMinValue,
                                                  kDataTail};
constexpr std::array<std::string_view, 1> kD2DataKeys{"B_RL0099"};

// Dimension pages: configuration (d) gets the four values, the others the
// corroded and new values of shell, channel and tubesheet.
enum : int {
    // Slots are shared by the short page of configuration (d) and the full page, so dimension_page
    // fills the diameters and thicknesses once, before it chooses between them.
    kDs,
    kDsNew,
    kDc,
    kDcNew,
    kShellT,
    kShellTNew,
    kBand,
    kBandNew,
    kChannelT,
    kChannelTNew,
    kHreq1,
    kHreq2,
    kH1,
    kH2,
    kLs,
    kLc
};
enum : int { kLabel };
// Takes the corroded value of each pair, which is why the slots used are 0, 2, 4 and 8.
constexpr std::array<PageField, 4> kGasketedDims{
    val(kDs, "E00A8200", "D00L01"), val(kDc, "E00A8200", "D00L01"),
    val(kShellT, "E00A8200", "D00L01"), val(kChannelT, "E00A8200", "D00L01")};
constexpr std::array<FieldBlock, 1> kGasketedBlocks{kGasketedDims};
// The VIII-2 writer prints the same dimension pages under keys of its own.
constexpr std::array<std::string_view, 2> kGasketedKeys{"B_MB0015", "B_RL0100"};
constexpr std::array<PageField, 7> kDimHead{txt(kLabel, "W00L80"),
                                            val(kDs, "E00A8200", "D00L01"),
                                            val(kDsNew, "E00A8200", "D00L01"),
                                            val(kDc, "E00A8200", "D00L01"),
                                            val(kDcNew, "E00A8200", "D00L01"),
                                            val(kShellT, "E00A8200", "D00L01"),
                                            val(kShellTNew, "E00A8200", "D00L01")};
// Kept apart from the fields around it because dimension_page replaces the pair by two dashes when
// no shell band is given.
constexpr std::array<PageField, 2> kDimBand{val(kBand, "E00A8200", "D00L01"),
                                            val(kBandNew, "E00A8200", "D00L01")};
constexpr std::array<PageField, 6> kDimMid{
    val(kChannelT, "E00A8200", "D00L01"), val(kChannelTNew, "E00A8200", "D00L01"),
    val(kHreq1, "E00A8200", "D00L01"),    val(kHreq2, "E00A8200", "D00L01"),
    val(kH1, "E00A8200", "D00L01"),       val(kH2, "E00A8200", "D00L01")};
constexpr std::array<PageField, 2> kDimLengths{val(kLs, "E00A8200", "D00L01", FieldRule::Positive),
                                               val(kLc, "E00A8200", "D00L01", FieldRule::Positive)};
constexpr std::array<FieldBlock, 4> kDimBlocks{kDimHead, kDimBand, kDimMid, kDimLengths};
constexpr std::array<std::string_view, 2> kDimKeys{"B_MB0123", "B_RL0101"};

// Returns one of its arguments without copying it. The callers pass string literals, which last
// for the whole run; a temporary string must not be passed.
std::string_view pick(bool rich, std::string_view plain, std::string_view tag) {
    return rich ? tag : plain;
}

// The set-up texts of the configuration, the flange loads and the groove
// depth (plain, or the rich-text equation tags).
void build_texts(UtubeReportCall& c, bool rich) {
    // Item 296 equal to 1 switches both flange loads from Wm1s and Wm1c to Ws and Wc. In rich text
    // the two then share one equation tag, while the other pair has a tag for each side.
    const bool w_given = X(296) == 1;
    c.ws_text = pick(rich, w_given ? "Ws" : "Wm1s", w_given ? "EQUATION00170" : "EQUATION00168");
    c.wc_text = pick(rich, w_given ? "Wc" : "Wm1c", w_given ? "EQUATION00170" : "EQUATION00169");
    const UTUBE_REPORT_VALUES& rv = utube_report_values();
    const float hgt = rv.tube_groove, hgs = rv.shell_groove;
    const bool clad = ZTKS(comp::FRONT_TUBESHEET_VALUES) > 0;
    const std::string_view by = clad ? "clad" : "ct";
    // Starts from the text for a tube-side groove alone, which is also kept when there is no
    // groove. The tags come in two runs of four, from 172 without cladding and from 176 with it;
    // the branches below add 0 to 3. With cladding and both grooves the tag is 177 and the text
    // MAX[(hgt-clad)+(hgs-cs),(0)].
    std::string text = "MAX[(hgt-" + std::string(by) + "),(0)]";
    int tag = clad ? 176 : 172;
    if (hgt > 0 && hgs > 0) {
        text = "MAX[(hgt-" + std::string(by) + ")+(hgs-cs),(0)]";
        tag += 1;
    } else if (hgt > 0 && hgs == 0) {
        // The starting text already fits a tube-side groove alone, so just the tag moves on.
        tag += 2;
    } else if (hgt == 0 && hgs > 0) {
        text = "MAX[(hgs-cs),(0)]";
        tag += 3;
    }
    c.hg_text = rich ? "EQUATION00" + std::to_string(tag) : text;
    // The two head shapes differ in the Poisson term: for vc = 0.3, (1-vc)/2 gives 0.35 and
    // (1-vc/2) gives 0.85. Text and tag hang on the same test so that both output forms show the
    // same equation.
    const bool hemi = ZTYP(comp::FRONT_HEAD_CYLINDER) == 33;
    c.deltac_text = pick(rich, hemi ? "(Dc**2/(4*Ec*tc))*(1-vc)/2" : "(Dc**2/(4*Ec*tc))*(1-vc/2)",
                         hemi ? "EQUATION00181" : "EQUATION00180");
    // The equation text and the name of the diameter are set from one flag, so the page cannot
    // name a diameter other than the one in its equation.
    const bool by_dl = X(89) == 2;
    c.shear_text = by_dl ? "(1/(4*mu)*(DL/h)*|Ps-Pt|" : "(1/(4*mu)*(Do/h)*|Ps-Pt|";
    c.shear_diam = by_dl ? "DL" : "Do";
    c.ligament_clause =
        engine().tsheet_results.word(utres::TUBE_PATTERN) <= 2.0f ? "UHX-11.3" : "UHX-11.4";
    struct ConfigTexts {
        std::string_view caption, rho_s, rho_c, kfactor, moment;
        int tag;
    };
    // The row index is c.config, so the order (d), (b), (e), (a) must follow the configuration
    // codes 0 to 3. The number in a row is the first of four consecutive equation tags.
    static constexpr std::array<ConfigTexts, 4> kTexts{{
        {"(d)", "Gs / Do", "Gc / Do", "((1-v*)/E*)*E*Ln(K))", "Mts + ((Gc-Gs)/ (2*Pi*Do)) * W*",
         190},
        {"(b)", "Ds / Do", "Gc / Do", "((1-v*)/E*)*(lambdas+E*Ln(K))",
         "Mts - omegas*Ps - ((C-Gc) / (2*Pi*Do)) * W*", 186},
        {"(e)", "Gs / Do", "Dc / Do", "((1-v*)/E*)*(lambdac+E*Ln(K))",
         "Mts + omegac*Pt + ((C-Gs) / (2*Pi*Do)) * W*", 194},
        {"(a)", "Ds / Do", "Dc / Do", "((1-v*)/E*)*(lambdas+lambdac+E*Ln(K))",
         "Mts + omegac*Pt - omegas*Ps", 182},
    }};
    if (c.config < 0) return;  // no caption, no ratio texts
    const ConfigTexts& t = kTexts[static_cast<std::size_t>(c.config)];
    c.caption = t.caption;
    // k is 0 for the shell ratio, 1 for the channel ratio, 2 for the factor and 3 for the moment.
    // Configuration (a), with first tag 182, thus has its moment equation under EQUATION00185.
    const auto tag_of = [&](int k) { return "EQUATION00" + std::to_string(t.tag + k); };
    c.rho_s_text = rich ? tag_of(0) : std::string(t.rho_s);
    c.rho_c_text = rich ? tag_of(1) : std::string(t.rho_c);
    c.kfactor_text = rich ? tag_of(2) : std::string(t.kfactor);
    c.moment_text = rich ? tag_of(3) : std::string(t.moment);
}

// Prints the first page after the figures, in the VIII-1 or the VIII-2 form by c.div2. It relies
// on utube_set_up for the name, the caption and the differential flag, and it gathers its numbers
// from three stores: the general tubesheet results, the U-tube results and the report values.
void data_page(UtubeReportCall& c) {
    const auto& tr = engine().tsheet_results.word;
    const auto& ur = engine().utube_ts_results.word;
    const UTUBE_REPORT_VALUES& rv = utube_report_values();
    PageValues v;
    // The cut lengths 65 and 60 are those of the field formats in kDataHead. The cut texts are
    // held in named locals that last until the page is sent.
    const std::string ts_mat = material_text(3, tr(utres::TUBESHEET_MATERIAL)).substr(0, 65);
    const std::string tube_mat = material_text(3, tr(utres::TUBE_MATERIAL)).substr(0, 60);
    const std::string shell_mat = material_text(3, tr(utres::SHELL_MATERIAL)).substr(0, 60);
    const std::string channel_mat = material_text(3, tr(utres::CHANNEL_MATERIAL)).substr(0, 60);
    // Without a differential design the note is one blank, so the field is still filled.
    const std::string note = c.differential ? bvos_text(1, 33) : " ";
    v.text[kName] = c.name11;
    v.text[kCaption] = c.caption;
    v.text[kTsMat] = ts_mat;
    v.text[kTubeMat] = tube_mat;
    v.text[kShellMat] = shell_mat;
    v.text[kChannelMat] = channel_mat;
    v.text[kNote] = note;
    // The governing slice of the analysis is its only one: no minimum
    // pressure carries a governing mark.
    v.text[kMarkPsMin] = " ";
    v.text[kMarkPtMin] = " ";
    v.value[kPs] = tr(utres::SHELL_PRESSURE);
    v.value[kPt] = tr(utres::TUBE_PRESSURE);
    v.value[kPsMin] = rv.ps_min;
    v.value[kPtMin] = rv.pt_min;
    v.value[kTs] = tr(utres::SHELL_TEMPERATURE);
    v.value[kTc] = tr(utres::CHANNEL_TEMPERATURE);
    v.value[kTt] = rv.tube_temp;
    v.value[kT] = rv.tubesheet_temp;
    v.value[kS] = tr(utres::TUBESHEET_ALLOWABLE);
    v.value[kStTube] = tr(utres::TUBE_ALLOWABLE);
    v.value[kSs] = tr(utres::SHELL_ALLOWABLE);
    v.value[kSc] = tr(utres::CHANNEL_ALLOWABLE);
    v.value[kSys] = rv.sy_shell;
    v.value[kSyc] = rv.sy_channel;
    v.value[kE] = tr(utres::TUBESHEET_MODULUS);
    v.value[kEtTube] = tr(utres::TUBE_MODULUS);
    // The tube allowable and modulus appear twice on the page: these two are the values at the
    // tubesheet, taken from the U-tube results, while kStTube and kEtTube above come from the
    // general tubesheet results.
    v.value[kSt] = ur(ut::TubeAllowableAtTs);
    v.value[kEt] = ur(ut::TubeModulusAtTs);
    v.value[kEs] = tr(utres::SHELL_MODULUS);
    v.value[kEc] = tr(utres::CHANNEL_MODULUS);
    v.value[kNus] = tr(utres::SHELL_POISSON);
    v.value[kNuc] = tr(utres::CHANNEL_POISSON);
    PageBuilder page;
    if (c.div2) {
        // Division and class: entry 120 + n, n = item 1998 rounded half away
        // from zero.
        const std::string vessel_class = bvos_text(1, 120 + static_cast<int>(std::lround(X(1998))));
        const std::string letter(1, c.config_letter);
        v.text[kClass] = vessel_class;
        v.text[kLetter] = letter;
        v.value[kGovCase] = engine().utube_ts_results.word(ut::GoverningCase);
        // Name, then the VIII-2 identification, then the rest of the head from index 2: the
        // caption at index 1 is left out.
        page.add(std::span<const PageField>(kDataHead).first(1), v);
        page.add(kD2DataId, v);
        page.add(std::span<const PageField>(kDataHead).subspan(2), v);
    } else {
        page.add(kDataHead, v);
    }
    // A minimum pressure is printed when it is below zero, that is, for vacuum. Zero or a positive
    // value gives a blank and a dash, which fill the same two fields.
    page.add(rv.ps_min < 0 ? std::span<const PageField>(kPsMinValue) : kDashPair, v);
    page.add(rv.pt_min < 0 ? std::span<const PageField>(kPtMinValue) : kDashPair, v);
    page.add(kDataTail, v);
    page.send(c.mode, c.div2 ? "B_RL0099" : "B_MB0122");
    // Set, not counted up: the data page is the first of its sheet whatever went before. For
    // configuration (a) the weld page then makes two and ends the sheet; for the others
    // dimension_page ends it.
    c.sheet_pages = 1;
}

// Prints either the short or the full dimension page and ends the sheet in both cases.
// condition_arg is the number the caller was given, used for the label alone; c.condition may
// differ, being limited to 1 or 2 or taken from the results.
void dimension_page(UtubeReportCall& c, int64_t condition_arg) {
    const auto& ur = engine().utube_ts_results.word;
    const UTUBE_REPORT_VALUES& rv = utube_report_values();
    PageValues v;
    // In these result pairs the first word is the corroded value and the word after it the new
    // one.
    v.value[kDs] = ur(ut::ShellDiam);
    v.value[kDsNew] = ur(ut::ShellDiam + 1);
    v.value[kDc] = ur(ut::ChannelDiam);
    v.value[kDcNew] = ur(ut::ChannelDiam + 1);
    v.value[kShellT] = ur(ut::ShellThk);
    v.value[kShellTNew] = ur(ut::ShellThk + 1);
    v.value[kChannelT] = ur(ut::ChannelThk);
    v.value[kChannelTNew] = ur(ut::ChannelThk + 1);
    // Configuration (d) has no shell or channel joined to the tubesheet, so it needs no label,
    // band, thickness or length fields. It must leave here, before the band length in the results
    // can be touched.
    if (c.config == 0) {
        send_table_page(c.mode, c.div2 ? "B_RL0100" : "B_MB0015", utube::kDimensionGasketedTable,
                        v);
        c.close_sheet();
        return;
    }
    // With item 331 equal to 2 the label is text entry 61 for condition 1 and 62 for condition 2.
    // Otherwise a blank keeps the field in place.
    const std::string label =
        X(331) == 2 ? bvos_text(1, 60 + static_cast<int>(condition_arg)) : std::string(" ");
    v.text[kLabel] = label;
    // A shell band given as input (item 86): its thickness less and with
    // the shell-side allowance.
    v.value[kBand] = ur(ut::ShellThk);
    v.value[kBandNew] = ur(ut::ShellThk + 1);
    v.value[kHreq1] = ur(ut::RequiredThk);
    v.value[kHreq2] = ur(ut::RequiredThk + 1);
    // Both conditions are printed side by side, whichever one c.condition selects.
    v.value[kH1] = rv.condition[0].h;
    v.value[kH2] = rv.condition[1].h;
    // A channel-integral tubesheet with a shell cylinder of its own
    // (configuration (e), ZMAT(21) set) needs no minimum shell length in the
    // VIII-1 report: the writer clears the length in the result block, so
    // that every later reader of the run sees none. The VIII-2 report prints
    // the length worked.
    if (!c.div2 && c.config == 2 && ZMAT(comp::BODY_FLANGE_FIRST + 4) > 0)
        engine().utube_ts_results.word(ut::ShellBandLength) = 0;
    // Must be read after the clearing above, or the page would still show the length that later
    // readers no longer see.
    v.value[kLs] = ur(ut::ShellBandLength);
    v.value[kLc] = ur(ut::ChannelBandLength);
    PageBuilder page;
    page.add(kDimHead, v);
    if (X(86) > 0)
        page.add(kDimBand, v);
    else
        page.add(std::array<PageField, 2>{lit("W00L01", "-"), lit("W00L01", "-")}, v);
    // By now the band has added two fields on either path, values or dashes, so the thicknesses
    // here start at the same place in the form.
    page.add(kDimMid, v);
    page.add(kDimLengths, v);
    page.send(c.mode, c.div2 ? "B_RL0101" : "B_MB0123");
    c.close_sheet();
}

// UHX-12.5.10: the channel must extend 1.8 sqrt(Dc tc) from the tubesheet
// when it is integral with it (message 971 for a shorter channel cylinder).
void channel_length_check() {
    const float code = engine().tsheet_results.word(utres::CONFIGURATION);
    // The check applies to codes 2 and 3, the configurations with an integral channel, and needs a
    // channel cylinder with a material. The negated comparison also turns away a value that is not
    // a number.
    if (X(1654) == 2 || (code != 2 && code != 3) || !(ZMAT(comp::FRONT_HEAD_CYLINDER) > 0)) return;
    RC(10) = 2;
    const auto& ur = engine().utube_ts_results.word;
    // Runs over the corroded dimensions and then the new ones, so a short cylinder can raise the
    // message twice, with a different required length each time.
    for (int j = 0; j < 2; ++j) {
        const float dc = ur(ut::ChannelDiam + j), tc = ur(ut::ChannelThk + j);
        // For Dc = 1000 and tc = 10 the root is 100 and the required length 180; a cylinder of 150
        // then raises the message with 150 and 180. A missing diameter or thickness gives 0, which
        // no positive length falls short of.
        const float lc_min = dc > 0 && tc > 0 ? 1.8f * std::sqrt(dc * tc) : 0.0f;
        // A cylinder length of zero counts as not given and raises no message.
        if (lc_min > ZDIMA(comp::FRONT_HEAD_CYLINDER) && ZDIMA(comp::FRONT_HEAD_CYLINDER) > 0)
            B_EMIT_MESSAGE(971, 0, ZDIMA(comp::FRONT_HEAD_CYLINDER), lc_min);
    }
}

}  // namespace

namespace utube {
const PageTable kDataTable{kDataKeys, kDataBlocks};
const PageTable kD2DataTable{kD2DataKeys, kD2DataBlocks};
const PageTable kDimensionTable{kDimKeys, kDimBlocks};
const PageTable kDimensionGasketedTable{kGasketedKeys, kGasketedBlocks};
}  // namespace utube

// condition counts from 1 and the array from 0. utube_set_up limits it to 1 or 2, so it must have
// run before this is called.
const UtubeConditionValues& UtubeReportCall::values() const {
    return utube_report_values().condition[static_cast<std::size_t>(condition - 1)];
}

// A case number outside 1 to 4 is drawn to the nearest end, so 0 reads the first case and 5 the
// fourth. The result belongs to the condition selected in c.
const UtubeCaseValues& UtubeReportCall::load_case(int l) const {
    return values().cases[static_cast<std::size_t>(std::clamp(l, 1, 4) - 1)];
}

// Two counted pages fill a sheet. After a data page, which sets the count to 1, one step is enough
// to end the sheet; after close_sheet it takes two.
void UtubeReportCall::sheet_step() {
    if (++sheet_pages >= 2) close_sheet();
}

// The count must go back to 0 together with the new heading, otherwise the next step would end the
// fresh sheet after one page.
void UtubeReportCall::close_sheet() {
    B_PAGE_HEADING(1, -2);
    sheet_pages = 0;
}

// Both paths add four fields, so the columns after the row do not shift. A differential design has
// one case to show, the third: the row reads dash, dash, value, dash.
void add_case_row(PageBuilder& page, const CaseRow& row, const PageValues& v, bool differential) {
    if (!differential) {
        page.add(row.fields, v);
        return;
    }
    static constexpr std::array<PageField, 1> kDash{lit("W00L01", "-")};
    page.add(kDash, v);
    page.add(kDash, v);
    // Index 2 is load case 3, the one kept for a differential design.
    page.add(std::span(row.fields).subspan(2, 1), v);
    page.add(kDash, v);
}

void add_segments(PageBuilder& page, std::span<const PageSegment> segments, const PageValues& v,
                  bool differential) {
    for (const PageSegment& s : segments) {
        // A segment is cut down to one case when it is flagged and has exactly four fields. Unit
        // names and unflagged rows go through whole, even for a differential design.
        if (s.case_row && s.fields.size() == 4) {
            // The segment holds a view of its fields while add_case_row wants a CaseRow, so the
            // four fields are copied into one.
            CaseRow row{};
            std::copy(s.fields.begin(), s.fields.end(), row.fields.begin());
            add_case_row(page, row, v, differential);
        } else {
            page.add(s.fields, v);
        }
    }
}

// Fills the plate slots of v and builds the governing text in governs, which the caller supplies
// so that the string outlives this call. It adds nothing to a page itself.
void set_plate_lines(const UtubeReportCall& c, PageValues& v, std::string& governs) {
    const UTUBE_REPORT_VALUES& rv = utube_report_values();
    const auto& tr = engine().tsheet_results.word;
    v.value[kPlateH] = c.values().h;
    // The order of the tests matters: an as-built plate is named so whatever thickness was worked,
    // and "as given" is left for a plate without a positive required value.
    v.text[kPlateHow] = rv.as_built                ? "as built"
                        : !(rv.plate_required > 0) ? "as given"
                                                   : "as required";
    v.value[kPlateReqH] = rv.h_required;
    v.value[kPlateReq] = rv.plate_required;
    const std::string_view asme = c.div2 ? "VIII-2 4.18.7" : "UHX-12";
    const std::string_view tema = "TEMA RCB-7.132";
    // The lesser pressure of a column and the check that gives it.
    const auto lesser = [&](float a, float t, float& p) {
        // A rating of zero or less counts as absent. With 10 from ASME and 8 from TEMA the result
        // is 8 by TEMA; with 0 and 8 it is also 8 by TEMA; with 10 and 0 it is 10 by ASME. Equal
        // ratings, or none at all, name ASME.
        const bool by_tema = t > 0 && (!(a > 0) || t < a);
        p = by_tema ? t : a;
        return by_tema ? tema : asme;
    };
    const std::array<float, 2> uhx{tr(utres::MAWP), tr(utres::MAP_ROOM)};
    v.value[kPlateAsme] = uhx[0];
    v.value[kPlateAsmeCold] = uhx[1];
    v.value[kPlateTema] = rv.tema_rating[0];
    v.value[kPlateTemaCold] = rv.tema_rating[1];
    // The call does two things: it returns the name of the governing check and writes the lesser
    // pressure into the slot passed as its last argument.
    const std::string_view hot = lesser(uhx[0], rv.tema_rating[0], v.value[kPlateMawp]);
    const std::string_view cold = lesser(uhx[1], rv.tema_rating[1], v.value[kPlateMawpCold]);
    // One name is enough when the same check governs both columns. If they differ the text reads,
    // for example, "UHX-12; new and cold: TEMA RCB-7.132". The slot is set after the text is
    // complete.
    governs = std::string(hot);
    if (cold != hot) governs += "; new and cold: " + std::string(cold);
    v.text[kPlateGoverns] = governs;
}

// Gives the page writers outside this file access to data_page, which is local here;
// utube_dimension_page does the same for dimension_page.
void utube_data_pages(UtubeReportCall& c) {
    data_page(c);
}

// Must come before any other page function: it sets the mode, configuration, condition, flags and
// texts they read. On false it has already printed the "not calculated" page and the caller must
// stop. It does not set div2, config_letter or gov_case, which the VIII-2 pages also need.
bool utube_set_up(UtubeReportCall& c, std::string_view mode, int64_t condition,
                  std::string_view title) {
    const TSHEET_RESULTS& tr = engine().tsheet_results;
    c.mode = mode;
    // A tubesheet the analysis never worked in this run has no report of
    // its own: the page "not calculated".
    if (!tr.utube_ran || !utube_report_values().stored) {
        FixedText<24> name;
        name.assign(bvos_text(6, 11));
        B_PAGE_HEADING(1, -2);
        send_not_calculated_page(mode, name, title);
        return false;
    }
    const float code = tr.word(utres::CONFIGURATION);
    // Codes 0 to 3 are taken as they are. Any other positive code, such as 2.5 or 7, becomes -1,
    // which leaves the caption and ratio texts unset; the next line turns a negative code into 0,
    // configuration (d).
    c.config = (code == 0 || code == 1 || code == 2 || code == 3) ? static_cast<int>(code) : -1;
    if (!(code > 0)) c.config = 0;
    c.item_1654_mode = trunc_to_int(X(1654));
    c.differential = trunc_to_int(X(101)) == 2;
    // True for an integral channel whose front head cylinder has no material and is of type 25;
    // utube_cone_channel_page prints its page on this flag.
    c.channel_no_cylinder = (c.config == 2 || c.config == 3) &&
                            ZMAT(comp::FRONT_HEAD_CYLINDER) == 0 &&
                            ZTYP(comp::FRONT_HEAD_CYLINDER) == 25;
    // With item 331 equal to 2 the caller chooses the condition; otherwise the governing one of
    // the results is reported.
    int f = X(331) == 2 ? static_cast<int>(condition)
                        : trunc_to_int(engine().utube_ts_results.word(ut::GoverningCondition));
    if (f == 0) f = 1;
    // The limit keeps values() inside its array of two: a 5 becomes 2 and a negative number 1.
    c.condition = std::clamp(f, 1, 2);
    c.name11 = bvos_text(6, 11);
    int32_t rich = 0;
    rtf_is_enabled(rich);
    // Comes after c.config is settled, since the caption, ratio, factor and moment texts are
    // chosen by it.
    build_texts(c, (rich & 1) != 0);
    return true;
}

void utube_dimension_page(UtubeReportCall& c, int64_t condition) {
    dimension_page(c, condition);
}

// Prints the flanged extension and untubed segment pages where they apply, then runs the length
// check. Both pages are handed c.sheet_pages, so the sheet count must be current when this is
// called.
void utube_closing_pages(UtubeReportCall& c) {
    const TSHEET_RESULTS& tr = engine().tsheet_results;
    // The closing pages of the front tubesheet (side 1).
    if (engine().ts_flange_loads.word(TS_FLANGE_LOADS::FRONT_FLANGED_EXT_THK) > 0 && X(1638) != 1)
        send_flanged_extension_page(c.mode, 1, utube_report_values().tubesheet_temp,
                                    tr.word(utres::ROOM_TEMPERATURE), c.sheet_pages);
    // The VIII-1 and VIII-2 reports ask with opposite flags whether the untubed segment page is
    // wanted.
    if (utube_segment_page_wanted(!c.div2)) send_untubed_segment_page(c.mode, 1, c.sheet_pages);
    // The VIII-1 report closes with the check of the channel cylinder's
    // length; the VIII-2 report has none.
    if (!c.div2) channel_length_check();
}

// The order of the calls carries the sheet count: the data page sets it to 1, the weld page may
// end that sheet, the dimension page ends its own, and the cone page then opens a new one with a
// count of 1 for the pages that follow.
void B_UTUBE_TS_REPORT(std::string_view mode, int64_t condition) {
    UtubeReportCall c;
    if (!utube_set_up(c, mode, condition, "U-tube tubesheet, ASME VIII-1 UHX-12")) return;
    // The heading waits until the set-up has succeeded, because the "not calculated" path prints a
    // heading of its own.
    B_PAGE_HEADING(1, -2);
    utube_figure_pages(c);
    utube_data_pages(c);
    utube_weld_page(c);
    dimension_page(c, condition);
    utube_cone_channel_page(c);
    utube_calculation_pages(c);
    utube_stress_pages(c);
    utube_closing_pages(c);
}

}  // namespace hx
