// The two generated references of docs/: the message texts (messages.md)
// from the command line's message catalogue, and the input items
// (items.md) from the input check's step lists, its catalogue of items with
// their names and unit kinds, the meanings of the codes and the unit
// factors. `cmake --build <build> --target docs` writes both; a test holds
// the committed files to what these functions make.
#pragma once

#include <string>
#include <vector>

#include "message_catalog.h"

namespace hx {

// docs/messages.md: every message number with its text.
std::string messages_reference(const std::vector<hxcli::MessageText>& catalog);

// docs/items.md: every item the input check looks at, group by group, with
// its name, unit, codes and their meanings, limits and default.
std::string items_reference();

}  // namespace hx
