// B_FLG_TS_EXTENSION: a tubesheet extended beyond its shell or channel and
// bolted like a flange, treated as a loose ring flange of Appendix 2 (the
// moment of the bolt load about the gasket reaction, t = sqrt(M Y / (S B')))
// with the rigidity index of Appendix 2-14 in the design mode. With a given
// thickness it returns the bolt load the extension allows by each check
// that designs it: the ring stress and, where the rigidity option asks for
// it, J <= 1 under the operating moment. The current component (run-control
// cell 10) is the tubesheet.
#pragma once

namespace hx {

struct TsExtensionArgs {
    // Inputs.
    float temp = 0;          // design temperature
    float dn = 0;            // neck outside diameter Dn' of the facing side
    float gasket_od = 0;     // gasket outside diameter
    float a = 0;             // flange outside diameter A
    float c = 0;             // bolt circle C
    float weld = 0;          // weld size w0' of the facing side
    float s_given = 0;       // given allowable; 0: fetch
    float ratio_switch = 0;  // above 0: K = C / B'
    int mode = 0;            // 0 design: the rigidity check runs
    // In and out.
    float t = 0;         // extension thickness, 0: to be found
    float wm1 = 0;       // governing Wm1; with a given thickness the allowable bolt load
    float material = 0;  // changed by a kind-12 substitution only
    // Results.
    float s = 0;         // allowable at the design temperature
    float hg = 0;        // gasket lever arm
    float m_over_b = 0;  // M/B' (design) or the allowable M/B' (given thickness)
    float t_raw = 0;     // required thickness before rounding
    float s_ambient = 0;
    int slot = 1;  // the ring's slot of the rigidity table (1: component 24, 2: 25)
    // Given thickness: the operating bolt load each check allows; the
    // smaller is the allowable load (wm1). 0 where the check does not apply.
    float w_stress = 0;    // S t^2 B' / (Y hG)
    float w_rigidity = 0;  // E t^3 KL ln K / (109.4 hG): J = 1 (Appendix 2-14)
};

void B_FLG_TS_EXTENSION(TsExtensionArgs& a);

}  // namespace hx
