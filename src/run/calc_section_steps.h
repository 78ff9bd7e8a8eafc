// Small steps of the section drivers that are plain rules: the choice of the
// nozzle-load methods and the component names of an exchanger without tube
// side.
#pragma once

#include <span>

namespace hx {

// Which local-load methods run for nozzle loads, in the order B_NZLDET,
// B_WRCGEN, B_NZL_FIT_STRESS. The method m is input item 224 truncated when
// that item is positive; otherwise item 1798 truncated when its default flag
// is 1 and that number is not 0, else run-control cell 242 truncated. The two
// sources read the method table differently; a method outside the table runs
// none (fall-back) or the fitted-factor method only (item 224, 7 and above).
struct NozzleLoadMethods {
    bool nzldet = false;
    bool wrcgen = false;
    bool fit_stress = false;
    bool wrc_for_all = false;  // array 20 (130) := 1 before B_WRCGEN (fall-back 6)
};
NozzleLoadMethods nozzle_load_methods(float item224, float item1798, float default1798,
                                      float cell242);

// Without tube side, the body flanges, gaskets, bolting and partner parts of
// components 17, 18, 31, 32, 101, 102, 107 and 108 take the names 203 to 210
// of block 6 (component names) of a vocabulary, in this pairing order.
// `entry` gives the characters of an entry of the vocabulary (empty when it
// does not exist: nothing is copied then).
void rename_no_tube_side_components(std::span<char> (*entry)(int block, int entry));

}  // namespace hx
