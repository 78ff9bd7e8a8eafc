// The closure of an expansion-joint cylinder (components 115 and 116 of
// type 96 or 97: a short cylinder of larger diameter than the shell, closed
// onto it by end rings, ASME VIII-1 Appendix 9, Fig. 9-5) in the cylinder's
// record: words 26 to 35 of record 2 (words 126 to 135 of the six),
// beside the cylinder's own design words (parts/shells/cylinder_record.h).
// B_EXJ_DIM_DEFAULTS fills it and stores it; the closure page (B_MB0063)
// prints it. The word numbers appear here only, each held to its member.
#pragma once

#include <cstddef>
#include <cstdint>

namespace hx {

struct EndRingRecord {
    // The least closure dimension of the sketch (3 t for (a), j for (b-1),
    // 2 t for (b-2), 3 tc for (b-3)); none for the other sketches.
    float closure_dimension;
    // The closure weld size (0.7 t, or 0.7 tc for (b-3); for (f) the
    // smaller of 0.75 ts and 0.75 tc, or of 1.5 ts and 1.5 tc); none for
    // the conical closure (c).
    float weld_size;
    float flat_closure_thickness;  // record word 35 as the sketch leaves it: tc of the rule
    float sketch;                  // the closure sketch (style 1 to 7)
    float inside_diameter;         // of the joint cylinder as given, Do - 2 t
    float outside_diameter;        // Do, at least 12 in beyond the shell
    float closure_width;           // j
    float corrosion;               // c
    float required_thickness;      // trc
    float thickness;               // the closure thickness used (given, or trc rounded up)
};

namespace endring {

inline constexpr int RECORD = 2;  // of the cylinder's six records
constexpr int word_in_record(std::size_t offset) {
    return 26 + static_cast<int>(offset / sizeof(float));
}
// Word n of the six records (1..600).
constexpr int word(std::size_t offset) {
    return 100 * (RECORD - 1) + word_in_record(offset);
}

inline constexpr int CLOSURE_DIMENSION = word_in_record(offsetof(EndRingRecord, closure_dimension));
inline constexpr int WELD_SIZE = word_in_record(offsetof(EndRingRecord, weld_size));
inline constexpr int FLAT_CLOSURE_THICKNESS =
    word_in_record(offsetof(EndRingRecord, flat_closure_thickness));
inline constexpr int SKETCH = word_in_record(offsetof(EndRingRecord, sketch));
inline constexpr int INSIDE_DIAMETER = word_in_record(offsetof(EndRingRecord, inside_diameter));
inline constexpr int OUTSIDE_DIAMETER = word_in_record(offsetof(EndRingRecord, outside_diameter));
inline constexpr int CLOSURE_WIDTH = word_in_record(offsetof(EndRingRecord, closure_width));
inline constexpr int CORROSION = word_in_record(offsetof(EndRingRecord, corrosion));
inline constexpr int REQUIRED_THICKNESS =
    word_in_record(offsetof(EndRingRecord, required_thickness));
inline constexpr int THICKNESS = word_in_record(offsetof(EndRingRecord, thickness));

// The closure dimension belongs to sketches (a) to (b-3) (styles up to 4),
// the weld size to all but the conical closure (c) (style 5): a sketch
// without them leaves their words as the cylinder left them.
constexpr bool has_closure_dimension(int64_t sketch) {
    return sketch <= 4;
}
constexpr bool has_weld_size(int64_t sketch) {
    return sketch <= 4 || sketch == 6 || sketch == 7;
}

}  // namespace endring

// The legacy layout, word by word.
static_assert(sizeof(EndRingRecord) == 10 * sizeof(float));
static_assert(endring::word(offsetof(EndRingRecord, closure_dimension)) == 126);
static_assert(endring::word(offsetof(EndRingRecord, weld_size)) == 127);
static_assert(endring::word(offsetof(EndRingRecord, flat_closure_thickness)) == 128);
static_assert(endring::word(offsetof(EndRingRecord, sketch)) == 129);
static_assert(endring::word(offsetof(EndRingRecord, inside_diameter)) == 130);
static_assert(endring::word(offsetof(EndRingRecord, outside_diameter)) == 131);
static_assert(endring::word(offsetof(EndRingRecord, closure_width)) == 132);
static_assert(endring::word(offsetof(EndRingRecord, corrosion)) == 133);
static_assert(endring::word(offsetof(EndRingRecord, required_thickness)) == 134);
static_assert(endring::word(offsetof(EndRingRecord, thickness)) == 135);

}  // namespace hx
