#include "output/report_text_copy.h"

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "util/memory_pages.h"

namespace hx {

namespace {

constexpr std::size_t kPieceLength = 254;

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool keep_piece(std::string_view piece) {
    return !piece.starts_with("$$$") && !piece.starts_with("[Page break]");
}

bool write_piece(std::FILE* out, std::string_view piece) {
    if (const std::size_t tab = piece.find('\t'); tab != std::string_view::npos)
        piece = piece.substr(0, tab);
    if (!keep_piece(piece)) return true;
    return std::fwrite(piece.data(), 1, piece.size(), out) == piece.size() &&
           std::fputs("\r\n", out) != EOF;
}

// One line of the source, without its line end: pieces of at most 254
// characters.
bool write_line(std::FILE* out, std::string_view line) {
    if (line.empty()) return write_piece(out, line);
    for (std::size_t at = 0; at < line.size(); at += kPieceLength)
        if (!write_piece(out, line.substr(at, kPieceLength))) return false;
    return true;
}

}  // namespace

void ReportTextCopier::copy_line(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ok_ = write_line(out_, line) && ok_;
}

void ReportTextCopier::add(std::string_view bytes) {
    // Only a line that runs across two pieces is gathered; every other line
    // is copied from the piece as it stands.
    std::size_t at = 0;
    for (std::size_t end; (end = bytes.find('\n', at)) != std::string_view::npos; at = end + 1) {
        if (carried_.empty()) {
            copy_line(bytes.substr(at, end - at));
        } else {
            carried_.append(bytes.substr(at, end - at));
            copy_line(carried_);
            carried_.clear();
        }
    }
    carried_.append(bytes.substr(at));
}

bool ReportTextCopier::add_file(std::FILE* in, std::span<char> block) {
    std::size_t got = 0;
    while ((got = std::fread(block.data(), 1, block.size(), in)) > 0)
        add(std::string_view(block.data(), got));
    return !std::ferror(in);
}

void ReportTextCopier::finish() {
    if (!carried_.empty()) copy_line(carried_);
    carried_.clear();
}

bool copy_report_text(const std::string& source, const std::string& destination) {
    // The copy goes out in large blocks; the buffer outlives the file.
    std::vector<char> buffer, block;
    resize_prefaulted(buffer, 1 << 16);
    resize_prefaulted(block, 1 << 16);
    File out(std::fopen(destination.c_str(), "wb"));
    if (!out) return false;
    std::setvbuf(out.get(), buffer.data(), _IOFBF, buffer.size());
    File in(std::fopen(source.c_str(), "rb"));
    if (!in) return true;
    // The report is read in large blocks (a report of some thousand lines
    // read character by character cost more than the rest of the copy), so
    // the copy holds one block and one line, never the whole report.
    ReportTextCopier copier(out.get());
    const bool read_whole = copier.add_file(in.get(), block);
    copier.finish();
    // A copy cut short by a failed read is no copy.
    const bool ok = copier.ok() && read_whole;
    return std::fflush(out.get()) == 0 && ok;
}

}  // namespace hx
