// reference_docs DOCS_FOLDER
//
// Writes the two generated references into DOCS_FOLDER: messages.md from
// the command line's message catalogue and items.md from the input check's
// tables (see reference_docs.h). A file whose text is already the same is
// left untouched. Exits 2 on bad usage or a file that cannot be written.
#include <filesystem>
#include <iostream>
#include <string>

#include "reference_docs.h"
#include "tool_files.h"

namespace {

bool write_if_changed(const std::filesystem::path& path, const std::string& text) {
    std::string old;
    if (hx::read_text_file(path, old) && old == text) return true;
    const auto* data = reinterpret_cast<const unsigned char*>(text.data());
    return hx::write_file_in_place("reference_docs", path, {data, text.size()});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: reference_docs DOCS_FOLDER\n";
        return 2;
    }
    const std::filesystem::path docs = argv[1];
    if (hxcli::message_catalog().empty()) {
        std::cerr << "reference_docs: the built-in message catalogue does not read\n";
        return 2;
    }
    const bool ok =
        write_if_changed(docs / "messages.md", hx::messages_reference(hxcli::message_catalog())) &&
        write_if_changed(docs / "items.md", hx::items_reference());
    return ok ? 0 : 2;
}
