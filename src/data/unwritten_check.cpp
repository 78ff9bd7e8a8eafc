// The log of reads of unwritten words (test builds with HX_UNWRITTEN_CHECK).
#include "data/unwritten_check.h"

#if HX_UNWRITTEN_CHECK

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "data/call_trace.h"
#include "data/checked_words.h"
#include "data/engine_state.h"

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

std::string_view current_stage() {
    const auto& stages = engine().call_trace.stages;
    return stages.empty() ? std::string_view("-") : std::string_view(stages.back());
}

}  // namespace

void unwritten_check_start_run() {
    UnwrittenLog& s = log_state();
    s.seen.clear();
    const char* path = std::getenv("HXMECH_CHECK_UNWRITTEN");
    s.path = path ? path : "";
    const char* zeros = std::getenv("HXMECH_CHECK_UNWRITTEN_ZEROS");
    s.zeros = !s.path.empty() && zeros && std::string_view(zeros) == "1";
}

bool unwritten_zeros_rule() {
    return log_state().zeros;
}

void unwritten_read(uint32_t origin, const std::source_location& at) {
    UnwrittenLog& s = log_state();
    if (s.path.empty()) return;
    std::string routine = routine_name(at.function_name());
    if (!s.seen.emplace(origin, routine).second) return;
    const uint32_t area = (origin & ~kOriginCleared) >> 24;
    const char* state = (origin & kOriginCleared) != 0 ? "cleared" : "unwritten";
    const uint32_t component = (origin >> 12) & 0xFFFu;
    const uint32_t word = origin & 0xFFFu;
    std::FILE* f = std::fopen(s.path.c_str(), "a");
    if (!f) return;
    // area, component, record, word of the record, routine, stage, place,
    // state (cleared by its owner and never filled, or never touched)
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
bool unwritten_zeros_rule() {
    return false;
}
}  // namespace hx

#endif
