// What the wind and seismic loads keep from one call to the next within a
// design run: the last positive lug offset `ZDIMA`(121) and the lever that
// the support load class gave, from which a later pass forms the support
// eccentricity; and the saddle spacing the saddle reactions were last worked
// with, which the saddle analysis compares with the spacing it places.
#pragma once

namespace hx {

struct WIND_SUPPORT_MEMORY {
    float offset = 0;          // last positive ZDIMA(121)
    float lever = 0;           // dimension B of the last load class found
    float saddle_spacing = 0;  // ZDIMA(48) - ZDIMA(47) of the last saddle reactions (job length)
};

}  // namespace hx
