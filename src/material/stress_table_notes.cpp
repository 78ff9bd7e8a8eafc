#include "material/stress_table_notes.h"

#include "data/engine_state.h"

namespace hx {

// The evaluation of the notes comes with the material code helpers. Until
// then no note is known: no time-dependent temperature and the factor flag
// 0, so that the yield-strength estimate of a part is 1.5 S.
void B_STRESS_TABLE_NOTES(float, FixedText<3>& note, float& time_dependent_temperature, float,
                          float, float& twice_thickness, float& note_code) {
    note.clear();
    time_dependent_temperature = 0.0f;
    twice_thickness = 0.0f;
    note_code = 0.0f;
    engine().stress_limits.flag = 0;
}

}  // namespace hx
