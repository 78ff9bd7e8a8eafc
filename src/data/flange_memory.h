// The two values that the body-flange assignment carries from one flange to
// the next within a design run: the standard flange type and the value of
// flange attribute 6. A flange whose item is not positive takes the value an
// earlier flange of the same run left; a new run starts with none of them.
#pragma once

namespace hx {

struct BODY_FLANGE_MEMORY {
    float standard_type = 0;  // 0: none yet (the assignment turns it into 1)
    float attribute6 = 0;
};

}  // namespace hx
