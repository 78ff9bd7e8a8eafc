// B_EXTPRESS_REPORT: the external-pressure page of one pressure part (ASME
// VIII-1 UG-28 to UG-33), from its record already in the read buffers.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "reports/page/page_engine.h"
#include "util/fixed_text.h"

namespace hx {

// mode "DO "; page_counter odd: a page heading comes first; name: the
// component name line of the section driver.
void B_EXTPRESS_REPORT(std::string_view mode, int64_t component, int64_t page_counter,
                       int64_t case_number, const FixedText<24>& name);

// The external-pressure chart name (13 characters at most) of chart family
// `family` and number `number`; empty when the tables hold none.
std::string_view external_chart_name(int family, int number);

// The pressure factor f of the external-pressure equations (input item
// 1106: a percentage when 1 or more, at most 1; 1 when not given).
float external_pressure_factor(float item_1106);

// The equation of the allowable external pressure of a formed head or dished
// cover (UG-33): 0.063 E/(Ro/t)^2 when factor B is 0, else B/(Ro/t), with
// the pressure factor 2 f for dished covers and hemispherical heads (shape
// codes 5 and 7) when it applies; the rich-text tag when rich text is on.
std::string_view head_external_equation(int64_t shape, bool b_zero, bool factor_applies,
                                        bool rich_text);
// The page of a formed head or dished cover by shape code (2 ellipsoidal,
// 3 torispherical, 5 bolted dished cover, 7 hemispherical), plain or clad;
// none for other shapes.
const PageTable* head_external_table(int64_t shape, bool clad);

// The A-source text (1.1/(Do/t)^2 below a ratio of 4, else Fig. G) and the
// equation of the allowable pressure of a cylinder, or of a cone as an
// equivalent cylinder (UG-28(c), with DL/te in place of Do/t).
std::string_view a_source_text(float ratio, bool rich_text);
std::string_view cylinder_external_equation(float ratio, bool b_zero, bool factor_applies,
                                            bool rich_text);
// The equivalent length Le of a cone, UG-33(g), by the knuckle arrangement
// (input item 1619: 1 large end, 2 small end, 3 both, else none).
std::string_view cone_equivalent_length_text(float knuckles, bool rich_text);
// The large and small diameters of the cone page: the knuckle diameters DLs
// and DSs of the cone's set (inches, times the length factor) when above 0,
// else the record's outside diameter (word 54, then 56) and small diameter
// (word 55).
struct ConeDiameters {
    float large = 0, small = 0;
};
ConeDiameters cone_page_diameters(const std::array<float, 7>& cone, float length_factor,
                                  float word54, float word55, float word56);

extern const PageTable kExternalCylinderTable;
extern const PageTable kExternalConeTable;
extern const PageTable kExternalEllipsoidTable;
extern const PageTable kExternalEllipsoidCladTable;
extern const PageTable kExternalTorisphereTable;
extern const PageTable kExternalTorisphereCladTable;
extern const PageTable kExternalCoverTable;
extern const PageTable kExternalCoverCladTable;
extern const PageTable kExternalFlatCoverTable;

}  // namespace hx
