// The minimum-design-metal-temperature list (UCS-66), as B_MNDTMP stores it
// under component 130 and the MDMT summary pages read it: one entry of five
// words for each part, entry i in words 5 i - 4 to 5 i. The list is cleared
// before it is filled, and it ends at the first entry whose part word is 0.
#pragma once

namespace hx::mdmt {

inline constexpr int kComponent = 130;
inline constexpr int kMaxEntries = 100;
inline constexpr int kEntryWords = 5;

// The words of an entry, 1 to 5.
// MDMT from the part's exemption curve (Fig. UCS-66), or the MDMT its
// material's own rule gives.
inline constexpr int CURVE_MDMT = 1;
// Curve code: 2 A, 3 B, 4 C, 5 D; 0 when the material's own rule gave the
// MDMT (no curve).
inline constexpr int CURVE = 2;
// The part's component number, negative when the part is marked "+": its
// MDMT is the -20 F (-29 C) of UG-20(f), which holds for it and is warmer
// than its curve and ratio would give it.
inline constexpr int COMPONENT = 3;
// The ratio of Fig. UCS-66.1 and the reduction it gives; 0 when the part
// takes no reduction. Word 1 less word 5 is the part's MDMT: for a marked
// part word 4 is 0 and word 5 the step from its curve's MDMT down to the
// UG-20(f) temperature.
inline constexpr int RATIO = 4;
inline constexpr int REDUCTION = 5;

// Word w (1 to 5) of entry i (1 to kMaxEntries) in the record.
constexpr int entry_word(int i, int w) {
    return kEntryWords * (i - 1) + w;
}

}  // namespace hx::mdmt
