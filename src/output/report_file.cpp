#include "output/report_file.h"

#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "data/engine_state.h"
#include "entry/entry.h"
#include "output/report_text_copy.h"
#include "run/run_services.h"
#include "util/file_calls.h"
#include "util/memory_pages.h"

namespace hx {

namespace {

constexpr std::size_t kCopyBlock = 65280;
constexpr std::size_t kEmptyDrawingHeader = 104;

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// A file of the report opened: in the host's report folder never through a
// symbolic link (the folder is the run's own; a link in it is not the
// run's), elsewhere (the job folder) as any file is.
std::FILE* open_report_output(const std::string& path, const char* mode) {
    const std::string_view folder = get_report_folder();
    if (report_in_hosts_folder() && std::string_view(path).starts_with(folder))
        return open_path_no_follow(path.c_str(), mode);
    return open_path(path.c_str(), mode);
}

bool same_file(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    if (stat_path(a.c_str(), sa) != 0 || stat_path(b.c_str(), sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

namespace {

// The name the report's files take: the output name, or "OUTPUT" when it
// is empty or not a plain name.
std::string_view report_name() {
    const std::string_view name = get_output_name();
    const bool usable = !name.empty() && is_plain_output_name(name);
    return usable ? name : std::string_view("OUTPUT");
}

// Whether `path` is report_file_path(), compared piece by piece (a run asks
// at every page whether its open report file is still the one to write).
bool is_report_file_path(std::string_view path) {
    const std::string_view folder = get_report_folder();
    const std::string_view name = report_name();
    return path.size() == folder.size() + name.size() + 4 && path.starts_with(folder) &&
           path.substr(folder.size(), name.size()) == name && path.ends_with(".KMO");
}

}  // namespace

std::string report_base_path() {
    return std::string(get_report_folder()) + std::string(report_name());
}

std::string report_file_path() {
    return report_base_path() + ".KMO";
}

namespace {

// The report file's buffer: a report of some hundred kilobytes goes out in
// blocks of this size. A run has one report file open at a time; the buffer
// lives as long as the library (so it outlives every report file, and a run
// takes no fresh memory for it).
char report_buffer[1 << 16];

// The plain-text copy NAME.KMX written beside the report as the report is
// written, when the host asks for it (HXMECH_REPORT_TEXT_COPY): it is made
// at the report's first write of the run from what the report already
// holds, takes every line the run writes to the report, and is ended at the
// end of the output section (end_report_text_copy). It is then the copy
// that copy_report_text would make of the whole report, with no second
// reading of the report. Its buffer, like the report's, lives as long as
// the library.
struct ReportTextCopy {
    File file;
    std::string path;  // the copy's path, empty when no copy is being made
    std::optional<ReportTextCopier> copier;
    bool failed = false;  // a copy that could not be made or written whole
};
ReportTextCopy text_copy;
char text_copy_buffer[1 << 16];

// Give the copier what the report file at `report` already holds (a report
// appended to across runs, or written again after its copy was ended).
bool copy_what_the_report_holds(const std::string& report, std::FILE* held) {
    struct stat st {};
    if (::fstat(::fileno(held), &st) != 0) return false;
    if (st.st_size == 0) return true;
    File in(open_report_output(report, "rb"));
    if (!in) return false;
    std::vector<char> block(kCopyBlock);
    return text_copy.copier->add_file(in.get(), block);
}

// Begin the copy of the report `report`, just opened as `held`, when the
// host asks for one and it is not under way.
void begin_report_text_copy(const std::string& report, std::FILE* held) {
    const char* asked = std::getenv(kReportTextCopyVariable);
    if (!asked || !*asked) return;
    const std::string path = report_base_path() + ".KMX";
    if (text_copy.path == path) return;
    end_report_text_copy();
    text_copy.path = path;
    text_copy.file.reset(open_report_output(path, "wb"));
    if (!text_copy.file) {
        text_copy.failed = true;
        return;
    }
    static const bool prefaulted = prefault_for_writing(text_copy_buffer, sizeof text_copy_buffer);
    (void)prefaulted;
    std::setvbuf(text_copy.file.get(), text_copy_buffer, _IOFBF, sizeof text_copy_buffer);
    text_copy.copier.emplace(text_copy.file.get());
    if (!copy_what_the_report_holds(report, held)) text_copy.failed = true;
}

// The bytes just written to the report, into its copy.
void add_to_report_text_copy(std::string_view bytes) {
    if (text_copy.copier) text_copy.copier->add(bytes);
}

// The run's report file, opened for appending at the first page or mark of
// the run; null, counted as a lost write, when it cannot be opened.
std::FILE* run_report_file() {
    FORM_WRITER_STATE& w = engine().form_writer;
    // A report folder that the host named and that could not be opened
    // takes no report: it is not written anywhere else.
    if (report_folder_refused()) {
        ++w.lost_report_writes;
        return nullptr;
    }
    if (w.report_file && is_report_file_path(w.report_file_path)) return w.report_file.get();
    const std::string path = report_file_path();
    if (w.report_file && w.report_file_path != path) close_report_file();
    if (!w.report_file) {
        w.report_file.reset(open_report_output(path, "ab"));
        if (!w.report_file) {
            ++w.lost_report_writes;
            return nullptr;
        }
        static const bool prefaulted = prefault_for_writing(report_buffer, sizeof report_buffer);
        (void)prefaulted;
        std::setvbuf(w.report_file.get(), report_buffer, _IOFBF, sizeof report_buffer);
        w.report_file_path = path;
        w.report_write_lost = false;
        begin_report_text_copy(path, w.report_file.get());
    }
    return w.report_file.get();
}

}  // namespace

ReportFile::ReportFile() : file_(run_report_file()) {}

void ReportFile::write_line(std::string_view line) {
    if (!file_) return;
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() ||
        std::fputs("\r\n", file_) == EOF)
        note_failed_write();
    add_to_report_text_copy(line);
    add_to_report_text_copy("\r\n");
}

void ReportFile::write_text(std::string_view text) {
    if (!file_) return;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) note_failed_write();
    add_to_report_text_copy(text);
}

// A failed write loses the page or mark: counted once for it.
void ReportFile::note_failed_write() {
    FORM_WRITER_STATE& w = engine().form_writer;
    if (!failed_) ++w.lost_report_writes;
    failed_ = true;
    w.report_write_lost = true;
}

void close_report_file() {
    FORM_WRITER_STATE& w = engine().form_writer;
    std::FILE* f = w.report_file.release();
    if (!f) return;
    // What is still buffered is written now: a failure counts as a lost
    // write unless a failed write of the file was already counted.
    const bool write_failed = std::ferror(f) != 0;
    if ((std::fclose(f) != 0 || write_failed) && !w.report_write_lost) ++w.lost_report_writes;
    w.report_file_path.clear();
    w.report_write_lost = false;
}

void end_report_text_copy() {
    if (!text_copy.path.empty()) {
        bool whole = !text_copy.failed;
        if (text_copy.copier) {
            text_copy.copier->finish();
            whole = whole && text_copy.copier->ok() && !std::ferror(text_copy.file.get());
        }
        if (text_copy.file && std::fclose(text_copy.file.release()) != 0) whole = false;
        // A copy that is not whole loses what it lacks: one lost report write.
        if (!whole) ++engine().form_writer.lost_report_writes;
    }
    text_copy.copier.reset();
    text_copy.file.reset();
    text_copy.path.clear();
    text_copy.failed = false;
}

bool append_report_lines(std::span<const std::string> lines) {
    ReportFile f;
    if (!f.is_open()) return false;
    for (const std::string& line : lines) f.write_line(line);
    return true;
}

bool append_report_line(std::string_view line) {
    const std::array<std::string, 1> one{std::string(line)};
    return append_report_lines(one);
}

int32_t copy_picture_file(const std::string& source, const std::string& destination, int32_t mode) {
    struct stat st {};
    const bool source_exists = stat_path(source.c_str(), st) == 0 && S_ISREG(st.st_mode);
    File in;
    if (source_exists || mode != 3) {
        in.reset(open_path(source.c_str(), "rb"));
        if (!in) return -1;
        if (same_file(source, destination)) return 0;
    }
    if (mode == 1) std::remove(destination.c_str());
    File out(open_report_output(destination, "ab"));
    if (!out) {
        SEND_HOST_LINE("K-MOR: Can not copy file");
        return -1;
    }
    if (!in) {
        const std::array<unsigned char, kEmptyDrawingHeader> zeros{};
        return std::fwrite(zeros.data(), 1, zeros.size(), out.get()) == zeros.size() ? 0 : -1;
    }
    std::vector<unsigned char> block;
    try {
        block.resize(kCopyBlock);
    } catch (const std::bad_alloc&) {
        return 12;
    }
    // The source's size when it was opened bounds the copy.
    std::fseek(in.get(), 0, SEEK_END);
    const long size = std::ftell(in.get());
    std::fseek(in.get(), 0, SEEK_SET);
    if (size < 0) return -1;
    auto left = static_cast<std::size_t>(size);
    while (left > 0) {
        const std::size_t want = left < kCopyBlock ? left : kCopyBlock;
        const std::size_t got = std::fread(block.data(), 1, want, in.get());
        if (got == 0) return std::ferror(in.get()) ? -1 : 0;
        if (std::fwrite(block.data(), 1, got, out.get()) != got) return -1;
        left -= got;
    }
    return std::fflush(out.get()) == 0 ? 0 : -1;
}

std::string join_strings(std::string_view first, std::string_view second) {
    std::string s(first);
    s += second;
    return s;
}

}  // namespace hx
