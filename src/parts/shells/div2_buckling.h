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
void B_EP_DIV2(float& od, float& t, float& length, float& radius, WordSpan record,
               int64_t k);

// The kettle reducer as an equivalent cylinder: diameter De, length Le, net
// cone thickness, the length used and the large and small outside diameters,
// from the Master Array cells of component 126 and input items 557 and
// 1619..1621.
void B_EP_DIV2_CONE(float& de, float& le, float& tc, float& lu, float& dl, float& ds);

}  // namespace hx
