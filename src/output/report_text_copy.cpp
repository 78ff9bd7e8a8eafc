#include "output/report_text_copy.h"

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

bool copy_report_text(const std::string& source, const std::string& destination) {
    // The copy goes out in large blocks; the buffer outlives the file.
    std::vector<char> buffer(1 << 16);
    File out(std::fopen(destination.c_str(), "wb"));
    if (!out) return false;
    std::setvbuf(out.get(), buffer.data(), _IOFBF, buffer.size());
    File in(std::fopen(source.c_str(), "rb"));
    if (!in) return true;
    // The whole report in large blocks (a report of some thousand lines read
    // character by character cost more than the rest of the copy).
    std::string text;
    char block[65536];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, in.get())) > 0) text.append(block, got);
    bool ok = true;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        const bool ended = end != std::string::npos;
        if (!ended) end = text.size();
        std::string_view line(text.data() + at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ok = write_line(out.get(), line) && ok;
        at = ended ? end + 1 : end;
    }
    return std::fflush(out.get()) == 0 && ok;
}

}  // namespace hx
