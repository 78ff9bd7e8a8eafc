// The tables of the minimum design metal temperature: the exemption curves
// of Fig. UCS-66, the fixed exemptions of listed materials and the UHA-51
// rules for high-alloy steels by UNS number.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "data/access.h"
#include "material/min_design_metal_temp.h"

namespace hx {

namespace {

// ASME VIII-1 Table UCS-66, the tabulated values of Fig. UCS-66: governing
// thickness 0.25 in to 6.0 in in steps of 1/16 in (93 rows), exemption
// temperature in F of curves A, B, C and D.
constexpr int kRows = 93;
// First thickness and step are multiples of 1/16 in, so every row's thickness is exact in binary
// floating point. The equality test in B_MDMT_CURVE_TABLE relies on that; a step such as 0.1 would
// miss rows.
constexpr float kFirstThickness = 0.25f;
constexpr float kThicknessStep = 0.0625f;

// Indexed by curve code less 2, then by row. Row 3 is 0.25 + 3 x 0.0625 = 0.4375 in and reads 25,
// -13, -40 and -55 F on curves A to D; row 92 is 6.0 in. A curve given too few values would still
// compile, with its last rows filled with 0.
constexpr std::array<std::array<int16_t, kRows>, 4> kCurves{{
    {18,  18,  18,  25,  32,  37,  43,  48,  53,  57,  61,  65,  68,  72,  75,  77,  80,  82,  84,
     86,  88,  90,  92,  93,  94,  96,  97,  98,  99,  100, 101, 102, 102, 103, 104, 105, 105, 106,
     107, 107, 108, 108, 109, 109, 110, 111, 111, 112, 112, 113, 113, 114, 114, 114, 115, 115, 116,
     116, 116, 117, 117, 117, 118, 118, 118, 118, 119, 119, 119, 119, 119, 119, 119, 119, 119, 119,
     119, 119, 119, 119, 119, 119, 119, 119, 119, 119, 119, 119, 120, 120, 120, 120, 120},
    {-20, -20, -20, -13, -7, -1, 5,   10,  15,  19,  23,  27,  31,  34,  37,  40,  43, 45, 47,
     49,  51,  53,  55,  57, 58, 59,  61,  62,  63,  64,  65,  66,  67,  68,  69,  70, 71, 71,
     73,  73,  74,  75,  76, 77, 77,  78,  79,  80,  80,  81,  82,  83,  83,  84,  85, 85, 86,
     87,  88,  88,  89,  90, 90, 91,  91,  92,  93,  93,  94,  94,  95,  95,  96,  96, 97, 97,
     97,  98,  98,  98,  99, 99, 100, 100, 100, 101, 101, 102, 102, 103, 103, 104, 104},
    {-55, -55, -55, -40, -32, -26, -22, -18, -15, -12, -9, -6, -3, -1, 2,  4,  6,  8,  10,
     12,  14,  16,  17,  19,  20,  22,  23,  24,  26,  27, 28, 29, 30, 31, 32, 33, 34, 35,
     36,  37,  38,  39,  40,  40,  41,  42,  43,  44,  44, 45, 46, 46, 47, 48, 49, 49, 50,
     51,  51,  52,  52,  53,  54,  54,  55,  55,  56,  56, 57, 57, 58, 58, 59, 59, 60, 60,
     60,  61,  61,  62,  62,  62,  63,  63,  63,  64,  64, 64, 65, 65, 66, 66, 66},
    {-55, -55, -55, -55, -55, -51, -48, -45, -42, -38, -36, -33, -30, -28, -26, -23, -21, -19, -18,
     -16, -14, -13, -11, -10, -8,  -7,  -6,  -5,  -4,  -3,  -2,  -1,  0,   1,   2,   3,   4,   5,
     6,   7,   8,   8,   9,   10,  11,  12,  12,  13,  14,  15,  15,  16,  17,  17,  18,  19,  20,
     21,  21,  22,  23,  23,  24,  25,  25,  26,  27,  27,  28,  29,  29,  30,  30,  31,  31,  32,
     32,  33,  33,  34,  34,  35,  35,  36,  36,  36,  37,  37,  38,  38,  38,  39,  39},
}};

// Searches the whole array, so N must equal the number of materials written: a padded 0 would
// count as a listed material. The 16-bit entries are widened for the comparison, so a large number
// cannot match by truncation.
template <std::size_t N>
bool listed(const std::array<int16_t, N>& list, int64_t b) {
    return std::find(list.begin(), list.end(), b) != list.end();
}

// Materials on curve D whatever their class.
constexpr std::array<int16_t, 25> kCurveD{1289, 1290, 1474, 1520, 1528, 1549, 1550, 1551, 1552,
                                          1584, 1594, 4075, 4110, 4365, 4366, 4384, 4386, 4388,
                                          4389, 7119, 7120, 7132, 7133, 7758, 7759};

// The five exemption lists of UCS-66(c) and UHA-51: material number ->
// exemption temperature (F).
struct ExemptList {
    float temperature;
    std::array<int16_t, 15> materials;
    int count;
};
// The number after each list says how many entries are real; the remaining places hold 0 and must
// stay out of the search. No material stands in two lists, so the order of the lists does not
// affect the result.
constexpr std::array<ExemptList, 5> kExemptLists{{
    {-50.0f,
     {1264, 1265, 1266, 1441, 1567, 1588, 4038, 4039, 4040, 4068, 4069, 4070, 4073, 4074, 4097},
     15},
    {-75.0f, {4344, 4345}, 2},
    {-100.0f, {4349, 4351, 4352, 4353, 4354, 4355, 4361, 4362, 4363, 7100}, 10},
    {-150.0f, {1459, 1467, 1472, 1618, 4381, 4382, 4383, 4385}, 8},
    {-320.0f, {4406, 4407, 4408, 4412, 4413, 4414, 4418, 4419, 4420, 4421}, 10},
}};

// Fixed exemption temperatures of B_MDMT_EXEMPT_TEMP (bolting and nuts of
// Fig. UCS-66 note and Table UCS-66.2, castings and forgings listed alone).
struct FixedExempt {
    float temperature;
    std::array<int16_t, 11> materials;
    int count;
};
// In inches; the run's length factor scales it before it is compared with a diameter in the run's
// units.
constexpr float kSmallBoltDiameterIn = 2.5f;
constexpr std::array<int16_t, 4> kDiameterGroup{1159, 1160, 1246, 1268};
// Here 0 F is a real exemption temperature, unlike in B_MDMT_UNS_RULES, where 0 stands for none.
// Raise the count together with the list, or a new material is never found.
constexpr std::array<FixedExempt, 8> kFixedExempt{{
    {-20.0f, {1158, 1162, 1163, 1275, 1287, 6508, 6509, 6510, 6551}, 9},
    {-55.0f, {1161}, 1},
    {20.0f, {1270, 1344}, 2},
    {0.0f, {6511, 6515}, 2},
    {-150.0f, {6516, 6537, 6557}, 3},
    {-100.0f, {6536}, 1},
    {-325.0f, {6576, 6580, 6583, 6586, 6588, 6601, 6615, 6618, 6620, 6622, 6624}, 11},
    {-425.0f, {6590, 6593, 6595, 6597, 6599, 6605, 6608, 6610, 6612, 6614}, 10},
}};

// The UNS codes of these lists are held in place, not as pointers, so that
// the lists need no fix-up when the library loads.
using UnsCode = char[7];  // six characters

// The seventh character of a code is its terminating zero, which the conversion to a string view
// needs to find the end. The carbon figure decides the temperature in B_MDMT_UNS_RULES.
struct UnsCarbon {
    UnsCode code;
    float carbon;
};

// UHA-51: austenitic, duplex and ferritic stainless steels by UNS code with
// the grade's maximum carbon (per cent), searched in this order.
constexpr UnsCarbon kUns[] = {
    {"S20100", 0.15f},  {"S20103", 0.03f},  {"S20153", 0.03f}, {"S20161", 0.15f},
    {"S20200", 0.15f},  {"S20400", 0.03f},  {"S20431", 0.12f}, {"S20432", 0.08f},
    {"S20433", 0.08f},  {"S20910", 0.06f},  {"S21400", 0.12f}, {"S21600", 0.08f},
    {"S21603", 0.03f},  {"S21640", 0.08f},  {"S21800", 0.1f},  {"S21904", 0.04f},
    {"S24000", 0.08f},  {"S30100", 0.15f},  {"S30103", 0.03f}, {"S30153", 0.03f},
    {"S30200", 0.15f},  {"S30400", 0.07f},  {"S30403", 0.03f}, {"S30409", 0.1f},
    {"S30415", 0.06f},  {"S30435", 0.08f},  {"S30441", 0.08f}, {"S30451", 0.08f},
    {"S30452", 0.08f},  {"S30453", 0.03f},  {"S30500", 0.12f}, {"S30530", 0.08f},
    {"S30600", 0.018f}, {"S30601", 0.015f}, {"S30615", 0.24f}, {"S30815", 0.1f},
    {"S30908", 0.08f},  {"S30909", 0.1f},   {"S30940", 0.1f},  {"S30941", 0.1f},
    {"S31008", 0.08f},  {"S31009", 0.1f},   {"S31040", 0.08f}, {"S31041", 0.1f},
    {"S31050", 0.02f},  {"S31060", 0.1f},   {"S31254", 0.02f}, {"S31266", 0.03f},
    {"S31277", 0.02f},  {"S31600", 0.08f},  {"S31603", 0.03f}, {"S31609", 0.1f},
    {"S31635", 0.08f},  {"S31640", 0.08f},  {"S31651", 0.08f}, {"S31653", 0.03f},
    {"S31700", 0.08f},  {"S31703", 0.03f},  {"S31725", 0.03f}, {"S31726", 0.03f},
    {"S31727", 0.03f},  {"S31753", 0.03f},  {"S32050", 0.03f}, {"S32053", 0.03f},
    {"S32100", 0.1f},   {"S32109", 0.1f},   {"S32615", 0.07f}, {"S32654", 0.02f},
    {"S33228", 0.08f},  {"S33400", 0.08f},  {"S33425", 0.08f}, {"S33550", 0.1f},
    {"S34565", 0.03f},  {"S34700", 0.08f},  {"S34709", 0.1f},  {"S34751", 0.02f},
    {"S34800", 0.08f},  {"S34809", 0.1f},   {"S35045", 0.1f},  {"S35115", 0.03f},
    {"S35125", 0.1f},   {"S35135", 0.08f},  {"S35140", 0.1f},  {"S35315", 0.08f},
    {"S38100", 0.08f},  {"S38815", 0.03f},  {"S31200", 0.03f}, {"S31260", 0.03f},
    {"S31803", 0.03f},  {"S32001", 0.03f},  {"S32003", 0.03f}, {"S32101", 0.04f},
    {"S32202", 0.03f},  {"S32205", 0.03f},  {"S32304", 0.03f}, {"S32506", 0.03f},
    {"S32520", 0.03f},  {"S32550", 0.04f},  {"S32750", 0.03f}, {"S32760", 0.03f},
    {"S32808", 0.03f},  {"S32900", 0.08f},  {"S32906", 0.03f}, {"S32950", 0.03f},
    {"S39274", 0.03f},  {"S81921", 0.03f},  {"S82011", 0.03f}, {"S82012", 0.05f},
    {"S82031", 0.05f},  {"S82121", 0.035f}, {"S82122", 0.03f}, {"S82441", 0.03f},
    {"S32803", 0.015f}, {"S40500", 0.08f},  {"S40900", 0.03f}, {"S40910", 0.03f},
    {"S40920", 0.03f},  {"S40930", 0.03f},  {"S40945", 0.03f}, {"S40975", 0.03f},
    {"S40977", 0.03f},  {"S41000", 0.15f},  {"S41003", 0.03f}, {"S41008", 0.08f},
    {"S41045", 0.03f},  {"S41050", 0.04f},  {"S41500", 0.05f}, {"S42035", 0.08f},
    {"S42900", 0.12f},  {"S43000", 0.12f},  {"S43035", 0.03f}, {"S43400", 0.12f},
    {"S43600", 0.12f},  {"S43932", 0.03f},  {"S43940", 0.03f}, {"S44100", 0.03f},
    {"S44330", 0.025f}, {"S44400", 0.025f}, {"S44500", 0.02f}, {"S44535", 0.03f},
    {"S44536", 0.015f}, {"S44537", 0.03f},  {"S44626", 0.06f}, {"S44627", 0.01f},
    {"S44365", 0.025f}, {"S44660", 0.03f},  {"S44700", 0.01f}, {"S44725", 0.015f},
    {"S44735", 0.03f},  {"S44800", 0.01f},  {"S46800", 0.03f},
};
// The array takes its size from its rows, so this check is what stops the build when a grade is
// dropped or added by accident.
static_assert(std::size(kUns) == 151);

// Duplex grades: exempt to -20 F up to 0.375 in, otherwise the curves apply.
constexpr UnsCode kDuplex[] = {"S32900", "S31803", "S32205", "S31500", "S32001",
                               "S32101", "S32202", "S32304", "S82011", "S82012",
                               "S82122", "S31803", "S32205", "S32950", "S32808"};

// Nickel alloys with their maximum carbon.
constexpr UnsCarbon kNickel[] = {
    {"N08020", 0.07f}, {"N08367", 0.03f}, {"N08700", 0.04f}, {"N08800", 0.10f}, {"N08810", 0.10f},
    {"N08811", 0.10f}, {"N08904", 0.02f}, {"N08925", 0.02f}, {"N08926", 0.02f},
};

// Returns the first row whose code matches exactly, or null. The pointer refers to a constant
// table and stays valid; a code shorter than six characters matches nothing.
template <std::size_t N>
const UnsCarbon* find_uns(const UnsCarbon (&list)[N], std::string_view code) {
    for (const UnsCarbon& u : list)
        if (std::string_view(u.code) == code) return &u;
    return nullptr;
}

}  // namespace

// Linear interpolation in one curve, thickness in inches. For 0.45 in on curve 3 (B) the rows are
// 0.4375 in at -13 F and 0.5 in at -7 F, giving -13 + 6 x 0.0125 / 0.0625 = -11.8 F. The -55 F
// lower limit and the values for thin parts are applied afterwards by B_MNDTMP.
void B_MDMT_CURVE_TABLE(float t_in, int64_t curve, float& temperature) {
    // Code 0 (no curve) and other codes outside 2 to 5 leave the caller's temperature as it was.
    if (curve < 2 || curve > 5) return;
    const auto& v = kCurves[static_cast<std::size_t>(curve - 2)];
    const auto thickness = [](int row) { return kFirstThickness + kThicknessStep * row; };
    // The last row at or below t and the first above it; beyond the ends the
    // first or last interval is extended.
    int low = 0;
    while (low + 1 < kRows && thickness(low + 1) <= t_in) ++low;
    // A thickness on a row takes the tabulated value unchanged. This also settles exactly 6.0 in,
    // where the search stops on the last row and has no row above it.
    if (thickness(low) == t_in) {
        temperature = v[static_cast<std::size_t>(low)];
        return;
    }
    // Above 6.0 in the search ends on row 92; stepping back to 91 keeps the upper row inside the
    // table. The first two and last two rows of each curve are equal, so the extension is flat at
    // both ends: curve A stays at 120 F for 7 in.
    if (low >= kRows - 1) low = kRows - 2;
    const float t0 = thickness(low), t1 = thickness(low + 1);
    const float v0 = v[static_cast<std::size_t>(low)], v1 = v[static_cast<std::size_t>(low + 1)];
    temperature = v0 + (v1 - v0) * (t_in - t0) / (t1 - t0);
}

// A match replaces the caller's temperature whether it is warmer or colder; an unlisted material
// leaves it alone. B_MNDTMP therefore calls this after the curve and the thickness limits.
void B_MDMT_EXEMPT_TEMP(int64_t material, float& temperature, float diameter) {
    if (listed(kDiameterGroup, material)) {
        // The limit itself belongs to the colder value: 2.5 in gives -55 F, 2.75 in gives -40 F. A
        // diameter of 0, which B_MNDTMP passes for parts it reads no diameter for, also gives -55
        // F.
        temperature = diameter <= kSmallBoltDiameterIn * RC(rc::LENGTH_FACTOR) ? -55.0f : -40.0f;
        return;
    }
    for (const FixedExempt& e : kFixedExempt)
        for (int n = 0; n < e.count; ++n)
            if (e.materials[static_cast<std::size_t>(n)] == material) {
                temperature = e.temperature;
                return;
            }
}

// The caller sets the temperature to 0 beforehand, and 0 on return means that no rule gave one.
// Carbon and temperature keep their values when the code is in neither list.
void B_MDMT_UNS_RULES(std::string_view uns, float& carbon, float& temperature, float thickness) {
    // Only the first six characters count, so anything after the code, such as padding, is
    // ignored.
    const std::string_view code = uns.substr(0, std::min<std::size_t>(6, uns.size()));
    const UnsCarbon* found = find_uns(kUns, code);
    if (found) {
        carbon = found->carbon;
        if (std::any_of(std::begin(kDuplex), std::end(kDuplex),
                        [code](const UnsCode& d) { return std::string_view(d) == code; })) {
            temperature = thickness <= 0.375f * RC(rc::LENGTH_FACTOR) ? -20.0f : 0.0f;
            // Forgetting the match sends a duplex grade to the nickel list, which has no S codes,
            // so the routine returns there. Otherwise a duplex part thicker than 0.375 in, left at
            // 0, would go on to the carbon test and receive a much colder temperature.
            found = nullptr;
        }
    }
    if (!found) {
        found = find_uns(kNickel, code);
        if (!found) return;
        carbon = found->carbon;
    }
    if (temperature != 0) return;
    // Carbon of exactly 0.10 is not above the limit: S30909 takes the colder branch, S30200 with
    // 0.15 gets -55 F. The f suffix matters, because 0.1f is slightly more than the double 0.10
    // and would pass the test against it.
    if (carbon > 0.10f)
        temperature = -55.0f;
    else
        temperature = X(33) == 1 ? -155.0f : -320.0f;
}

void B_MDMT_MAT_IN_LIST(int64_t material, int64_t& curve) {
    // Overrides the curve chosen so far, so curve_code calls this last, after its class and shift
    // rules.
    if (listed(kCurveD, material)) curve = 5;
}

// Lowers a temperature but never raises it: 4344 at -20 F becomes -75 F, while one already at -75
// F or colder keeps its value and its curve.
void B_MDMT_MAT_LOOKUP(int64_t material, float& temperature, int64_t& curve) {
    for (const ExemptList& e : kExemptLists)
        for (int n = 0; n < e.count; ++n)
            if (e.materials[static_cast<std::size_t>(n)] == material &&
                e.temperature < temperature) {
                temperature = e.temperature;
                // Code 0 records that the material's own rule gave the temperature. B_MNDTMP tests
                // UG-20(f) before this call, since ug20f_part rejects a part without a curve.
                curve = 0;
                return;
            }
}

void B_MDMT_STUB() {}

}  // namespace hx
