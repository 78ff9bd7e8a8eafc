// The message emitter: the only way the engine reports warnings, limits,
// errors, suggestions and notes to the host. A message carries a number, a
// kind, the current component and two values; the host owns the texts.
#pragma once

#include <cstdint>

namespace hx {

// Message kinds as callers pass them.
namespace msg {
inline constexpr int64_t WARNING = 0;
inline constexpr int64_t LIMIT = 1;
inline constexpr int64_t ERROR = 2;
inline constexpr int64_t SUGGESTION = 3;
inline constexpr int64_t NOTE = 4;
}  // namespace msg

// Emit message `number` of `kind` (0 Warning .. 4 Note) for the current
// component ICOMP (run-control cell 10, truncated toward zero), with two
// values. Each (component, number) pair is written once while the emitter's
// memory of 50 pairs lasts; a number of 0 or less is never written but takes
// an entry; a kind outside 0..4 writes nothing.
void B_EMIT_MESSAGE(int64_t number, int64_t kind, float value1, float value2);

// While an object of this type lives, B_EMIT_MESSAGE neither writes nor
// remembers anything: a search that probes trial values out of their
// natural order runs silently and repeats the trials an ordered search
// would have made with the messages on.
class MessagesMuted {
  public:
    MessagesMuted();
    ~MessagesMuted();
    MessagesMuted(const MessagesMuted&) = delete;
    MessagesMuted& operator=(const MessagesMuted&) = delete;
};

}  // namespace hx
