// Wind and seismic loads on the vessel and the support loads they give.
#pragma once

namespace hx {

// support_value (in and out): the support eccentricity shared with the
// vertical supports; second_pass_request (out): 1 asks for a second pass of
// the pressure-part chain (the body flanges designed again under the
// external loads), else 0.
void B_WINDQU(float& support_value, float& second_pass_request);

// The named results of the wind and seismic loads ("WindSeismicLoad",
// "WindLoad", "SeismicLoad" and "WindSeismicLoad-NBC"), read from the record
// 129 of the last pass of B_WINDQU, each name once. The calculation section
// calls it once, when the loads loop is done: a support that moved, or a
// second pass of the chain, asks for the loads again, and the results file
// carries the values of the final pass, not one line per pass. A load given
// by factors directly stands in the place of the computed one, as it does
// for the parts that read the loads.
void write_wind_seismic_results();

// Shape factor of a cylinder of outside diameter d (inches) on the projected
// wind area: 1.5 up to 36 in, 1.37 to 54, 1.28 to 78, 1.2 to 102, else 1.18.
float wind_shape_factor(float d);

// Velocity-pressure exposure factor Kz of a vertical vessel by its height z
// (feet, or metres with k1 = 0.3048): the bands 15, 20, 25, 30, 40, 50 ft.
float exposure_factor(float z, float k1);

// Site coefficients Fa (by Ss) and Fv (by S1) of a site class 1 to 6
// (ASCE 7 Tables 11.4-1 and 11.4-2, classes A to E; F as E); 0 for a class
// outside 1 to 6.
float site_coefficient_fa(int site_class, float Ss);
float site_coefficient_fv(int site_class, float S1);

// A support load class by the load per support of a vertical vessel: the
// eccentricity (dimension A) and the lever (dimension B). Returns false
// (class 0, nothing set) at 100 000 or more per support.
bool B_SUPPORT_CLASS(int unit_system, float load, int supports, float& dim_a, float& dim_b);

}  // namespace hx
