// The passes of a thickness raised by the rigidity check of Appendix 2-14:
// a pass after the raise of an integral-only pass starts from the loads and
// moments its predecessor left. The short sequence must leave every word the
// flange writes (flange record, master cells, flange tables, messages and
// the argument block) bit for bit as the sequence that runs every pass from
// its set-up.
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "data/access.h"
#include "parts/flanges/flange_fixture.h"
#include "parts/flanges/flange_load_work.h"
#include "parts/flanges/flange_loads.h"
#include "parts/flanges/flange_record.h"

namespace hx::test {
namespace {

class FlangeRigidityPasses : public FlangeCalcTest {
  protected:
    void fresh_model() {
        TearDown();
        SetUp();
    }
};

// The raw bytes of the state a flange call writes.
template <class T>
void append_bytes(std::vector<unsigned char>& out, const T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* p = reinterpret_cast<const unsigned char*>(&v);
    out.insert(out.end(), p, p + sizeof(T));
}

std::vector<unsigned char> written_state(const FlloadArgs& a) {
    std::vector<unsigned char> s;
    append_bytes(s, engine().master);
    append_bytes(s, engine().records.write);
    append_bytes(s, engine().flange_tables);
    append_bytes(s, engine().messages);
    append_bytes(s, a);
    return s;
}

template <class T>
void restore(T& dst, const T& src) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(static_cast<void*>(&dst), &src, sizeof(T));
}

struct Saved {
    MASTER_ARRAY master;
    RecordBuffers write;
    FLANGE_CALC_TABLES tables;
    MESSAGE_MEMORY messages;
};

// Runs the flange both ways from the same state; returns the thickness.
float same_both_ways(const FlloadArgs& in, const std::string& label) {
    Saved before;
    restore(before.master, engine().master);
    restore(before.write, engine().records.write);
    restore(before.tables, engine().flange_tables);
    restore(before.messages, engine().messages);
    FlloadArgs whole = in;
    flload::flange_loads_call(whole, true);
    const std::vector<unsigned char> reference = written_state(whole);
    restore(engine().master, before.master);
    restore(engine().records.write, before.write);
    restore(engine().flange_tables, before.tables);
    restore(engine().messages, before.messages);
    FlloadArgs shortened = in;
    B_FLLOAD(shortened);
    const std::vector<unsigned char> got = written_state(shortened);
    EXPECT_EQ(got.size(), reference.size()) << label;
    std::size_t first_diff = got.size();
    for (std::size_t i = 0; i < got.size() && i < reference.size(); ++i)
        if (got[i] != reference[i]) {
            first_diff = i;
            break;
        }
    EXPECT_EQ(first_diff, got.size()) << label << ": first differing byte";
    return shortened.THACT;
}

struct Case {
    const char* label;
    float g0, hub_od, hub_length, type, avan;
    float x1109;  // 2: the external loads of clause 4.16 add to M
    float x961;   // 1: full-face gasket
    float bolts;  // 12: bolt spacing pi C / n = 7.72 in above its limit
};

// The weld-neck flange of the chain test (B = 24 in, A = 32 in) made thin
// at the neck so that the rigidity index J = 52.14 V Mo / (lambda E g0^2
// KI h0) of Appendix 2-14 passes 1 only after raises of the ring, in the
// forms that hold the moments (integral) and those that run every pass
// (optional types with their loose step, external loads, full face).
TEST_F(FlangeRigidityPasses, RaisedPassesLeaveEveryWordAsWholePasses) {
    const Case cases[] = {
        {"integral, thin neck", 0.1875f, 24.5f, 1.0f, 41, 3, 0, 0, 24},
        {"integral, neck 1/4", 0.25f, 24.75f, 1.5f, 41, 3, 0, 0, 24},
        {"integral, no hub taper", 0.1875f, 24.375f, 0.5f, 41, 4, 0, 0, 24},
        {"integral, wide bolt spacing", 0.1875f, 24.5f, 1.0f, 41, 3, 0, 0, 12},
        {"integral, external loads", 0.1875f, 24.5f, 1.0f, 41, 3, 2, 0, 24},
        {"optional, loose and integral", 0.1875f, 24.5f, 1.0f, 25, 3, 0, 0, 24},
        {"optional, wide bolt spacing", 0.1875f, 24.5f, 1.0f, 25, 3, 0, 0, 12},
        {"integral, full face", 0.1875f, 24.5f, 1.0f, 41, 3, 0, 1, 24},
    };
    for (const Case& c : cases) {
        fresh_model();
        // The external loads of clause 4.16: 200,000 in-lb and 5,000 lb.
        XFL(xfl::EXT_MOMENT) = c.x1109 == 2 ? 200000.0f : 0.0f;
        XFL(xfl::EXT_FORCE) = c.x1109 == 2 ? 5000.0f : 0.0f;
        FlloadArgs f = weld_neck_args();
        f.ATKZ = c.g0;
        f.SODX = f.SIDX + 2.0f * c.g0;
        f.WELODX = c.hub_od;
        f.HVALX = c.hub_length;
        f.TFLTY = c.type;
        f.AVAN = c.avan;
        f.XNOBZ = c.bolts;
        // High allowables: the stresses pass at a thin ring, the rigidity
        // index does not.
        f.XSTFOP = f.XSTFAT = f.VESSTO = f.VESSTA = 70000;
        X(1109) = c.x1109;
        X(961) = c.x961;
        X(142) = 1;  // check only: the thickness the stresses alone need
        FlloadArgs check_only = f;
        B_FLLOAD(check_only);
        const float unraised = check_only.THACT;
        fresh_model();
        XFL(xfl::EXT_MOMENT) = c.x1109 == 2 ? 200000.0f : 0.0f;
        XFL(xfl::EXT_FORCE) = c.x1109 == 2 ? 5000.0f : 0.0f;
        X(1109) = c.x1109;
        X(961) = c.x961;
        X(142) = 2;  // the rigidity check raises the thickness
        const float raised = same_both_ways(f, c.label);
        EXPECT_GT(raised, unraised) << c.label << ": the rigidity check raised nothing";
    }
}

}  // namespace
}  // namespace hx::test
