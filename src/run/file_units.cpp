// Data-file paths and file units: the folder of a file follows from its type,
// and a numbered unit is opened on it under an eight-letter open code.
#include "run/file_units.h"

#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "data/engine_state.h"
#include "entry/entry.h"
#include "run/language.h"
#include "runhost.h"
#include "util/file_calls.h"
#include "util/interface_file.h"

namespace hx {

namespace {

// Unformatted sequential records carry a 4-byte length before and after them.
constexpr int64_t kMaxSequentialRecord = 0x7fffffff;
// A record length of 0 stands for this many bytes (characters of a line).
constexpr int64_t kDefaultRecordLength = 32000;

// The private databases: sought first in the folder the host names.
constexpr std::array<std::string_view, 21> kPrivateDatabases = {
    "D_FXPRIV", "D_IDPRIV", "D_VAPRIV", "G_COMPNA", "G_PROFIL", "N_MTLDEF", "N_MTLDIN",
    "N_MTLCDP", "N_MTLJIS", "N_MTLEN",  "N_PARTNO", "N_PRIVI",  "N_PRIVP",  "N_VelkoI",
    "N_VelkoP", "N_STDLAB", "N_STDMTL", "N_STDOPR", "N_STDWLD", "N_STDPRC", "N_HORSUP"};

constexpr std::array<std::string_view, 8> kLanguageTypes = {"LAN", "ENG", "GER", "FRE",
                                                            "ITA", "SPA", "CHI", "JPN"};

std::string_view trim_right(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// A folder field without its trailing blanks: the fields hold 256
// characters and their paths far fewer (a private-database folder mostly
// none), so the blanks are passed over eight at a time. The same text as
// the field's trimmed().
std::string_view folder_of(const FixedText<256>& field) {
    static constexpr char kEightBlanks[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    const std::string_view v = field.view();
    std::size_t n = v.size();
    while (n >= 8 && std::memcmp(v.data() + n - 8, kEightBlanks, 8) == 0) n -= 8;
    return trim_right(v.substr(0, n));
}

// The first three characters of a type, as the type tables compare it.
std::string_view type_key(std::string_view type) {
    return type.substr(0, 3);
}

bool is_language_type(std::string_view type) {
    for (std::string_view t : kLanguageTypes)
        if (type_key(type) == t) return true;
    return false;
}

// The program's own data (vocabularies, standard data, plug-ins): never written.
bool is_data_type(std::string_view type) {
    return is_language_type(type) || type_key(type) == "RPD" || type_key(type) == "PDA";
}

// A name or type that could leave its folder (a path separator) or cut the
// path short (a NUL) is not taken.
bool is_safe_part(std::string_view s) {
    return s.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// The folder followed by the rest; a separator is put between them when the
// folder does not end with one.
std::string join(std::string_view folder, std::string_view rest) {
    std::string p(folder);
    if (!p.empty() && p.back() != '/' && p.back() != '\\' && p.back() != ':') p += '/';
    p += rest;
    return p;
}

// A data file's presence (the paths sought are data files: a private
// database, a language file, a job-folder copy of a standard file).
bool path_exists(const std::string& path) {
    return data_file_present(path);
}

// The unit's file as it stands, for a direct read.
FileUnit* unit_slot_raw(int64_t unit) {
    if (unit < 0 || unit > kMaxUnit) return nullptr;
    return engine().files.unit[unit].get();
}

// The unit's file for any use: whatever is done with it moves the stream,
// so the place of the last direct read is forgotten.
FileUnit* unit_slot_file(int64_t unit) {
    FileUnit* u = unit_slot_raw(unit);
    if (u) u->read_end = -1;
    return u;
}

// The scratch-file name of a unit: the six-character output name as stored
// (blanks kept), the unit in two digits and ".TMP".
std::string scratch_file_name(int64_t unit) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(unit));
    return std::string(engine().paths.output_name.view()) + digits;
}

// Open a file that nobody else can see in the run's scratch folder; it
// disappears when it is closed. Null when it cannot be made there: a scratch
// file never goes anywhere else.
std::FILE* open_anonymous_scratch(std::string& path) {
    path.clear();
    if (engine().paths.scratch_folder.blank()) return nullptr;
    std::string templ = join(engine().paths.scratch_folder.trimmed(), "hxscratch-XXXXXX");
    path.clear();
    const int fd = ::mkstemp(templ.data());
    if (fd < 0) return nullptr;
    ::unlink(templ.c_str());
    std::FILE* fp = ::fdopen(fd, "w+b");
    if (!fp) ::close(fd);
    path = templ;
    return fp;
}

// A stream over a scratch file kept in memory, as a file on disk behaves: a
// read stops at the end, a write past the end fills the gap with zeros, a
// seek may go past the end but not before the start.
struct MemoryStream {
    std::shared_ptr<std::string> bytes;
    off64_t at = 0;
};

ssize_t memory_stream_read(void* cookie, char* buffer, std::size_t size) {
    auto* s = static_cast<MemoryStream*>(cookie);
    const auto total = static_cast<off64_t>(s->bytes->size());
    if (s->at >= total) return 0;
    const std::size_t n = std::min(size, static_cast<std::size_t>(total - s->at));
    std::memcpy(buffer, s->bytes->data() + s->at, n);
    s->at += static_cast<off64_t>(n);
    return static_cast<ssize_t>(n);
}

ssize_t memory_stream_write(void* cookie, const char* buffer, std::size_t size) {
    auto* s = static_cast<MemoryStream*>(cookie);
    std::string& b = *s->bytes;
    const auto at = static_cast<std::size_t>(s->at);
    try {
        if (b.size() < at + size) b.resize(at + size, '\0');
    } catch (...) {  // no room for the file: as a full disk (nothing leaves the stream's call)
        errno = ENOSPC;
        return -1;
    }
    std::memcpy(b.data() + at, buffer, size);
    s->at += static_cast<off64_t>(size);
    return static_cast<ssize_t>(size);
}

int memory_stream_seek(void* cookie, off64_t* offset, int whence) {
    auto* s = static_cast<MemoryStream*>(cookie);
    off64_t base = 0;
    if (whence == SEEK_CUR) base = s->at;
    if (whence == SEEK_END) base = static_cast<off64_t>(s->bytes->size());
    if (*offset < -base) return -1;
    s->at = base + *offset;
    *offset = s->at;
    return 0;
}

int memory_stream_close(void* cookie) {
    delete static_cast<MemoryStream*>(cookie);
    return 0;
}

// A stream over a scratch file's bytes in memory, for reading only or for
// reading and writing; unbuffered: a read or write is one copy.
std::FILE* open_memory_stream(std::shared_ptr<std::string> bytes, bool read_only) {
    auto* cookie = new MemoryStream{std::move(bytes)};
    static constexpr cookie_io_functions_t kIo = {memory_stream_read, memory_stream_write,
                                                  memory_stream_seek, memory_stream_close};
    std::FILE* f = ::fopencookie(cookie, read_only ? "rb" : "w+b", kIo);
    if (!f) {
        delete cookie;
        return nullptr;
    }
    ::setvbuf(f, nullptr, _IONBF, 0);
    return f;
}

// The run's scratch files (type TMP) kept in memory, by their path in the
// scratch folder: they are made, reopened and read back within the run and
// never outlive it (the scratch folder is emptied at the run's end), so none
// is made in the folder and removed from it again. Asked to keep its scratch
// files, a run writes them to the scratch folder instead, where they stay
// for reading after it. The files of a run go at its end (end_scratch_files)
// and at the start of the next.
struct ScratchFiles {
    std::map<std::string, std::shared_ptr<std::string>, std::less<>> by_path;
    bool on_disk = false;
};

ScratchFiles& scratch_files() {
    static ScratchFiles files;
    return files;
}

// The bytes in memory of the scratch file that a unit's stream is open on,
// or null when it is a file of the folder (or has no name).
std::string* memory_of(const FileUnit& u) {
    if (!u.fp || ::fileno(u.fp) >= 0 || u.path.empty()) return nullptr;
    const auto& files = scratch_files().by_path;
    const auto at = files.find(u.path);
    return at == files.end() ? nullptr : at->second.get();
}

bool seek_to(std::FILE* fp, int64_t offset) {
    return ::fseeko(fp, static_cast<off_t>(offset), SEEK_SET) == 0;
}

// A read-only stream over the process's kept copy of a data file
// (read_kept_file): the stream holds the copy while it is open, so a later
// read of a changed file cannot pull the bytes from under it.
struct KeptStream {
    std::shared_ptr<const std::string> bytes;
    off64_t at = 0;
};

ssize_t kept_stream_read(void* cookie, char* buffer, std::size_t size) {
    auto* s = static_cast<KeptStream*>(cookie);
    const auto total = static_cast<off64_t>(s->bytes->size());
    if (s->at >= total) return 0;
    const std::size_t n = std::min(size, static_cast<std::size_t>(total - s->at));
    std::memcpy(buffer, s->bytes->data() + s->at, n);
    s->at += static_cast<off64_t>(n);
    return static_cast<ssize_t>(n);
}

int kept_stream_seek(void* cookie, off64_t* offset, int whence) {
    auto* s = static_cast<KeptStream*>(cookie);
    off64_t base = 0;
    if (whence == SEEK_CUR) base = s->at;
    if (whence == SEEK_END) base = static_cast<off64_t>(s->bytes->size());
    // As in a file: a place past the end reads nothing; none before the start.
    if (*offset < -base) return -1;
    s->at = base + *offset;
    *offset = s->at;
    return 0;
}

int kept_stream_close(void* cookie) {
    delete static_cast<KeptStream*>(cookie);
    return 0;
}

// A data file of the program (or a job-folder or private copy of one) opened
// for reading: the stream reads the process's one copy of the file, the
// copy that run set-up checks against the program folder's manifest. The
// file is opened and read once per process while it stays as it was, and
// what a run reads is what was hashed. Null when the file is missing, is no
// regular file or cannot be read.
std::FILE* open_kept_data_file(const std::string& path) {
    std::shared_ptr<const std::string> bytes = read_kept_file(path);
    if (!bytes) return nullptr;
    auto* cookie = new KeptStream{std::move(bytes)};
    static constexpr cookie_io_functions_t kIo = {kept_stream_read, nullptr, kept_stream_seek,
                                                  kept_stream_close};
    std::FILE* f = ::fopencookie(cookie, "rb", kIo);
    if (!f) delete cookie;
    return f;
}

// A write may follow a read on the stream only after a seek. Right after a
// write the stream already stands where the next write goes, and the seek
// (a call of the system each record) is left out; so it is on a stream that
// has no buffer yet: nothing was read, written or sought since its open
// (each of those gives it its buffer), as for most scratch files, written
// from their start.
void to_writing(std::FILE* fp) {
    if (!::__fwriting(fp) && ::__fbufsize(fp) != 0) ::fseeko(fp, 0, SEEK_CUR);
}

// After a sequential write into a reused file, what followed is cut off.
void cut_after_sequential_write(FileUnit& u) {
    if (!u.cut_after_write) return;
    std::fflush(u.fp);
    const off_t at = ::ftello(u.fp);
    if (std::string* memory = memory_of(u)) {
        if (at >= 0 && static_cast<std::size_t>(at) <= memory->size()) {
            memory->resize(static_cast<std::size_t>(at));
            u.cut_after_write = false;
        }
        return;
    }
    if (at >= 0 && ::ftruncate(::fileno(u.fp), at) == 0) u.cut_after_write = false;
}

}  // namespace

std::string RESOLVE_DATA_PATH(std::string_view name, std::string_view type, int64_t location) {
    const RUN_PATHS& p = engine().paths;
    const std::string_view n = trim_right(name);
    const std::string_view t = trim_right(type);
    if (!is_safe_part(n) || !is_safe_part(t)) return {};
    const std::string file = std::string(n) + "." + std::string(t);
    const std::string_view key = type_key(type);

    // Without a scratch folder a scratch file has no place: never the
    // process's current folder.
    if (key == "TMP") {
        const std::string_view scratch = folder_of(p.scratch_folder);
        return scratch.empty() ? std::string() : join(scratch, file);
    }
    if (key == "PDA") {
        const std::string pda_file = std::string(n) + ".PDA";
        // An empty private-database folder names no folder at all: the
        // candidate is not sought (never in the process's current folder).
        const std::string_view private_db = folder_of(p.private_db_folder);
        if (!private_db.empty()) {
            for (std::string_view db : kPrivateDatabases) {
                if (n != db) continue;
                std::string candidate = join(private_db, pda_file);
                if (path_exists(candidate)) return candidate;
                break;
            }
        }
        if (location == 1) return join(join(folder_of(p.program_folder), "DAT/PDA/"), pda_file);
        return join(folder_of(p.job_folder), pda_file);
    }
    if (key == "RPD") return join(join(folder_of(p.program_folder), "XEQ/"), file);
    if (is_language_type(type)) return join(join(folder_of(p.program_folder), "DAT/LAN/"), file);
    return join(folder_of(p.job_folder), file);
}

FileUnit* unit_file(int64_t unit) {
    return unit_slot_file(unit);
}

void close_unit(int64_t unit, bool delete_file) {
    if (unit < 0 || unit > kMaxUnit) return;
    std::unique_ptr<FileUnit>& slot = engine().files.unit[unit];
    if (!slot) return;
    const std::string path = slot->path;
    // The program's own data files are never deleted through a unit.
    const bool may_delete = delete_file && !slot->read_only && !path.empty();
    const bool in_memory = memory_of(*slot) != nullptr;
    slot.reset();
    if (!may_delete) return;
    if (in_memory)
        scratch_files().by_path.erase(path);
    else
        std::remove(path.c_str());
}

void close_all_units() {
    for (int u = 0; u <= kMaxUnit; ++u) close_unit(u, false);
}

std::string unit_file_path(int64_t unit, std::string_view name, std::string_view type,
                           int64_t location) {
    const std::string_view key = type_key(type);
    if (key == "TMP") {
        if (unit >= 0 && unit <= 99) return RESOLVE_DATA_PATH(scratch_file_name(unit), "TMP", 1);
        return {};
    }
    if (key == "LAN") {
        FixedText<3>& lang = engine().language_code;
        if (lang.blank()) lang = "ENG";
        std::string path = RESOLVE_DATA_PATH(name, lang.trimmed(), 1);
        if (!path_exists(path)) path = RESOLVE_DATA_PATH(name, "ENG", 1);
        return path;
    }
    if (key == "PDA" && location != 1) {
        std::string path = RESOLVE_DATA_PATH(name, type, 2);
        if (location == 4 && !path_exists(path)) path = RESOLVE_DATA_PATH(name, type, 1);
        return path;
    }
    return RESOLVE_DATA_PATH(name, type, 1);
}

namespace {

// The host hears of a file that failed to open: its path, or name.type when
// no path could be made.
void report_failed_open(const std::string& path, std::string_view name, std::string_view type) {
    const std::string shown =
        path.empty() ? std::string(trim_right(name)) + "." + std::string(trim_right(type))
                     : shown_path(path);
    runhost_failed_open(shown.data(), static_cast<int64_t>(shown.size()));
}

}  // namespace

bool read_data_file(int64_t unit, std::string_view name, std::string_view type, int64_t location,
                    std::string& bytes) {
    bytes.clear();
    const std::string path = unit_file_path(unit, name, type, location);
    if (unit < 0 || unit > kMaxUnit) {
        report_failed_open(path, name, type);
        return false;
    }
    close_unit(unit, false);  // the unit is taken for the read, as an open takes it
    // The process's kept copy, as the data-file units read it.
    const std::shared_ptr<const std::string> kept = read_kept_file(path);
    if (!kept) {
        report_failed_open(path, name, type);
        return false;
    }
    bytes = *kept;
    return true;
}

int64_t OPEN_CLOSE_UNIT(int64_t action, int64_t unit, std::string_view name, std::string_view type,
                        int64_t location, int64_t record_length, std::string_view open_code) {
    const auto code = [&](std::size_t pos) {
        return pos <= open_code.size() ? open_code[pos - 1] : ' ';
    };
    if (record_length == 0) record_length = kDefaultRecordLength;

    if (action == 2) {
        close_unit(unit, code(2) == 'D');
        return 0;
    }

    const std::string path = unit_file_path(unit, name, type, location);

    const bool formatted = code(2) == 'F';
    const bool direct = code(3) == 'D';
    const char status = code(5);  // O old, S scratch, any other: create or reuse
    const bool append = code(7) == 'A' && !direct;
    // Data files are only read; so is every file whose code says it is read.
    const bool read_only = status != 'S' && (is_data_type(type) || code(6) == 'R');

    const auto fail = [&]() -> int64_t {
        report_failed_open(path, name, type);
        return 1;
    };
    if (unit < 0 || unit > kMaxUnit) return fail();
    close_unit(unit, false);  // a unit opened again is first closed
    if (path.empty()) return fail();

    auto u = std::make_unique<FileUnit>();
    bool existed = false;
    if (type_key(type) == "TMP" && !scratch_files().on_disk) {
        // A scratch file of the run, in memory: made when missing, reused
        // when there (an old one must be there); a scratch-status file has
        // no name and goes with its unit.
        std::shared_ptr<std::string> memory;
        if (status == 'S') {
            memory = std::make_shared<std::string>();
        } else {
            auto& files = scratch_files().by_path;
            const auto at = files.find(path);
            existed = at != files.end();
            if (existed) {
                memory = at->second;
            } else if (status != 'O' && !read_only) {
                memory = files.emplace(path, std::make_shared<std::string>()).first->second;
            }
            u->path = path;
        }
        if (memory) u->fp = open_memory_stream(std::move(memory), read_only);
    } else if (status == 'S') {
        u->fp = open_anonymous_scratch(u->path);
    } else if (read_only && is_data_type(type)) {
        u->fp = open_kept_data_file(path);
        u->path = path;
    } else if (status != 'O' && !read_only) {
        // Made when missing, reused when there: the open that makes it
        // tells which (a run's scratch files are mostly new, so one call
        // serves), and a file already there is opened as it stands (a
        // folder cannot be, and fails).
        u->fp = create_new_path(path.c_str());
        if (!u->fp && errno == EEXIST) {
            existed = true;
            u->fp = open_path(path.c_str(), "r+b");
        }
        u->path = path;
    } else {
        struct stat st {};
        if (stat_path(path.c_str(), st) == 0) {
            if (S_ISDIR(st.st_mode)) return fail();
            existed = true;
        }
        if (existed) u->fp = open_path(path.c_str(), read_only ? "rb" : "r+b");
        u->path = path;
    }
    if (!u->fp) return fail();

    u->formatted = formatted;
    u->direct = direct;
    u->read_only = read_only;
    // An unformatted file counts its record length in 4-byte words.
    u->record_length =
        record_length < 0 ? 0 : (formatted ? record_length : (record_length / 4) * 4);
    if (append) std::fseek(u->fp, 0, SEEK_END);
    u->cut_after_write = existed && !direct && !append && !read_only;
    engine().files.unit[unit] = std::move(u);
    return 0;
}

void begin_scratch_files(bool on_disk) {
    ScratchFiles& s = scratch_files();
    s.by_path.clear();
    s.on_disk = on_disk;
}

void end_scratch_files() {
    ScratchFiles& s = scratch_files();
    s.by_path.clear();
    s.on_disk = false;
}

bool read_scratch_file(const std::string& path, std::string& bytes) {
    bytes.clear();
    const auto& files = scratch_files().by_path;
    if (const auto at = files.find(path); at != files.end()) {
        bytes = *at->second;
        return true;
    }
    struct stat st {};
    return stat_path(path.c_str(), st) == 0 && S_ISREG(st.st_mode) &&
           read_whole_file(path.c_str(), bytes);
}

bool unit_read_direct(int64_t unit, int64_t record, void* buffer, std::size_t bytes) {
    FileUnit* u = unit_slot_raw(unit);
    if (!u) return false;
    const int64_t read_end = u->read_end;
    u->read_end = -1;
    if (!u->direct || u->record_length <= 0 || record < 1) return false;
    const auto reclen = u->record_length;
    if (bytes > static_cast<std::size_t>(reclen)) return false;
    if (record - 1 > INT64_MAX / reclen) return false;
    const int64_t offset = (record - 1) * reclen;
    if (offset != read_end && !seek_to(u->fp, offset)) return false;
    std::vector<unsigned char> tmp(bytes);
    if (std::fread(tmp.data(), 1, bytes, u->fp) != bytes) {
        std::clearerr(u->fp);
        return false;
    }
    std::memcpy(buffer, tmp.data(), bytes);
    u->read_end = offset + static_cast<int64_t>(bytes);
    return true;
}

bool unit_write_direct(int64_t unit, int64_t record, const void* buffer, std::size_t bytes) {
    FileUnit* u = unit_slot_file(unit);
    if (!u || !u->direct || u->read_only || u->record_length <= 0 || record < 1) return false;
    const auto reclen = u->record_length;
    if (bytes > static_cast<std::size_t>(reclen)) return false;
    if (record - 1 > INT64_MAX / reclen) return false;
    if (!seek_to(u->fp, (record - 1) * reclen)) return false;
    std::vector<unsigned char> rec(static_cast<std::size_t>(reclen), 0);
    std::memcpy(rec.data(), buffer, bytes);
    // No flush per record: the stream writes its buffer at the next seek
    // away from the record (or the close), so a run of records costs one
    // write of the block, and a later read of the unit sees them.
    return std::fwrite(rec.data(), 1, rec.size(), u->fp) == rec.size();
}

bool unit_write_sequential(int64_t unit, const void* buffer, std::size_t bytes) {
    FileUnit* u = unit_slot_file(unit);
    if (!u || u->direct || u->formatted || u->read_only) return false;
    if (bytes > static_cast<std::size_t>(kMaxSequentialRecord)) return false;
    to_writing(u->fp);
    unsigned char mark[4];
    const auto n = static_cast<uint32_t>(bytes);
    for (int i = 0; i < 4; ++i) mark[i] = static_cast<unsigned char>(n >> (8 * i));
    bool ok = std::fwrite(mark, 1, 4, u->fp) == 4;
    ok = ok && std::fwrite(buffer, 1, bytes, u->fp) == bytes;
    ok = ok && std::fwrite(mark, 1, 4, u->fp) == 4;
    cut_after_sequential_write(*u);
    return std::fflush(u->fp) == 0 && ok;
}

bool unit_read_sequential(int64_t unit, void* buffer, std::size_t bytes) {
    FileUnit* u = unit_slot_file(unit);
    if (!u || u->direct || u->formatted) return false;
    const off_t start = ::ftello(u->fp);
    const auto restore = [&]() {
        std::clearerr(u->fp);
        if (start >= 0) ::fseeko(u->fp, start, SEEK_SET);
        return false;
    };
    unsigned char head[4], tail[4];
    if (std::fread(head, 1, 4, u->fp) != 4) return restore();
    uint32_t n = 0;
    for (int i = 0; i < 4; ++i) n |= static_cast<uint32_t>(head[i]) << (8 * i);
    if (n > kMaxSequentialRecord || n < bytes) return restore();
    std::vector<unsigned char> tmp(n);
    if (std::fread(tmp.data(), 1, n, u->fp) != n) return restore();
    if (std::fread(tail, 1, 4, u->fp) != 4 || std::memcmp(head, tail, 4) != 0) return restore();
    std::memcpy(buffer, tmp.data(), bytes);
    return true;
}

bool unit_read_line(int64_t unit, std::string& line) {
    FileUnit* u = unit_slot_file(unit);
    if (!u || u->direct || !u->formatted) return false;
    const std::size_t limit = u->record_length > 0 ? static_cast<std::size_t>(u->record_length)
                                                   : static_cast<std::size_t>(kDefaultRecordLength);
    if (read_record_line(u->fp, limit, line)) return true;
    u->at_end = true;
    return false;
}

bool unit_write_line(int64_t unit, std::string_view line) {
    FileUnit* u = unit_slot_file(unit);
    if (!u || u->direct || !u->formatted || u->read_only) return false;
    to_writing(u->fp);
    bool ok = std::fwrite(line.data(), 1, line.size(), u->fp) == line.size();
    ok = ok && std::fputc('\n', u->fp) != EOF;
    cut_after_sequential_write(*u);
    return std::fflush(u->fp) == 0 && ok;
}

}  // namespace hx
