// The log of reads of unwritten words (test builds with HX_UNWRITTEN_CHECK).
#include "data/unwritten_check.h"

#if HX_UNWRITTEN_CHECK

#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "data/access.h"
#include "data/call_trace.h"
#include "data/checked_words.h"
#include "data/engine_state.h"
#include "data/not_given.h"
#include "data/run_control.h"

namespace hx {

namespace {

struct UnwrittenLog {
    std::string path;  // empty: the check is off for this run
    std::set<std::pair<uint32_t, std::string>> seen;
    bool zeros = false;
};

UnwrittenLog& log_state() {
    static UnwrittenLog s;
    return s;
}

// The Master Array cells are plain cells: an access hands out the cell, and
// whether the routine then reads it or writes it cannot be seen at the
// access. It is classed at the cell's next access (or at the end of the run):
// a cell whose value changed since an access was written; one whose value is
// the same was read. A cell counts as written from the first change of its
// value (from the run's clear, 0); the input assignment and the defaults are
// routines of the run like the calculations, so a cell the job gives is
// written. A write of the value a cell already holds is taken for a read
// (the one case this classing cannot tell apart; the log names the place,
// an assignment there shows it).
struct MasterAccess {
    bool open = false;
    std::source_location at;
    std::size_t stage = 0;  // the number of call-trace stages at the access
    int64_t component = 0;  // the component in calculation (RC(ICOMP)) at the access
};

// A read of an unwritten cell, kept until the end of the run: by then it is
// known whether a routine wrote the cell later (a read before its writer) or
// never (the job gave no value and no routine computed one).
struct MasterRead {
    std::string stage;
    std::string place;
    int64_t component = 0;
};

struct MasterWatch {
    std::array<uint32_t, kMasterCells> last{};  // the value's bits at the last access
    std::array<bool, kMasterCells> written{};
    std::array<MasterAccess, kMasterCells> access{};
    // The first read of each cell by each routine.
    std::map<std::pair<long long, std::string>, MasterRead> reads;
};

MasterWatch& master_watch() {
    static MasterWatch w;
    return w;
}

// "float hx::{anonymous}::rw(int)" -> "hx::{anonymous}::rw"; a lambda's name
// "hx::f()::<lambda(int)>" -> "hx::f", the routine the lambda belongs to.
std::string routine_name(std::string_view fn) {
    if (fn.starts_with("decltype(auto) ")) fn.remove_prefix(15);
    const std::size_t paren = fn.find('(');
    std::string_view head = fn.substr(0, paren);
    const std::size_t space = head.rfind(' ');
    if (space != std::string_view::npos) head = head.substr(space + 1);
    return std::string(head);
}

std::string_view stage_at(std::size_t count) {
    const auto& stages = engine().call_trace.stages;
    if (count == 0 || count > stages.size()) return "-";
    return stages[count - 1];
}

std::string_view current_stage() {
    return stage_at(engine().call_trace.stages.size());
}

// A read of Master Array cell n no routine of the run had written, kept
// (once per cell and reading routine) for the end of the run.
// Reads before the first stage of the calculation section are not kept: the
// input assignment, the defaults and the unit conversion go over whole
// columns, given or not.
void keep_master_read(long long n, const MasterAccess& a) {
    if (a.stage == 0) return;
    MasterWatch& w = master_watch();
    auto [it, fresh] = w.reads.try_emplace({n, routine_name(a.at.function_name())});
    if (!fresh) return;
    it->second.stage = std::string(stage_at(a.stage));
    it->second.place = std::string(a.at.file_name()) + ":" + std::to_string(a.at.line());
    it->second.component = a.component;
}

// The kept reads into the log: area, component, column, -, reading routine,
// stage, place, state (`unwritten`: no routine of the run wrote the cell;
// `read before written`: a routine wrote it after the read), and the
// component in calculation at the read.
void log_master_reads() {
    static constexpr const char* kNames[15] = {"ZTYP",  "ZMAT",  "ZOD",   "ZTKS",  "ZNO",
                                               "ZDIMA", "ZDIMB", "ZDIMC", "ZDIMD", "ZDIME",
                                               "ZDIMF", "ZDIMG", "ZDIMH", "ZDIMI", "ZDIMJ"};
    MasterWatch& w = master_watch();
    if (w.reads.empty()) return;
    std::FILE* f = std::fopen(log_state().path.c_str(), "a");
    if (!f) return;
    for (const auto& [key, r] : w.reads) {
        const long long n = key.first;
        const int column = static_cast<int>((n - 1) / kComponents + 1);
        const int component = static_cast<int>((n - 1) % kComponents + 1);
        const std::string name =
            column <= 15 ? std::string(kNames[column - 1]) : "A" + std::to_string(column);
        const bool later = w.written[static_cast<std::size_t>(n - 1)];
        std::fprintf(f, "master\t%d\t%s\t-\t%s\t%s\t%s\t%s\t%lld\n", component, name.c_str(),
                     key.second.c_str(), r.stage.c_str(), r.place.c_str(),
                     later ? "read before written" : "unwritten",
                     static_cast<long long>(r.component));
    }
    std::fclose(f);
    w.reads.clear();
}

// The last access of cell n classed: a read when the value is as it left it.
void settle_master_access(long long n, uint32_t bits) {
    MasterWatch& w = master_watch();
    const std::size_t i = static_cast<std::size_t>(n - 1);
    MasterAccess& a = w.access[i];
    if (bits != w.last[i]) {
        w.written[i] = true;
        w.last[i] = bits;
    } else if (a.open && !w.written[i]) {
        keep_master_read(n, a);
    }
    a.open = false;
}

}  // namespace

void unwritten_check_start_run() {
    UnwrittenLog& s = log_state();
    s.seen.clear();
    const char* path = std::getenv("HXMECH_CHECK_UNWRITTEN");
    s.path = path ? path : "";
    const char* zeros = std::getenv("HXMECH_CHECK_UNWRITTEN_ZEROS");
    s.zeros = !s.path.empty() && zeros && std::string_view(zeros) == "1";
    // The Master Array is cleared at the start of the run: every cell 0 and
    // unwritten.
    MasterWatch& w = master_watch();
    w.last.fill(0u);
    w.written.fill(false);
    w.access.fill(MasterAccess{});
    w.reads.clear();
}

float& master_cell_at(long long n, const std::source_location& at) {
    float& cell = engine().master.cell(n);
    if (log_state().path.empty()) return cell;
    settle_master_access(n, std::bit_cast<uint32_t>(cell));
    MasterWatch& w = master_watch();
    const std::size_t i = static_cast<std::size_t>(n - 1);
    if (!w.written[i]) {
        const float c = engine().run_control.cell(rc::ICOMP);
        w.access[i] = {true, at, engine().call_trace.stages.size(),
                       c >= 0 && c <= 1000 ? static_cast<int64_t>(c) : -1};
    }
    return cell;
}

void unwritten_check_end_run() {
    if (log_state().path.empty()) return;
    for (long long n = 1; n <= kMasterCells; ++n)
        settle_master_access(n, std::bit_cast<uint32_t>(engine().master.cell(n)));
    log_master_reads();
}

bool unwritten_zeros_rule() {
    return log_state().zeros;
}

void unwritten_read(uint32_t origin, const std::source_location& at) {
    UnwrittenLog& s = log_state();
    if (s.path.empty()) return;
    std::string routine = routine_name(at.function_name());
    if (!s.seen.emplace(origin, routine).second) return;
    const uint32_t area = origin_area(origin);
    const char* state = (origin & kOriginNotGiven) != 0  ? "not given"
                        : (origin & kOriginCleared) != 0 ? "cleared"
                                                         : "unwritten";
    const uint32_t component = (origin >> 12) & 0xFFFu;
    const uint32_t word = origin & 0xFFFu;
    std::FILE* f = std::fopen(s.path.c_str(), "a");
    if (!f) return;
    // area, component, record, word of the record, routine, stage, place,
    // state (left not given by its owner, cleared by its owner and never
    // filled, or never touched)
    if (area == kOriginRecord)
        std::fprintf(f, "record\t%u\t%u\t%u\t%s\t%.*s\t%s:%u\t%s\n", component,
                     (word - 1) / 100 + 1, (word - 1) % 100 + 1, routine.c_str(),
                     static_cast<int>(current_stage().size()), current_stage().data(),
                     at.file_name(), static_cast<unsigned>(at.line()), state);
    else
        std::fprintf(f, "calc_args\t-\t-\t%u\t%s\t%.*s\t%s:%u\t%s\n", word, routine.c_str(),
                     static_cast<int>(current_stage().size()), current_stage().data(),
                     at.file_name(), static_cast<unsigned>(at.line()), state);
    std::fclose(f);
}

}  // namespace hx

#else

namespace hx {
void unwritten_check_start_run() {}
void unwritten_check_end_run() {}
bool unwritten_zeros_rule() {
    return false;
}
}  // namespace hx

#endif
