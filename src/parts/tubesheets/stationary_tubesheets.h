// Stationary tubesheet driver (B_STSTMA): the tubesheets of U-tube,
// floating-head and removable bundles. For the front tubesheet (component
// 11) and the rear (12, when it exists) it gathers the body-flange moments
// and loads, runs the TEMA thickness (B_STAT, or B_STAT_REMOVABLE twice for
// a double-tubesheet U-tube bundle), stores the records, runs the ASME
// floating (UHX-14) or U-tube (UHX-12) analysis where the design code and
// the head types call for it, reconciles the TEMA and ASME thicknesses by
// the tubesheet method and records the MAWP values.
#pragma once

#include <cstdint>

namespace hx {

// The words of a body flange's stored record (17, 18 or 21) the tubesheet
// rules need: the gasket reaction diameter G, the bolt circle C, the
// operating and seating bolt loads, the gasket moment arm hG, the operating
// moment m1 (Mo2; Mo'2 of a front loose flange of type code 16, by the type
// code of the record read) and the seating moment m2. A flange record that
// is not stored reads as zeros.
struct StationaryFlangeWords {
    bool read = false;
    float g = 0, bolt_circle = 0, w_operating = 0, w_seating = 0, h_g = 0, m1 = 0, m2 = 0;
    float larger_load() const { return w_operating > w_seating ? w_operating : w_seating; }
};
StationaryFlangeWords read_flange(long long component, bool front);

// Arguments (all by reference, in this order): front given thickness (net),
// front shell-side and tube-side allowances, rear given thickness, rear
// shell-side and tube-side allowances; out: front and rear TEMA thickness,
// front and rear ASME thickness (0 when no analysis ran; the rear's comes in
// as the thickness its UHX-14 design starts from, the one the previous pass
// left after the two tubesheets were made alike), and the changed flag (1
// when an analysis changed a thickness of the Master Array or the front
// channel was thickened).
void B_STSTMA(float& front_given, float& front_shell_ca, float& front_tube_ca, float& rear_given,
              float& rear_shell_ca, float& rear_tube_ca, float& front_tema, float& rear_tema,
              float& front_asme, float& rear_asme, int64_t& changed);

// Array 16 of the tubesheet (11 or 12) and the ASME-governs flag of its
// cladding component (15 or 16) by the tubesheet method (ZDIMI(123)):
// <= 0 or 3 the larger of the TEMA and the ASME flanged-extension
// thickness, flag 1 when TEMA < ASME; 1 the ASME one, flag 1; 2 the TEMA one,
// flag unchanged; 4 the smaller, flag 1 when ASME < TEMA.
void reconcile_tubesheet_method(int64_t tubesheet, float tema, float asme, float tema_flanged,
                                float asme_flanged);

}  // namespace hx
