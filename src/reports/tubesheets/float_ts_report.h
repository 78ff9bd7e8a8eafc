// The UHX-14 floating-head tubesheet pages (ASME VIII-1): the data pages and
// the pages of the calculation steps of one tubesheet, stationary (Fig.
// UHX-14.2 configurations a to f) or floating (Fig. UHX-14.3, A to D).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "parts/tubesheets/floating_record.h"
#include "parts/tubesheets/uhx_float_words.h"
#include "reports/page/page_engine.h"

namespace hx {

// A named word of the tubesheet's UHX record (floating_record.h).
constexpr PageField uhx_word(int word, std::string_view code, std::string_view unit = {},
                             FieldRule rule = FieldRule::Always) {
    return rec(uhx_float_record::record_of(word), uhx_float_record::word_in_record(word), code,
               unit, rule);
}

// The value of a named word of the tubesheet's UHX record as loaded for
// the pages (floating_record.h).
float uhx_value(int word);

// The texts the pages print beside the values, fixed before the first page.
struct FloatTsTexts {
    std::string caption;     // "Fig. UHX-14.2(a)"
    std::string clad;        // h'g formula
    std::string allowable;   // tubesheet stress limit
    std::string pressure;    // Pe formula
    std::string mean_temp;   // tubesheet mean metal temperature formula
    std::string moment_arm;  // gamma_b formula
};
// Texts of tubesheet n (11, 12) for configuration letter `letter` from the
// loaded UHX record; `rich` gives the rich-text tags in place of formulas.
FloatTsTexts float_ts_texts(int64_t n, char letter, bool rich);

// The page-count rule: two forms to a printed page; `advance` writes the
// heading when the second form of a page has gone.
class FormCount {
  public:
    void set(int v) { count_ = v; }
    void advance() { advance_to(2); }
    // Add one form; at `limit` forms the heading is written and the count
    // starts again (the joint-load table counts to 3).
    void advance_to(int limit);

  private:
    int count_ = 0;
};

// The tube, shell and channel pages after the tubesheet stress page of
// tubesheet n.
// `cone`: the front-end variant of a conical front channel (its channel
// page).
void float_ts_member_pages(std::string_view mode, int64_t n, bool rich, FormCount& count,
                           bool cone = false);
// The conical front channel of a configuration "a" tubesheet: its geometry
// page, its coefficient page, and value i (1 to 11) of the cone terms the
// calculation left.
void float_ts_cone_page(std::string_view mode);
void float_ts_cone_factors_page(std::string_view mode);
float float_cone_value(int i);

// The pages between the load-case table and the closing pages: the tube
// stresses of four load cases, the stress table of the load cases, the
// elastic-plastic factors, the metal temperatures, and (`joints` part) the
// tube-joint loads and the expanded-joint pages of the stationary tubesheet.
struct FloatClosingInput {
    int64_t n = 11;
    int cases = 4;
    char letter = 'a';
    bool rich = false;
    std::string_view name;
    std::string_view caption;
};
void float_ts_case_pages(std::string_view mode, const FloatClosingInput& in, FormCount& count);
void float_ts_joint_pages(std::string_view mode, const FloatClosingInput& in, FormCount& count);

// The tube-joint load and tube buckling pages of the stationary tubesheet
// (after the axial tube stresses and after the tube buckling data).
void float_ts_joint_load_page(std::string_view mode, FormCount& count);
void float_ts_buckling_check_page(std::string_view mode, FormCount& count);

// The load-case table of tubesheet n with its `cases` load cases (4 or 8).
// `bolt_rule` leaves the bolt load of cases 3 and up at "0" when input item
// 1105 is 2 (the VIII-1 report); the VIII-2 report prints every case.
void float_ts_case_table(std::string_view mode, int64_t n, int cases, FormCount& count,
                         bool bolt_rule = true);

// The VIII-2 4.18 calculation-step pages of tubesheet n (11, 12) of
// configuration `letter`, with the texts of the VIII-1 pages.
struct FloatD2Input {
    int64_t n = 11;
    char letter = 'a';
    bool rich = false;
    const FloatTsTexts* texts = nullptr;
    std::string_view pattern;  // pitch-pattern text of the E*, nu* curves
    std::string_view verdict;  // verdict of the bending check
};
void float_ts_d2_steps(std::string_view mode, const FloatD2Input& in);
// The radius formulas of the shell and the channel of the configuration;
// with `rich` the rich-text tags.
std::string float_d2_shell_radius(char letter, bool rich);
std::string float_d2_channel_radius(char letter, bool rich);
// The factor 3.25 - 0.25 (Zd + Q3 Zw) Xa^4 of the tube buckling step, from
// the loaded UHX record.
float float_d2_buckling_factor();

extern const PageTable kFloatD2Tables[35];
extern const PageTable kFloatD2DataTable;

extern const PageTable kFloatCasesFront4Table;
extern const PageTable kFloatCasesRear4Table;
extern const PageTable kFloatCasesFront8Table;
extern const PageTable kFloatCasesRear8Table;
extern const PageTable kFloatTubeTable;
extern const PageTable kFloatBucklingTable;
extern const PageTable kFloatShellTable;
extern const PageTable kFloatChannelPlasticTable;
extern const PageTable kFloatChannelStressTable;
extern const PageTable kFloatTubeCasesTable;
extern const PageTable kFloatStressCasesTable;
extern const PageTable kFloatRearStressCasesTable;
extern const PageTable kFloatPlasticTable;
extern const PageTable kFloatMetalDataTable;
extern const PageTable kFloatMetalTempTable;
extern const PageTable kFloatJointLoads4Table;
extern const PageTable kFloatJointLoads8Table;
extern const PageTable kFloatJointCheckTable;
extern const PageTable kFloatConeTable;
extern const PageTable kFloatConeFactorsTable;
extern const PageTable kFloatStep6ConeTable;
extern const PageTable kFloatDataTable;
extern const PageTable kFloatGeometryTable;
extern const PageTable kFloatStep1Table;
extern const PageTable kFloatChannelTable;
extern const PageTable kFloatStep4Table;
extern const PageTable kFloatStep5Table;
extern const PageTable kFloatStep6Table;
extern const PageTable kFloatMeanTempTable;
extern const PageTable kFloatQ3Table;
extern const PageTable kFloatFmTable;
extern const PageTable kFloatStressTable;
extern const PageTable kFloatStressShearTable;

}  // namespace hx
