// The allowable external pressure of a cylinder, a formed head or the kettle
// reducer by the buckling rules of ASME VIII-2, paragraph 4.4 (elastic
// buckling stress Fhe, predicted buckling stress Fic, design factor FS,
// allowable compressive stress Fha), with the thickness that carries the
// design external pressure.
#pragma once

#include <cstdint>
#include <span>

#include "data/record_word_ref.h"

namespace hx {

// The words of the component's third record that the VIII-2 4.4 check
// fills, numbered within that record (word n is word 200 + n of the
// records read together): the yield strength Sy (17, again in 49), the
// modulus E (48), Ro (50), Mx (51), c (52), Ch (53), Fhe (54), a cleared
// word (55), Fhe / Sy (56), Fic (57), FS (58), Fha (59), an ellipsoidal
// head's Ko (85), and the kettle reducer's equivalent cylinder: De (86),
// Le (87), the net cone thickness (88), the length used (89) and the large
// and small outside diameters (90, 91).
namespace div2b {
inline constexpr int YIELD = 17;
inline constexpr int MODULUS = 48;
inline constexpr int YIELD_COPY = 49;
inline constexpr int RO = 50;
inline constexpr int MX = 51;
inline constexpr int C = 52;
inline constexpr int CH = 53;
inline constexpr int FHE = 54;
inline constexpr int CLEARED = 55;
inline constexpr int FHE_RATIO = 56;
inline constexpr int FIC = 57;
inline constexpr int FS = 58;
inline constexpr int FHA = 59;
inline constexpr int KO = 85;
inline constexpr int CONE_DE = 86;
inline constexpr int CONE_LE = 87;
inline constexpr int CONE_THICKNESS = 88;
inline constexpr int CONE_LENGTH = 89;
inline constexpr int CONE_DL = 90;
inline constexpr int CONE_DS = 91;
}  // namespace div2b

// Do, L: in inches on entry, in the job's length unit on return (the kettle
// reducer's equivalent cylinder replaces them); t: the net thickness in
// inches on entry, the thickness found on return (job unit); R: a head
// radius in the job's unit (for an ellipsoidal head replaced by Ko Do).
// `record`: the component's record from word 1 (at least 200 words; record
// 3 words go to words 201..300 when the span holds them, else to the write
// buffer), the external-pressure words numbered as B_EPCAL numbers them.
// Under input item 1109 = 2 the allowable pressure (words 77, 95) and the
// required thickness (words 98, 53, 71 and record 1 word 4) are recorded.
// Components other than 1..7, 38, 61..70, 126 and 127 are left unchanged.
void B_EP_DIV2(float& od, float& t, float& length, float& radius, WordSpan record, int64_t k);

// The kettle reducer as an equivalent cylinder: diameter De, length Le, net
// cone thickness, the length used and the large and small outside diameters,
// from the Master Array cells of component 126 and input items 557 and
// 1619..1621.
void B_EP_DIV2_CONE(float& de, float& le, float& tc, float& lu, float& dl, float& ds);

}  // namespace hx
