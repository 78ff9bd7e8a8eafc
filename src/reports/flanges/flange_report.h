// B_FLANGE_REPORT: the calculation pages of one bolted flange by ASME VIII-1
// Appendix 2 (VIII-2 4.16 in a Division 2 job), read from the report layout
// that B_FLANGE_REPORT_DATA rebuilt in XFL: design data, gasket and
// bolting, bolt loads, moment arms, moments, shape factors and stresses,
// the thickness summary, and the rigidity index of 2-14.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/word_copy.h"
#include "reports/page/page_engine.h"
#include "util/fixed_text.h"

namespace hx {

void B_FLANGE_REPORT(std::string_view mode, const FixedText<24>& name, int64_t type_code,
                     int64_t component);

// The rigidity page of the flange (Appendix 2, 2-14 / VIII-2 Table 4.16.10)
// from the rigidity record of the reloaded flange record.
void B_FLG_RIGIDITY_PAGE(std::string_view mode, const FixedText<24>& name);

namespace flange_report {

// What every page of one flange report shares, rebuilt on every call.
struct Frame {
    std::string mode;
    std::string name;
    int64_t component = 0;
    int64_t type_code = 0;
    int kind = 1;  // K of the report layout
    bool division2 = false;
    bool rich_text = false;
    bool full_face = false;
    bool lap_joint = false;
    bool floating_case = false;
    float divisor = 1.0f;  // moments are printed in thousands in SI and metric jobs
    int slot = 0;          // figure slot of the type code
    std::string type_label;
    std::string_view clause;  // "App.2" or "4.16 "
    std::string_view facing;
    std::string_view column;
    std::string_view b_text = "B) ";
    // Formula texts (or rich-text tags).
    std::string_view f_end_force, f_end_force_ext, f_wm1, f_ff_reaction, f_wm2, f_bolt_area;
    std::string_view f_total_moment, f_spacing_max, f_spacing_factor, f_bolt_symbol;
    std::string_view f_seating_moment, f_seating_load, f_hd_int, f_hd_loose, f_ht_int, f_ht_loose;
    std::string_view f_hg, f_hg_statement, f_hg_lap, f_contact_width;
    // The body flange's row of the bolt-spacing table (Bs, Bs2, Bsmax, two
    // factors).
    std::array<float, 5> spacing{};
    float p_side = 0, p_side_static = 0;
};

// Report word n (XFL in its report layout); 0 outside 1..500. In test
// builds the unwritten-word check names the page that reads it.
float rw(int n, const ReadPlace& at = ReadPlace::current());
// Page values 0..N-1 from the report words `words` (word 0 gives 0); the
// unwritten-word check names the page that fills them.
template <std::size_t N>
void fill_words(PageValues& v, const std::array<int, N>& words,
                const ReadPlace& at = ReadPlace::current()) {
    for (std::size_t i = 0; i < N; ++i) v.value[i] = rw(words[i], at);
}
// The page list of flange kind K (at most 15 codes).
std::vector<int> page_list(int kind, float floating_word, float cover_word);
// Whether a stress of the report layout exceeds its allowable.
bool overstressed();
// Figure slot of a type code (0 when not listed).
int figure_slot(int64_t type_code);
// The caption of the required bolt area of the report layout, Am =
// max(Wm1/Sb, Wm2/Sa) (2-5(d); with the Division 2 external loads, Wm1 +
// FA + 4 ME/G): the form that governs. Wm2/Sa has no equation tag of its
// own; it prints as text with rich text on.
std::string_view bolt_area_formula(bool rich_text, bool external);

// Pages by code.
void design_data_page(const Frame& f);     // 19
void gasket_bolting_page(const Frame& f);  // 20
void bolt_load_page(const Frame& f);       // 21
// Codes 22 and 23; `second`: the loose form of a kind-6 flange (37, 38).
void moment_arm_page(const Frame& f, bool second = false);  // 22, 37
void moment_page(const Frame& f, bool second = false);      // 23, 38
void stress_page(const Frame& f);                           // 24
void thickness_summary_page(const Frame& f);                // 25
// The closing hub neck page of a weld-neck flange (types 41 and 42).
void hub_neck_page(const Frame& f);
// The external-load page (equivalent pressure of the external moment and
// force) and the lap-joint stub page.
void external_load_page(const Frame& f);
void lap_page(const Frame& f);
// The full-face gasket page after the design data; the Division 2
// external-load page before the bolt loads (body flanges with an external
// moment or force); the three bolt-up pages of a body flange.
void full_face_page(const Frame& f);
bool div2_external_wanted(const Frame& f);
void div2_external_page(const Frame& f);
bool boltup_wanted(const Frame& f);
// The bolted flat cover of the flange: the thickness page (true when it
// printed the clad cover form) and the loads and deflection page.
bool cover_page(const Frame& f);
void cover_loads_page(const Frame& f, bool after_clad_page);
void boltup_pages(const Frame& f);

// The pages of flange kinds 4 and 5 and of the floating joint (codes 26
// to 34 and 39); `index` is the 1-based place of the code in the page list
// of `count` codes.
void floating_page(const Frame& f, int code, int index, int count);

extern const PageTable kDesignDataTable;
extern const PageTable kGasketBoltingTable;
extern const PageTable kRingGasketTable;
extern const PageTable kBoltLoadTable;
extern const PageTable kMomentArmTable;
extern const PageTable kMomentTable;
extern const PageTable kStressTable;
extern const PageTable kThicknessSummaryTable;
extern const PageTable kRigidityTable;
extern const PageTable kHubNeckTable;
extern const PageTable kExternalLoadTable;
extern const PageTable kLapTable;
extern const PageTable kFullFaceTable;
extern const PageTable kDiv2ExternalTable;
extern const PageTable kBoltUpTable1;
extern const PageTable kBoltUpTable2;
extern const PageTable kBoltUpTable3;
extern const PageTable kCladCoverTable;
extern const PageTable kCoverTable;
extern const PageTable kCoverLoadsTable;
extern const PageTable kDishLoadTable;
extern const PageTable kDishArmTable;
extern const PageTable kDishMomentTable;
extern const PageTable kDishRingTable;
extern const PageTable kRingLoadTable;
extern const PageTable kRingThicknessTable;
extern const PageTable kRingRigidityTable;
extern const PageTable kExtensionTable;
extern const PageTable kRingDataTable;
extern const PageTable kRingSizingTable;

}  // namespace flange_report

}  // namespace hx
