// The external-load pages of the nozzles: the radial load and the moments
// on each nozzle against the allowable loads of the shell that carries it
// (yield strength less the pressure stress, three factor curves over beta
// and gamma, straight-line interaction), from the load-check block of the
// nozzle record (words 151 to 200).
#pragma once

#include <cstdint>
#include <string_view>

#include "reports/page/page_engine.h"
#include "util/fixed_text.h"

namespace hx {

// Walks nozzles 61 to 70; `current` is left at 71 after a full walk, at
// the last nozzle shown after a stop by reply.
void B_NZLOAD_PAGES(std::string_view mode, int64_t& current);
// The pages of one nozzle (component 61 to 70) when its load check ran.
void B_EXLD_PAGE(std::string_view mode, int64_t nozzle);
// The three pages from the block in words 1 to 50 of COMP_READ_BUFFER;
// printed := 1 when they were sent, 0 when the nozzle is skipped.
void B_EXLD_BODY(std::string_view mode, const FixedText<24>& nozzle_name,
                 const FixedText<24>& host_name, int64_t& printed);

extern const PageTable kNozzleLoadDataTable;
extern const PageTable kNozzleLoadAllowableTable;
extern const PageTable kNozzleLoadCheckTable;

}  // namespace hx
