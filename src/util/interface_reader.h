// The application interface file reader: the job as the host application
// wrote it, read into the input vector, the job texts, the text and value
// lists, the tube-row strings and the property curves.
#pragma once

#include <cstdint>
#include <string_view>

#include "util/list_directed.h"  // LineSource

namespace hx {

class InterfaceSink;

// Read the interface file for the application (only its first letter counts).
// The source is the file already open on the interface-file unit (the caller
// opens and closes it). The reader first blanks the job texts that every job
// sets anew and resets the property tables, and tidies the property tables on
// every way out.
// Returns 0 when read to "[Results-Scalar]", to the end of the file or to a
// missing "[Input-Scalar]" line; 1 when the file is unusable or a line is
// unreadable. When reached_end_tag is given, it tells whether the reading
// ended at the "[Results-Scalar]" line, the end mark of a whole job file.
// When `also` is given, it sees every record of the same read after the
// engine has stored it (the run's input check gathers the job's items so,
// without reading the file a second time).
int64_t READ_APP_INTERFACE(std::string_view application, LineSource& source,
                           bool* reached_end_tag = nullptr, InterfaceSink* also = nullptr);

// Pass the trace level of a first option line "TRACE=n" (n 1..9) to the host.
void SET_HOST_TRACE();

// Every value of the property tables to the missing marker.
void RESET_PROP_TABLES();
// Tidy the property tables after reading.
void CHECK_PROP_TABLES();

}  // namespace hx
