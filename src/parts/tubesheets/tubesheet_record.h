// Words of the stored records of the stationary tubesheets (components 11
// and 12) that the rating of the tubesheets reads and writes by name.
#pragma once

namespace hx::tsr {

// The TEMA RCB-7.132 pressure pair of the tubesheet: MAWP at design
// temperature and MAP new and cold (record 2, words 9 and 10). The TEMA
// calculation fills them; a tubesheet designed by the ASME rules alone
// leaves them at the clear's 0.
inline constexpr int TEMA_MAWP = 109;
inline constexpr int TEMA_MAP = 110;

// The ligament efficiency eta of the TEMA fixed-tubesheet calculation
// (record 4, word 80), which the named-results export reads as
// `TEMALigEffEta`; the stationary, U-tube and floating tubesheets' TEMA
// calculation keeps eta in word 76 and writes that result itself.
inline constexpr int TEMA_FIXED_ETA = 380;

}  // namespace hx::tsr
