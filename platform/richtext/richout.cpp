/*
 * Appends report calls, with copies of their texts, to one process-wide list that the control
 * functions read and clear. The switch only changes what `IsRTFEnabled` answers; recording does
 * not consult it.
 */
#include "platform/richtext/richout.h"

#include <utility>

namespace hx::richout {

namespace {

struct Recorder {
    bool enabled = false;
    std::vector<Call> calls;
    std::size_t dropped = 0;
};

Recorder& recorder() {
    static Recorder r;
    return r;
}

void record(const char* function, std::vector<std::string> args) {
    Recorder& r = recorder();
    // At the cap the earliest calls are kept and later ones only counted, which bounds the memory
    // used.
    if (r.calls.size() >= kMaxRecordedCalls) {
        ++r.dropped;
        return;
    }
    r.calls.push_back(Call{function, std::move(args)});
}

// A null text is recorded as an empty one, because a `std::string` cannot be built from null.
std::string text(const char* s) {
    return s ? std::string(s) : std::string();
}

}  // namespace

int IsRTFEnabled() {
    return recorder().enabled ? 1 : 0;
}

void ParseRTF(const char* template_path, const char* key, const char* fields) {
    record("ParseRTF", {text(template_path), text(key), text(fields)});
}

void SectionStart(const char* name) {
    record("SectionStart", {text(name)});
}
void SectionEnd() {
    record("SectionEnd", {});
}
void PageBreak() {
    record("PageBreak", {});
}
void ComponentBreak() {
    record("ComponentBreak", {});
}
void TOCBreak() {
    record("TOCBreak", {});
}

void set_enabled(bool on) {
    recorder().enabled = on;
}
// Refers to the live list, so later calls and a clear show through it.
const std::vector<Call>& recorded_calls() {
    return recorder().calls;
}
std::size_t dropped_calls() {
    return recorder().dropped;
}
void clear_recorded_calls() {
    recorder().calls.clear();
    recorder().dropped = 0;
}

}  // namespace hx::richout
