/*
 * Describes the numbered input items: each table row ties an item number to a unit kind, an input
 * area and a short name. Callers either walk the whole table as a span or look up one row by
 * number, then turn the row's area into readable text with the label function. The lookup is a
 * binary search, so rows must stay in ascending item order with no number repeated. The table is
 * constant data with static lifetime, so there is no setup call, and the pointers and spans handed
 * out stay valid for the whole run.
 */
#include "host/input_item_catalog.h"

#include <algorithm>

namespace hx {

namespace {

using A = InputArea;

// Unit kinds follow the limits of each item's checks: lengths checked in
// metres (limits such as 0.0254, 0.3048 or 5.08), temperatures in kelvins
// (73.15 to 1073.15, 88.7056 to 1088.7056), pressures in pascals (-110316 to
// 20680000, 0 to 689476.3), angles in radians (up to 2 pi), the wind speed in
// m/s; a few items checked without an upper limit that are lengths by what
// they hold (cylinder and saddle lengths, baffle end spaces). Every other item
// is taken as it stands. Item 1131 (fins per length) is checked in the
// job's own units and has no unit kind. The given tubesheet thicknesses,
// cladding thicknesses and groove depths (1032, 1041, 1048, 1049 and their
// rear twins 1082, 1091, 1098, 1099) are lengths checked in metres; the given
// flange bolt loads of the tubesheet analysis (96 operating, 244 gasket
// seating) are forces in newtons.
// clang-format off
constexpr InputItemInfo kItems[] = {
    {1, 0, A::General, "UnitSet"}, {2, 0, A::General, "DesignCode"},
    {3, 0, A::General, "TemaClass"}, {4, 0, A::General, "ServiceCode"},
    {5, 11, A::DesignData, "ShellDesTemp"}, {6, 11, A::DesignData, "TubeDesTemp"},
    {7, 43, A::DesignData, "ShellDesPress"}, {8, 43, A::DesignData, "TubeDesPress"},
    {9, 43, A::DesignData, "ShellExtPress"}, {10, 43, A::DesignData, "TubeExtPress"},
    {11, 43, A::DesignData, "ShellTestPress"}, {12, 43, A::DesignData, "TubeTestPress"},
    {13, 1, A::DesignData, "ShellSideCA"}, {14, 1, A::DesignData, "TubeSideCA"},
    {15, 0, A::DesignData, "ShellRadiogr"}, {16, 0, A::DesignData, "TubeRadiogr"},
    {17, 0, A::DesignData, ""}, {18, 0, A::DesignData, ""}, {19, 0, A::General, ""},
    {20, 0, A::General, "MatStandard"}, {22, 11, A::Tubes, ""}, {23, 0, A::General, "RunKind"},
    {26, 1, A::Bundle, ""}, {27, 1, A::Bundle, ""}, {28, 1, A::Bundle, ""}, {29, 1, A::Bundle, ""},
    {32, 0, A::TestData, "TestKind"}, {33, 0, A::General, ""}, {80, 11, A::Tubesheets, ""},
    {81, 11, A::Tubesheets, ""}, {82, 11, A::Tubesheets, ""}, {83, 11, A::Tubesheets, ""},
    {86, 1, A::Tubesheets, ""}, {87, 0, A::Tubesheets, ""}, {90, 1, A::Shell, "ShellRingSpacing"},
    {91, 0, A::Shell, ""}, {92, 0, A::Shell, ""}, {93, 1, A::Bundle, ""},
    {95, 0, A::Tubesheets, ""}, {96, 33, A::Tubesheets, ""}, {97, 0, A::WindSeismic, ""},
    {98, 0, A::VertSupports, ""}, {99, 64, A::RearHead, ""}, {100, 64, A::RearHead, ""},
    {101, 0, A::DesignData, "DiffPressDesign"}, {102, 43, A::Tubesheets, ""},
    {106, 0, A::NozzleFlanges, ""}, {109, 0, A::Shell, "ShellRingMat"},
    {110, 0, A::Shell, "ShellRingCount"}, {116, 0, A::Saddles, ""}, {117, 0, A::Saddles, ""},
    {118, 0, A::DesignData, "ShellHeadOption"}, {124, 1, A::Tubesheets, ""},
    {125, 1, A::Tubesheets, ""}, {127, 11, A::Tubesheets, ""}, {128, 11, A::Tubesheets, ""},
    {129, 0, A::Tubesheets, ""}, {130, 11, A::Tubesheets, ""},
    {131, 0, A::DesignData, "ShellLethal"}, {132, 0, A::DesignData, "TubeLethal"},
    {133, 0, A::Bundle, ""}, {134, 1, A::Bundle, ""}, {135, 1, A::Bundle, ""},
    {136, 1, A::Bundle, ""}, {137, 0, A::Saddles, ""}, {138, 11, A::Tubesheets, ""},
    {139, 0, A::BodyFlanges, ""}, {141, 1, A::Tubesheets, ""}, {142, 0, A::BodyFlanges, ""},
    {143, 0, A::Tubesheets, ""}, {144, 0, A::Tubesheets, ""}, {145, 0, A::Tubes, ""},
    {146, 0, A::ExpJoint, ""}, {147, 0, A::Tubesheets, ""}, {148, 0, A::ExpJoint, ""},
    {149, 0, A::ExpJoint, ""}, {150, 0, A::ExpJoint, ""}, {151, 0, A::Tubes, ""},
    {152, 1, A::Saddles, "Saddle1Dist"}, {153, 1, A::Saddles, "Saddle2Dist"},
    {154, 0, A::FrontHead, ""}, {155, 0, A::RearHead, ""}, {156, 0, A::Tubesheets, ""},
    {157, 1, A::BodyFlanges, ""}, {159, 0, A::RearHead, ""}, {160, 0, A::Tubesheets, ""},
    {161, 0, A::Tubesheets, ""}, {162, 1, A::Tubesheets, ""}, {164, 0, A::DesignData, ""},
    {165, 0, A::DesignData, ""}, {166, 0, A::Tubesheets, ""}, {167, 11, A::DesignData, ""},
    {168, 11, A::DesignData, ""}, {169, 11, A::DesignData, ""}, {170, 11, A::DesignData, ""},
    {171, 0, A::BodyFlanges, ""}, {183, 0, A::Bundle, ""}, {187, 1, A::Shell, ""},
    {192, 1, A::ExpJoint, ""}, {193, 1, A::ExpJoint, ""}, {194, 0, A::ExpJoint, ""},
    {195, 1, A::ExpJoint, ""}, {198, 0, A::ExpJoint, ""}, {199, 0, A::ExpJoint, ""},
    {200, 0, A::Bundle, ""}, {201, 0, A::FrontHead, "FrontEndType"},
    {202, 0, A::RearHead, "RearEndType"}, {203, 0, A::Shell, "ShellType"},
    {204, 0, A::FrontHead, "FrontHeadCyl"}, {205, 0, A::RearHead, "RearHeadCyl"},
    {207, 0, A::FrontHead, "FrontHeadFlange"}, {208, 0, A::RearHead, "RearHeadFlange"},
    {209, 0, A::Shell, "SupportKind"}, {210, 0, A::RearHead, ""}, {211, 0, A::RearHead, ""},
    {212, 0, A::RearHead, ""}, {213, 0, A::ShellCover, ""}, {214, 0, A::ShellCover, ""},
    {216, 1, A::Tubes, ""}, {222, 1, A::Tubes, "BaffleInletSpac"},
    {223, 1, A::Tubes, "BaffleOutletSpac"}, {237, 0, A::RearHead, ""},
    {238, 0, A::NozzleFlanges, ""}, {239, 0, A::Tubesheets, ""}, {240, 0, A::Tubes, ""},
    {241, 0, A::Shell, ""}, {242, 64, A::NozzleFlanges, ""}, {243, 0, A::Saddles, ""},
    {244, 33, A::Tubesheets, ""}, {248, 1, A::Bundle, ""}, {249, 1, A::Bundle, ""},
    {250, 1, A::Bundle, ""}, {251, 0, A::FrontHead, "FrontHeadKind"},
    {255, 1, A::FrontHead, "FrontHeadOD"}, {256, 1, A::FrontHead, "FrontHeadID"},
    {257, 1, A::FrontHead, "FrontHeadThk"}, {260, 0, A::FrontHead, "FrontHeadRatio"},
    {262, 0, A::FrontHead, ""}, {264, 1, A::FrontHead, "FrontHeadSF"}, {265, 0, A::FrontHead, ""},
    {266, 0, A::FrontHead, ""}, {267, 0, A::FrontHead, ""}, {268, 0, A::FrontHead, ""},
    {269, 0, A::FrontHead, ""}, {270, 1, A::FrontHead, ""}, {271, 0, A::FrontHead, ""},
    {273, 1, A::FrontHead, ""}, {277, 0, A::FrontHead, ""}, {280, 0, A::FrontHead, ""},
    {281, 0, A::Tubesheets, ""}, {282, 1, A::Tubes, ""}, {285, 11, A::Tubes, ""},
    {286, 0, A::Tubesheets, ""}, {288, 0, A::Tubesheets, ""}, {289, 0, A::Tubesheets, ""},
    {290, 1, A::Tubesheets, ""}, {291, 0, A::BodyFlanges, ""}, {292, 43, A::DesignData, ""},
    {293, 43, A::DesignData, ""}, {294, 0, A::Tubesheets, ""}, {295, 0, A::Tubesheets, ""},
    {296, 0, A::Tubesheets, ""}, {298, 0, A::Tubes, ""}, {299, 0, A::DesignData, ""},
    {300, 0, A::DesignData, ""}, {301, 0, A::RearHead, "RearHeadKind"},
    {305, 1, A::RearHead, "RearHeadOD"}, {306, 1, A::RearHead, "RearHeadID"},
    {307, 1, A::RearHead, "RearHeadThk"}, {308, 0, A::RearHead, ""}, {309, 0, A::RearHead, ""},
    {310, 0, A::RearHead, "RearHeadRatio"}, {311, 64, A::RearHead, ""}, {312, 1, A::RearHead, ""},
    {313, 1, A::RearHead, ""}, {314, 1, A::RearHead, "RearHeadSF"}, {315, 0, A::RearHead, ""},
    {316, 1, A::RearHead, ""}, {317, 1, A::RearHead, ""}, {318, 1, A::RearHead, ""},
    {319, 1, A::RearHead, ""}, {320, 1, A::RearHead, ""}, {321, 1, A::RearHead, ""},
    {322, 1, A::RearHead, ""}, {323, 1, A::RearHead, ""}, {327, 0, A::RearHead, ""},
    {328, 1, A::RearHead, ""}, {329, 1, A::RearHead, ""}, {330, 0, A::RearHead, ""},
    {331, 0, A::Tubesheets, ""}, {332, 0, A::Bundle, ""}, {333, 0, A::General, ""},
    {351, 0, A::ShellCover, "ShellCoverKind"}, {354, 0, A::General, ""},
    {355, 0, A::ShellCover, "ShellCoverOD"}, {356, 0, A::ShellCover, ""},
    {357, 1, A::ShellCover, "ShellCoverThk"}, {358, 0, A::ShellCover, ""},
    {359, 0, A::ShellCover, ""}, {360, 0, A::ShellCover, "ShellCoverRatio"},
    {362, 0, A::ShellCover, ""}, {363, 0, A::ShellCover, ""},
    {364, 0, A::ShellCover, "ShellCoverSF"}, {365, 0, A::ShellCover, ""},
    {366, 0, A::ShellCover, ""}, {367, 0, A::ShellCover, ""}, {368, 0, A::ShellCover, ""},
    {369, 0, A::ShellCover, ""}, {370, 1, A::ShellCover, ""}, {371, 0, A::ShellCover, ""},
    {373, 0, A::ShellCover, ""}, {377, 0, A::ShellCover, ""}, {380, 0, A::ShellCover, ""},
    {381, 0, A::Bundle, ""}, {407, 1, A::Shell, "KettleReducerThk"}, {411, 64, A::Shell, ""},
    {420, 1, A::Shell, ""}, {427, 0, A::Shell, ""}, {454, 1, A::Shell, "ShellOD"},
    {455, 1, A::Shell, "ShellID"}, {456, 1, A::Shell, "ShellThk"},
    {457, 1, A::Shell, "ShellLength"}, {458, 1, A::Shell, ""}, {459, 0, A::Shell, "ShellJointEff"},
    {460, 0, A::Shell, ""}, {461, 64, A::Shell, ""}, {462, 1, A::Shell, ""},
    {463, 0, A::Shell, ""}, {479, 1, A::FrontHead, "FrontCylOD"},
    {480, 1, A::FrontHead, "FrontCylID"}, {481, 1, A::FrontHead, "FrontCylThk"},
    {482, 1, A::FrontHead, "FrontCylLength"}, {483, 1, A::FrontHead, ""},
    {484, 0, A::FrontHead, "FrontCylJointEff"}, {485, 1, A::FrontHead, ""},
    {486, 64, A::FrontHead, ""}, {487, 1, A::FrontHead, ""}, {488, 0, A::FrontHead, ""},
    {504, 1, A::RearHead, "RearCylOD"}, {505, 1, A::RearHead, "RearCylID"},
    {506, 1, A::RearHead, "RearCylThk"}, {507, 0, A::RearHead, "RearCylLength"},
    {508, 0, A::RearHead, ""}, {509, 0, A::RearHead, "RearCylJointEff"}, {510, 0, A::RearHead, ""},
    {511, 64, A::RearHead, ""}, {512, 1, A::RearHead, ""}, {513, 0, A::RearHead, ""},
    {529, 0, A::ShellCover, "CoverCylOD"}, {530, 0, A::ShellCover, ""},
    {531, 1, A::ShellCover, "CoverCylThk"}, {532, 0, A::ShellCover, "CoverCylLength"},
    {533, 0, A::ShellCover, ""}, {534, 0, A::ShellCover, "CoverCylJointEff"},
    {535, 0, A::ShellCover, ""}, {536, 64, A::ShellCover, ""}, {538, 0, A::ShellCover, ""},
    {554, 1, A::Shell, "KettleOD"}, {555, 1, A::Shell, "KettleID"},
    {556, 1, A::Shell, "KettleThk"}, {557, 0, A::Shell, "KettleLength"}, {558, 0, A::Shell, ""},
    {559, 0, A::Shell, ""}, {560, 0, A::Shell, ""}, {561, 0, A::Shell, ""}, {562, 1, A::Shell, ""},
    {563, 0, A::Shell, ""}, {565, 0, A::RearHead, ""}, {566, 0, A::ShellCover, ""},
    {579, 0, A::BodyFlanges, ""}, {580, 0, A::BodyFlanges, ""}, {585, 0, A::BodyFlanges, ""},
    {586, 0, A::ExpJoint, ""}, {587, 11, A::BodyFlanges, ""},
    {591, 0, A::BodyFlanges, "TsFlgDesMode"}, {592, 0, A::BodyFlanges, "TsFlgTypeSel"},
    {597, 0, A::BodyFlanges, ""}, {599, 11, A::BodyFlanges, ""}, {601, 0, A::BodyFlanges, ""},
    {651, 0, A::BodyFlanges, ""}, {701, 0, A::BodyFlanges, ""}, {751, 0, A::BodyFlanges, ""},
    {999, 11, A::Tubesheets, ""}, {1000, 11, A::Tubesheets, ""},
    {1001, 0, A::Tubesheets, "DblTsType"}, {1003, 0, A::Tubesheets, ""},
    {1007, 11, A::DesignData, "TubeMetalTemp"}, {1008, 11, A::DesignData, "ShellMetalTemp"},
    {1009, 11, A::ExpJoint, ""}, {1010, 1, A::Tubesheets, ""}, {1011, 1, A::Tubesheets, ""},
    {1012, 0, A::Tubesheets, "TubeJointType"}, {1013, 11, A::Tubesheets, ""},
    {1016, 0, A::Tubesheets, ""}, {1017, 0, A::Tubesheets, ""}, {1018, 1, A::Tubesheets, ""},
    {1023, 0, A::Tubesheets, "TsMethod"}, {1025, 1, A::Tubesheets, ""},
    {1026, 0, A::BodyFlanges, ""}, {1030, 0, A::Tubesheets, ""}, {1031, 0, A::Tubesheets, ""},
    {1032, 1, A::Tubesheets, "FrontTsThk"}, {1033, 0, A::Tubesheets, ""},
    {1034, 0, A::Tubesheets, ""}, {1035, 0, A::Tubesheets, ""}, {1036, 0, A::Tubesheets, ""},
    {1037, 0, A::Tubesheets, ""}, {1038, 0, A::Tubesheets, ""}, {1039, 0, A::Tubesheets, ""},
    {1040, 0, A::Tubesheets, ""}, {1041, 1, A::Tubesheets, ""}, {1042, 0, A::Tubesheets, ""},
    {1048, 1, A::Tubesheets, ""}, {1049, 1, A::Tubesheets, ""}, {1052, 11, A::Tubesheets, ""},
    {1053, 11, A::Tubesheets, ""}, {1054, 0, A::Tubesheets, ""}, {1055, 0, A::Tubesheets, ""},
    {1056, 0, A::Tubesheets, ""}, {1081, 0, A::Tubesheets, ""},
    {1082, 1, A::Tubesheets, "RearTsThk"}, {1083, 0, A::Tubesheets, ""},
    {1084, 0, A::Tubesheets, ""}, {1085, 0, A::Tubesheets, ""}, {1086, 0, A::Tubesheets, ""},
    {1087, 0, A::Tubesheets, ""}, {1088, 0, A::Tubesheets, ""}, {1089, 0, A::Tubesheets, ""},
    {1090, 0, A::Tubesheets, ""}, {1091, 1, A::Tubesheets, ""}, {1092, 0, A::Tubesheets, ""},
    {1098, 1, A::Tubesheets, ""}, {1099, 1, A::Tubesheets, ""},
    {1102, 11, A::DesignData, "ShellExtDesTemp"}, {1103, 11, A::DesignData, "TubeExtDesTemp"},
    {1105, 0, A::TestData, "HydroDesignCase"}, {1106, 0, A::TestData, ""},
    {1107, 0, A::Tubesheets, ""}, {1108, 0, A::Tubesheets, ""}, {1110, 0, A::FrontHead, ""},
    {1111, 0, A::RearHead, ""}, {1112, 0, A::ShellCover, ""}, {1113, 0, A::FrontHead, ""},
    {1115, 0, A::ShellCover, ""}, {1116, 0, A::ExpJoint, ""}, {1117, 0, A::TestData, ""},
    {1118, 0, A::Tubesheets, ""}, {1127, 0, A::Tubes, "TubeType"}, {1128, 1, A::Tubes, "TubeOD"},
    {1129, 1, A::Tubes, "TubeWall"}, {1130, 0, A::Tubes, "TubeWallBasis"},
    {1131, 0, A::Tubes, "FinsPerLength"}, {1132, 1, A::Tubes, ""}, {1133, 1, A::Tubes, ""},
    {1134, 0, A::Tubes, "TubeCount"}, {1136, 1, A::Tubes, "TubeProjection"},
    {1139, 1, A::Tubes, "TubeLength"}, {1140, 0, A::Tubes, ""}, {1141, 1, A::Saddles, ""},
    {1142, 0, A::Saddles, ""}, {1143, 0, A::BodyFlanges, ""}, {1145, 0, A::Saddles, ""},
    {1150, 0, A::Bundle, ""}, {1151, 0, A::Bundle, "TubeLayoutAngle"},
    {1152, 0, A::Bundle, "TubePasses"}, {1153, 0, A::Bundle, ""},
    {1154, 1, A::Bundle, "TubePitch"}, {1155, 0, A::Bundle, ""}, {1157, 0, A::Bundle, ""},
    {1158, 1, A::Bundle, ""}, {1159, 1, A::Bundle, ""}, {1160, 1, A::Bundle, ""},
    {1161, 1, A::Bundle, ""}, {1162, 1, A::Bundle, ""}, {1163, 0, A::Bundle, ""},
    {1164, 0, A::Bundle, ""}, {1165, 0, A::Bundle, ""}, {1166, 1, A::Bundle, ""},
    {1167, 0, A::Bundle, ""}, {1168, 1, A::Bundle, ""}, {1184, 1, A::Bundle, ""},
    {1185, 0, A::Bundle, ""}, {1186, 0, A::Bundle, ""}, {1192, 1, A::Bundle, ""},
    {1193, 1, A::Bundle, ""}, {1194, 0, A::Bundle, ""}, {1195, 0, A::Saddles, ""},
    {1196, 0, A::Shell, ""}, {1200, 0, A::WindSeismic, ""}, {1201, 0, A::WindSeismic, ""},
    {1202, 0, A::WindSeismic, ""}, {1203, 0, A::WindSeismic, ""}, {1204, 0, A::DesignData, ""},
    {1205, 0, A::DesignData, ""}, {1206, 0, A::WindSeismic, ""}, {1207, 0, A::WindSeismic, ""},
    {1208, 0, A::WindSeismic, ""}, {1211, 0, A::VertSupports, ""}, {1215, 43, A::Bundle, ""},
    {1216, 0, A::Bundle, ""}, {1217, 1, A::Bundle, ""}, {1225, 0, A::Tubes, ""},
    {1227, 0, A::Tubes, "BaffleType"}, {1228, 0, A::Tubes, "BaffleCount"},
    {1229, 0, A::Tubes, "BaffleCut"}, {1230, 0, A::Tubes, "BaffleCutOrient"},
    {1231, 1, A::Tubes, "BaffleSpacing"}, {1232, 1, A::Tubes, ""}, {1233, 1, A::Tubes, ""},
    {1241, 1, A::Tubes, ""}, {1242, 0, A::Tubes, ""}, {1245, 0, A::BodyFlanges, ""},
    {1249, 1, A::Tubes, "BaffleThk"}, {1250, 1, A::Tubes, ""}, {1256, 43, A::Bundle, ""},
    {1257, 1, A::Bundle, ""}, {1258, 1, A::Bundle, ""}, {1262, 0, A::Tubes, ""},
    {1263, 0, A::Tubes, ""}, {1275, 0, A::RearHead, ""}, {1276, 0, A::RearHead, ""},
    {1277, 0, A::RearHead, ""}, {1278, 0, A::RearHead, ""}, {1279, 0, A::RearHead, ""},
    {1280, 0, A::RearHead, ""}, {1281, 0, A::RearHead, ""}, {1282, 0, A::RearHead, ""},
    {1284, 0, A::Tubes, "TubeGauge"}, {1286, 11, A::Tubesheets, ""}, {1287, 0, A::Shell, ""},
    {1288, 0, A::Shell, ""}, {1289, 0, A::Shell, ""}, {1290, 0, A::Shell, ""},
    {1291, 0, A::Shell, ""}, {1292, 0, A::FrontHead, ""}, {1293, 0, A::FrontHead, ""},
    {1294, 0, A::FrontHead, ""}, {1295, 0, A::FrontHead, ""}, {1296, 0, A::FrontHead, ""},
    {1297, 0, A::Tubesheets, ""}, {1298, 0, A::Tubesheets, ""}, {1299, 0, A::Tubesheets, ""},
    {1300, 0, A::Tubesheets, ""}, {1301, 0, A::VertSupports, ""}, {1302, 0, A::VertSupports, ""},
    {1303, 64, A::Saddles, ""}, {1308, 0, A::Saddles, ""}, {1309, 0, A::Saddles, ""},
    {1310, 64, A::VertSupports, ""}, {1311, 64, A::VertSupports, ""},
    {1312, 64, A::VertSupports, ""}, {1313, 64, A::VertSupports, ""},
    {1314, 1, A::Saddles, "SaddleHeight"}, {1316, 0, A::FrontHead, ""}, {1317, 0, A::RearHead, ""},
    {1318, 0, A::FrontHead, ""}, {1319, 0, A::FrontHead, ""}, {1320, 0, A::FrontHead, ""},
    {1321, 0, A::RearHead, ""}, {1322, 0, A::RearHead, ""}, {1323, 0, A::RearHead, ""},
    {1324, 0, A::RearHead, ""}, {1325, 0, A::FrontHead, ""}, {1327, 0, A::Saddles, ""},
    {1328, 0, A::Saddles, ""}, {1329, 1, A::Saddles, ""}, {1330, 0, A::Saddles, ""},
    {1334, 0, A::Saddles, ""}, {1335, 0, A::Saddles, ""}, {1337, 0, A::Saddles, ""},
    {1338, 0, A::Saddles, ""}, {1339, 0, A::Saddles, ""}, {1340, 0, A::Saddles, ""},
    {1342, 0, A::Saddles, ""}, {1343, 64, A::Saddles, "SaddleAngle"},
    {1346, 0, A::Saddles, "WearPlateThk"}, {1347, 0, A::Saddles, ""}, {1349, 1, A::Saddles, ""},
    {1350, 1, A::Saddles, ""}, {1351, 0, A::Saddles, ""}, {1352, 0, A::VertSupports, ""},
    {1359, 0, A::VertSupports, ""}, {1360, 0, A::VertSupports, ""}, {1361, 0, A::VertSupports, ""},
    {1362, 0, A::VertSupports, ""}, {1363, 0, A::VertSupports, ""}, {1364, 0, A::VertSupports, ""},
    {1365, 0, A::VertSupports, ""}, {1366, 0, A::VertSupports, ""}, {1367, 0, A::VertSupports, ""},
    {1368, 0, A::VertSupports, ""}, {1369, 0, A::VertSupports, ""}, {1370, 0, A::VertSupports, ""},
    {1373, 1, A::ExpJoint, "ExpJointWidth"}, {1376, 0, A::ExpJoint, "ExpJointOption"},
    {1377, 0, A::ExpJoint, "ExpJointKind"}, {1378, 0, A::ExpJoint, ""}, {1379, 0, A::ExpJoint, ""},
    {1380, 0, A::ExpJoint, ""}, {1383, 0, A::ExpJoint, ""}, {1384, 1, A::ExpJoint, "ExpJointCA"},
    {1385, 1, A::ExpJoint, "ExpJointOD"}, {1387, 1, A::ExpJoint, ""}, {1388, 1, A::ExpJoint, ""},
    {1389, 1, A::ExpJoint, ""}, {1390, 1, A::ExpJoint, "ExpJointThk"}, {1391, 1, A::ExpJoint, ""},
    {1392, 1, A::ExpJoint, ""}, {1393, 1, A::ExpJoint, ""}, {1394, 0, A::ExpJoint, ""},
    {1395, 0, A::ExpJoint, "ExpJointConv"}, {1396, 0, A::ExpJoint, "ExpJointCycles"},
    {1397, 0, A::ExpJoint, ""}, {1398, 0, A::Shell, ""}, {1399, 1, A::ExpJoint, ""},
    {1400, 1, A::ExpJoint, ""}, {1401, 0, A::Shell, ""}, {1402, 1, A::Shell, ""},
    {1403, 0, A::Shell, ""}, {1405, 1, A::ExpJoint, ""}, {1408, 0, A::VertSupports, ""},
    {1412, 0, A::ExpJoint, ""}, {1413, 0, A::ExpJoint, ""}, {1414, 0, A::ExpJoint, ""},
    {1415, 0, A::Shell, ""}, {1416, 1, A::VertSupports, ""}, {1417, 0, A::VertSupports, ""},
    {1418, 0, A::VertSupports, ""}, {1419, 0, A::VertSupports, ""}, {1420, 0, A::VertSupports, ""},
    {1421, 0, A::VertSupports, ""}, {1423, 0, A::VertSupports, ""}, {1424, 0, A::VertSupports, ""},
    {1425, 0, A::Shell, ""}, {1488, 0, A::ExpJoint, ""}, {1489, 0, A::ExpJoint, ""},
    {1490, 0, A::ExpJoint, ""}, {1491, 1, A::Tubes, "TubeCA"}, {1492, 0, A::Saddles, ""},
    {1493, 0, A::Tubes, ""}, {1494, 0, A::Tubes, ""}, {1495, 0, A::Tubes, ""},
    {1496, 0, A::Tubes, ""}, {1497, 0, A::Tubesheets, ""}, {1498, 0, A::Tubesheets, ""},
    {1499, 0, A::Tubesheets, ""}, {1500, 0, A::Tubesheets, ""}, {1501, 0, A::Tubesheets, ""},
    {1502, 0, A::Shell, ""}, {1503, 0, A::Shell, ""}, {1504, 0, A::ExpJoint, ""},
    {1505, 0, A::ShellCover, ""}, {1506, 0, A::ShellCover, ""}, {1507, 0, A::ShellCover, ""},
    {1508, 0, A::ShellCover, ""}, {1509, 0, A::ShellCover, ""}, {1510, 0, A::ShellCover, ""},
    {1511, 0, A::ShellCover, ""}, {1512, 0, A::ShellCover, ""}, {1513, 0, A::ShellCover, ""},
    {1514, 0, A::ShellCover, ""}, {1522, 0, A::Shell, ""}, {1523, 0, A::Shell, ""},
    {1524, 0, A::Shell, ""}, {1525, 0, A::Shell, ""}, {1528, 0, A::LiftLugs, ""},
    {1529, 64, A::LiftLugs, ""}, {1531, 0, A::Saddles, ""}, {1532, 0, A::Saddles, ""},
    {1533, 0, A::VertSupports, ""}, {1534, 0, A::VertSupports, ""}, {1538, 0, A::LiftLugs, ""},
    {1539, 64, A::LiftLugs, ""}, {1548, 0, A::LiftLugs, ""}, {1549, 64, A::LiftLugs, ""},
    {1558, 0, A::LiftLugs, ""}, {1559, 64, A::LiftLugs, ""}, {1568, 0, A::LiftLugs, ""},
    {1569, 64, A::LiftLugs, ""}, {1578, 0, A::LiftLugs, ""}, {1579, 64, A::LiftLugs, ""},
    {1586, 0, A::LiftLugs, ""}, {1587, 1, A::LiftLugs, ""}, {1588, 0, A::LiftLugs, ""},
    {1589, 0, A::LiftLugs, ""}, {1590, 0, A::LiftLugs, ""}, {1591, 0, A::LiftLugs, ""},
    {1592, 0, A::LiftLugs, ""}, {1594, 0, A::LiftLugs, ""}, {1595, 0, A::LiftLugs, ""},
    {1596, 0, A::LiftLugs, ""},
    {1597, 0, A::LiftLugs, ""}, {1598, 0, A::LiftLugs, ""}, {1599, 0, A::RearHead, ""},
    {1600, 0, A::RearHead, ""}, {1601, 0, A::RearHead, ""}, {1602, 0, A::RearHead, ""},
    {1603, 0, A::RearHead, ""}, {1605, 0, A::NozzleFlanges, ""}, {1606, 0, A::NozzleFlanges, ""},
    {1608, 0, A::Shell, ""}, {1609, 0, A::VertSupports, ""}, {1610, 0, A::Tubesheets, ""},
    {1611, 0, A::RearHead, ""}, {1612, 0, A::RearHead, ""}, {1617, 0, A::VertSupports, ""},
    {1619, 0, A::Shell, ""}, {1620, 0, A::Shell, ""}, {1621, 0, A::Shell, ""},
    {1634, 0, A::WindSeismic, ""}, {1636, 0, A::Shell, ""}, {1637, 0, A::VertSupports, ""},
    {1638, 0, A::Tubesheets, ""}, {1639, 0, A::Bundle, ""}, {1640, 0, A::VertSupports, ""},
    {1641, 0, A::Shell, ""}, {1642, 0, A::Shell, ""}, {1643, 0, A::Shell, ""},
    {1644, 0, A::Shell, ""}, {1645, 0, A::Shell, ""}, {1646, 0, A::Shell, ""},
    {1647, 0, A::Shell, ""}, {1648, 0, A::Shell, ""}, {1649, 0, A::Shell, ""},
    {1650, 0, A::Tubes, ""}, {1653, 0, A::FrontHead, ""}, {1654, 0, A::Tubesheets, ""},
    {1655, 0, A::Bundle, ""}, {1656, 0, A::Tubesheets, ""}, {1657, 43, A::DesignData, ""},
    {1658, 43, A::DesignData, ""}, {1659, 43, A::DesignData, ""}, {1660, 43, A::DesignData, ""},
    {1661, 0, A::DesignData, ""}, {1662, 0, A::Bundle, ""}, {1664, 43, A::Bundle, ""},
    {1665, 0, A::BodyFlanges, ""}, {1667, 0, A::Tubesheets, ""}, {1670, 0, A::WindSeismic, ""},
    {1671, 43, A::Bundle, ""}, {1672, 11, A::DesignData, ""}, {1673, 11, A::DesignData, ""},
    {1675, 43, A::DesignData, "ShellStaticHead"}, {1676, 43, A::DesignData, "TubeStaticHead"},
    {1677, 0, A::DesignData, "TubeHeadOption"}, {1685, 0, A::NozzleFlanges, ""},
    {1686, 11, A::DesignData, ""}, {1687, 0, A::Tubesheets, ""}, {1699, 0, A::BodyFlanges, ""},
    {1706, 59, A::WindSeismic, "WindSpeed"}, {1707, 0, A::WindSeismic, ""},
    {1708, 0, A::WindSeismic, ""}, {1710, 0, A::WindSeismic, ""}, {1711, 0, A::WindSeismic, ""},
    {1712, 0, A::WindSeismic, ""}, {1713, 0, A::FrontHead, ""}, {1714, 0, A::RearHead, ""},
    {1715, 0, A::Nozzles, ""}, {1716, 11, A::DesignData, "ShellMDMT"},
    {1717, 11, A::DesignData, "TubeMDMT"}, {1718, 0, A::ExpJoint, ""},
    {1719, 0, A::Tubesheets, ""}, {1720, 0, A::ExpJoint, ""}, {1731, 0, A::WindSeismic, ""},
    {1732, 0, A::Tubesheets, ""}, {1733, 1, A::Tubesheets, ""}, {1734, 1, A::Tubes, ""},
    {1735, 0, A::Tubes, ""}, {1736, 0, A::NozzleFlanges, ""}, {1737, 0, A::TestData, "TestBasis"},
    {1738, 0, A::General, "CheckSet"}, {1753, 1, A::DesignData, ""}, {1754, 1, A::DesignData, ""},
    {1755, 0, A::Shell, ""}, {1759, 1, A::Bundle, ""}, {1760, 1, A::Bundle, ""},
    {1761, 1, A::Bundle, ""}, {1762, 1, A::Bundle, ""}, {1767, 0, A::BodyFlanges, ""},
    {1768, 0, A::BodyFlanges, ""}, {1769, 0, A::NozzleFlanges, ""},
    {1770, 0, A::NozzleFlanges, ""}, {1773, 0, A::BodyFlanges, ""}, {1774, 0, A::FrontHead, ""},
    {1775, 0, A::FrontHead, ""}, {1776, 0, A::RearHead, ""}, {1779, 0, A::BodyFlanges, ""},
    {1780, 0, A::FrontHead, ""}, {1781, 0, A::RearHead, ""}, {1782, 0, A::ShellCover, ""},
    {1796, 1, A::Tubes, ""}, {1797, 1, A::Tubes, ""}, {1798, 0, A::WindSeismic, ""},
    {1799, 0, A::TestData, ""}, {1805, 0, A::Nozzles, "SSNozFlgStd"}, {1806, 0, A::Nozzles, ""},
    {1807, 0, A::Nozzles, ""}, {1808, 0, A::Nozzles, ""}, {1809, 0, A::Nozzles, ""},
    {1810, 0, A::Nozzles, ""}, {1811, 0, A::Nozzles, "SSNozRating"}, {1812, 0, A::Nozzles, ""},
    {1813, 0, A::NozzleFlanges, ""}, {1825, 0, A::Nozzles, "TSNozFlgStd"},
    {1826, 0, A::Nozzles, ""}, {1827, 0, A::Nozzles, ""}, {1828, 0, A::Nozzles, ""},
    {1829, 0, A::Nozzles, ""}, {1830, 0, A::Nozzles, ""}, {1831, 0, A::Nozzles, "TSNozRating"},
    {1832, 0, A::Nozzles, ""}, {1833, 0, A::NozzleFlanges, ""}, {1926, 0, A::General, ""},
    {1927, 0, A::Tubesheets, ""}, {1998, 0, A::DesignData, "Division"}, {2871, 0, A::Shell, ""},
    {2872, 0, A::Shell, ""}, {2873, 0, A::Shell, ""}, {2874, 0, A::Shell, ""},
    {2901, 1, A::ExpJoint, ""}, {2902, 1, A::ExpJoint, ""}, {2903, 1, A::ExpJoint, ""},
    {2904, 0, A::FrontHead, ""}, {2905, 0, A::RearHead, ""}, {2907, 1, A::ExpJoint, ""},
    {4010, 0, A::Shell, ""}, {4011, 0, A::Shell, ""}, {4012, 0, A::Shell, ""},
    {4013, 0, A::Shell, ""}, {4014, 0, A::Shell, ""}, {4015, 0, A::Shell, ""},
    {4016, 0, A::Shell, ""}, {4017, 0, A::Shell, ""}, {4018, 0, A::Shell, ""},
    {4019, 0, A::Shell, ""}, {4021, 0, A::Tubesheets, ""}, {4249, 0, A::FrontHead, ""},
    {4250, 0, A::RearHead, ""}, {4251, 0, A::Shell, ""}, {4982, 0, A::MinData, "MinDataOK"},
    {4983, 0, A::MinData, "MinDataVessel"},
};
// clang-format on

}  // namespace

// Gives callers a read-only view of the table in ascending item order, from item 1 to item 4983.
// The numbers have gaps, so a position in the span is not an item number: index 20 holds item 22,
// because 21 is absent. Use find_input_item to go from a number to its row.
std::span<const InputItemInfo> input_item_catalog() {
    // The array converts to a span that takes its length from the array type, so a new row is
    // counted without a size to update. No rows are copied; the span points straight into kItems,
    // and a row's address here is the same one find_input_item returns.
    return kItems;
}

// Returns a pointer into the constant table, or nullptr when the number has no row, so callers
// must test the result before reading it. The caller does not own the row and must not free it.
// Any int may be passed: zero, negative numbers and numbers beyond the last row simply give
// nullptr.
const InputItemInfo* find_input_item(int item) {
    // One past the last row. It serves both as the upper limit of the search and as the mark for
    // "no row this high", and it must never be dereferenced.
    const auto* end = std::end(kItems);
    // Finds the first row whose number is not below the wanted one, in about ten comparisons. This
    // works only while the rows ascend: a new item 21 has to go between 20 and 22, since a row
    // appended after 4983 could be missed and could also upset the search for other items. If a
    // number appeared twice, only the first of the two rows would be returned here, while the span
    // would still show both.
    const auto* it = std::lower_bound(std::begin(kItems), end, item,
                                      [](const InputItemInfo& e, int n) { return e.item < n; });
    // The search stops at the next higher row when the number is absent, so equality must be
    // checked too. Item 1082 lands on its own row and is returned; item 24 lands on 26 and gives
    // nullptr; item 5000 lands on the end. The end test has to come first, because && then skips
    // reading it->item past the array.
    return it != end && it->item == item ? it : nullptr;
}

// Maps an area to fixed lower-case text. The result is a string literal, so it needs no freeing
// and stays valid for the whole run. Each area used in the table has a case here; a new area needs
// one as well, or its items get the empty label.
const char* input_area_label(InputArea area) {
    // There is no default case on purpose of the fall-through below: a value that matches no case
    // leaves the switch and reaches the final return. Without a default, compilers that check
    // switches over enums can also report an enumerator that has no case.
    switch (area) {
        // The alias A from the unnamed namespace is still visible here, so the cases use the same
        // short names as the table rows. This area's items are scattered: 1 to 4 open the table,
        // while 1738 and 1926 sit near its end. An area therefore cannot be worked out from a
        // number range; read it from the row.
        case A::General:
            return "general";
        // Area and unit kind are independent. Many temperatures (kind 11) and pressures (kind 43)
        // are filed here, such as items 5 and 7, but temperature 22 belongs to the tubes and
        // pressure 102 to the tubesheets.
        case A::DesignData:
            return "design data";
        // Head items come in blocks 50 apart: 251, 301 and 351 select the kind for the front head,
        // rear head and shell cover, and 257, 307 and 357 hold their thicknesses. Keep this
        // spacing in mind when comparing rows of the three areas.
        case A::FrontHead:
            return "front head";
        // Also covers the kettle items, such as 554 to 563, and the support kind, item 209, which
        // is not filed under either support area. Cylinder items repeat every 25 numbers: the
        // thicknesses are 456 for the shell, 481 front, 506 rear, 531 cover and 556 kettle.
        case A::Shell:
            return "shell";
        // Neighbouring numbers may be the same kind of item for different parts: 4249 is filed
        // under the front head, 4250 here and 4251 under the shell. Changing the area of one row
        // does not affect the others.
        case A::RearHead:
            return "rear head";
        // The block from 351 to 380 is not unbroken: item 354 lies inside it but is filed as
        // general. Code that wants the cover's items should compare the area of each row instead
        // of taking the whole range.
        case A::ShellCover:
            return "shell cover";
        // The flange items of the two heads, 207 and 208, are filed with their heads and not here,
        // so a listing by this area does not show them. Flanges on nozzles have an area of their
        // own as well.
        case A::BodyFlanges:
            return "body flanges";
        // Items are spread over several groups, among them 1376 to 1400 and 2901 to 2907. Items
        // 1401 to 1403 belong to the shell, although 1400 and 1405 on either side of them are
        // filed here.
        case A::ExpJoint:
            return "expansion joint";
        // The label names baffles as well because the baffle rows share this area: type 1227,
        // count 1228, cut 1229 and spacing 1231 stand beside tube items such as the outside
        // diameter, 1128. There is no separate baffle area to look for.
        case A::Tubes:
            return "tubes and baffles";
        // Holds the layout side of the tubes: pitch 1154, layout angle 1151 and passes 1152. The
        // tube count, item 1134, is filed under tubes and baffles, so a report on the tube field
        // has to draw on both areas.
        case A::Bundle:
            return "bundle";
        // Front and rear rows are 50 numbers apart, for instance thickness 1032 and 1082. Both
        // sides share this one label, so text built from it must add the item number or name to
        // tell front from rear.
        case A::Tubesheets:
            return "tubesheets";
        // Two blocks lie 20 numbers apart: 1805 to 1812 and 1825 to 1832, with ratings at 1811 and
        // 1831. The numbers that follow directly, 1813 and 1833, already belong to the nozzle
        // flanges.
        case A::Nozzles:
            return "nozzles";
        // A separate label from plain nozzles, even though the name of item 1805 speaks of a
        // flange standard and that row is filed under nozzles. The row's area decides the label,
        // not its name.
        case A::NozzleFlanges:
            return "nozzle flanges";
        // Mixes unit kinds: distances 152 and 153 are lengths (kind 1), while 1343 is an angle
        // (kind 64) in radians. The label says nothing about units, so take those from the row.
        case A::Saddles:
            return "saddles";
        // These rows interleave with the saddle rows: 1302 is filed here, 1303 under saddles, 1310
        // to 1313 here again and 1314 under saddles.
        case A::VertSupports:
            return "vertical supports";
        // Six pairs recur every ten numbers, from 1528 and 1529 up to 1578 and 1579, and the
        // second of each pair is an angle. The gaps between pairs are not all free: 1531 and 1532
        // are saddle items, 1533 and 1534 vertical support items.
        case A::LiftLugs:
            return "lifting lugs";
        // Holds the one row of unit kind 59, the wind speed 1706, in m/s. Items 1204 and 1205 fall
        // between rows of this area but are filed as design data.
        case A::WindSeismic:
            return "wind and seismic";
        // The test pressures, items 11 and 12, are filed as design data, so this label covers the
        // choices about the test, such as 32 and 1737, and not those pressures.
        case A::TestData:
            return "test";
        // Used by the last two rows, 4982 and 4983. Being the highest numbers, they mark where the
        // search reaches its end: anything above 4983 is reported as not found.
        case A::MinData:
            return "minimum data";
    }
    // Reached when the value matches no case, for example an integer cast to the enum outside its
    // named values. Returning a literal keeps the result non-null, so callers can print it without
    // a check, and it keeps control from running off the end of a function that must return a
    // value.
    return "";
}

}  // namespace hx
