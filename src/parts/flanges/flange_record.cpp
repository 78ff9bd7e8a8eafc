#include "parts/flanges/flange_record.h"

#include <string>

#include "data/not_given.h"
#include "data/record_word_ref.h"
#include "data/word_copy.h"

namespace hx {

WordLvalue XFL(long long n, const ReadPlace& at) {
    if (n < 1 || n > kXflWords) index_fault("flange record word", n, kXflWords);
    return word_lvalue(engine().records.write.word, n, at);
}

// The words a flange calculation fills only for the flanges, gaskets and
// checks that have them: the loose-ring check thicknesses, the mating
// flange's type, the bolted cover calculated with the flange (its joint
// efficiency, G and input), the hub stress means and B1 of Appendix 2-3, the
// second (external) pressures and their end forces, the floating-head
// layout's allowances and dish radius, the hub clearance R, the rigidity
// check of Appendix 2-14, the guide and inner rings of a gasket, the
// external loads, the cladding of the attached cylinder, the lap-joint load
// reaction diameter and the full-face gasket's Hp share and ring stress.
// They are not given until the calculation fills them (data/not_given.h).
constexpr int kFilledWhenApplicable[] = {
    xfl::MATING_LOOSE_THICKNESS,
    xfl::LOOSE_THICKNESS,
    xfl::TYPE_CODE_MATING,
    xfl::COVER_E,
    xfl::COVER_G,
    xfl::SH_SR_MEAN,
    xfl::SH_ST_MEAN,
    xfl::B1,
    267,
    268,
    273,
    274,
    xfl::HUB_CLEARANCE,
    xfl::COVER_INPUT,
    294,
    xfl::SECOND_END_FORCE,
    xfl::SECOND_END_FORCE + 1,
    xfl::RETAINED_RING_WIDTH,
    xfl::RETAINED_RING_WIDTH_MATING,
    xfl::RETAINED_RING_OD,
    xfl::RETAINED_RING_OD_MATING,
    xfl::INNER_RING_WIDTH,
    xfl::INNER_RING_DIAMETER,
    xfl::INNER_RING_WIDTH_MATING,
    xfl::INNER_RING_DIAMETER_MATING,
    xfl::PE,
    xfl::PE_MATING,
    xfl::EXT_MOMENT,
    xfl::EXT_FORCE,
    417,
    418,
    xfl::LAP_LOAD_DIAMETER,
    xfl::LAP_LOAD_DIAMETER_MATING,
    438,
    449,
    xfl::FF_RING_STRESS,
    452,
};

void clear_xfl() {
    clear_words(engine().records.write.word, 1, kXflWords);
    for (const int n : kFilledWhenApplicable) set_not_given(engine().records.write.word, n);
    for (int n = xfl::RIG_MO; n <= xfl::RIG_CORROSION; ++n)
        set_not_given(engine().records.write.word, n);
}

// The copy takes each word's written mark along (test builds), so a word
// of the block that the flange left at its clear stays one in the copy.
void keep_own_flange_block() {
    auto& w = engine().records.write.word;
    for (int n = xfl::BLOCK_FIRST; n <= xfl::BLOCK_LAST; ++n)
        copy_word(w, n + xfl::OWN_BLOCK_OFFSET, w, n);
    for (int n = xfl::RIG_MO; n <= xfl::RIG_CORROSION; ++n)
        copy_word(w, n + (xfl::RIG_OWN_COPY - xfl::RIG_MO), w, n);
}

}  // namespace hx
