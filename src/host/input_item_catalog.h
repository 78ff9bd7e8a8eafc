// What a host needs to know of each input item that the input check looks
// at: its unit kind (the row of the unit-conversion factors by which the item
// goes from its SI base unit into the job's units), the area of the exchanger
// it belongs to, and a short name where its meaning is known. Plain data
// without engine state, so that a host program can use it as it stands.
#pragma once

#include <cstdint>
#include <span>

namespace hx {

// The areas of the input check, one per check group.
enum class InputArea : uint8_t {
    General,
    DesignData,
    FrontHead,
    Shell,
    RearHead,
    ShellCover,
    BodyFlanges,
    ExpJoint,
    Tubes,
    Bundle,
    Tubesheets,
    Nozzles,
    NozzleFlanges,
    Saddles,
    VertSupports,
    LiftLugs,
    WindSeismic,
    TestData,
    MinData,
};

struct InputItemInfo {
    int16_t item;
    // 0: no unit (codes, counts, ratios, and values whose unit the check does
    // not show); 1 length; 11 temperature; 33 force; 43 pressure; 59 speed;
    // 64 angle.
    int8_t unit_kind;
    InputArea area;
    // Empty where the meaning is not known. Held in place rather than as a
    // pointer, so that the catalogue needs no fix-up when the library loads;
    // the longest name has 16 characters.
    char name[17];
};

// Every catalogued item in ascending order of item number.
std::span<const InputItemInfo> input_item_catalog();
// The entry of one item, or nullptr.
const InputItemInfo* find_input_item(int item);
// "shell", "front head", ...
const char* input_area_label(InputArea area);

}  // namespace hx
