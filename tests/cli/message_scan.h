// The message numbers that occur in the engine's source: a reader of the
// C++ source that finds every call of the message emitter (B_EMIT_MESSAGE,
// and the results writer's write_result_message and format_result_message),
// and of every function or lambda that hands a number of its own parameters
// to one of them, and works out the numbers each call can emit: integer
// literals, named integer constants, the branches of a conditional, a
// literal plus a loop counter over the loop's range, and a local variable
// from the values it is assigned.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace hxtest {

struct EmitSite {
    std::string file;        // relative to the scanned root
    int line = 0;            // from 1
    std::string expression;  // the number argument as written
};

struct MessageScan {
    // Every number found (above 0), with the sites that emit it.
    std::map<int, std::vector<EmitSite>> numbers;
    // Sites whose number the reader cannot work out from the source alone.
    std::vector<EmitSite> unresolved;
};

// Scan the .cpp and .h files below root/dir for each dir.
MessageScan scan_message_numbers(const std::filesystem::path& root,
                                 const std::vector<std::string>& dirs);

// The source with comments and the contents of string and character
// literals blanked out (line breaks kept), as the scan reads it.
std::string blank_comments_and_literals(const std::string& source);

}  // namespace hxtest
