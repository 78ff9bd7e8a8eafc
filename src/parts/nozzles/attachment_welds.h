// The least attachment welds of a nozzle, ASME VIII-1 UW-16(b), (c) and
// Fig. UW-16.1: the least leg the calculation gives the neck's outer fillet
// and the check of the fillets as finally sized, with its record words and
// message.
#pragma once

#include "parts/nozzles/reinforcement_areas.h"

namespace hx {

// UW-16(b), (c): the least throat tc = min(1/4 in, 0.7 tmin) of the neck's
// outer fillet, tmin of the neck and the part it is welded to (the shell,
// or the pad with one), as a leg (tc / 0.7).
float uw16_neck_leg(const OpeningInput& in, float length_factor);

// The minimum attachment welds of UW-16(c) and Fig. UW-16.1, on the
// nominal thicknesses of the parts joined, a fillet's throat taken as 0.7
// of its leg:
// - the neck's outer fillet (to the shell, or to the pad with one): throat
//   at least tc = min(1/4 in, 0.7 tmin), tmin = min(3/4 in, t or te, tn);
//   not for the two-weld sketches "(i)", "(j)", "(k)" (UW-16(d), their own
//   check), "(q)", "(s)" or a hub neck "(g)";
// - a pad's outer fillet: throat at least 0.5 tmin, tmin = min(3/4 in, te, t).
struct AttachmentWelds {
    bool neck = false;  // the neck's fillet is checked
    float tmin = 0, tc = 0, throat = 0;
    bool neck_ok = true;
    bool pad = false;  // the pad's outer fillet is checked
    float tmin_pad = 0, pad_required = 0, pad_throat = 0;
    bool pad_ok = true;
    bool ok() const { return neck_ok && pad_ok; }
};

AttachmentWelds uw16_attachment_welds(const OpeningInput& in, float length_factor);

// The check of the opening `in` as finally sized, to the pad record in the
// write buffer (the words of pad_record.h: tmin, the least throats, the
// throats, the state); a fillet below its least throat emits Warning 492
// with its throat and the least throat (the neck's first). Nothing when
// neither fillet is checked.
void store_attachment_weld_check(const OpeningInput& in, float length_factor);

}  // namespace hx
