// The pad's record set of an opening's reinforcement: the words the
// reinforcement pages and the later parts read.
#include <algorithm>

#include "data/access.h"
#include "data/record_word_ref.h"
#include "parts/nozzles/opening_reinforcement.h"
#include "parts/nozzles/opening_reinforcement_work.h"
#include "parts/nozzles/pad_record.h"
#include "run/record_store.h"

namespace hx {
namespace {

WordLvalue WB(int n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().records.write.word, n, at);
}

}  // namespace

void store_opening_records(const OpeningWork& o, bool pad) {
    const OpeningInput& in = o.in;
    const OpeningAreas& a = o.a;
    const WeldStrength& w = o.w;
    const HillsideCut& cut = o.cut;
    const RecordBlock& host = o.host;
    // Record 1.
    using namespace pad;
    WB(NECK_TO_PAD_WELD) = pad ? in.w41 : 0.0f;
    WB(PAD_WELD) = pad ? in.w42 : 0.0f;
    WB(NECK_WELD) = pad ? 0.0f : in.w41;
    WB(PAD_THICKNESS) = in.te;
    WB(PAD_DIAMETER) = pad ? in.Dp : 0.0f;
    WB(PAD_NECK_OD) = pad ? in.Do : 0.0f;
    WB(A1) = a.A1;
    WB(A2) = a.A2;
    WB(WELD_AREAS) = a.A41 + a.A42 + a.A43;
    WB(REQUIRED) = in.margin > 0 ? a.A / in.margin : a.A;
    WB(A5) = a.A5;
    WB(FILLET_STRENGTH) = w.fillet;
    WB(NECK_SHEAR_STRENGTH) = w.neck_shear;
    WB(GROOVE_STRENGTH) = w.groove;
    WB(PAD_WELD_STRENGTH) = w.pad_weld;
    WB(PAD_GROOVE_STRENGTH) = w.pad_groove;
    WB(P11) = w.P11;
    WB(P22) = w.P22;
    WB(P33) = w.P33;
    WB(LOAD) = w.W;
    WB(INNER_WELD) = in.w43;
    WB(HL) = a.hl;
    WB(LIMIT) = WB(LIMIT_AGAIN) = in.L;
    WB(PAD_MATERIAL) = pad ? o.pad_material : 0.0f;
    WB(PAD_STRESS) = in.Sp;
    WB(FR2) = a.fr2;
    WB(FR4) = a.fr4;
    WB(INWARD_PROJECTION) = in.h;
    WB(ADEQUATE) = o.as_found ? 1.0f : 0.0f;
    WB(A3) = a.A3;
    WB(PAD_DIAMETER_GIVEN) = o.given_dp > 0 ? o.given_dp : WB(PAD_DIAMETER);
    WB(SUM) = a.sum;
    WB(TAV) = a.tav;
    WB(FR1) = a.fr1;
    WB(FR3) = a.fr3;
    WB(E1) = in.E1;
    WB(OPENING_AGAIN) = in.d;
    WB(MAWP_HOT) = o.hot;
    WB(MAWP_COLD) = o.cold;
    WB(TR) = in.tr;
    WB(TRN) = in.trn;
    WB(OPENING) = in.d;
    WB(TNA) = a.tna;
    WB(SUM_AXIS) = a.sum;
    copy_block(engine().records.write.word, NECK_FIRST, o.neck);
    // Record 3: the terms of the areas and of the load paths.
    WB(WIDTH_LESS_D) = 2 * in.L - in.d;
    WB(E1_AREAS) = in.E1;
    WB(TAV_AREAS) = a.tav;
    WB(F) = in.F;
    WB(TR_AREAS) = in.tr;
    WB(TNA_AREAS) = a.tna;
    WB(FR1_AREAS) = a.fr1;
    WB(A1_AREAS) = a.A1;
    WB(A2_AREAS) = a.A2;
    WB(A3_AREAS) = a.A3;
    WB(A41) = a.A41;
    WB(A42) = a.A42;
    WB(A43) = a.A43;
    WB(WELD_SUM) = a.A41 + a.A42 + a.A43;
    // The terms of the area pages: the two forms of A1 (record 3 words 51
    // and 59), the three of A2 (63 to 65) and A3 (66 to 69), the external
    // forms of UG-37(d) (74 to 79).
    WB(A1_FIRST) = a.A1a;
    WB(A1_SECOND) = a.A1b;
    WB(A2_FIRST) = a.A2a;
    WB(A2_SECOND) = a.A2b;
    WB(A3_FIRST) = a.A3a;
    WB(A3_SECOND) = a.A3b;
    WB(A3_THIRD) = a.A3c;
    WB(H3) = a.h3;
    // The verdicts of the area pages (record 4 words 96 to 98): the areas
    // against A (options 1 and 2: the pad alone), against Ae, and the
    // two-thirds rule of a large opening; 1 adequate, 0 short.
    WB(VERDICT_INTERNAL) = a.counted >= a.A && (!a.hillside || a.sum_h >= a.Ah) ? 1.0f : 0.0f;
    WB(VERDICT_EXTERNAL) =
        !a.external || (a.sum_e >= a.Ae && (!a.hillside || a.sum_eh >= a.Aeh)) ? 1.0f : 0.0f;
    WB(VERDICT_TWO_THIRDS) =
        !a.large || (a.sum_l >= a.A23 && (!a.hillside || a.sum_hl >= a.A23h)) ? 1.0f : 0.0f;
    if (a.large) WB(LARGE) = 1.0f;
    WB(OFFSET) = o.offset;
    WB(FLAT) = in.flat ? 1.0f : 0.0f;
    if (a.external) {
        WB(TRE) = in.tre;
        WB(TRNE) = in.trne;
        WB(EXT_REQUIRED) = a.Ae;
        WB(EXT_SUM) = a.sum_e;
        WB(A1E_FIRST) = a.A1ea;
        WB(A1E_SECOND) = a.A1eb;
        WB(A1E) = a.A1e;
        WB(A2E_FIRST) = a.A2ea;
        WB(A2E_SECOND) = a.A2eb;
        WB(A2E) = a.A2e;
        WB(EXT_TWO_THIRDS) = a.Ae23;
    }
    WB(OPENING_CHORD_PLANE) = WB(OPENING_AREAS) = in.d;
    if (cut.cut) {
        // The hillside plane: record 3 word 82, record 4 words 1 to 3, 69,
        // 79, record 5 words 22, 75, 77 and 90 to 92.
        WB(CHORD_AREAS) = cut.chord;
        WB(F_CHORD) = a.Fh;
        WB(A1_CHORD) = a.A1h;
        WB(REQUIRED_CHORD) = in.margin > 0 ? a.Ah / in.margin : a.Ah;
        WB(WIDTH_CHORD) = in.wide_plane ? 2 * in.L - cut.chord : cut.chord;
        WB(TWO_THIRDS_CHORD) = 0.6666667f * WB(REQUIRED_CHORD);
        WB(RN) = cut.rn;
        WB(HALF_CHORD) = cut.chord / 2;
        WB(A2_CHORD) = a.A2h;
        WB(HILLSIDE_E) = cut.e;
        WB(HILLSIDE_R) = cut.R;
        WB(HILLSIDE_HOST_28) = block_word(host, 28);
        // The totals of the chord's plane (record 1 words 50, 72, 74, 75;
        // record 4 words 5, 15, 16, 70 to 74, 78; record 5 words 98 to 104).
        WB(CHORD) = cut.chord;
        WB(SUM_CHORD) = a.sum_h;
        WB(A5_CHORD) = a.A5h;
        WB(PAD_LENGTH_CHORD) = a.pad_length_h;
        WB(LIMIT_CHORD) = 0.75f * a.width_h;
        WB(PAD_WITHIN_CHORD) = 0.75f * a.pad_length_h;
        if (a.large) {
            // Within the large-opening width: A1 and the pad over 0.75 of
            // its length in the chord's plane (record 4 words 74, 76).
            WB(A1_WITHIN_CHORD) = a.A1hl;
            WB(A5_WITHIN) = a.A5hl;
            WB(SUM_WITHIN_CHORD) = a.sum_hl;
        }
        if (a.external) {
            WB(EXT_SUM_CHORD) = a.sum_eh;
            WB(EXT_REQUIRED_CHORD) = a.Aeh;
            WB(A1E_CHORD) = a.A1eh;
            WB(A2E_CHORD) = a.A2eh;
            WB(A1E_WITHIN_CHORD) = a.A1ehl;
            WB(EXT_TWO_THIRDS_CHORD) = a.Ae23h;
            WB(EXT_SUM_WITHIN_CHORD) = a.sum_hle;
        }
        if (in.head_cut) engine().reinf_report_values.words(2) = cut.chord / 2;
    }
    WB(REQUIRED_AXIS) = in.margin > 0 ? a.A / in.margin : a.A;
    WB(WIDTH_AXIS) = 2 * in.L - in.d;
    WB(PAD_FACTOR) = in.fp;
    // A given outward projection Ln of the neck (column 27 of k) limits the
    // normal limit: 2 (tn - trn) min(2.5 t, 2.5 tn + te, Ln) fr2 and its flag
    // (record 4 words 83, 84).
    if (in.reach > 0) {
        WB(A2_LN) = a.A2c;
        WB(pad::LN_LIMITS_A2) = 1;
    }
    WB(W41_AREAS) = in.w41;
    WB(W42_AREAS) = in.w42;
    WB(W11) = w.W11;
    WB(W22) = w.W22;
    WB(W33) = w.W33;
}

}  // namespace hx
