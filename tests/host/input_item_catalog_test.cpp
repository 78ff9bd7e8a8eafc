// The catalogue of input items: every item the check looks at, with a unit
// kind that agrees with the limits of its checks.
#include "host/input_item_catalog.h"

#include <gtest/gtest.h>

#include <set>

#include "host/check_steps.h"
#include "host/input_check_tables.h"
#include "util/pi.h"

namespace hx {
namespace {

using namespace check_steps;

const StepList kAllLists[] = {
    kCheckDriverHead, kCheckDriverTail,   kCheckGeneral,       kCheckDesignData, kCheckFrontHead,
    kCheckShell,      kCheckRearHead,     kCheckBodyFlanges,   kCheckTubes,      kCheckBundle,
    kCheckTubesheets, kCheckNozzles,      kCheckNozzleFlanges, kCheckLiftLugs,   kCheckWindSeismic,
    kCheckTestData,   kCheckVertSupports, kCheckSaddles,       kCheckExpJoint,   kCheckShellCover,
    kCheckReducedSet,
};

TEST(InputItemCatalog, SortedWithoutRepeats) {
    int last = 0;
    for (const InputItemInfo& e : input_item_catalog()) {
        EXPECT_GT(e.item, last);
        last = e.item;
        EXPECT_NE(input_area_label(e.area)[0], '\0') << e.item;
    }
}

TEST(InputItemCatalog, EveryCheckedItemIsCatalogued) {
    for (StepList list : kAllLists) {
        for (const Step& s : list) {
            if (s.act == Act::Check) {
                EXPECT_NE(find_input_item(s.item), nullptr) << s.item;
            }
        }
    }
    // Items that rules check.
    for (int item : {90, 148, 149, 1131, 1231, 2907, 4251})
        EXPECT_NE(find_input_item(item), nullptr) << item;
    EXPECT_EQ(find_input_item(0), nullptr);
    EXPECT_EQ(find_input_item(4999), nullptr);
}

// Codes are whole numbers in every unit set: a code-checked item is never
// converted. Range checks with temperature, pressure or angle limits carry
// the matching kind.
TEST(InputItemCatalog, UnitKindsAgreeWithTheLimits) {
    for (StepList list : kAllLists)
        for (const Step& s : list) {
            if (s.act != Act::Check) continue;
            const InputItemInfo* e = find_input_item(s.item);
            ASSERT_NE(e, nullptr);
            if (s.kind == 2) {
                EXPECT_EQ(e->unit_kind, 0) << s.item;
            } else if (s.hmax == check_limits::kTempMax || s.hmax == check_limits::kMetalMax) {
                EXPECT_EQ(e->unit_kind, 11) << s.item;
            } else if (s.hmin == check_limits::kPressMin) {
                EXPECT_EQ(e->unit_kind, 43) << s.item;
            } else if (s.hmax == kTwoPi || s.hmax == kTwoPi4) {
                EXPECT_EQ(e->unit_kind, 64) << s.item;
            } else if (s.hmax == 5.08f || s.hmax == 0.3048f || s.hmax == 0.0254f ||
                       s.hmax == check_limits::kTsThicknessMax ||
                       s.hmax == check_limits::kGrooveDepthMax) {
                EXPECT_EQ(e->unit_kind, 1) << s.item;
            }
        }
}

TEST(InputItemCatalog, NamesAndKindsOfKnownItems) {
    struct Known {
        int item;
        int kind;
        const char* name;
    };
    for (Known k :
         {Known{7, 43, "ShellDesPress"}, Known{5, 11, "ShellDesTemp"}, Known{455, 1, "ShellID"},
          Known{454, 1, "ShellOD"}, Known{1343, 64, "SaddleAngle"}, Known{1706, 59, "WindSpeed"},
          Known{1131, 0, "FinsPerLength"}, Known{1151, 0, "TubeLayoutAngle"}, Known{1671, 43, ""},
          // A given tubesheet thickness is a length, the given flange bolt
          // loads of the tubesheet analysis are forces.
          Known{1032, 1, "FrontTsThk"}, Known{1082, 1, "RearTsThk"}, Known{96, 33, ""},
          Known{244, 33, ""}}) {
        const InputItemInfo* e = find_input_item(k.item);
        ASSERT_NE(e, nullptr) << k.item;
        EXPECT_EQ(e->unit_kind, k.kind) << k.item;
        EXPECT_STREQ(e->name, k.name) << k.item;
    }
}

}  // namespace
}  // namespace hx
