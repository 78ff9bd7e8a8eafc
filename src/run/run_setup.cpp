// Run set-up of a design run: the file units and run options, the job's
// interface file read into the input vector, the input-level defaults, the
// minimum-data test, the standard data files and the run images.
#include "run/run_setup.h"

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "data/access.h"
#include "entry/entry.h"
#include "host/job_items.h"
#include "host/run_input_check.h"
#include "run/file_units.h"
#include "run/language.h"
#include "run/main_routine.h"
#include "run/prelim_sizing.h"
#include "run/program_files.h"
#include "run/run_images.h"
#include "run/run_services.h"
#include "runhost.h"
#include "util/float_to_int.h"
#include "util/interface_file.h"
#include "util/interface_reader.h"

namespace hx {

namespace {

// The interface file as the reader sees it: the lines of the file open on a unit.
class UnitLineSource final : public LineSource {
  public:
    explicit UnitLineSource(int64_t unit) : unit_(unit) {}
    bool next_line(std::string& line) override { return unit_read_line(unit_, line); }

  private:
    int64_t unit_;
};

// The 37 items that tell "not given" (0) from "given as zero" (-1) after the read.
constexpr int kMarkedItems[] = {13,   14,   195,  1384, 1393, 1392, 1391, 1388, 1389, 1594,
                                1338, 1358, 1346, 1010, 1011, 1136, 282,  1417, 67,   68,
                                1256, 3440, 3441, 3442, 3443, 3444, 3445, 3446, 3447, 3448,
                                1033, 1037, 1083, 1087, 1035, 1039, 1085};
static_assert(sizeof kMarkedItems / sizeof kMarkedItems[0] == 37);

constexpr float kNotGiven = -32000.0f;

// The input-level defaults that run set-up applies to the items just read.
void apply_input_level_defaults() {
    if (X(23) == 2) X(201) = X(202) = X(203) = 0;
    // A zero item 1007 or 1008 that was entered stays a very small positive value.
    const float tiny = std::bit_cast<float>(uint32_t{0x33D6BF95u});  // 1e-7
    if (X(1007) == 0 && D(1007) == 1) X(1007) = tiny;
    if (X(1008) == 0 && D(1008) == 1) X(1008) = tiny;
    // A zero counts as no value supplied.
    for (int n = 1; n <= kInputItems; ++n)
        if (X(n) == 0) D(n) = 0;
    if ((X(202) == 5 || X(202) == 6) && D(157) == 0) X(157) = 0;
    if ((X(203) == 6 || X(203) == 7) && (X(1227) == 4 || X(1227) == 8)) {
        X(1227) = 4;
        if (X(1225) > 0) X(1228) = X(1225);
    }
}

// Round to the nearest integer, halves away from zero.
long round_half_away(float v) {
    return std::lround(v);
}

void set_division_option() {
    X(1109) = (round_half_away(X(1998)) >= 2 && round_half_away(X(1998)) <= 4) ? 2 : 1;
}

// Read record 1 of a standard data file into a block of words.
bool read_standard_file(const char* name, float* words, std::size_t count) {
    const int64_t u = engine().units.cell(unit::STANDARD_DATA);
    if (OPEN_CLOSE_UNIT(1, u, name, "PDA", 4, static_cast<int64_t>(count * 4), "DUDFORZZ") != 0)
        return false;
    const bool ok = unit_read_direct(u, 1, words, count * 4);
    OPEN_CLOSE_UNIT(2, u, name, "PDA", 4, 0, "DUDFORZZ");
    return ok;
}

// The path by which a standard data file is sought: the job folder's copy
// when there is one, else the program folder's.
std::string standard_file_path(const char* name) {
    const std::string in_job = RESOLVE_DATA_PATH(name, "PDA", 2);
    return file_exists(in_job.c_str()) ? in_job : RESOLVE_DATA_PATH(name, "PDA", 1);
}

// Copy the standard material and option words into the run-control cells.
void copy_standard_words() {
    STD_RECORDS& sr = engine().std_records;
    // Fifteen blocks of 20 words of the material record, in this order of
    // first file word, go to cells 301..600.
    constexpr int kFirstWord[15] = {1,   81,  501, 521, 541, 561, 581, 601,
                                    621, 641, 661, 721, 741, 21,  41};
    for (int k = 1; k <= 15; ++k)
        for (int i = 0; i < 20; ++i) RC(281 + 20 * k + i) = sr.std_materials(kFirstWord[k - 1] + i);
    RC(601) = sr.std_options(305);
    RC(602) = sr.std_options(255);
    for (int i = 0; i < 10; ++i) {
        RC(609 + i) = sr.std_materials(181 + i);
        RC(619 + i) = sr.std_materials(201 + i);
    }
}

}  // namespace

void stop_run_setup(const std::string& console_text, const std::string& reason) {
    SEND_HOST_LINE(console_text);
    runhost_stop_run();
    RUN_STATUS& st = engine().run_status;
    st.stopped = true;
    if (st.reason.empty()) st.reason = reason.empty() ? console_text : reason;
}

void stop_on_failed_scratch_write(int64_t unit) {
    const int error = errno;
    const std::string file = shown_path(unit_file_path(unit, "", "TMP", 3));
    std::string reason = "the scratch file " + file + " could not be written";
    if (error != 0) reason += std::string(": ") + std::strerror(error);
    stop_run_setup("ZELKA - Problem writing a scratch file", reason);
}

void B_MARK_GIVEN_ZEROS(int64_t mode) {
    for (int n : kMarkedItems) {
        float& x = X(n);
        if (mode == 0) {
            x = kNotGiven;
        } else if (x == kNotGiven) {
            x = 0;  // the interface file did not give it
        } else if (x == 0) {
            x = -1;  // the file gave it as zero
        }
    }
}

void KMAIN() {
    EngineState& s = engine();
    int64_t status = 0, number = 0;
    std::string t1, t2, t3;
    RUN_SERVICES(1, status, t1, t2, t3, number);
    RUN_SERVICES(13, status, t1, t2, t3, number);
    const std::string job_name = t1;
    s.units.cell(unit::RUN_MODE) = 3;
    s.material.prompt_cell = 0;

    // The job's interface file.
    const int64_t ju = s.units.cell(unit::INTERFACE_FILE);
    // The job file's extension as the job path spells it: KMT in any letter case.
    const std::string job_type = get_job_extension();
    if (OPEN_CLOSE_UNIT(3, ju, job_name, job_type, 2, kJobRecordLength, "DFSEORZZ") != 0) {
        stop_run_setup("ZELKA - Cannot open the job file " + job_name + "." + job_type,
                       "cannot open the job file " + RESOLVE_DATA_PATH(job_name, job_type, 2));
        return;
    }
    B_MARK_GIVEN_ZEROS(0);
    UnitLineSource source(ju);
    // The input check below takes the job's items as this read gathers them:
    // the job file is read and parsed once.
    JobItems job_items;
    JobItemsSink job_items_sink(job_items, JobItemsSink::Names::Left);
    bool whole_file = false;
    const int64_t read_status = READ_APP_INTERFACE("ZELKA", source, &whole_file, &job_items_sink);
    B_MARK_GIVEN_ZEROS(1);
    OPEN_CLOSE_UNIT(2, ju, job_name, job_type, 2, kJobRecordLength, "DFSEORZZ");
    // A job file that is not an interface file, has an unreadable line or
    // ends before its end mark is never taken as a (partial) job.
    const std::string job_path = RESOLVE_DATA_PATH(job_name, job_type, 2);
    if (read_status != 0) {
        stop_run_setup("ZELKA - The job file is not a readable interface file",
                       "the job file " + job_path + " is not a readable interface file");
        return;
    }
    if (!whole_file) {
        stop_run_setup("ZELKA - The job file ends before its [Results-Scalar] line",
                       "the job file " + job_path +
                           " ends before its [Results-Scalar] line (is it truncated?)");
        return;
    }
    apply_input_level_defaults();
    set_division_option();

    // A job given by its heat-transfer area is sized before its minimum
    // data are decided: the sizing gives the tube and shell dimensions that
    // the minimum data ask for. The items it gives join the job's for the
    // check.
    std::map<int, float> sized;
    if (X(21) == 9) {
        const std::vector<float> before(s.input.items.data(), s.input.items.data() + kInputItems);
        B_PRELIM_SIZING();
        for (int n = 1; n <= kInputItems; ++n)
            if (std::memcmp(&before[n - 1], &X(n), sizeof(float)) != 0) sized[n] = X(n);
    }

    // The input check on the job as the run takes it: its Errors, so that a
    // result spoilt by an item outside its limits shows its cause, and the
    // minimum data for a design run, decided as the check decides them. The
    // job's own minimum-data flags (items 4982 and 4983) are not trusted: a
    // job that says 1 without a shell diameter would compute with a shell
    // of no diameter and print infinities.
    if (!check_job_input(job_items, sized)) {
        stop_run_setup("ZELKA - Does not contain sufficient data to execute", "");
        return;
    }

    // The data files of the program folder, looked at before any is read:
    // each must be there at the size the program folder's manifest gives,
    // and is hashed against the manifest when the run first reads it (the
    // standard data files below too).
    const UntrustedFile untrusted = untrusted_program_file();

    // The standard data files; the reason names the file that failed.
    const struct {
        const char* name;
        float* words;
        std::size_t count;
    } standard[] = {{"N_STDOPR", s.std_records.std_options.data(), 1000},
                    {"N_STDLAB", &RC(rc::STD_LABELS_FIRST), 200},
                    {"N_STDMTL", s.std_records.std_materials.data(), 2000}};
    for (const auto& f : standard) {
        if (!read_standard_file(f.name, f.words, f.count)) {
            stop_run_setup("ZELKA - Problem reading a file in KMAIN",
                           "Problem reading a file in KMAIN: " + standard_file_path(f.name));
            return;
        }
    }
    copy_standard_words();

    // The other data files of the program folder: the run needs them all (a
    // missing material file fails every property fetch, a missing table or
    // vocabulary loses results and messages, a missing form library report
    // pages), so a program folder without one stops the run, naming it.
    // Each of them as the build laid it out (the program folder's manifest):
    // one cut short, emptied or overwritten would change results without a
    // word, so it stops the run too (one found at another size here, one
    // with other contents when the run reads it).
    if (!untrusted.path.empty()) {
        const std::string file = untrusted.path.substr(untrusted.path.find_last_of('/') + 1);
        stop_run_setup(
            (untrusted.missing ? "ZELKA - Missing data file " : "ZELKA - Damaged data file ") +
                file,
            untrusted.reason);
        return;
    }

    // The run images.
    bool written = write_run_image_fort61(false);
    const int64_t selector = trunc_to_int64(X(2));
    if (written) {
        if (selector == 2) write_aux_run_image(67);
        if (selector == 3) write_aux_run_image(68);
        RC(rc::IMAGE_STATE) = 0;
        written = write_run_control_image("DUSVNWZZ");
    }
    if (!written) stop_run_setup("ZELKA - Problem writing a file in KMAIN", "");
}

}  // namespace hx
