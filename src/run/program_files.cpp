#include "run/program_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <memory>

#include "data/engine_state.h"
#include "run/file_units.h"
#include "run/language.h"
#include "run/run_setup.h"
#include "util/file_calls.h"
#include "util/sha256.h"

namespace hx {

namespace {

// Written by the build from the list of files it lays out in the program
// folder (data/CMakeLists.txt).
constexpr std::string_view kProgramFiles[] = {
#include "program_files.inc"
};

// The data files that the run opens in the job folder first, then in the
// program folder (the standard data files, the horizontal-support table and
// the default-material files): a copy in the job folder serves the run.
constexpr std::array<std::string_view, 9> kJobFolderFirst = {"N_STDOPR", "N_STDLAB", "N_STDMTL",
                                                             "N_HORSUP", "N_MTLDEF", "N_MTLCDP",
                                                             "N_MTLDIN", "N_MTLJIS", "N_MTLEN"};

bool is_present(const std::string& path) {
    return data_file_present(path);
}

bool is_job_folder_first(std::string_view name) {
    return std::find(kJobFolderFirst.begin(), kJobFolderFirst.end(), name) != kJobFolderFirst.end();
}

// One line of the manifest: the size and SHA-256 (hexadecimal) of a file.
struct ManifestEntry {
    std::uint64_t size = 0;
    std::string_view sha256;
};

// The manifest's lines by path, parsed from the kept copy of the file; the
// copy stays held while its views are in use. False when a line is not
// "SIZE SHA256 PATH".
struct Manifest {
    std::shared_ptr<const std::string> bytes;
    std::map<std::string_view, ManifestEntry> entries;
};

bool parse_manifest(std::shared_ptr<const std::string> bytes, Manifest& m) {
    m.entries.clear();
    m.bytes = std::move(bytes);
    std::string_view text(*m.bytes);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#') continue;
        const std::size_t a = line.find(' ');
        const std::size_t b = a == std::string_view::npos ? a : line.find(' ', a + 1);
        if (b == std::string_view::npos || b - a - 1 != 64 || b + 1 >= line.size()) return false;
        ManifestEntry e;
        const auto [at, ec] = std::from_chars(line.data(), line.data() + a, e.size);
        if (ec != std::errc{} || at != line.data() + a) return false;
        e.sha256 = line.substr(a + 1, 64);
        m.entries[line.substr(b + 1)] = e;
    }
    return true;
}

// A file found as the manifest says: the kept copy that was hashed, and the
// manifest line it matched, so that a later read that is handed the same
// copy (the file stayed as it was) and finds the same line hashes nothing
// again.
struct TrustedFile {
    std::shared_ptr<const std::string> bytes;
    std::uint64_t size = 0;
    std::string sha256;
};

// The files found as the manifest says since the process started; each
// run's check keeps only the paths it looked at, so nothing grows from run
// to run.
std::map<std::string, TrustedFile>& trusted_files() {
    static std::map<std::string, TrustedFile> trusted;
    return trusted;
}

// Why a data file that differs from the manifest stops the run.
std::string damaged_reason(const std::string& path, const std::string& where, std::uint64_t size,
                           std::uint64_t expected_size) {
    return "the data file " + path + where + " differs from the program folder's manifest (" +
           std::to_string(size) + " bytes, " + std::to_string(expected_size) + " expected" +
           (size == expected_size ? ", other contents" : "") + "): the installation is damaged";
}

// A data file of the run as the manifest says it must be: found at set-up
// with the size the manifest gives, its contents hashed when the run first
// reads it.
struct ExpectedFile {
    std::uint64_t size = 0;
    std::string sha256;
    std::string where;     // said of a job-folder copy in the reason
    bool damaged = false;  // found not as the manifest says: never handed out
};

// The run's data files by the path the run reads them at.
std::map<std::string, ExpectedFile>& expected_files() {
    static std::map<std::string, ExpectedFile> expected;
    return expected;
}

// The check of a kept copy before a reader of the run gets it: a data file
// of the program folder (or its job-folder copy) is hashed at its first read
// and compared with the manifest. One that differs stops the run naming it
// and is withheld from every reader, as a file that cannot be read: nothing
// is calculated from it.
bool check_data_file(const std::string& path, const std::shared_ptr<const std::string>& bytes) {
    auto& expected = expected_files();
    const auto at = expected.find(path);
    if (at == expected.end()) return true;  // not one of the program folder's data files
    ExpectedFile& want = at->second;
    if (want.damaged) return false;
    const std::string file = path.substr(path.find_last_of('/') + 1);
    if (!bytes) {
        want.damaged = true;
        stop_run_setup("ZELKA - Damaged data file " + file,
                       "the data file " + path + want.where + " cannot be read");
        return false;
    }
    std::map<std::string, TrustedFile>& trusted = trusted_files();
    if (const auto known = trusted.find(path);
        known != trusted.end() && known->second.bytes == bytes && known->second.size == want.size &&
        known->second.sha256 == want.sha256)
        return true;
    if (bytes->size() != want.size || sha256_hex(*bytes) != want.sha256) {
        want.damaged = true;
        stop_run_setup("ZELKA - Damaged data file " + file,
                       damaged_reason(path, want.where, bytes->size(), want.size));
        return false;
    }
    trusted[path] = TrustedFile{bytes, want.size, want.sha256};
    return true;
}

}  // namespace

std::span<const std::string_view> program_files() {
    return kProgramFiles;
}

UntrustedFile untrusted_program_file() {
    set_kept_file_check(&check_data_file);
    auto& expected = expected_files();
    expected.clear();
    std::string folder(engine().paths.program_folder.trimmed());
    if (!folder.empty() && folder.back() != '/') folder += '/';
    const std::string manifest_path = folder + std::string(kProgramManifest);
    static Manifest manifest;
    std::shared_ptr<const std::string> manifest_bytes = read_kept_file(manifest_path);
    if (!manifest_bytes)
        return {manifest_path,
                "the program folder's manifest " + manifest_path + " is missing or cannot be read"};
    if (manifest_bytes != manifest.bytes && !parse_manifest(manifest_bytes, manifest)) {
        manifest = Manifest{};
        return {manifest_path, "the program folder's manifest " + manifest_path +
                                   " is damaged (a line is not size, SHA-256 and path)"};
    }

    const std::string job_folder(engine().paths.job_folder.trimmed());
    std::map<std::string, TrustedFile>& trusted = trusted_files();
    std::map<std::string, TrustedFile> looked_at;
    UntrustedFile untrusted;
    for (const std::string_view relative : kProgramFiles) {
        // The file as the run reads it: a standard or default-material file
        // from the job folder when a copy is there, a private database from
        // the host's private-database folder (not checked: the host's data).
        std::string path = folder + std::string(relative);
        bool job_copy = false, private_db = false;
        const std::size_t slash = relative.find_last_of('/');
        const std::size_t dot = relative.find_last_of('.');
        if (relative.starts_with("DAT/PDA/") && relative.ends_with(".PDA") && dot > slash) {
            const std::string_view name = relative.substr(slash + 1, dot - slash - 1);
            const std::string served = RESOLVE_DATA_PATH(name, "PDA", 1);
            private_db = served != path;
            if (is_job_folder_first(name)) {
                const std::string job_path = RESOLVE_DATA_PATH(name, "PDA", 2);
                if (!job_path.empty() && job_path != served && is_present(job_path)) {
                    job_copy = job_path.rfind(job_folder, 0) == 0;
                    private_db = !job_copy;
                    path = job_path;
                }
            }
            if (private_db && !job_copy) path = served;
        }
        // A private database is the host's own: only its presence counts.
        struct stat look {};
        if (look_at_data_file(path.c_str(), look) != 0 || !S_ISREG(look.st_mode)) {
            untrusted = {path, "the data file " + path + " is missing", true};
            break;
        }
        if (private_db) continue;
        // Every other file as the manifest says: its size here, from the
        // run's look at it; its contents when the run first reads it (the
        // process's kept copy, which every reader of the run takes:
        // read, hashed and checked once per process while the file stays as
        // it was). A file the run never reads is not read.
        const std::string where =
            job_copy ? " (a copy in the job folder, read in place of the program folder's)" : "";
        const auto entry = manifest.entries.find(relative);
        if (entry == manifest.entries.end()) {
            untrusted = {path, "the data file " + path +
                                   " is not in the program folder's manifest " + manifest_path +
                                   " (a program folder of another build)"};
            break;
        }
        const ManifestEntry& want = entry->second;
        const auto size = static_cast<std::uint64_t>(look.st_size);
        if (size != want.size) {
            untrusted = {path, damaged_reason(path, where, size, want.size)};
            break;
        }
        expected[path] = ExpectedFile{want.size, std::string(want.sha256), where};
        if (const auto known = trusted.find(path); known != trusted.end())
            looked_at.insert(trusted.extract(known));
    }
    trusted.swap(looked_at);
    if (!untrusted.path.empty()) expected.clear();
    return untrusted;
}

void forget_data_file_checks() {
    expected_files().clear();
}

}  // namespace hx
