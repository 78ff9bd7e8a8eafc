// The report section "DetNozzles": the nozzle pages.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/checked_words.h"

namespace hx {

// The pad words 1-504 and the component words 1-50 that the composite takes
// from their stored records (in test builds each with its written mark).
using PadWords = CheckedWords<504, kOriginRecord>;
using OpeningWords = CheckedWords<50, kOriginRecord>;

// The composite record of an opening's reinforcement pages in the read
// buffer, over the host words 1-120 already there: component words 1-50 at
// 121-170, pad words 1-80 at 171-250 and 201-504 at 251-554. Each word keeps
// its written mark, so a page that reads a word the pad or the neck never
// stored is the read the unwritten-word check logs.
void lay_reinforcement_composite(const PadWords& pad, const OpeningWords& component);

// Writer mode "DO "; `done` is set to 0.
void B_NOZZLES_SECTION(std::string_view mode, int64_t& done);

}  // namespace hx
