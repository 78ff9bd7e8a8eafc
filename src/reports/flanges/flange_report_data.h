// B_FLANGE_REPORT_DATA: the report layout of one bolted flange, rebuilt from
// the flange's stored records for one side of its joint (1 the flange
// itself, 2 the mating flange whose values the shared record holds in the
// mate's places), then handed to the flange report. The body-flange section
// and the nozzle-flange summary call it once per printed flange.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/checked_words.h"
#include "util/fixed_text.h"

namespace hx {

// Words 1 to 500 of a flange's stored records, as the callers copy them from
// the read buffer (in test builds each with its written mark, which the
// rebuild carries on into the report layout).
using FlangeStoredWords = CheckedWords<500, kOriginRecord>;

// The stored words 1 to 500 of the flange whose records the read buffer
// holds.
FlangeStoredWords flange_stored_words();

// The report layout: report word n is XFL(n) (words 1 to 500 of the
// component write buffer); word 500 holds the flange kind K.
void B_FLANGE_REPORT_DATA(int64_t component, float side, const FlangeStoredWords& stored,
                          const FixedText<24>& name, std::string_view mode);

namespace flange_report {

// Only the rebuild (no pages): the report layout in XFL and the type code T.
int64_t build_report_layout(int64_t component, float side, const FlangeStoredWords& stored);

// The flange kind K of a type code, side and stored record (1 integral,
// 2 and 3 loose, 4 and 5 floating-head cover, 6 both forms: the optional
// types 11 to 14 and 21 to 27 with a loose-type thickness).
int flange_kind(int64_t type_code, float side, int family, float own_loose_thickness,
                float mating_loose_thickness, int code_option);

}  // namespace flange_report

}  // namespace hx
