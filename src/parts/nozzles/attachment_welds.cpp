/*
 * Sizes and judges the outer fillet welds of a nozzle, at the neck and at the pad. One function
 * gives the least neck leg for sizing, another compares the final legs with their least throats,
 * and a third writes that result to the pad record and warns. Sizing and check use the same tmin
 * and tc formulas, so a change to one must be made to both.
 */
#include "parts/nozzles/attachment_welds.h"

#include <algorithm>

#include "data/access.h"
#include "data/record_word_ref.h"
#include "parts/nozzles/opening_reinforcement.h"
#include "parts/nozzles/pad_record.h"
#include "run/messages.h"

namespace hx {
namespace {

bool padded(const OpeningInput& in) {
    return in.te > 0 && in.Dp > 0 && in.sketch != 16;
}

// A throat meets its least size; the relative margin absorbs the rounding
// of a leg made as that size / 0.7 and taken back times 0.7.
bool throat_meets(float throat, float least) {
    return throat >= least * (1 - 1e-5f);
}

}  // namespace

float uw16_neck_leg(const OpeningInput& in, float length_factor) {
    const float tmin = uw16_tmin(padded(in) ? in.te : in.t, in.tn, length_factor);
    // With length_factor 1 and tmin 0.5, min(0.25, 0.35) / 0.7 gives a leg of 0.357; with tmin 0.3
    // the leg is 0.3.
    return std::min(0.25f * length_factor, 0.7f * tmin) / 0.7f;
}

AttachmentWelds uw16_attachment_welds(const OpeningInput& in, float length_factor) {
    AttachmentWelds w;
    const bool pad = padded(in);
    w.neck = !(in.sketch >= 11 && in.sketch <= 16) && in.w41 > 0;
    if (w.neck) {
        w.tmin = uw16_tmin(pad ? in.te : in.t, in.tn, length_factor);
        w.tc = std::min(0.25f * length_factor, 0.7f * w.tmin);
        w.throat = 0.7f * in.w41;
        w.neck_ok = throat_meets(w.throat, w.tc);
    }
    w.pad = pad;
    if (pad) {
        w.tmin_pad = uw16_tmin(in.te, in.t, length_factor);
        w.pad_required = 0.5f * w.tmin_pad;
        w.pad_throat = 0.7f * in.w42;
        w.pad_ok = throat_meets(w.pad_throat, w.pad_required);
    }
    return w;
}

void store_attachment_weld_check(const OpeningInput& in, float length_factor) {
    const AttachmentWelds w = uw16_attachment_welds(in, length_factor);
    // Leaves the record words as they were when no fillet applies.
    if (!w.neck && !w.pad) return;
    const auto WB = [](int n, const ReadPlace& at = ReadPlace::current()) -> WordLvalue { return word_lvalue(engine().records.write.word, n, at); };
    WB(pad::UW16_TMIN) = w.tmin;
    WB(pad::UW16_TC) = w.tc;
    WB(pad::UW16_THROAT) = w.throat;
    WB(pad::UW16_NECK_CHECKED) = w.neck ? 1.0f : 0.0f;
    WB(pad::UW16_TMIN_PAD) = w.tmin_pad;
    WB(pad::UW16_PAD_REQUIRED) = w.pad_required;
    WB(pad::UW16_PAD_THROAT) = w.pad_throat;
    // An unchecked fillet keeps its ok flag true, so it cannot cause a verdict of 2.
    WB(pad::UW16_VERDICT) = w.ok() ? 1.0f : 2.0f;
    if (!w.neck_ok)
        B_EMIT_MESSAGE(kMsgWeldBelowUw16, msg::WARNING, w.throat, w.tc);
    else if (!w.pad_ok)
        B_EMIT_MESSAGE(kMsgWeldBelowUw16, msg::WARNING, w.pad_throat, w.pad_required);
}

}  // namespace hx
