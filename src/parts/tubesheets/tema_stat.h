// B_STAT: the TEMA RCB-7 thickness of one stationary, U-tube or floating
// tubesheet (component ICOMP, 11 front or 12 rear) from the argument block
// CALC_ARGS, as the stationary tubesheet driver fills it. Results go to the
// first two 100-word records of COMP_WRITE_BUFFER; the driver stores them.
// The ligament efficiency is written as the named result "TEMALigEffEta".
//
// CALC_ARGS words read: 1 TEMA class, 2 tubesheet material, 3 tube OD d,
// 4 shell-side integral flag, 5/6 shell OD and thickness, 7/8 shell-side and
// tube-side corrosion, 9 shell-side gasket diameter, 11 channel-side integral
// flag, 12/13 channel OD and thickness, 14 design temperature, 15/16 Ps and
// Pt, 17 shear diameter DL, 18 pitch, 19/20 first and second flange moment,
// 21/22 shell-side and tube-side allowance of the tubesheet, 23 pass-
// partition flag, 24 channel-side gasket diameter, 25 pressure option (2 one
// differential pressure), 26 tubesheet OD, 27 layout pattern code,
// 28 configuration (0 stationary, 1 extended as a flange, 2/3/4/8 rear
// kinds), 31 gasket reaction diameter of the flange, 32 copied to record 2,
// 33 bolted-cover area, 34 front-head type, 35 given differential pressure,
// 36-38 second material and side temperatures of a double tubesheet type 2.
//
// Record 1 words written (pairs new / corroded):
//   1-4 G shell side, G channel side       5-8 F (5/6 and 7/8 alike)
//   9-12 bending thickness: shell-side pressure new, corroded; tube-side
//        pressure new, corroded
//   13-20 channel and shell thickness, less corrosion; channel and shell
//        inside diameter new, corroded
//   21-24 plain pressure shell side new, corroded; tube side new, corroded
//   25-28 effective pressure (with the bolting pressure), same order
//   37-40 bolting pressure of the first moment new, corroded; second moment
//   41-44 shear thickness in the order of 9-12
//   45/46 largest thickness new / corroded  47/48 the two flange moments
//   49 temperature  50 DL  51/52 corrosion  53 flanged-extension thickness
//   54 larger moment  56 G of the flanged extension  57 groove allowance of
//   the flanged case  58/59 channel/shell integral flags  60 S  61 required
//   thickness  62/63 allowances  64/65 shell and channel OD  66 differential
//   pressure  67/68 Ps, Pt  69 material  70/71 d, p  72 tubesheet OD
//   73 largest bending thickness  74 largest shear thickness  75 flanged-
//   extension thickness  76 eta  77 configuration  87-90 bending and 91-94
//   shear thickness of the flanged case  95 gasket reaction diameter
//   96 flanged flag  97 TEMA minimum thickness  98/99 governing tube-side
//   pressure new/corroded  100/101 governing shell-side pressure
// Record 2 (words 101-200 of the buffer): 2 word 32; 3-5 equivalent cover
// diameter, cover area, 1 (configuration 4); 7/8 room temperature and S
// there; 11/12 larger F and G; 13/14 1 and the largest G and 15/16 S at
// design and room temperature (configurations 2, 3, 4, 8); 18 pass-partition
// groove allowance of the minimum thickness.
//
// A zero allowable stress (or an integral side without an inside diameter)
// stops the tubesheet with Error 235 (value 1 the material, value 2 the
// temperature) and leaves both records cleared.
#pragma once

namespace hx {

void B_STAT();

}  // namespace hx
