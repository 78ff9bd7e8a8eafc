// CALC_ARGS: the argument and result block of the component calculation being
// run. Each driver clears and fills it before it calls its worker; the cone
// junction check finds the cylinder's record in words 1 to 120 and the cone's
// in words 121 to 240, the flange calculation its arguments in words 1 to 280.
#pragma once

#include "data/checked_words.h"

namespace hx {

using CalcArgWords = CheckedWords<600, kOriginCalcArgs>;

struct CALC_ARGS {
    CalcArgWords word;
};

}  // namespace hx
