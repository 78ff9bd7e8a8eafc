// Data-file paths and file units: a file is known by a unit number, a name of
// up to eight characters and a type, which chooses its folder and becomes its
// extension; units are opened under an eight-letter open code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/file_units.h"

namespace hx {

// The full path of name.type in the folder that the type chooses (TMP the
// scratch folder, PDA the private-database folder or DAT/PDA or the job
// folder by the location, RPD XEQ, the language types DAT/LAN, any other
// the job folder).
std::string RESOLVE_DATA_PATH(std::string_view name, std::string_view type, int64_t location);

// Open (action other than 2) or close (action 2) a unit. A record length of 0
// stands for 32000. Returns 0 when the open or close succeeded and 1 when the
// file could not be opened (reported to the host as a failed open).
int64_t OPEN_CLOSE_UNIT(int64_t action, int64_t unit, std::string_view name, std::string_view type,
                        int64_t location, int64_t record_length, std::string_view open_code);

// The path a unit opens name.type on: as RESOLVE_DATA_PATH, with a
// language type in the report language (English when the file is missing in
// it), a private-database type sought in the job folder (location 4: then
// in DAT/PDA when missing there) unless location 1, and a scratch type named
// by the output name and the unit. Empty when no path can be made.
std::string unit_file_path(int64_t unit, std::string_view name, std::string_view type,
                           int64_t location);

// Read the whole file that OPEN_CLOSE_UNIT would open on the unit, from the
// process's kept copy of it (read_kept_file: opened and read once per
// process while it stays as it was), the copy that run set-up checks
// against the program folder's manifest: the unit is taken as an open takes
// it (anything open on it is closed) and left closed. False, after the host
// heard of a failed open, when the file cannot be opened or read (a folder
// cannot).
bool read_data_file(int64_t unit, std::string_view name, std::string_view type, int64_t location,
                    std::string& bytes);

// A run's scratch files (type TMP) are kept in memory: they are made,
// reopened and read back within the run and never outlive it. Asked to keep
// them (on_disk), the run writes them to its scratch folder, where they stay
// for reading after it. A run's start forgets the scratch files of any
// earlier run and says where its own go; its end forgets them.
void begin_scratch_files(bool on_disk);
void end_scratch_files();

// The bytes of the run's scratch file at the path, as the units left them:
// from memory (a run's scratch files are kept there unless the run was
// asked to keep them in the scratch folder) or from the file. False when
// there is no such file.
bool read_scratch_file(const std::string& path, std::string& bytes);

// The file open on a unit, or null.
FileUnit* unit_file(int64_t unit);
// Close one unit (nothing when it is not open); with delete_file the file is
// removed as well, unless it was opened read-only (the program's own data).
void close_unit(int64_t unit, bool delete_file = false);
// Close every unit (run initialisation closes units 51..100).
void close_all_units();

// Direct access: read or write record n (from 1) of the unit's record length.
// A read takes `bytes` (at most a record); a write pads the record with zeros
// and is not flushed by itself (the stream writes it at the next seek or at
// the close of the unit).
bool unit_read_direct(int64_t unit, int64_t record, void* buffer, std::size_t bytes);
bool unit_write_direct(int64_t unit, int64_t record, const void* buffer, std::size_t bytes);

// Unformatted sequential: one whole record per call.
bool unit_write_sequential(int64_t unit, const void* buffer, std::size_t bytes);
// Reads the next record; fails when it is shorter than `bytes`.
bool unit_read_sequential(int64_t unit, void* buffer, std::size_t bytes);

// Formatted sequential: one text line per call (without its line end).
bool unit_read_line(int64_t unit, std::string& line);
bool unit_write_line(int64_t unit, std::string_view line);

}  // namespace hx
