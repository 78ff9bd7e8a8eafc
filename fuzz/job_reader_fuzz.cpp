// libFuzzer target of the job reader and the change-code reader: one input is
// a job's application interface file. It is read into the input vector and
// the job texts as a design run reads it; when it reads, the change-code
// lines it carried are applied as the calculation section applies them, with
// an include file of the job folder at hand. Each input starts from a cleared
// run state, so an input never depends on the ones before it.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "data/access.h"
#include "data/engine_state.h"
#include "input/change_codes.h"
#include "run/file_units.h"
#include "runhost.h"
#include "util/fixed_text.h"
#include "util/interface_reader.h"

namespace {

// The input's lines: they end at '\n' (a '\r' before it stays part of the
// line, as in a file); a last line without a line end is a line too.
class BytesLineSource final : public hx::LineSource {
  public:
    BytesLineSource(const uint8_t* data, std::size_t size)
        : data_(reinterpret_cast<const char*>(data)), size_(size) {}
    bool next_line(std::string& line) override {
        if (pos_ >= size_) return false;
        std::size_t end = pos_;
        while (end < size_ && data_[end] != '\n') ++end;
        line.assign(data_ + pos_, end - pos_);
        pos_ = end < size_ ? end + 1 : end;
        return true;
    }

  private:
    const char* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// A job folder and a scratch folder of this process, with one include file.
std::string g_job_folder;
std::string g_scratch_folder;

void make_folders() {
    const char* tmp = std::getenv("TMPDIR");
    std::string templ = std::string(tmp && *tmp ? tmp : "/tmp") + "/hxfuzz-XXXXXX";
    if (::mkdtemp(templ.data()) == nullptr) std::abort();
    g_job_folder = templ + "/";
    g_scratch_folder = templ + "/";
    if (std::FILE* f = std::fopen((g_job_folder + "INC.KMI").c_str(), "wb")) {
        std::fputs("SHTH=0.5\nXR\n1 2 3 4 5\nDA\n1.5 2.5\nTSTP=225\n", f);
        std::fclose(f);
    }
}

void quiet_host() {
    hxhost_config cfg{};
    cfg.console_text = [](void*, const char*) {};
    cfg.message = [](void*, const char*) {};
    cfg.status_line = [](void*, int64_t, const char*, int64_t) {};
    cfg.failed_open = [](void*, const char*, int64_t) {};
    hxhost_configure(&cfg);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    make_folders();
    quiet_host();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace hx;
    EngineState& s = engine();
    reset_run_state(s);
    s.paths.job_folder = g_job_folder;
    s.paths.scratch_folder = g_scratch_folder;
    s.paths.output_name = "FUZZ";
    s.paths.job_name = "FUZZ";
    copy_to_cbuf(s.entry.job_folder, sizeof s.entry.job_folder, g_job_folder);
    copy_to_cbuf(s.entry.scratch_folder, sizeof s.entry.scratch_folder, g_scratch_folder);

    BytesLineSource source(data, size);
    bool whole = false;
    if (READ_APP_INTERFACE("ZELKA", source, &whole) != 0) return 0;

    // The calculation section sets the unit system and the file units
    // before it applies the change codes.
    for (int n = 51; n <= 100; ++n) s.units.cell(n) = n;
    ZTKS(124) = 1;
    int64_t new_units = 0, unit_value = 0;
    B_CHANGE(1, new_units, 7, unit_value);
    close_all_units();
    return 0;
}
