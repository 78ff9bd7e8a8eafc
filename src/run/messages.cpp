#include "run/messages.h"

#include "data/access.h"
#include "entry/results_writer.h"
#include "util/float_to_int.h"

namespace hx {
namespace {

// Entries 1..50 of the memory are searched; entry 51 takes a new pair when
// they are all taken, and is never searched, so such a pair is not
// remembered.
constexpr int kSearchedEntries = 50;
constexpr int kOverflowEntry = 51;

}  // namespace

void B_EMIT_MESSAGE(int64_t number, int64_t kind, float value1, float value2) {
    MESSAGE_MEMORY& m = engine().messages;
    if (m.muted > 0) return;
    // ICOMP as an integer; a cell that no integer can hold (a fault of the
    // caller) is clamped rather than converted with undefined behaviour.
    const int64_t c = trunc_to_int64(RC(rc::ICOMP));

    // Search the remembered pairs up to the first free entry (component 0).
    bool found = false;
    int slot = kOverflowEntry;
    for (int i = 1; i <= kSearchedEntries; ++i) {
        if (m.component(i) == 0) {
            slot = i;
            break;
        }
        if (m.component(i) == c && m.number(i) == number) {
            found = true;
            break;
        }
    }
    if (!found) {
        m.component(slot) = c;
        m.number(slot) = number;
    }
    m.found = found;
    m.last_kind = static_cast<int64_t>(static_cast<uint64_t>(kind) + 1u);
    m.last_component = c;

    if (number > 0 && !found && kind >= msg::WARNING && kind <= msg::NOTE) {
        // The message line carries 32-bit fields: the low 32 bits of the
        // number and of the component.
        write_result_message(static_cast<int32_t>(number), static_cast<int32_t>(kind + 1), value1,
                             0, value2, 0, static_cast<int32_t>(c));
    }
}

MessagesMuted::MessagesMuted() {
    ++engine().messages.muted;
}

MessagesMuted::~MessagesMuted() {
    --engine().messages.muted;
}

}  // namespace hx
