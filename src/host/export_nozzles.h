// Named results of the nozzles, their flanges and their domes.
#pragma once

#include <cstdint>
#include <string>

namespace hx {

// Nozzles 1 to 10 with stored records (ArNoz...). Writes back: a negative
// pad outside diameter ZOD(90 + i) of a handled nozzle is raised to 0; the
// designators are kept for the nozzle-flange export of the same run.
void B_EXPORT_NOZZLES();
// Nozzle flanges 81 to 90 with their bolting, gaskets and lap-joint rings
// (ArNozFlg...), after the designators again.
void B_EXPORT_NOZZLE_FLANGES();
// Dome heads 71 to 80 and dome cylinders 151 to 160 (ArDome...).
void B_EXPORT_DOMES();

namespace xport {

// The designator of nozzle i (1..10): the first 3 characters of its nozzle
// text, or "A  " .. "J  " when those are blank.
std::string nozzle_designator(int i);

// Side code of nozzle i's host part: 2 (tube side) when the integer part of
// ZDIMF(60 + i) is 2, 3, 5 or 6 and the exchanger has a tube side, else 1.
// For a nozzle (not a dome) on a floating-head bundle's cover flange
// (location 9, orientation 360, equipment kind 3 or more, ZDIMC(125) = 1 and
// ZTYP(29) = 2) it is also 2.
int64_t nozzle_side_code(int i, bool nozzle);

// Type and standard codes of a nozzle flange of type code d.
struct NozzleFlangeCodes {
    int64_t type;
    int64_t standard;
};
NozzleFlangeCodes nozzle_flange_codes(float d, float standard_cell);

}  // namespace xport
}  // namespace hx
