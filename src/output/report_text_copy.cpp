#include "output/report_text_copy.h"

#include <cstdio>
#include <memory>
#include <string_view>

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
    File out(std::fopen(destination.c_str(), "wb"));
    if (!out) return false;
    File in(std::fopen(source.c_str(), "rb"));
    if (!in) return true;
    std::string line;
    bool ok = true;
    int c = 0;
    bool pending = false;
    while ((c = std::fgetc(in.get())) != EOF) {
        pending = true;
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            ok = write_line(out.get(), line) && ok;
            line.clear();
            pending = false;
        } else {
            line.push_back(static_cast<char>(c));
        }
    }
    if (pending) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ok = write_line(out.get(), line) && ok;
    }
    return std::fflush(out.get()) == 0 && ok;
}

}  // namespace hx
