#include "material/pipe_sizes.h"

namespace hx {

// The pipe-size table arrives with the standard material data; until then
// no size is found.
void B_MATCH_PIPE_SIZE(float diameter, int64_t, float& matched, int64_t& index) {
    matched = diameter;
    index = 0;
}

}  // namespace hx
