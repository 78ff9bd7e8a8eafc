// The operating set of a tubesheet analysis completed from the design set:
// each value the material data lack at the operating temperatures (0, or a
// negative value no fetch gives) is the design value; each value they give
// stays, larger or smaller than the design value alike. The yield strength
// is completed like the moduli and allowables: both the fixed (UHX-13) and
// the floating (UHX-14) analyses take the operating set from this one rule.
#include <gtest/gtest.h>

#include "parts/tubesheets/uhx_materials.h"

namespace hx {
namespace {

using Member = float UhxProperties::*;

struct Field {
    const char* name;
    Member member;
};

const Field kFields[] = {
    {"E", &UhxProperties::e},   {"Et", &UhxProperties::et}, {"Es", &UhxProperties::es},
    {"Ec", &UhxProperties::ec}, {"S", &UhxProperties::s},   {"Sy", &UhxProperties::sy},
    {"St", &UhxProperties::st}, {"Ss", &UhxProperties::ss}, {"Sc", &UhxProperties::sc},
};

// A design set of SA-516 70 plate, SA-214 tubes and SA-106 B shell and
// channel at 300 F (US units): E 28.3e6 psi, S 20000 psi, Sy 34800 psi.
UhxProperties design_set() {
    UhxProperties d;
    d.e = d.et = d.es = d.ec = 28.3e6f;
    d.s = 20000;
    d.sy = 34800;
    d.st = 15000;
    d.ss = d.sc = 17100;
    return d;
}

// Each value in turn lacking (0 or -1) at the operating temperature, the
// others given at 200 F (E 28.8e6 psi, S 20000 psi, Sy 36300 psi, St 15000,
// Ss = Sc 17100): the lacking one is the design value, 28.3e6 psi for a
// modulus, the design allowable, or Sy 34800 psi; the given ones stay as
// given.
TEST(UhxFillOperating, AValueTheDataLackIsTheDesignValue) {
    const UhxProperties design = design_set();
    UhxProperties given;
    given.e = given.et = given.es = given.ec = 28.8e6f;
    given.s = 20000;
    given.sy = 36300;
    given.st = 15000;
    given.ss = given.sc = 17100;
    for (const Field& lacking : kFields)
        for (const float absent : {0.0f, -1.0f}) {
            SCOPED_TRACE(testing::Message() << lacking.name << " = " << absent);
            UhxProperties oper = given;
            oper.*lacking.member = absent;
            uhx_fill_operating(oper, design);
            for (const Field& f : kFields) {
                const float want = f.member == lacking.member ? design.*f.member : given.*f.member;
                EXPECT_EQ(oper.*f.member, want) << f.name;
            }
        }
}

// Nothing given at the operating temperatures (a temperature past every
// table): the operating set is the design set, Sy 34800 psi included.
TEST(UhxFillOperating, NothingGivenIsTheDesignSet) {
    const UhxProperties design = design_set();
    UhxProperties oper;
    uhx_fill_operating(oper, design);
    for (const Field& f : kFields) EXPECT_EQ(oper.*f.member, design.*f.member) << f.name;
    EXPECT_EQ(oper.sy, 34800.0f);
}

}  // namespace
}  // namespace hx
