#include "output/report_file.h"

#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "data/engine_state.h"
#include "entry/entry.h"
#include "run/run_services.h"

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

bool same_file(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

std::string report_base_path() {
    const std::string_view name = get_output_name();
    const bool usable = !name.empty() && is_plain_output_name(name);
    return std::string(get_job_folder()) + std::string(usable ? name : std::string_view("OUTPUT"));
}

std::string report_file_path() {
    return report_base_path() + ".KMO";
}

ReportFile::ReportFile() : file_(std::fopen(report_file_path().c_str(), "ab")) {
    if (!file_) ++engine().form_writer.lost_report_writes;
}

ReportFile::~ReportFile() {
    if (!file_) return;
    const bool write_failed = std::ferror(file_) != 0;
    if ((std::fclose(file_) != 0 || write_failed) && !failed_) {
        ++engine().form_writer.lost_report_writes;
    }
}

void ReportFile::write_line(std::string_view line) {
    if (!file_) return;
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() ||
        std::fputs("\r\n", file_) == EOF) {
        if (!failed_) ++engine().form_writer.lost_report_writes;
        failed_ = true;
    }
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
    const bool source_exists = ::stat(source.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    File in;
    if (source_exists || mode != 3) {
        in.reset(std::fopen(source.c_str(), "rb"));
        if (!in) return -1;
        if (same_file(source, destination)) return 0;
    }
    if (mode == 1) std::remove(destination.c_str());
    File out(std::fopen(destination.c_str(), "ab"));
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
