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
    using namespace pad_word;
    WB(NECK_TO_PAD_WELD) = pad ? in.w41 : 0.0f;
    WB(PAD_WELD) = pad ? in.w42 : 0.0f;
    WB(NECK_WELD) = pad ? 0.0f : in.w41;
    WB(PAD_THICKNESS) = in.te;
    WB(PAD_DIAMETER) = pad ? in.Dp : 0.0f;
    WB(6) = pad ? in.Do : 0.0f;
    WB(A1) = a.A1;
    WB(A2) = a.A2;
    WB(WELD_AREAS) = a.A41 + a.A42 + a.A43;
    WB(REQUIRED) = in.margin > 0 ? a.A / in.margin : a.A;
    WB(A5) = a.A5;
    WB(17) = w.fillet;
    WB(18) = w.neck_shear;
    WB(19) = w.groove;
    WB(20) = w.pad_weld;
    WB(77) = w.pad_groove;
    WB(P11) = w.P11;
    WB(P22) = w.P22;
    WB(P33) = w.P33;
    WB(LOAD) = w.W;
    WB(27) = in.w43;
    WB(HL) = a.hl;
    WB(LIMIT) = WB(35) = in.L;
    WB(PAD_MATERIAL) = pad ? o.pad_material : 0.0f;
    WB(32) = in.Sp;
    WB(33) = a.fr2;
    WB(34) = a.fr4;
    WB(36) = in.h;
    WB(ADEQUATE) = o.as_found ? 1.0f : 0.0f;
    WB(A3) = a.A3;
    WB(45) = o.given_dp > 0 ? o.given_dp : WB(PAD_DIAMETER);
    WB(SUM) = a.sum;
    WB(52) = a.tav;
    WB(53) = a.fr1;
    WB(54) = a.fr3;
    WB(55) = in.E1;
    WB(56) = in.d;
    WB(MAWP_HOT) = o.hot;
    WB(MAWP_COLD) = o.cold;
    WB(TR) = in.tr;
    WB(TRN) = in.trn;
    WB(OPENING) = in.d;
    WB(68) = a.tna;
    WB(76) = a.sum;
    copy_block(engine().records.write.word, 81, o.neck);
    // Record 3: the terms of the areas and of the load paths.
    WB(252) = 2 * in.L - in.d;
    WB(253) = in.E1;
    WB(254) = a.tav;
    WB(255) = in.F;
    WB(256) = in.tr;
    WB(257) = a.tna;
    WB(258) = a.fr1;
    WB(260) = a.A1;
    WB(265) = a.A2;
    WB(269) = a.A3;
    WB(A41) = a.A41;
    WB(A42) = a.A42;
    WB(A43) = a.A43;
    WB(WELD_SUM) = a.A41 + a.A42 + a.A43;
    // The terms of the area pages: the two forms of A1 (record 3 words 51
    // and 59), the three of A2 (63 to 65) and A3 (66 to 69), the external
    // forms of UG-37(d) (74 to 79).
    WB(251) = a.A1a;
    WB(259) = a.A1b;
    WB(263) = a.A2a;
    WB(264) = a.A2b;
    WB(266) = a.A3a;
    WB(267) = a.A3b;
    WB(268) = a.A3c;
    WB(69) = a.h3;
    // The verdicts of the area pages (record 4 words 96 to 98): the areas
    // against A (options 1 and 2: the pad alone), against Ae, and the
    // two-thirds rule of a large opening; 1 adequate, 0 short.
    WB(396) = a.counted >= a.A && (!a.hillside || a.sum_h >= a.Ah) ? 1.0f : 0.0f;
    WB(397) = !a.external || (a.sum_e >= a.Ae && (!a.hillside || a.sum_eh >= a.Aeh)) ? 1.0f : 0.0f;
    WB(398) = !a.large || (a.sum_l >= a.A23 && (!a.hillside || a.sum_hl >= a.A23h)) ? 1.0f : 0.0f;
    if (a.large) WB(LARGE) = 1.0f;
    WB(OFFSET) = o.offset;
    WB(FLAT) = in.flat ? 1.0f : 0.0f;
    if (a.external) {
        WB(TRE) = in.tre;
        WB(TRNE) = in.trne;
        WB(EXT_REQUIRED) = a.Ae;
        WB(EXT_SUM) = a.sum_e;
        WB(274) = a.A1ea;
        WB(275) = a.A1eb;
        WB(276) = a.A1e;
        WB(277) = a.A2ea;
        WB(278) = a.A2eb;
        WB(279) = a.A2e;
        WB(500) = a.Ae23;
    }
    WB(281) = WB(283) = in.d;
    if (cut.cut) {
        // The hillside plane: record 3 word 82, record 4 words 1 to 3, 69,
        // 79, record 5 words 22, 75, 77 and 90 to 92.
        WB(282) = cut.chord;
        WB(301) = a.Fh;
        WB(302) = a.A1h;
        WB(303) = in.margin > 0 ? a.Ah / in.margin : a.Ah;
        WB(369) = in.wide_plane ? 2 * in.L - cut.chord : cut.chord;
        WB(379) = 0.6666667f * WB(303);
        WB(422) = cut.rn;
        WB(475) = cut.chord / 2;
        WB(477) = a.A2h;
        WB(490) = cut.e;
        WB(491) = cut.R;
        WB(492) = block_word(host, 28);
        // The totals of the chord's plane (record 1 words 50, 72, 74, 75;
        // record 4 words 5, 15, 16, 70 to 74, 78; record 5 words 98 to 104).
        WB(50) = cut.chord;
        WB(75) = a.sum_h;
        WB(315) = a.A5h;
        WB(316) = a.pad_length_h;
        WB(371) = 0.75f * a.width_h;
        WB(373) = 0.75f * a.pad_length_h;
        if (a.large) {
            // Within the large-opening width: A1 and the pad over 0.75 of
            // its length in the chord's plane (record 4 words 74, 76).
            WB(374) = a.A1hl;
            WB(376) = a.A5hl;
            WB(378) = a.sum_hl;
        }
        if (a.external) {
            WB(72) = a.sum_eh;
            WB(74) = a.Aeh;
            WB(305) = a.A1eh;
            WB(498) = a.A2eh;
            WB(502) = a.A1ehl;
            WB(503) = a.Ae23h;
            WB(504) = a.sum_hle;
        }
        if (in.head_cut) engine().reinf_report_values.words(2) = cut.chord / 2;
    }
    WB(304) = in.margin > 0 ? a.A / in.margin : a.A;
    WB(370) = 2 * in.L - in.d;
    WB(382) = in.fp;
    // A given outward projection Ln of the neck (column 27 of k) limits the
    // normal limit: 2 (tn - trn) min(2.5 t, 2.5 tn + te, Ln) fr2 and its flag
    // (record 4 words 83, 84).
    if (in.reach > 0) {
        WB(383) = a.A2c;
        WB(pad::LN_LIMITS_A2) = 1;
    }
    WB(288) = in.w41;
    WB(290) = in.w42;
    WB(W11) = w.W11;
    WB(W22) = w.W22;
    WB(W33) = w.W33;
}

}  // namespace hx
