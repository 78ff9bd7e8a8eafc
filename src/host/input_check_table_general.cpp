// Step lists of the input check: the driver's own checks, the general data,
// the design data of both sides, the front head, the shell and the rear head.
// Limits and defaults are in SI base units (m, K, Pa, rad).
#include "host/input_check_tables.h"
#include "util/pi.h"

namespace hx {

using namespace check_steps;
using namespace check_limits;

namespace {

// clang-format off

constexpr Step kDriverHead[] = {
    R2(23, 1, 1, 2),          // run kind
    R2(2, 1, 1, 4),           // design-code selector
    R2(1926, 0, 0, 300),
    C2(1738, 1, 0, 2),        // check-set selector
};

// These steps belong to the full check alone and run between the lifting lugs and the wind and
// seismic data; the reduced set does not reach them. When item 184 is 0, item 185 gets status 0,
// the status these lists give to an item that does not apply. Only the status is written, so the
// value in 185 stays as entered. Where a value has to go as well, the lists pair Status with a Set
// of the unset marker.
constexpr Step kDriverTail[] = {
    C2(33, 1, 0, 2),
    If(eq(184, 0)), Status(185, 0), End(),
};

// B_CHECK_GENERAL: run kind, class codes, general codes.
constexpr Step kGeneral[] = {
    R0(23, 1, 2),
    If(lt(23, 2)),
        C2(333, 1, 0, 2),
        If(eq(333, 2)), R2(3, 3, 1, 9), C2(354, 2, 0, 2), End(),
        If(eq(333, 2)), R2(3, 2, 1, 9), Else(), R2(3, 1, 1, 9), End(),
    End(),
    R2(4, 1, 0, 3),
    If(eq(2, 4)), R2(20, 5, 0, 6), Else(), R2from(20, 2, 0, 6), End(),
    R2(19, 0, 0, 9),
};

// B_CHECK_DESIGN_DATA: pressures and temperatures of both sides, corrosion
// allowances, test and code switches. The second side only with a tube side.
constexpr Step kDesignData[] = {
    R0(7, kPressMin, kPressMax), R1(9, -kExtPress, kExtPress), R1(11, kPressMin, kPressMax),
    R0(5, kTempMin, kTempMax),
    If(abs_inside(9, 1e-20f, kExtPress)), R2from(1102, 5, kTempMin, kTempMax),
    Else(), R1(1102, kTempMin, kTempMax), End(),
    R1(1716, kTempMin, kTempMax),
    If(in(3, 1, 2)), R2(13, 0.0015875f, 0, 0.0254f),
    ElseIf(eq(3, 3)), R2(13, 0.003175f, 0, 0.0254f),
    Else(), R2(13, 0, 0, 0.0254f), End(),
    If(eq(131, 2)), C2(15, 3, 3, 3), Else(), C2(15, 0, 0, 3), End(),
    If(eq(15, 2), not_in(1998, 3, 4)), C2(299, 0, 0, 2), Else(), Status(299, 0), End(),
    C2(17, 0, 0, 2),
    If(eq(4, 2)), C2(131, 2, 2, 2), Else(), C2(131, 1, 0, 2), End(),
    C2(1204, 0, 0, 2), R1(1754, 0, 0.0254f),
    If(tin(2, 3), tin(23, 2), tin(209, 2)), C2(118, 2, 0, 2), Else(), C2(118, 0, 0, 2), End(),
    R1(1675, kPressMin, kPressMax), R1(292, kPressMin, kPressMax),
    If(ne(23, 2)),
        R0(8, kPressMin, kPressMax), R1(10, -kExtPress, kExtPress),
        R1(12, kPressMin, kPressMax), R0(6, kTempMin, kTempMax),
        If(abs_inside(10, 1e-20f, kExtPress)), R2from(1103, 6, kTempMin, kTempMax),
        Else(), R1(1103, kTempMin, kTempMax), End(),
        R1(1717, kTempMin, kTempMax),
        If(in(3, 1, 2)), R2(14, 0.0015875f, 0, 0.0254f),
        ElseIf(eq(3, 3)), R2(14, 0.003175f, 0, 0.0254f),
        Else(), R2(14, 0, 0, 0.0254f), End(),
        If(eq(132, 2)), C2(16, 3, 3, 3), Else(), C2(16, 0, 0, 3), End(),
        If(eq(16, 2), not_in(1998, 3, 4)), C2(300, 0, 0, 2), Else(), Status(300, 0), End(),
        C2(18, 0, 0, 2),
        If(eq(4, 2)), C2(132, 2, 2, 2), Else(), C2(132, 1, 0, 2), End(),
        C2(1205, 0, 0, 2), R1(1753, 0, 0.0254f), C2(1677, 0, 0, 2),
        R1(1676, kPressMin, kPressMax), R1(293, kPressMin, kPressMax),
    Else(),
        Rule(RuleId::SecondSideNotApplicable),
    End(),
    C2(101, 1, 0, 2), C2(1998, 1, 0, 4),
    R1(164, kNegInf, kInf), R1(167, kTempMin, kTempMax), R1(169, kTempMin, kTempMax),
    R1(1657, kPressMin, kPressMax), R1(1659, kPressMin, kPressMax), R1(1008, kTempMin, kTempMax),
    R1(165, kNegInf, kInf), R1(168, kTempMin, kTempMax), R1(170, kTempMin, kTempMax),
    R1(1658, kPressMin, kPressMax), R1(1660, kPressMin, kPressMax), R1(1007, kTempMin, kTempMax),
    R1(1672, kTempMin, kTempMax), R1(1673, kTempMin, kTempMax), R1(1686, kTempMin, kTempMax),
    C2(1661, 1, 0, 2),
};

// B_CHECK_FRONT_HEAD: front-end type, front head, channel and cover.
constexpr Step kFrontHead[] = {
    If(lt(23, 2)),
        C2(201, 2, 0, 5),
        If(tin(201, 1)),
            C2(251, 1, 0, 1), C2(204, 1, 0, 1), C2(207, 2, 0, 2),
            If(eq(207, 1)), Status(207, 6), End(),
        ElseIf(tin(201, 2)),
            C2(251, 3, 0, 14),
            If(eq(251, 1)), Status(251, 6), End(),
            If(eq(202, 7), eq(251, 6)), Status(251, 6), End(),
            C2(204, 2, 0, 2),
            If(eq(251, 2), eq(204, 1)), Status(204, 6), End(),
            C2(207, 2, 0, 2),
        ElseIf(tin(201, 3, 4)),
            C2(251, 1, 0, 1), C2(204, 1, 0, 1), C2(207, 1, 0, 2),
        ElseIf(tin(201, 5)),
            C2(251, 2, 0, 2),
            If(eq(251, 1)), Status(251, 6), End(),
            C2(204, 2, 0, 2),
            If(eq(204, 1)), Status(204, 6), End(),
            C2(207, 1, 0, 1),
        End(),
    End(),
    R1(479, 0, 5.08f), R1(480, 0, 5.08f), R1(481, 0, 0.3048f), R1(482, 0, 9.144f),
    R1(483, 0, 9.144f), R1(484, 0.5f, 1), R1(488, 0.5f, 1), R1(485, 0, 9.144f),
    R1(486, 0, kTwoPi), R1(487, 0, 0.0254f), R1(1292, 0, kInf), R1(1293, 0, kInf),
    R1(1294, 0, kInf), R1(1295, 0, kInf), R1(1296, -1, 0.5f),
    R1(255, 0, 5.08f), R1(256, 0, 5.08f), R1(257, 0, 0.3048f), R1(273, 0, 0.0254f),
    R1(1780, 0, 50), R1(277, 0.5f, 1), R1(270, 0, 0.0254f), R1(260, 0, kInf),
    R1(264, 0, 9.144f), R1(262, 0, kInf), R1(1325, 0, kInf), R1(1318, 0, kInf),
    R1(1316, 0, kInf), R1(1319, 0, kInf), R1(1320, -1, 0.5f),
    If(in(251, 6, 7)), C2(1713, 2, 0, 2), End(),
    R1(1775, 0, kInf), R1(1774, 0, kInf), R1(4249, 0, kInf), R1(266, 0, kInf),
    R1(267, 0, kInf), R1(268, 0, kInf), R1(269, 0, kInf), R1(1653, 0, kInf),
    C2(265, 2, 0, 4),
    If(eq(251, 2), in(265, 3, 4, 0)), C2(1110, 3, 0, 8),
    Else(), C2(1110, 0, 0, 8), Status(1110, 0), End(),
    R1(1113, 0, 0.125f), R1(280, 0, kInf), C2(154, 1, 0, 2), R1(2904, 0, kInf), R1(271, 0, kInf),
};

// B_CHECK_SHELL: shell type, support kind, shell cylinders, kettle shell.
constexpr Step kShell[] = {
    If(lt(23, 2)),
        If(tin(201, 5)), C2(203, 1, 1, 1), Else(), C2(203, 1, 0, 9), End(),
    End(),
    C2(209, 1, 0, 2),
    If(eq(209, 2)), C2(1636, 1, 0, 2), Else(), C2(1636, 0, 0, 2), Status(1636, 0), End(),
    // The outside and the inside diameter are alternatives: the one given is
    // checked and the other is not applicable; without either both are missing.
    If(not_marker(454), not_marker(455)),
        R0(454, 0, 0.1524f, 5.08f, kInf), R0(455, 0, 0.1524f, 5.08f, kInf),
    Else(),
        If(marker(455)), R0(454, 0, 0.1524f, 5.08f, kInf), Else(), Status(454, 0), End(),
        If(marker(454)), R0(455, 0, 0.1524f, 5.08f, kInf), Else(), Status(455, 0), End(),
    End(),
    R1(456, 0, 0.3048f),
    If(eq(23, 2)), R0(457, 0, kInf), Else(), R1(457, 0, kInf), End(),
    R1(458, 0, kInf), R1(459, 0.5f, 1), R1(463, 0.5f, 1), R1(460, 0, kInf),
    R1(461, 0, kTwoPi), R1(462, 0, 0.0254f), C2(1608, 1, 0, 2), R1(110, 0, kInf),
    If(marker(110)), R1(90, 0, kInf), Else(), Rule(RuleId::RingSpacing), End(),
    R1(91, 0, kInf), R1(92, 0, kInf), R2(109, 0, 0, kInf), R1(1196, 0, kInf),
    R1(1287, 0, kInf), R1(1288, 0, kInf), R1(1289, 0, kInf), R1(1290, 0, kInf),
    R1(1291, -1, 0.5f), R1(241, 0, kInf),
    If(eq(203, 6)),
        If(not_marker(554), not_marker(555)),
            R0(554, 0, 0.1524f, 5.08f, kInf), R0(555, 0, 0.1524f, 5.08f, kInf),
        Else(),
            If(marker(555)), R0(554, 0, 0.1524f, 5.08f, kInf), Else(), Status(554, 0), End(),
            If(marker(554)), R0(555, 0, 0.1524f, 5.08f, kInf), Else(), Status(555, 0), End(),
        End(),
    End(),
    R1(556, 0, 0.3048f), R1(557, 0, kInf), R1(558, 0, kInf), R1(559, 0.5f, 1),
    R1(563, 0.5f, 1), R1(560, 0, kInf), R1(561, 0, kInf), R1(562, 0, 0.0254f),
    C2(1647, 1, 0, 2), R1(1646, 0, kInf), R1(1645, 0, kInf), R1(1644, 0, kInf),
    R1(1643, 0, kInf), C2(1642, 0, 0, kInf), R1(1641, 0, kInf), R1(1648, 0, kInf),
    R1(4010, 0, kInf), R1(4011, 0, kInf), R1(4012, 0, kInf), R1(4013, 0, kInf),
    R1(4014, -1, 0.5f),
    R1(407, 0, 0.3048f), R1(427, 0.5f, 1), R1(411, 0, kTwoPi), R1(420, 0, 0.0254f),
    C2(1619, 0, 0, 3), R1(1620, 0, kInf), R1(1621, 0, kInf), C2(1649, 0, 0, 2),
    R1(1522, 0, kInf), R1(1523, 0, kInf), R1(1524, 0, kInf), R1(1525, 0, kInf),
    R1(1502, 0, kInf), R1(1503, 0, kInf), R1(4015, 0, kInf), R1(4016, 0, kInf),
    R1(4017, 0, kInf), R1(4018, 0, kInf), R1(4019, -1, 0.5f), C2(1755, 1, 0, 2),
    C2(1401, 0, 0, kInf), R1(1402, 0, 0.508f), R1(1425, 0, kInf), R1(1403, 0, kInf),
    C2(1415, 1, 0, 2),
    If(eq(203, 8)),
        If(is_set(1379)), Rule(RuleId::KettleRingCode),
        Else(), C2(4251, 0, 0, kInf), Copy(1379, 4251), End(),
    End(),
    R1(2872, 0, kInf), R1(2873, 0, kInf), R1(2871, 0, kInf), R1(2874, 0, kInf),
    R1(1398, 0, kInf), R1(187, 0, 0.0254f),
};

// B_CHECK_REAR_HEAD: rear-end type, rear head, channel and cover, floating head.
constexpr Step kRearHead[] = {
    If(lt(23, 2)),
        If(tin(201, 5)), C2(202, 2, 7, 7), Else(), C2(202, 2, 0, 8), End(),
        If(tin(202, 1)),
            C2(301, 1, 1, 1), C2(205, 1, 0, 2), C2(208, 2, 2, 2),
        ElseIf(tin(202, 2)),
            C2(301, 3, 0, 14),
            If(eq(301, 1)), Status(301, 6), End(),
            C2(205, 2, 0, 2), C2(208, 2, 0, 2),
        ElseIf(tin(202, 3)),
            C2(301, 1, 1, 1), C2(205, 1, 0, 2), C2(208, 1, 1, 1),
        ElseIf(tin(202, 4)),
            C2(301, 1, 0, 14),
            If(flag_eq(301, 0), not_in(301, 1, 3, 4), not_in(301, 11, 12, 14)),
                Status(301, 6),
            End(),
            C2(205, 0, 0, 2), C2(208, 0, 0, 2),
        ElseIf(tin(202, 5, 6)),
            C2(301, 8, 0, 14), C2(205, 0, 0, 2), C2(208, 0, 0, 2),
        ElseIf(tin(202, 7)),
            C2(301, 0, 0, 14), Status(301, 0),
            C2(205, 0, 0, 2), Status(205, 0),
            C2(208, 0, 0, 2), Status(208, 0),
        ElseIf(tin(202, 8)),
            C2(301, 1, 1, 14),
            If(eq(301, 2)), Status(301, 6), End(),
            C2(205, 0, 0, 2), C2(208, 0, 0, 2),
        End(),
    End(),
    R1(504, 0, 5.08f), R1(505, 0, 5.08f), R1(506, 0, 0.3048f), R1(507, 0, kInf),
    R1(508, 0, kInf), R1(509, 0.5f, 1), R1(513, 0.5f, 1), R1(510, 0, kInf),
    R1(511, 0, kTwoPi), R1(512, 0, 0.3048f), R1(1599, 0, kInf), R1(1602, 0, kInf),
    R1(1601, 0, kInf), R1(1600, 0, kInf), R1(1603, -1, 0.5f),
    R1(305, 0, 5.08f), R1(306, 0, 5.08f), R1(307, 0, 0.3048f), R1(323, 0, 0.0254f),
    R1(1781, 0, 50), R1(327, 0.5f, 1), R1(320, 0, 0.3048f),
    If(eq(301, 3)), R1(310, 0, kInf), R1(314, 0, 0.3048f), R1(312, 0, 0.0254f), End(),
    If(in(301, 4, 11, 12)),
        R1(308, 0, 100), R1(309, 0, 100), R1(314, 0, 0.3048f), R1(312, 0, 0.0254f),
        R1(313, 0, 5.08f), R1(565, 0, kInf),
    End(),
    If(in(301, 6, 7)),
        R1(328, 0, 5.08f), R1(329, 0, 5.08f), R1(311, 0, kTwoPi), R1(322, 0, 5.08f),
        R1(1611, 0.5f, 1), R1(1612, 0.5f, 1),
    End(),
    If(eq(301, 8)), R1(313, 0, 5.08f), R1(212, 0, kInf), R1(237, 0, kInf), End(),
    R1(1321, 0, kInf), R1(1322, 0, kInf), R1(1323, 0, kInf), R1(1324, 0, kInf),
    R1(1317, -1, 0.5f),
    If(in(301, 6, 7)), C2(1714, 2, 0, 2), End(),
    R1(1775, 0, kInf), R1(1776, 0, kInf), R1(4250, 0, kInf), R1(316, 0, 0.0254f),
    R1(317, 0, 5.08f), R1(318, 0, 0.0254f), R1(319, 0, 5.08f), R1(1653, 0, kInf),
    C2(315, 2, 0, 4),
    If(eq(301, 2), in(315, 3, 4, 0)), C2(1111, 3, 0, 8),
    Else(), C2(1111, 0, 0, 8), Status(1111, 0), End(),
    R1(330, 0, kInf), C2(155, 1, 0, 2), R1(2905, 0, kInf), R1(321, 0, 5.08f),
    If(eq(202, 5)),
        C2(210, 1, 0, 2), C2(159, 4, 0, 4), C2(211, 2, 0, 6),
        If(eq(211, 3)), R2(100, kQuarterPi7, kThirtyDegreesLow, kSeventyFiveDegrees),
        ElseIf(eq(211, 4)), R2(99, kQuarterPi7, kFortyFiveDegreesLow, kSeventyFiveDegrees),
        End(),
    End(),
    If(eq(202, 8)),
        C2(1275, 1, 0, 3), C2(1276, 1, 0, kInf), R1(1277, 0, kInf), R1(1278, 0, kInf),
        R1(1279, 0, kInf), R1(1280, 0, kInf), R1(1281, 0, kInf), R1(1282, 0, kInf),
    End(),
};

// clang-format on

}  // namespace

// This list must run first, because check_input_vector reads item 1738 straight after it to choose
// the check set. A blank 1738 becomes 1 and leads to the full check, as does 0; 2 leads to the
// reduced set; a value of 3 would run neither, though the minimum-data test still follows. Items
// 23 and 2 also get their defaults here, which matters because the later R0 step on item 23
// supplies none and many branches read both.
constinit const StepList kCheckDriverHead{kDriverHead};
// The step arrays sit in an unnamed namespace, so these StepList objects are the only way other
// source files reach them. A const object at namespace scope is local to its file unless it was
// declared extern before, so the definitions depend on the included header. With constinit, an
// initializer that needed run-time work would fail to compile, so the lists are ready before any
// dynamic initialization.
constinit const StepList kCheckDriverTail{kDriverTail};
// The codes settled here feed later defaults, so this list precedes the design data. For run kind
// 1, a blank item 333 becomes 1, a blank item 3 then becomes 1, and the design-data list gives the
// allowance in item 13 the default 0.0015875 m. Run kind 2 skips that block and leaves items 333,
// 3 and 354 alone. Item 20 takes its default from the value of item 2, so 3 gives 3, except that 4
// gives 5.
constinit const StepList kCheckGeneral{kGeneral};
// Item 5 is checked before item 1102 because 1102 may take its value as a default. That happens
// only if the size of item 9 lies between 1e-20 and kExtPress: with 0 in item 9, a blank 1102
// stays blank. The second side repeats this with items 6, 10 and 1103, and most steps there mirror
// the first side, so edits usually belong in both. For run kind 2 that block is replaced by one
// rule. An item 4 of 2 allows only 2 in items 131 and 132.
constinit const StepList kCheckDesignData{kDesignData};
// Item 201 sets the limits of 251, 204 and 207; left blank it becomes 2, and those three default
// to 3, 2 and 2. Status 6 marks a code that is inside the numeric range but barred for the type,
// so it must follow the range check. With 201 at 5, a 251 of 1 passes 0 to 2 and then gets 6. Item
// 1110 applies only if 251 is 2 and 265 is 0, 3 or 4; a blank 265 becomes 2, so 1110 then gets
// status 0.
constinit const StepList kCheckFrontHead{kFrontHead};
// Item 201 limits item 203, so the front-head group must come first. Item 209 gets its default of
// 1 here, which later makes the full check run the saddle list. In the four-limit steps the inner
// pair is the softer one: a diameter of 0.1 m is above 0 but below 0.1524 m, so it draws a
// warning, not an error. When 203 is 8 and 1379 is not set, item 4251 is checked first so that its
// default of 0, not the unset marker, is copied into 1379.
constinit const StepList kCheckShell{kShell};
// Item 202, defaulted to 2 here, also steers the full check afterwards: 0, 5, 6 and 7 bring in the
// shell cover and 0 to 3 the expansion joint, so 4 and 8 bring in neither. With 202 at 7, items
// 301, 205 and 208 are checked and then given status 0, an order that lets the status replace the
// verdict. With 202 at 5, item 211 picks the angle to check: 3 takes item 100, 4 takes item 99,
// and its default of 2 takes neither.
constinit const StepList kCheckRearHead{kRearHead};

}  // namespace hx
