// Step lists of the input check: nozzles and their flanges, lifting lugs, wind
// and seismic data, test data, vertical supports, saddles, the expansion joint,
// the shell cover, and the reduced set that replaces the full check.
// Limits and defaults are in SI base units (m, K, Pa, rad, m/s).
#include "host/input_check_tables.h"
#include "util/pi.h"

namespace hx {

using namespace check_steps;
using namespace check_limits;

namespace {

// clang-format off

// B_CHECK_NOZZLES: the shell-side block, the tube-side block, then one item.
constexpr Step kNozzles[] = {
    C2(1805, 0, 0, 4), R1(1807, 0.1f, 0.41f), C2(1806, 0, -1, 2), C2(1811, 0, 0, 24),
    C2(1810, 0, 0, 9), C2(1808, 0, 0, 18), C2(1812, 0, 0, 3), C2(1809, 0, 0, 9),
    C2(1825, 0, 0, 4), R1(1827, 0.1f, 0.41f), C2(1826, 0, -1, 2), C2(1831, 0, 0, 24),
    C2(1830, 0, 0, 9), C2(1828, 0, 0, 18), C2(1832, 0, 0, 3), C2(1829, 0, 0, 9),
    R2(1715, 33.333332f, 0, 50),
};

// B_CHECK_NOZZLE_FLANGES.
constexpr Step kNozzleFlanges[] = {
    R1(1833, 0, kInf), R1(1813, 0, kInf), R1(1769, 0, kInf), R1(1770, 0, kInf),
    C2(1605, 1, 0, 2), C2(1606, 1, 0, 2), C2(106, 0, 0, 2), C2(238, 1, 0, 2),
    C2(1685, 0, 0, 2), R1(242, 0, kTwoPi), C2(1736, 0, 0, 2),
};

// B_CHECK_LIFT_LUGS: six lugs of two items each.
constexpr Step kLiftLugs[] = {
    C2(1597, 1, -1, 1), R2(1586, 2, 0, 8),
    R1(1528, 0, kInf), R1(1529, 0, kTwoPi4), R1(1538, 0, kInf), R1(1539, 0, kTwoPi4),
    R1(1548, 0, kInf), R1(1549, 0, kTwoPi4), R1(1558, 0, kInf), R1(1559, 0, kTwoPi4),
    R1(1568, 0, kInf), R1(1569, 0, kTwoPi4), R1(1578, 0, kInf), R1(1579, 0, kTwoPi4),
    R1(1587, 0, 0.3048f), R1(1588, 0, kInf), R1(1598, 0, kInf), R1(1589, 0, kInf),
    R1(1590, 0, kInf), R1(1591, 0, kInf), R1(1594, 0, kInf), R1(1595, 0, kInf),
    R1(1596, 0, kInf),
    // The lug material: a material code (the material files and libraries
    // hold codes up to 29999), or 0 for the default material.
    R1(1592, 0, 29999),
};

// B_CHECK_WIND_SEISMIC.
constexpr Step kWindSeismic[] = {
    C2(1798, 1, -1, 6), C2(1207, 2, 0, 4), R2(1710, 1, 0, 10), R2(1711, 1, 0, 10),
    R2(1706, 44.704f, 0, kInf),  // 100 mph
    R2(1707, 0.85f, 0, 2), R2(1708, 0.63f, 0, 10), C2(1206, 2, 0, 4), C2(1200, 2, 0, 6),
    If(le(1206, 2)), R2(1203, 1, 0, 2),
    ElseIf(eq(1206, 3)), R2(1203, 1.25f, 0, 2),
    ElseIf(eq(1206, 4)), R2(1203, 1.5f, 0, 2),
    End(),
    R2(1208, 1, 0, 10), R2(1201, 0.5f, 0, 10), R2(1202, 0.2f, 0, 10), R2(1731, 3, 0, 10),
    R2(1712, 0.5f, 0, 1), C2(97, 2, 0, 4), C2(1670, 2, 0, 4),
    If(eq(333, 2), between(202, 4, 8)), C2(1634, 2, 0, 2), Else(), C2(1634, 1, 0, 2), End(),
};

// B_CHECK_TEST_DATA. A 0 in item 200 counts as no entry.
constexpr Step kTestData[] = {
    C2(1105, 1, 0, 2), R2(1106, 90, 0, 100), R2(1117, 90, 0, 100), C2(1737, 1, 0, 3),
    C2(32, 1, 0, 3), C2(1799, 1, 0, 2),
    If(eq(200, 0)), Set(200, kMarker), End(),
    C2(200, 2, 0, 2),
};

// B_CHECK_VERT_SUPPORTS.
constexpr Step kVertSupports[] = {
    C2(1301, 0, -1, 4), R1(1302, 3, 7), R1(98, 2, 4), R1(1416, 0, 5.08f),
    R1(1310, 0, kTwoPi4), R1(1311, 0, kTwoPi4), R1(1312, 0, kTwoPi4), R1(1313, 0, kTwoPi4),
    C2(1617, 0, 0, kInf), C2(1211, 0, 0, kInf), R1(1609, 0, kInf), R2(1637, 1, 0, kInf),
    R1(1640, 0, kInf), R1(1421, 0, kInf), R1(1408, 0, kInf), R1(1417, 0, kInf),
    R1(1533, 0, kInf), R1(1534, 0, kInf), R1(1420, 0, kInf), R1(1423, 0, kInf),
    R1(1419, 0, kInf), R1(1418, 0, kInf), R1(1352, 0, kInf), R1(1424, 0, kInf),
    C2(1359, 0, 0, 4),
    R1(1360, 0, kInf), R1(1361, 0, kInf), R1(1362, 0, kInf), R1(1363, 0, kInf),
    R1(1364, 0, kInf), R1(1365, 0, kInf), R1(1366, 0, kInf), R1(1367, 0, kInf),
    R1(1368, 0, kInf), R1(1369, 0, kInf), R1(1370, 0, kInf),
};

// B_CHECK_SADDLES.
constexpr Step kSaddles[] = {
    C2(1330, 0, -1, 4), R1(1308, 3, 4), R1(1309, 6, 7), R2(1303, kPi4, 0, kTwoPi4),
    C2(1195, 0, 0, 2),
    C2(1492, 4, 0, 4),
    If(eq(1492, 0)), Set(1492, 4), End(),
    // Defaults of item 1142 by item 1492; a wrong code of 1492 (already an
    // error) gives no default.
    If(tin(1492, 1)), R2(1142, 0.45f, 0, kInf),
    ElseIf(tin(1492, 2)), R2(1142, 0.4f, 0, kInf),
    ElseIf(tin(1492, 3)), R2(1142, 0.15f, 0, kInf),
    ElseIf(tin(1492, 4)), R2(1142, 0.1f, 0, kInf),
    Else(), R1(1142, 0, kInf), End(),
    C2(243, 1, 0, 2),
    // Items 152 and 1349, and 153 and 1350, are alternatives; with both given
    // the second of each pair counts.
    If(not_marker(152), not_marker(1349)), Status(152, 0), R1(1349, 0, kInf),
    Else(),
        If(marker(1349)), R1(152, 0, kInf), Else(), Status(152, 0), End(),
        If(marker(152)), R1(1349, 0, kInf), Else(), Status(1349, 0), End(),
    End(),
    If(not_marker(153), not_marker(1350)), Status(153, 0), R1(1350, 0, kInf),
    Else(),
        If(marker(1350)), R1(153, 0, kInf), Else(), Status(153, 0), End(),
        If(marker(153)), R1(1350, 0, kInf), Else(), Status(1350, 0), End(),
    End(),
    R1(116, 0, kInf), R1(117, 0, kInf), R1(1343, kHundredDegrees, kPi4), R1(1314, 0, kInf),
    R1(1346, 0, kInf), R1(1347, 0, kInf), R1(1329, 0, 0.3048f), R1(1327, 0, kInf),
    R1(1328, 0, kInf), R1(1335, 0, kInf), R1(1141, 0, 0.3048f), C2(1334, 0, 0, 8),
    C2(1351, 0, 0, 2), R1(1145, 0, kInf), R1(1531, 0, kInf), R1(1532, 0, kInf),
    R1(1338, 0, kInf), R1(1340, 0, kInf), R1(1342, 0, kInf), R1(1339, 0, kInf),
    R1(1337, 0, kInf), C2(137, 0, 0, 5),
};

// B_CHECK_EXP_JOINT.
constexpr Step kExpJoint[] = {
    C2(1376, 0, 0, 2),
    If(ne(2, 2)), C2(1377, 0, 0, 9),
    ElseIf(gt(202, 3)), C2(1377, 0, 0, 9),
    ElseIf(in(1377, 1, 2, 8)), Status(1377, 6),
    ElseIf(eq(1377, 9)), Status(1377, 6),
    Else(), C2(1377, 3, 0, 9), End(),
    // With both mean metal temperatures the hard minimum is 88.7056 K; without
    // them a value from 8.7056 K up draws a warning instead of an error.
    If(not_marker(1007), not_marker(1008)),
        R2mean(1009, 1007, 1008, kMetalMin, kMetalMin, kMetalMax, kMetalMax),
    Else(), R1(1009, 8.7056f, kMetalMin, kMetalMax, kMetalMax), End(),
    C2(586, 1, 0, 2),
    If(le(1377, 2)), Set(1405, kMarker), Status(1405, 0),
    ElseIf(ge(1377, 8)), Set(1405, kMarker), Status(1405, 0),
    Else(), R1(1405, 0, 0.3048f), End(),
    If(gt(202, 3)), Set(281, 1), Status(281, 0), Else(), C2(281, 1, 0, 2), End(),
    R1(1379, 0, kInf), R1(1385, 0, 5.08f), R1(1390, 0, 0.3048f), R1(1391, 0, 0.3048f),
    R1(1387, 0, 0.3048f), R1(1388, 0, 0.3048f), R1(1389, 0, 0.3048f),
    R1(1392, 0, 0.3048f), R1(1393, 0, 0.3048f),
    If(marker(456)), R1(148, 0, 10), Else(), Rule(RuleId::ThicknessClass), End(),
    If(marker(454)), R1(149, 0, 10), Else(), Rule(RuleId::DiameterClass), End(),
    If(eq(2, 4)), Set(150, kMarker), C2(150, 1, 0, 2), Status(150, 0),
    Else(), C2(150, 1, 0, 2), End(),
    R1(1384, 0, 0.0254f), R1(1394, 0, 2),
    If(ne(203, 8)), R1(1378, 3, 7),
    Else(), Set(1378, kMarker), R2(1378, 5, 3, 7), Status(1378, 0), End(),
    R1(1397, 3, 7), R1(1383, 0, kInf), R1(1398, 0, kInf), R2(1396, 100, 100, kInf),
    R1(146, 0, kInf),
    If(eq(1377, 1)), R2(1504, 1, 0, 4),
    ElseIf(eq(1377, 2)), R2(1504, 4, 0, 4),
    Else(), R2(1504, kMarker, 0, 4), End(),
    If(in(1377, 4, 5)), R2(1380, 1176, 0, kInf), Else(), R1(1380, 0, kInf), End(),
    If(eq(1377, 5)), R2(199, 1176, 0, kInf), Else(), R1(199, 0, kInf), End(),
    R2(1395, 2, 0, 10), R1(1399, 0, 5.08f), R1(1400, 0, 5.08f), R1(2903, 0, 5.08f),
    If(not_marker(455)), R2from(2907, 455, 0, 5.08f),
    ElseIf(not_marker(454), not_marker(456)), Rule(RuleId::JointInsideDiameter),
    Else(), R1(2907, 0, 5.08f), End(),
    C2(198, 1, 0, 2), R2(194, 1, 0, 10), R1(1373, 0, 5.08f), R2(195, 0.01905f, 0, 5.08f),
    R1(192, 0, 5.08f), R1(193, 0, 5.08f), R1(1720, 0, 25), R1(2901, 0, 5.08f),
    R1(2902, 0, 5.08f), R1(1718, 0, 25), R1(1412, 0, kInf), R1(1413, 0, kInf),
    R1(1414, 0, kInf), R1(1488, 0, kInf), R1(1489, 0, kInf), R1(1490, 0, kInf),
    C2(1116, 1, 0, 2),
};

// B_CHECK_SHELL_COVER.
constexpr Step kShellCover[] = {
    C2(351, 0, 0, 12), C2(213, 0, 0, 2), C2(214, 0, 0, 2),
    R1(529, 0, kInf), R1(530, 0, kInf), R1(531, 0, 0.3048f), R1(532, 0, kInf),
    R1(533, 0, kInf), R1(534, 0.5f, 1), R1(538, 0.5f, 1), R1(535, 0, kInf),
    R1(536, 0, kTwoPi), R1(1514, 0, kInf), R1(1505, 0, kInf), R1(1511, 0, kInf),
    R1(1509, 0, kInf), R1(1513, -1, 0.5f),
    R1(355, 0, kInf), R1(356, 0, kInf), R1(357, 0, 0.3048f), R1(373, 0, kInf),
    R1(1782, 0, 50), R1(377, 0.5f, 1),
    If(eq(351, 3)), R1(360, 0, kInf), R1(364, 0, kInf), R1(362, 0, kInf), End(),
    If(in(351, 4, 11, 12)),
        R1(358, 0, 100), R1(359, 0, 100), R1(364, 0, kInf), R1(362, 0, kInf),
        R1(363, 0, kInf), R1(566, 0, kInf),
    End(),
    R1(1507, 0, kInf), R1(1508, 0, kInf), R1(1512, 0, kInf), R1(1510, 0, kInf),
    R1(1506, -1, 0.5f),
    If(eq(351, 1)),
        R1(370, 0, 0.0254f), R1(371, 0, kInf), R1(366, 0, kInf), R1(367, 0, kInf),
        R1(368, 0, kInf), R1(369, 0, kInf),
    End(),
    If(eq(351, 2)),
        R1(370, 0, 0.0254f), C2(365, 0, 0, 4),
        If(in(365, 3, 4, 0)), C2(1112, 3, 0, 8), Else(), C2(1112, 0, 0, 8), Status(1112, 0), End(),
        R1(1115, 0, kInf), R1(380, 0, kInf),
    End(),
};

// B_CHECK_REDUCED_SET: what a first estimate needs, with limits and defaults
// of its own; temperatures 88.7056 K to 1088.7056 K.
constexpr Step kReducedSet[] = {
    R0(23, 1, 2), C2(3, 1, 1, 9), C2(4, 0, 0, 3), C2(20, 0, 0, 5), C2(19, 0, 0, 9),
    R0(7, kPressMin, kPressMax), R0(5, kMetalMin, kMetalMax),
    If(eq(131, 2)), C2(15, 3, 3, 3), Else(), C2(15, 2, 0, 3), End(),
    C2(299, 0, 0, 2), C2(17, 0, 0, 2), R0(8, kPressMin, kPressMax), R0(6, kMetalMin, kMetalMax),
    If(eq(132, 2)), C2(16, 3, 3, 3), Else(), C2(16, 2, 0, 3), End(),
    C2(300, 0, 0, 2), C2(18, 0, 0, 2),
    If(eq(23, 2)), Rule(RuleId::SecondSideNotApplicable), End(),
    C2(201, 2, 0, 5),
    If(flag_eq(201, 1)),
        C2(251, 3, 0, 14), C2(204, 0, 0, 2), C2(207, 0, 0, 2),
    ElseIf(flag_eq(201, 0)),
        If(eq(201, 1)),
            C2(251, 1, 0, 1), C2(204, 1, 0, 1), C2(207, 2, 0, 2),
            If(eq(207, 1)), Status(207, 6), End(),
        ElseIf(eq(201, 2)),
            C2(251, 3, 0, 14),
            If(eq(251, 1)), C2(204, 1, 0, 2), Else(), C2(204, 2, 0, 2), End(),
            C2(207, 2, 0, 2),
        ElseIf(in(201, 3, 4)),
            C2(251, 1, 0, 1), C2(204, 1, 0, 1), C2(207, 1, 0, 1),
        ElseIf(eq(201, 5)),
            C2(251, 2, 0, 2),
            If(eq(251, 1)), Status(251, 6), End(),
            C2(204, 2, 0, 2),
            If(eq(204, 1)), Status(204, 6), End(),
            C2(207, 1, 0, 1),
        End(),
    End(),
    C2(203, 1, 0, 9), R0(209, 0, 2),
    If(not_marker(454), not_marker(455)),
        R0(454, 0.1524f, 5.08f), R0(455, 0.1524f, 5.08f),
    Else(),
        If(marker(455)), R0(454, 0.1524f, 5.08f), Else(), Status(454, 0), End(),
        If(marker(454)), R0(455, 0.1524f, 5.08f), Else(), Status(455, 0), End(),
    End(),
    If(eq(203, 6)), R1(554, 0, kInf), R1(555, 0, kInf), C2(1755, 0, 0, 2), End(),
    C2(202, 2, 0, 8),
    If(flag_eq(202, 1)),
        C2(205, 0, 0, 2), R2(208, 0, 0, 2),
    ElseIf(flag_eq(202, 0)),
        If(eq(202, 1)),
            C2(301, 1, 1, 1), C2(205, 1, 0, 2), C2(208, 2, 2, 2),
        ElseIf(eq(202, 2)),
            C2(301, 3, 0, 14), C2(205, 0, 0, 2), C2(208, 2, 0, 2),
        ElseIf(eq(202, 3)),
            C2(301, 1, 1, 1), C2(205, 1, 0, 2), C2(208, 1, 1, 1),
        ElseIf(eq(202, 4)),
            C2(301, 1, 0, 14),
            If(flag_eq(301, 0), not_in(301, 1, 3, 4), not_in(301, 11, 12, 14)),
                Status(301, 6),
            End(),
            C2(205, 0, 0, 2), C2(208, 0, 0, 2),
        ElseIf(in(202, 5, 6)),
            C2(301, 8, 0, 14), C2(205, 0, 0, 2), C2(208, 0, 0, 2),
        ElseIf(eq(202, 7)),
            C2(301, 0, 0, 14), Status(301, 0),
            C2(205, 0, 0, 2), Status(205, 0),
            C2(208, 0, 0, 2), Status(208, 0),
        ElseIf(eq(202, 8)),
            C2(301, 1, 1, 1), C2(205, 0, 0, 2), C2(208, 0, 0, 2),
        End(),
    End(),
    If(eq(202, 5)), C2(210, 0, 0, 2), C2(159, 0, 0, 4), C2(211, 0, 0, 6), End(),
    C2(592, 0, 0, 4), C2(591, 0, 0, 4), C2(580, 0, 0, 4), C2(579, 0, 0, 4),
    C2(1012, 3, 0, 10), C2(1054, 0, 0, 3), C2(1003, 0, 0, 3), C2(1001, 1, 0, 4),
    C2(1732, 0, 0, 2), C2(1016, 0, 0, 3), C2(1017, 0, 0, 4), C2(143, 0, 0, 2),
    C2(1376, 0, 0, 2), C2(1377, 0, 0, 6),
    R0(1139, 0, 15.24f), R0(1128, 0, 0.1524f), C2(1127, 1, 0, 18), C2(1130, 2, 1, 2),
    C2(1227, 1, 0, 9), C2(1230, 0, 0, 0),
    C2(1805, 0, 0, 4), C2(1806, 0, -1, 2), C2(1811, 0, 0, 24), C2(1810, 0, 0, 9),
    C2(1812, 2, 0, 3), C2(1825, 0, 0, 4), C2(1826, 0, -1, 2), C2(1831, 0, 0, 24),
    C2(1830, 0, 0, 9), C2(1832, 2, 0, 3),
    C2(1330, 0, -1, 4), R2(1303, kPi4, 0, kTwoPi4), C2(137, 0, 0, 4), C2(1597, 1, -1, 1),
    R2(1586, 2, 0, 8),
};

// clang-format on

}  // namespace

// The second block repeats the first with each item number raised by 20: 1805 becomes 1825, 1807
// becomes 1827, 1812 becomes 1832. Limits and defaults are the same on both sides, so a change to
// one side belongs in the other too if they are to stay alike. The reduced set holds its own copy
// of ten of these steps, with a default of 2 rather than 0 for items 1812 and 1832, so an edit
// here does not reach it.
constinit const StepList kCheckNozzles{kNozzles};
// This list has no conditions, so no step depends on another and the order inside it is free. The
// four leading items have a lower limit of 0, no finite upper one and no default, so a blank one
// is not filled in. The codes all run from 0 to 2 but do not share a default: 1605, 1606 and 238
// take 1, while 106, 1685 and 1736 take 0.
constinit const StepList kCheckNozzleFlanges{kNozzleFlanges};
// Lug n has its pair at items 1518 + 10n and 1519 + 10n, so the third lug uses 1548 and 1549. The
// pattern stops after the sixth pair at 1578: items 1588 and 1589 fit the arithmetic but are
// separate values with no finite upper limit. No step is conditional, so every pair is checked
// whatever item 1586 holds. Only items 1597 and 1586 receive defaults here.
constinit const StepList kCheckLiftLugs{kLiftLugs};
// Item 1206 has to be checked before the branches that read it, because its default selects the
// default of item 1203. Left blank, 1206 becomes 2 and 1203 gets 1; an entry of 3 gives 1.25 and
// one of 4 gives 1.5. There is no final Else, so a code of 5 matches no branch. Item 1634 depends
// on items 333 and 202, which the general and rear-head groups settle, so this list must run after
// them.
constinit const StepList kCheckWindSeismic{kWindSeismic};
// The unset marker has to be written to item 200 before its check, because a default replaces only
// an unset item. An entered 0 therefore ends as 2, although 0 lies inside the limits of the check,
// while an entered 1 is kept. Without the Set step a 0 would pass as a valid code. The
// expansion-joint list uses the same marker-then-check sequence to force items 150 and 1378.
constinit const StepList kCheckTestData{kTestData};
// The full check runs this list only when item 209 is exactly 2. The shell group has by then
// replaced a blank 209 with 1, so a blank entry leads to the saddle list instead, and a 0 leads to
// neither. The list itself does not test 209. Most steps carry limits alone; the defaults are 1
// for item 1637 and 0 for the codes 1301, 1617, 1211 and 1359.
constinit const StepList kCheckVertSupports{kVertSupports};
// Item 1492 must be final before item 1142 is reached: an entry of 0 is turned into 4, so 1142
// then defaults to 0.1, just as for a blank 1492. In each pair of alternatives a single entry is
// checked and its partner gets status 0. With only 1349 given, 152 gets status 0 and 1349 is
// checked against its limits. With neither given, both go through their R1 step and no default is
// supplied.
constinit const StepList kCheckSaddles{kSaddles};
// Item 1377 comes early because later steps branch on it. With item 2 at 2, item 202 at 1 and 1377
// blank, 1377 becomes 3; item 1405 is then checked up to 0.3048, and 1504, 1380 and 199 get no
// default. A 1377 of 5 would give both 1380 and 199 the default 1176. The list also reads 202,
// 203, 454, 455 and 456, so it relies on the shell and rear-head groups having run.
constinit const StepList kCheckExpJoint{kExpJoint};
// The full check runs this list when item 202 is 0, 5, 6 or 7. Item 351 picks the extra steps, and
// its default of 0 matches no branch, so a blank entry leaves only the common items checked. With
// 351 at 2, a blank 365 becomes 0 and gives 1112 the default 3. A 365 of 1 gives 1112 the default
// 0 and then status 0, which must come last to replace the verdict of the check.
constinit const StepList kCheckShellCover{kShellCover};
// This runs when item 1738 is 2, and none of the full check's lists run beside it, so it has to
// settle every item its own branches read. Its limits are separate copies: item 1377 stops at 6
// here but at 9 in the expansion-joint list. Head codes follow the type only if the type's flag is
// 0; flag 1 selects a wider set, such as 0 to 14 for 251. The minimum-data test still follows and
// reads items 7, 8, 5 and 6 as left here.
constinit const StepList kCheckReducedSet{kReducedSet};

}  // namespace hx
