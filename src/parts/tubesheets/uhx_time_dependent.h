// Time-dependent (creep) range of the materials of an ASME tubesheet
// analysis: where the allowable stresses of the tubesheet, of the channel
// (configuration a) or of the shell band or shell (configurations b and c)
// are governed by time-dependent properties, the elastic-plastic correction
// of UHX-13.7 is not permitted.
#pragma once

namespace hx {

// The temperature above which the allowable stresses of `material` are
// time-dependent (the "T" note of its Section II Part D stress table, read
// by the table-notes routine at `temperature`); 0 when it has none.
// `component` is the current component during the read (a tubesheet in the
// time-dependent range is marked on its inner cell by the notes routine).
float time_dependent_temperature(float material, float temperature, int component);

// A part whose time-dependent temperature is positive and not above its
// design temperature is in the time-dependent range.
bool in_time_dependent_range(float limit, float design_temperature);

struct UhxCreepParts {
    int config = 1;      // 1..4: configurations a, b, c, d
    int tubesheet = 11;  // tubesheet component (11 front, 12 rear)
    float tubesheet_material = 0, tubesheet_temp = 0;
    float channel_material = 0, tube_side_temp = 0;
    float shell_material = 0, band_material = 0, shell_temp = 0;  // band 0: none
};

struct UhxCreep {
    bool tubesheet = false;   // the tubesheet is in its time-dependent range
    bool no_plastic = false;  // the creep switch: no elastic-plastic correction
};

// The creep switch of a call: set by the tubesheet (message 750, a note,
// on the tubesheet), by the channel of configuration a at the tube-side
// design temperature, or by the band (else the shell) of configurations b
// and c at the shell-side design temperature.
UhxCreep uhx_creep_switch(const UhxCreepParts& p);

}  // namespace hx
