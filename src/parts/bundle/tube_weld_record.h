// The tube-to-tubesheet weld record of ASME VIII-1 UW-20 (B_TUBE_WELD):
// record 2 of the tubes (component 38), words 21 to 65 (words 121 to 165 of
// the six records). The weld routine writes it and stores it; the weld pages
// (B_MB0064, B_MB0065, B_MB0089) print it. The word numbers appear here
// only, each held to its member by a static_assert.
#pragma once

#include <cstddef>

namespace hx {

struct TubeWeldRecord {
    float kind;                  // weld kind 1 to 4, sketches (a) to (d) of Fig. UW-20.1
    float tube_od;               // do
    float tube_wall;             // t
    float tube_allowable;        // Sa
    float tubesheet_allowable;   // Sts
    float groove_depth;          // ag
    float fillet_leg;            // af
    float weld_size;             // ac = af + ag
    float weld_allowable;        // Sw = min(Sa, Sts)
    float groove_strength;       // Fg = 0.85 pi ag (do + 0.67 ag) Sw
    float groove_strength_used;  // Fg, at most Ft
    float tube_strength;         // Ft = pi t (do - t) Sa
    // The groove's share of the tube strength, Fg / Ft (kinds (c), (d));
    // 0 for a fillet weld, 1 for a groove weld; written only with them.
    float groove_share;
    float fw;  // Sa / Sw
    // The rule sizes the growth met: of the fillet weld (kind (a)) and of
    // the groove weld (kind (b)); written only for those kinds.
    float fillet_rule_size;
    float groove_rule_size;
    float tubesheet_temperature;  // design temperature of the tubesheet
    float tube_temperature;       // design temperature of the tube
    float weld_size_printed;      // ac, as the first page prints it
    float seal_strength;          // 0.55 pi do ac Sw, the seal weld's load
    float weld_length;            // pi do
    float weld_size_loads;        // ac, as the load block prints it
    // The rule size met by a combined weld (kinds (c), (d)); written only
    // for them.
    float combined_rule_size;
    float strength_case;         // 1 full strength, 2 partial strength, 3 seal weld
    float fillet_strength;       // Ff = 0.55 pi af (do + 0.67 af) Sw
    float fillet_strength_used;  // Ff, at most Ft
    // The minimum weld size ar of UW-20.6 by weld kind (a) to (d); that of
    // (d) after the groove's share.
    float rule_size[4];
    float design_strength;  // Fd
    float fd;               // Fd / Ft
    float ff;               // the fillet's share, 1 - Fg / (fd Ft), at least 0
    // The strength of the joint by strength case (1 full: Ft; 2 partial:
    // Ff + Fg, at most Ft).
    float strength_by_case[2];
    float fillet_throat;  // 0.707 af
    float groove_throat;  // 0.707 ag
    // The maximum allowable load Lmax by strength case.
    float max_load_by_case[2];
    float rule_size_of_kind;  // ar of the weld's own kind
    float load_factor;        // 1 for a joint type 5 weld of throat below t, else 2
    float throat;             // 0.707 ac
    // The required size ar the weld had to meet; written only where a
    // rule applied (not for a seal weld with its sizes given).
    float required_size;
    float tube_yield;  // tube yield strength
    float seal;        // 1: a seal weld, 0: a strength weld
};

namespace tweld {

inline constexpr int RECORD = 2;  // of the tubes' six records
constexpr int word_in_record(std::size_t offset) {
    return 21 + static_cast<int>(offset / sizeof(float));
}
// Word n of the six records (1..600).
constexpr int word(std::size_t offset) {
    return 100 * (RECORD - 1) + word_in_record(offset);
}

// The words within record 2, for the page tables and the routines.
inline constexpr int KIND = word_in_record(offsetof(TubeWeldRecord, kind));
inline constexpr int TUBE_OD = word_in_record(offsetof(TubeWeldRecord, tube_od));
inline constexpr int TUBE_WALL = word_in_record(offsetof(TubeWeldRecord, tube_wall));
inline constexpr int TUBE_ALLOWABLE = word_in_record(offsetof(TubeWeldRecord, tube_allowable));
inline constexpr int TUBESHEET_ALLOWABLE =
    word_in_record(offsetof(TubeWeldRecord, tubesheet_allowable));
inline constexpr int GROOVE_DEPTH = word_in_record(offsetof(TubeWeldRecord, groove_depth));
inline constexpr int FILLET_LEG = word_in_record(offsetof(TubeWeldRecord, fillet_leg));
inline constexpr int WELD_SIZE = word_in_record(offsetof(TubeWeldRecord, weld_size));
inline constexpr int WELD_ALLOWABLE = word_in_record(offsetof(TubeWeldRecord, weld_allowable));
inline constexpr int GROOVE_STRENGTH = word_in_record(offsetof(TubeWeldRecord, groove_strength));
inline constexpr int GROOVE_STRENGTH_USED =
    word_in_record(offsetof(TubeWeldRecord, groove_strength_used));
inline constexpr int TUBE_STRENGTH = word_in_record(offsetof(TubeWeldRecord, tube_strength));
inline constexpr int GROOVE_SHARE = word_in_record(offsetof(TubeWeldRecord, groove_share));
inline constexpr int FW = word_in_record(offsetof(TubeWeldRecord, fw));
inline constexpr int FILLET_RULE_SIZE = word_in_record(offsetof(TubeWeldRecord, fillet_rule_size));
inline constexpr int GROOVE_RULE_SIZE = word_in_record(offsetof(TubeWeldRecord, groove_rule_size));
inline constexpr int TUBESHEET_TEMPERATURE =
    word_in_record(offsetof(TubeWeldRecord, tubesheet_temperature));
inline constexpr int TUBE_TEMPERATURE = word_in_record(offsetof(TubeWeldRecord, tube_temperature));
inline constexpr int WELD_SIZE_PRINTED =
    word_in_record(offsetof(TubeWeldRecord, weld_size_printed));
inline constexpr int SEAL_STRENGTH = word_in_record(offsetof(TubeWeldRecord, seal_strength));
inline constexpr int WELD_LENGTH = word_in_record(offsetof(TubeWeldRecord, weld_length));
inline constexpr int WELD_SIZE_LOADS = word_in_record(offsetof(TubeWeldRecord, weld_size_loads));
inline constexpr int COMBINED_RULE_SIZE =
    word_in_record(offsetof(TubeWeldRecord, combined_rule_size));
inline constexpr int STRENGTH_CASE = word_in_record(offsetof(TubeWeldRecord, strength_case));
inline constexpr int FILLET_STRENGTH = word_in_record(offsetof(TubeWeldRecord, fillet_strength));
inline constexpr int FILLET_STRENGTH_USED =
    word_in_record(offsetof(TubeWeldRecord, fillet_strength_used));
inline constexpr int RULE_SIZE_FIRST = word_in_record(offsetof(TubeWeldRecord, rule_size));
inline constexpr int DESIGN_STRENGTH = word_in_record(offsetof(TubeWeldRecord, design_strength));
inline constexpr int FD = word_in_record(offsetof(TubeWeldRecord, fd));
inline constexpr int FF = word_in_record(offsetof(TubeWeldRecord, ff));
inline constexpr int STRENGTH_BY_CASE_FIRST =
    word_in_record(offsetof(TubeWeldRecord, strength_by_case));
inline constexpr int FILLET_THROAT = word_in_record(offsetof(TubeWeldRecord, fillet_throat));
inline constexpr int GROOVE_THROAT = word_in_record(offsetof(TubeWeldRecord, groove_throat));
inline constexpr int MAX_LOAD_BY_CASE_FIRST =
    word_in_record(offsetof(TubeWeldRecord, max_load_by_case));
inline constexpr int RULE_SIZE_OF_KIND =
    word_in_record(offsetof(TubeWeldRecord, rule_size_of_kind));
inline constexpr int LOAD_FACTOR = word_in_record(offsetof(TubeWeldRecord, load_factor));
inline constexpr int THROAT = word_in_record(offsetof(TubeWeldRecord, throat));
inline constexpr int REQUIRED_SIZE = word_in_record(offsetof(TubeWeldRecord, required_size));
inline constexpr int TUBE_YIELD = word_in_record(offsetof(TubeWeldRecord, tube_yield));
inline constexpr int SEAL = word_in_record(offsetof(TubeWeldRecord, seal));

}  // namespace tweld

// The legacy layout, word by word (words of record 2).
static_assert(sizeof(TubeWeldRecord) == 45 * sizeof(float));
static_assert(tweld::KIND == 21);
static_assert(tweld::TUBE_OD == 22);
static_assert(tweld::TUBE_WALL == 23);
static_assert(tweld::TUBE_ALLOWABLE == 24);
static_assert(tweld::TUBESHEET_ALLOWABLE == 25);
static_assert(tweld::GROOVE_DEPTH == 26);
static_assert(tweld::FILLET_LEG == 27);
static_assert(tweld::WELD_SIZE == 28);
static_assert(tweld::WELD_ALLOWABLE == 29);
static_assert(tweld::GROOVE_STRENGTH == 30);
static_assert(tweld::GROOVE_STRENGTH_USED == 31);
static_assert(tweld::TUBE_STRENGTH == 32);
static_assert(tweld::GROOVE_SHARE == 33);
static_assert(tweld::FW == 34);
static_assert(tweld::FILLET_RULE_SIZE == 35);
static_assert(tweld::GROOVE_RULE_SIZE == 36);
static_assert(tweld::TUBESHEET_TEMPERATURE == 37);
static_assert(tweld::TUBE_TEMPERATURE == 38);
static_assert(tweld::WELD_SIZE_PRINTED == 39);
static_assert(tweld::SEAL_STRENGTH == 40);
static_assert(tweld::WELD_LENGTH == 41);
static_assert(tweld::WELD_SIZE_LOADS == 42);
static_assert(tweld::COMBINED_RULE_SIZE == 43);
static_assert(tweld::STRENGTH_CASE == 44);
static_assert(tweld::FILLET_STRENGTH == 45);
static_assert(tweld::FILLET_STRENGTH_USED == 46);
static_assert(tweld::RULE_SIZE_FIRST == 47);
static_assert(tweld::DESIGN_STRENGTH == 51);
static_assert(tweld::FD == 52);
static_assert(tweld::FF == 53);
static_assert(tweld::STRENGTH_BY_CASE_FIRST == 54);
static_assert(tweld::FILLET_THROAT == 56);
static_assert(tweld::GROOVE_THROAT == 57);
static_assert(tweld::MAX_LOAD_BY_CASE_FIRST == 58);
static_assert(tweld::RULE_SIZE_OF_KIND == 60);
static_assert(tweld::LOAD_FACTOR == 61);
static_assert(tweld::THROAT == 62);
static_assert(tweld::REQUIRED_SIZE == 63);
static_assert(tweld::TUBE_YIELD == 64);
static_assert(tweld::SEAL == 65);

}  // namespace hx
