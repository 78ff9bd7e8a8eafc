// The check groups: the cross-item rules and alternatives that decide which
// items are checked, defaulted or not applicable. Each run starts from a
// cleared input, sets some items (and statuses), calls one check group and
// looks at items' values, statuses and default flags. Values in SI base
// units.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "data/access.h"
#include "host/check_item.h"
#include "host/input_check.h"
#include "host/input_services.h"

namespace hx {
namespace {

constexpr int64_t kNotApplicable = kStatusNotApplicable;
constexpr int64_t kOk = kStatusOk;
constexpr int64_t kWarning = kStatusWarning;
constexpr int64_t kError = kStatusError;
constexpr int64_t kMissing = kStatusMissing;

// What a run looks at after the check: an item's value (exactly, or to a
// few units in the last place for a value worked in floats), its status or
// its default flag.
enum class Look { value, about, status, defaulted };

struct Want {
    int item;
    Look look;
    float value;
};

Want value(int item, float v) {
    return {item, Look::value, v};
}
Want about(int item, float v) {
    return {item, Look::about, v};
}
Want status(int item, int64_t s) {
    return {item, Look::status, static_cast<float>(s)};
}
Want defaulted(int item) {
    return {item, Look::defaulted, 1.0f};
}
Want entered(int item) {
    return {item, Look::defaulted, 0.0f};
}

struct Set {
    int item;
    float value;
};

struct CheckRun {
    const char* what;
    void (*group)();
    std::vector<Set> items;
    std::vector<Want> want;
    std::vector<Set> statuses = {};  // statuses given before the check
    std::vector<int> flagged = {};   // items entered as defaults (flag 1)
};

// The second side's items, which run kind 2 (a vessel) does not have.
constexpr int kSecondSide[] = {8,   10, 12,  6,    1103, 1717, 14,   16,
                               300, 18, 132, 1205, 1753, 1677, 1676, 293};

std::vector<Want> each(std::initializer_list<int> items, Look look, float v) {
    std::vector<Want> w;
    for (int item : items) w.push_back({item, look, v});
    return w;
}

std::vector<Want> second_side(Look look, float v) {
    std::vector<Want> w;
    for (int item : kSecondSide) w.push_back({item, look, v});
    return w;
}

std::vector<Want> operator+(std::vector<Want> a, const std::vector<Want>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Set> second_side_statuses(int64_t s) {
    std::vector<Set> v;
    for (int item : kSecondSide) v.push_back({item, static_cast<float>(s)});
    return v;
}

std::vector<CheckRun> runs() {
    return {
        // Run kind 2 has no second side: its items are not checked, so not
        // defaulted either; the reduced set clears their statuses after
        // checking (item 16 defaulted to 2 before).
        {"run kind 2, design data",
         B_CHECK_DESIGN_DATA,
         {{23, 2}},
         second_side(Look::status, kNotApplicable) + second_side(Look::value, kUnset),
         second_side_statuses(kMissing)},
        {"run kind 2, reduced set",
         B_CHECK_REDUCED_SET,
         {{23, 2}, {209, 3}},
         std::vector<Want>{status(209, kError), value(16, 2)} +
             second_side(Look::status, kNotApplicable)},
        // The shell diameters are alternatives: one given, the other is not
        // applicable; none, both missing; 0.1 m is below the soft minimum
        // of 6 in and 6 m above the soft maximum of 200 in.
        {"inside diameter given",
         B_CHECK_SHELL,
         {{454, 0.6096f}},
         {status(454, kOk), status(455, kNotApplicable)}},
        {"no shell diameter", B_CHECK_SHELL, {}, {status(454, kMissing), status(455, kMissing)}},
        {"shell diameters past the soft limits",
         B_CHECK_SHELL,
         {{454, 0.1f}, {455, 6}},
         {status(454, kWarning), status(455, kWarning)}},
        // 3 m of cylinder with one ring: two bays of 1.5 m; no ring count to
        // divide by (-1): no default and no division by zero.
        {"ring spacing of one ring",
         B_CHECK_SHELL,
         {{110, 1}, {458, 3}},
         {value(90, 1.5f), defaulted(90)}},
        {"ring spacing of -1 rings",
         B_CHECK_SHELL,
         {{110, -1}, {458, 3}},
         {value(90, kUnset), status(110, kError)}},
        // An accepted item 1664 is copied into item 1256, a rejected one not.
        {"item 1664 accepted", B_CHECK_BUNDLE, {{1664, 1000}}, {value(1256, 1000)}},
        {"item 1664 rejected", B_CHECK_BUNDLE, {{1664, -5}}, {value(1256, kUnset)}},
        // Fins per length follow the unit set: 28 per inch, 1102 per metre;
        // 1102 in US units is above the per-inch limit of 100; plain tubes
        // (kind 1) have none.
        {"fins per inch", B_CHECK_TUBES, {{1, 1}, {1127, 4}}, {value(1131, 28)}},
        {"fins per metre", B_CHECK_TUBES, {{1, 2}, {1127, 4}}, {value(1131, 1102)}},
        {"fins past the per-inch limit",
         B_CHECK_TUBES,
         {{1, 1}, {1127, 4}, {1131, 1102}},
         {status(1131, kError)}},
        {"plain tubes have no fins",
         B_CHECK_TUBES,
         {{1127, 1}},
         {value(1131, 0), status(1131, kNotApplicable)}},
        // Without a TEMA class the flange item 157 stays unset; class 2
        // defaults it to 1/2 in.
        {"flange item 157 without a TEMA class",
         B_CHECK_BODY_FLANGES,
         {{3, 5}},
         {value(157, kUnset), status(157, kOk), defaulted(157)}},
        {"flange item 157 of TEMA class 2", B_CHECK_BODY_FLANGES, {{3, 2}}, {value(157, 0.0127f)}},
        // The rear-end type decides the rear head codes: type 7 has none;
        // type 4 refuses an entered head kind 5 and takes 11 and 14, and
        // does not hold a defaulted kind 5 to its list.
        {"rear end type 7",
         B_CHECK_REAR_HEAD,
         {{23, 1}, {202, 7}},
         each({301, 205, 208}, Look::status, kNotApplicable)},
        {"rear end type 4, head kind 5 entered",
         B_CHECK_REAR_HEAD,
         {{23, 1}, {202, 4}, {301, 5}},
         {status(301, kError)}},
        {"rear end type 4, head kind 11",
         B_CHECK_REAR_HEAD,
         {{23, 1}, {202, 4}, {301, 11}},
         {status(301, kOk)}},
        {"rear end type 4, head kind 14",
         B_CHECK_REAR_HEAD,
         {{23, 1}, {202, 4}, {301, 14}},
         {status(301, kOk)}},
        {"rear end type 4, head kind 5 defaulted",
         B_CHECK_REAR_HEAD,
         {{23, 1}, {202, 4}, {301, 5}},
         {status(301, kOk)},
         {},
         {301}},
        // A kettle with support plates: 6 m of tubes at 0.5 m pitch gives 12
        // plates, over the entered 3; no baffle count of its own; the
        // central spacing is 6 m in 13 spaces.
        {"kettle support plates",
         B_CHECK_TUBES,
         {{203, 6}, {1227, 4}, {1139, 6}, {1241, 0.5f}, {1225, 3}},
         {value(1225, 12), value(1228, 0), status(1228, kNotApplicable), entered(1228),
          about(1231, 6.0f / 13.0f)}},
        // A baffle spacing without a count is required; a count of -1 is an
        // error and leaves no space to divide into.
        {"baffles without a count",
         B_CHECK_TUBES,
         {{1139, 6}},
         {status(1228, kMissing), status(1231, kMissing)}},
        {"baffle count -1",
         B_CHECK_TUBES,
         {{1139, 6}, {1228, -1}},
         {status(1228, kError), status(1231, kMissing)}},
        // A welded joint leaves no tube projection.
        {"welded tube joint",
         [] {
             B_CHECK_TUBES();
             B_CHECK_TUBESHEETS();
         },
         {{1017, 2}, {1012, 5}},
         each({1136, 282, 1018}, Look::value, 0) +
             each({1136, 282, 1018}, Look::status, kNotApplicable)},
        // The tube hole clearance defaults to half the difference of pitch
        // and tube diameter: (0.0254 - 0.01905) / 2 = 0.003175 m.
        {"tube hole clearance",
         B_CHECK_TUBESHEETS,
         {{1012, 5}, {1017, 1}, {1154, 0.0254f}, {1128, 0.01905f}},
         {about(1018, (0.0254f - 0.01905f) * 0.5f), defaulted(1018)}},
        // Double tubesheets of type 4: items 127 and 128 are not applicable,
        // the gap 125 defaults to 1 in.
        {"double tubesheets of type 4",
         B_CHECK_TUBESHEETS,
         {{1001, 4}, {127, 400}},
         {value(127, kUnset), status(127, kNotApplicable), value(128, kUnset),
          status(128, kNotApplicable), value(125, 0.0254f)}},
        // The tubesheet temperatures default to the larger design
        // temperature (500), item 128 to item 1000 when items 999 and 1000
        // are given.
        {"tubesheet temperatures from the design temperatures",
         B_CHECK_TUBESHEETS,
         {{5, 500}, {6, 450}},
         {value(1013, 500), value(128, 500)}},
        {"tubesheet temperature from item 1000",
         B_CHECK_TUBESHEETS,
         {{5, 500}, {6, 450}, {999, 300}, {1000, 320}},
         {value(128, 320)}},
        // A test item of 0 means no entry: the default 2 is taken.
        {"test item 200 of 0",
         B_CHECK_TEST_DATA,
         {{200, 0}},
         {value(200, 2), defaulted(200), status(200, kOk)}},
        // Saddle friction by its code: code 0 defaults to 4, friction 0.1;
        // code 1 is 0.45; code 7 is an error and gives no friction.
        {"saddle friction code 0",
         B_CHECK_SADDLES,
         {{1492, 0}},
         {value(1492, 4), value(1142, 0.1f)}},
        {"saddle friction code 1", B_CHECK_SADDLES, {{1492, 1}}, {value(1142, 0.45f)}},
        {"saddle friction code 7",
         B_CHECK_SADDLES,
         {{1492, 7}},
         {status(1492, kError), value(1142, kUnset), status(1142, kOk)}},
        // The saddle distances are alternatives: with both given, the second
        // of the pair is the one checked.
        {"both saddle distances",
         B_CHECK_SADDLES,
         {{152, 0.76f}, {1349, -1}},
         {status(152, kNotApplicable), status(1349, kError)}},
        {"first saddle distance",
         B_CHECK_SADDLES,
         {{152, 0.76f}},
         {status(152, kOk), status(1349, kNotApplicable)}},
        // The joint metal temperature's limits depend on the mean
        // temperatures: 50 is a warning against the tube mean 400 alone, an
        // error between 350 and 400; with neither given it defaults to the
        // mean (350 + 400) / 2 = 375.
        {"joint metal temperature against the tube mean",
         B_CHECK_EXP_JOINT,
         {{1009, 50}, {1008, 400}},
         {status(1009, kWarning)}},
        {"joint metal temperature against both means",
         B_CHECK_EXP_JOINT,
         {{1009, 50}, {1007, 350}, {1008, 400}},
         {status(1009, kError)}},
        {"joint metal temperature defaulted",
         B_CHECK_EXP_JOINT,
         {{1007, 350}, {1008, 400}},
         {value(1009, 375)}},
        // An unchecked ground factor keeps its status.
        {"unchecked ground factor",
         B_CHECK_WIND_SEISMIC,
         {{1206, 5}},
         {status(1206, kError), status(1203, kMissing), value(1203, kUnset)},
         {{1203, static_cast<float>(kMissing)}}},
        // Joint codes from the shell: 0.01 m is 0.39 in, more than 1/4 in
        // and up to 1/2 in gives 3; the inside diameter 0.6096 - 2 x 0.01.
        {"joint codes from the shell",
         B_CHECK_EXP_JOINT,
         {{456, 0.01f}, {454, 0.6096f}},
         {value(148, 3), value(149, 2), about(2907, 0.6096f - 0.02f)}},
        // The expansion joint kind under Division 2: 8 is an error, the
        // default is 3.
        {"Division 2 joint kind 8",
         B_CHECK_EXP_JOINT,
         {{2, 2}, {202, 2}, {1377, 8}},
         {status(1377, kError)}},
        {"Division 2 joint kind defaulted",
         B_CHECK_EXP_JOINT,
         {{2, 2}, {202, 2}},
         {value(1377, 3)}},
        // Front end type 2 refuses head kind 1.
        {"front end type 2, head kind 1",
         B_CHECK_FRONT_HEAD,
         {{23, 1}, {201, 2}, {251, 1}},
         {status(251, kError), value(204, 2), value(207, 2)}},
        // The belt cylinder code follows item 1379: 4 against 1379 = 3 is an
        // error; 5 is taken into 1379.
        {"belt cylinder code against item 1379",
         B_CHECK_SHELL,
         {{203, 8}, {1379, 3}, {4251, 4}},
         {status(4251, kError)}},
        {"belt cylinder code into item 1379",
         B_CHECK_SHELL,
         {{203, 8}, {4251, 5}},
         {status(4251, kOk), value(1379, 5)}},
        // The second side's design temperature defaults to the first's with
        // an external pressure, not without one.
        {"second side temperature with external pressure",
         B_CHECK_DESIGN_DATA,
         {{23, 1}, {6, 450}, {10, 50000}},
         {value(1103, 450)}},
        {"second side temperature without external pressure",
         B_CHECK_DESIGN_DATA,
         {{23, 1}, {6, 450}, {10, 0}},
         {value(1103, kUnset)}},
    };
}

TEST(CheckGroups, EachRunGivesItsValuesStatusesAndDefaults) {
    for (const CheckRun& run : runs()) {
        SCOPED_TRACE(run.what);
        B_CLEAR_INPUT(nullptr);
        for (const Set& s : run.items) X(s.item) = s.value;
        for (const Set& s : run.statuses)
            engine().input.status(s.item) = static_cast<int64_t>(s.value);
        for (int item : run.flagged) D(item) = 1.0f;
        run.group();
        for (const Want& w : run.want) {
            switch (w.look) {
                case Look::value:
                    EXPECT_EQ(X(w.item), w.value) << "item " << w.item;
                    break;
                case Look::about:
                    EXPECT_FLOAT_EQ(X(w.item), w.value) << "item " << w.item;
                    break;
                case Look::status:
                    EXPECT_EQ(engine().input.status(w.item), static_cast<int64_t>(w.value))
                        << "status of item " << w.item;
                    break;
                case Look::defaulted:
                    EXPECT_EQ(D(w.item), w.value) << "default flag of item " << w.item;
                    break;
            }
        }
    }
}

}  // namespace
}  // namespace hx
