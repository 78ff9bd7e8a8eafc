// Volumes, contents, insulation and surfaces of the vessel.
#pragma once

#include <cstdint>

namespace hx {

// Inside volumes and outside surfaces of the two sides and the vessel.
struct VesselVolumes {
    float shell_volume = 0, tube_volume = 0, vessel_volume = 0;
    float shell_surface = 0, tube_surface = 0, vessel_surface = 0;
    float wetted_shell = 1;  // wetted fraction of the shell side (kettle)
};

// From the Master Array as it stands.
VesselVolumes vessel_volumes();

// Insulation thickness (in) for a temperature (F) and density (lb/ft3) of
// an insulation type.
float insulation_thickness(float temperature_f);
float insulation_density(int64_t type);

// B_VOLUMES: volumes, flooded, contents and operating weights, insulation
// and tube areas into the Master Array and the results file.
void B_VOLUMES();

}  // namespace hx
