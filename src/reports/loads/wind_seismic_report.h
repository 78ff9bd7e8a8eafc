// The wind and seismic report pages (section "DetWindSeismic").
#pragma once

#include <string_view>

#include "reports/page/page_engine.h"

namespace hx {

void B_WIND_SEISMIC_REPORT(std::string_view mode);

// The risk category I to IV (blank for 0, "-" outside 0..4), the site
// class A to F ("-" outside 1..6), and the rule of the velocity pressure
// printed: the formula, or that q was given.
std::string_view risk_category_text(float category);
std::string_view site_class_text(float site);
std::string_view velocity_pressure_rule(bool given);

extern const PageTable kWindTable;
extern const PageTable kSeismicCoefficientTable;
extern const PageTable kSeismicForceTable;
extern const PageTable kSaddleReactionTable;
extern const PageTable kVerticalReactionTable;
extern const PageTable kVesselVolumeTable;
extern const PageTable kTubeAreaTable;
extern const PageTable kSecondWindTable;
extern const PageTable kSecondSeismicTable;
extern const PageTable kSecondSaddleTable;

}  // namespace hx
