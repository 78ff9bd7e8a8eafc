// libFuzzer target of the drawing readers: one input is written as a binary
// drawing file (".BFD") and as a text drawing (".KMD") of a job folder, and
// each is read as the picture loading reads it: drawings 1, 2 and 3 (and 0
// and 101, which mean 1), sized and loaded into a slot. The readers must
// refuse what does not fit the file and never read past it.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "output/drawing_files.h"
#include "runhost.h"

namespace {

std::string g_folder;

void write_input(const std::string& path, const uint8_t* data, std::size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* tmp = std::getenv("TMPDIR");
    std::string templ = std::string(tmp && *tmp ? tmp : "/tmp") + "/hxfuzzdraw-XXXXXX";
    if (::mkdtemp(templ.data()) == nullptr) std::abort();
    g_folder = templ + "/";
    hxhost_config cfg{};
    cfg.console_text = [](void*, const char*) {};
    hxhost_configure(&cfg);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace hx;
    for (const char* name : {"F.BFD", "F.KMD"}) {
        const std::string path = g_folder + name;
        write_input(path, data, size);
        for (int number : {0, 1, 2, 3, 101}) {
            (void)size_drawing(path, number);
            LoadedDrawing slot;
            (void)load_drawing_slot(slot, path, number);
        }
    }
    return 0;
}
