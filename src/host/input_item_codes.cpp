#include "host/input_item_codes.h"

namespace hx {

namespace {

// The codes as the rules read them: the unit sets and design-code selector
// of the run set-up, the TEMA class by the TEMA minimum bolt size it asks
// for (B 5/8 in, C 1/2 in, R 3/4 in), the radiography codes by the joint
// efficiency of Table UW-12 they give (1 none, 0.70; 2 spot, 0.85; 3 full,
// 1.0), the exchanger's end and shell types by the TEMA letters, and the
// rest as the assignment of the input reads them.
// clang-format off
constexpr InputItemCode kCodes[] = {
    {1, 1, "US customary units"}, {1, 2, "SI units"}, {1, 3, "metric units"},
    {2, 1, "ASME Section VIII"}, {2, 2, "European rules, reported in German notation"},
    {2, 3, "European rules, reported in German notation"}, {2, 4, "EN-type rules"},
    {3, 1, "TEMA class B"}, {3, 2, "TEMA class C"}, {3, 3, "TEMA class R"},
    {4, 1, "general service"}, {4, 2, "lethal service"},
    {15, 1, "no radiography"}, {15, 2, "spot radiography"}, {15, 3, "full radiography"},
    {16, 1, "no radiography"}, {16, 2, "spot radiography"}, {16, 3, "full radiography"},
    {20, 1, "ASME materials"},
    {23, 1, "exchanger with a shell side and a tube side"}, {23, 2, "vessel without a tube side"},
    {32, 1, "hydrostatic test"}, {32, 2, "pneumatic test"},
    {101, 1, "tubesheets for each side's pressure acting alone"},
    {101, 2, "differential-pressure design of the tubesheets"},
    {131, 1, "shell side not in lethal service"}, {131, 2, "shell side in lethal service"},
    {132, 1, "tube side not in lethal service"}, {132, 2, "tube side in lethal service"},
    {201, 1, "TEMA front end A (channel and removable cover)"}, {201, 2, "TEMA front end B (bonnet)"},
    {201, 5, "TEMA front end D (high-pressure closure)"},
    {202, 2, "TEMA rear end M (bonnet, fixed tubesheet)"},
    {202, 5, "TEMA rear end S (floating head with backing device)"},
    {202, 7, "TEMA rear end U (U-tube bundle)"},
    {203, 1, "TEMA shell E (one-pass shell)"},
    {203, 2, "TEMA shell F (two-pass shell with longitudinal baffle)"},
    {203, 6, "TEMA shell K (kettle)"},
    {204, 1, "no front head cylinder"}, {204, 2, "front head with its own cylinder"},
    {205, 1, "no rear head cylinder"}, {205, 2, "rear head with its own cylinder"},
    {207, 1, "no bolted front head flange"}, {207, 2, "front head bolted through a body flange"},
    {208, 1, "no bolted rear head flange"}, {208, 2, "rear head bolted through a body flange"},
    {209, 1, "horizontal vessel on saddles"}, {209, 2, "vertical vessel"},
    {1001, 1, "single tubesheets"}, {1001, 2, "integral double tubesheets"},
    {1023, 1, "tubesheets by the ASME rules"}, {1023, 2, "tubesheets by the TEMA rules"},
    {1023, 3, "tubesheets by the ASME and the TEMA rules, the thicker governs"},
    {1105, 1, "normal design conditions"}, {1105, 2, "hydrostatic-test design case"},
    {1127, 1, "plain tubes"},
    {1227, 1, "single-segmental baffles"}, {1227, 2, "double-segmental baffles"},
    {1227, 3, "triple-segmental baffles"},
    {1376, 1, "no expansion joint in the shell"}, {1376, 2, "expansion joint in the shell"},
    {1738, 0, "full check"}, {1738, 1, "full check"}, {1738, 2, "reduced set of checks"},
    {1998, 1, "ASME Section VIII Division 1"}, {1998, 2, "ASME Section VIII Division 2"},
};
// clang-format on

}  // namespace

std::span<const InputItemCode> input_item_codes() {
    return kCodes;
}

}  // namespace hx
