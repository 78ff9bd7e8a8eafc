// The last routines of the input assignment.
//
// B_ASSIGN_MISC copies the block of general items 51..74 and derives the
// test-pressure factors of the two sides. B_ASSIGN_FINAL brings the
// component set into line with the TEMA front-end, rear-end and shell types
// and the equipment kind (removing the components those types exclude and
// creating those they require), adjusts nozzle location codes, checks the
// tube pitch, the baffle diameter, the pipe-made cylinders and the bolt
// circles of the body flanges, and turns lap-joint flanges with hub data into
// hubbed flanges.
#include <algorithm>
#include <iterator>
#include <span>

#include "data/component_arrays.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "input/assign_common.h"
#include "input/assignment.h"
#include "material/mat_prop.h"
#include "material/material_header_words.h"
#include "material/pipe_sizes.h"
#include "run/messages.h"

namespace hx {

using assign::one_of;

namespace {

// Cover materials that are treated as plate of class 1.
constexpr int64_t kCoverCodeList[] = {
    1479, 4067, 4073, 4106, 4136, 4162, 4169, 4175, 4191, 4354, 4418, 4420, 4439, 4477, 4505, 4549,
    4580, 4642, 4643, 4674, 4703, 4745, 4769, 4795, 4816, 4848, 4874, 4903, 4989, 4998, 5009, 5092,
    5759, 5773, 5785, 5802, 5819, 5835, 5855, 5883, 5913, 5933, 5956, 5991, 6044, 6070, 6099, 6143,
    6216, 6255, 6295, 6308, 6314, 6342, 6354, 6380, 6395, 6427, 6436, 6447, 6461, 6478, 6490, 7153,
    7200, 7215, 7257, 7259, 7373, 7391, 7463, 7629, 7658, 7670, 7680, 7694, 7708, 7730, 7782, 7854,
    7860, 7864, 7890, 8007, 8025, 4197, 4204, 4205, 4348, 4383, 4524, 4905, 4906, 4907, 4908, 4909,
    4910, 4911, 4912, 4913, 4914, 4960, 5891, 5892, 5894, 7300, 7462, 7976};
static_assert(std::size(kCoverCodeList) == 108);

// Remove components: ZMAT := 0.
void remove(std::initializer_list<int> ks) {
    for (int k : ks) ZMAT(k) = 0;
}
// Remove components together with their type codes.
void remove_with_type(std::initializer_list<int> ks) {
    for (int k : ks) {
        ZMAT(k) = 0;
        ZTYP(k) = 0;
    }
}

void set_when_not_positive(float& cell, float value) {
    if (cell <= 0) cell = value;
}

// Test-pressure factor of one side: test pressure over design pressure, or
// the item given for it. A design pressure that is not positive gives no
// ratio: the item is taken as when no test pressure is given, so the run
// goes on with the given factor (1.43 when that is 0) instead of dividing by
// zero.
float test_factor(float test_pressure, float design_pressure, float item) {
    const float f =
        (test_pressure > 0 && design_pressure > 0) ? test_pressure / design_pressure : item;
    return f == 0 ? 1.43f : f;
}

void set_message_component(int k) {
    RC(rc::ICOMP) = static_cast<float>(k);
}

}  // namespace

void B_ASSIGN_MISC() {
    // 1. European rules in German notation: flanges at most design mode 1.
    if (X(2) == 3) {
        X(579) = std::min(1.0f, X(579));
        X(591) = std::min(1.0f, X(591));
    }

    // 2. Raw copies of the items 51..74.
    A(20, comp::TUBES) = X(51);
    gen::bolt_shank_item() = X(52);
    ZDIMI(comp::SHELL_SIDE_2) = X(53);
    ZDIMI(comp::TUBE_SIDE_2) = X(54);
    // Items 55..60, 63, 64: the design-code selector 3 factors of pairs 1, 2,
    // 3 and 5 (pair 4, the test-pressure factors, follows in step 3).
    for (const int j : {1, 2, 3, 5}) {
        const int item = 55 + 2 * (j - 1);
        gen::code3_first(j) = X(item);
        gen::code3_second(j) = X(item + 1);
    }
    constexpr int kPairs[][2] = {{65, 188}, {67, 189}, {69, 190}, {71, 191}, {73, 192}};
    for (const auto& p : kPairs) {
        ZDIMI(p[1]) = X(p[0]);
        ZDIMJ(p[1]) = X(p[0] + 1);
    }

    // 3. Test-pressure factors of the shell and the tube side.
    gen::code3_first(gen::kCode3TestFactors) =
        test_factor(ZMAT(comp::SHELL_SIDE), ZTYP(comp::SHELL_SIDE), X(61));
    gen::code3_second(gen::kCode3TestFactors) =
        test_factor(ZMAT(comp::TUBE_SIDE), ZTYP(comp::TUBE_SIDE), X(62));
}

void B_FIND_IN_CODE_TABLE(int64_t code, int64_t k) {
    if (k + 43 < 1 || k + 43 > kComponents) return;
    if (std::find(std::begin(kCoverCodeList), std::end(kCoverCodeList), code) !=
        std::end(kCoverCodeList))
        cell::cover_as_cylinder(k) = 1;
}

void B_ASSIGN_FINAL() {
    const float f = X(201);                                    // front-end type
    const float r = X(202);                                    // rear-end type
    const auto kind = []() { return ZTKS(comp::TUBE_SIDE); };  // equipment kind, as now held
    const float u = assign::length_factor();

    // 1. Front end.
    if (f == 2 && X(251) != 2 && X(204) == 1) remove({2});
    if (r <= 3 && X(205) == 1) remove({3});
    if (one_of(f, {1, 3, 4})) {
        set_when_not_positive(ZMAT(comp::FRONT_HEAD_CYLINDER), 1);
        set_when_not_positive(ZMAT(comp::BODY_FLANGE_FIRST + 2), 1);
        X(251) = 1;
    }

    // 2. Rear ends L and N.
    if (r == 1 || r == 3) {
        set_when_not_positive(ZMAT(comp::REAR_HEAD_CYLINDER), ZMAT(comp::FRONT_HEAD_CYLINDER) > 0
                                                                  ? ZMAT(comp::FRONT_HEAD_CYLINDER)
                                                                  : 1.0f);
        set_when_not_positive(ZMAT(comp::BODY_FLANGE_FIRST + 3), 1);
        X(301) = 1;
        remove({22});
    }

    // 3. Cover flange joints.
    if (X(251) != 1) {
        remove_with_type({19});
        remove({33, 103});
    }
    if (X(301) != 1) {
        remove_with_type({20});
        remove({34, 104});
    }

    // 4. and 5. Ends welded to the tubesheet.
    if (f == 2 && X(204) == 2 && X(207) == 1) {
        remove_with_type({17, 31});
        if (X(214) != 1) {
            remove_with_type({21});
            remove({35, 101});
        }
    }
    if (r == 2 && X(205) == 2 && X(208) == 1) {
        remove_with_type({18, 22});
        remove({32, 102});
    }

    // 6. Fixed tubesheets have no shell cover.
    if (kind() == 1) {
        remove({4, 7});
        remove_with_type({21, 23});
        remove({35});
    }

    // 7. U-tube bundle.
    if (r == 7) {
        remove({3, 4, 6, 12, 18, 32, 102, 117});
        ZNO(comp::EXP_JOINT) = 0;
        ZTYP(comp::EXP_JOINT) = 0;
        X(205) = 1;
        X(1376) = 1;
        set_when_not_positive(ZMAT(comp::SHELL_COVER), 1);
        if (X(1152) < 2) {
            X(1152) = 2;
            ZDIMC(comp::TUBE_SIDE) = 2;
        }
        if (X(213) != 1) {
            remove_with_type({22, 23});
            remove({105});
        }
        if (X(351) == 1) remove_with_type({23});
        if (f == 3) remove({17, 31});
        // Item 214 = 2: the tubesheet is welded to the shell, which has no
        // front flange (as for rear end T, and as the flange slots leave
        // flange 21 out for it): a shell-flange material given in the job
        // does not make one, so that the tubesheet is integral with the
        // shell (UHX-12 configuration b with a bolted channel).
        if (X(214) == 2) {
            remove_with_type({21});
            remove({35});
        }
    }

    // 8.
    if (kind() == 1 && X(301) == 8) X(301) = assign::code_option() == 3 ? 12.0f : 3.0f;

    // 9. Rear end P.
    if (r == 4) {
        X(301) = std::min(1.0f, X(301));
        set_when_not_positive(X(501), 1);
        set_when_not_positive(ZMAT(comp::REAR_HEAD_CYLINDER), 1);
        remove({7, 18, 22, 23, 32});
        ZNO(comp::BODY_GASKET_FIRST + 3) = 1;
    }

    // 10. Rear end S.
    if (r == 5) {
        if (ZMAT(comp::SHELL_COVER_CYLINDER) == 0) ZMAT(comp::SHELL_COVER_CYLINDER) = 1;
        if (ZMAT(comp::SHELL_COVER) == 0) ZMAT(comp::SHELL_COVER) = 1;
        remove({3});
    }

    // 11. Rear end T.
    if (r == 6) {
        if (X(213) <= 1) {
            if (ZMAT(comp::SHELL_COVER_CYLINDER) == 0) ZMAT(comp::SHELL_COVER_CYLINDER) = 1;
            if (ZMAT(comp::SHELL_COVER) == 0) ZMAT(comp::SHELL_COVER) = 1;
        }
        remove({3});
        ZOD(comp::REAR_HEAD_CYLINDER) = 0;
        if (X(213) == 2) remove_with_type({22, 23});
        if (X(214) == 2) {
            remove_with_type({21});
            remove({35});
        }
        if (kind() == 4) remove({4});
    }

    // 12. Rear end W: a floating head.
    if (r == 8) {
        remove({4, 7, 23, 105});
        ZTKS(comp::TUBE_SIDE) = 3;
        ZMAT(comp::BODY_GASKET_FIRST + 1) = 1326;
        ZMAT(comp::BODY_GASKET_LAST) = 1326;
    }

    // 13. Nozzle location codes of heads of kind 10.
    if (X(251) == 10) {
        set_when_not_positive(ZMAT(comp::FRONT_HEAD_CYLINDER), 1);
        for (int n = comp::NOZZLE_FIRST; n <= comp::NOZZLE_LAST; ++n)
            if (ZNO(n) > 1 && ZNO(n) < 3) ZNO(n) = 1;
    }
    if (X(301) == 10) {
        set_when_not_positive(ZMAT(comp::REAR_HEAD_CYLINDER), 1);
        for (int n = comp::NOZZLE_FIRST; n <= comp::NOZZLE_LAST; ++n)
            if (ZNO(n) > 7 && ZNO(n) < 9) ZNO(n) = 9;
    }

    // 14. Joint types 91..93 belong to fixed tubesheets only.
    if (kind() != 1 && ZTYP(comp::EXP_JOINT) >= 91 && ZTYP(comp::EXP_JOINT) <= 93) remove({117});

    // 15.
    for (int n = comp::NOZZLE_FIRST; n <= comp::NOZZLE_LAST; ++n) {
        if (!component_exists(n)) continue;
        ZDIMB(n) = std::max(ZDIMB(n), 0.0f);
        ZDIMC(n) = std::max(ZDIMC(n), 0.0f);
    }

    // 16. Shell type 8 has its belt cylinder.
    if (ZTYP(comp::SHELL) == 53) set_when_not_positive(ZMAT(comp::EXP_JOINT), 1);

    // 17. Tube pitch above the tube outside diameter.
    if (ZDIMA(comp::TUBES) > 0 && ZDIMA(comp::TUBES) <= ZOD(comp::TUBES)) {
        ZDIMA(comp::TUBES) = 1.25f * ZOD(comp::TUBES);
        set_message_component(comp::TUBES);
        B_EMIT_MESSAGE(181, msg::WARNING, 0, 0);
    }

    // 18. and 19. Rear head cylinder of type 21.
    if (ZTYP(comp::REAR_HEAD_CYLINDER) == 21)
        set_when_not_positive(ZMAT(comp::REAR_HEAD_CYLINDER), ZMAT(comp::FRONT_HEAD_CYLINDER));
    if (kind() == 1 && ZTYP(comp::REAR_HEAD_CYLINDER) == 23) {
        for (int n = comp::NOZZLE_FIRST; n <= comp::NOZZLE_LAST; ++n) {
            if (!(ZNO(n) >= 8 && ZNO(n) < 9) || ZMAT(comp::REAR_HEAD_CYLINDER) > 0) continue;
            ZMAT(comp::REAR_HEAD_CYLINDER) =
                ZMAT(comp::FRONT_HEAD_CYLINDER) > 0
                    ? ZMAT(comp::FRONT_HEAD_CYLINDER)
                    : (ZMAT(comp::FRONT_COVER) > 0 ? ZMAT(comp::FRONT_COVER) : 1.0f);
            ZTYP(comp::REAR_HEAD_CYLINDER) = 21;
            X(205) = 2;
        }
    }

    // 20. Flange removals.
    if (f == 4 && r == 3) remove({17, 18, 21, 22, 23, 31, 32, 35, 36});
    if (X(207) == 1) {
        remove({17, 31});
        // Neither flange of the front joint is left: nor is its bolting.
        if (!(f == 3 || X(214) == 1)) remove({21, 35, 101});
    }
    if (X(208) == 1 && r != 5) remove({18, 32});

    // 21. Cylinders made of pipe: a pipe material keeps the outside
    // diameter; a generic material of a standard pipe size too.
    for (int k = 1; k <= 4; ++k) {
        if (ZMAT(k) > 100) {
            float temperature = 0;
            B_GET_MAT_PROP(1, ZMAT(k), temperature, 0, 0);
            const int64_t form = trunc_to_int64(engine().material.result(mhw::PRODUCT_FORM));
            if ((form == 1 || form == 25) && ZOD(k) > 0) ZDIMH(k) = std::min(0.0f, ZDIMH(k));
        } else if (ZOD(k) > 0 && ZDIMH(k) > 0 && ZOD(k) <= 24 * u) {
            float matched = ZOD(k);
            int64_t index = 0;
            B_MATCH_PIPE_SIZE(ZOD(k), 1, matched, index);
            if (index == 0)
                ZOD(k) = 0;
            else
                ZDIMH(k) = 0;
        }
    }

    // 22.
    for (int k : {5, 6, 7})
        if (ZMAT(k) == 1102) ZMAT(k) = 1;

    // 23. Baffle diameter.
    const float shell_d = ZOD(comp::SHELL) > 0 ? ZOD(comp::SHELL) : ZDIMH(comp::SHELL);
    if (shell_d > 0 && ZOD(comp::BAFFLES) > 0 && ZOD(comp::BAFFLES) < 0.5f * shell_d)
        B_EMIT_MESSAGE(463, msg::WARNING, 0, 0);

    // 24. and 25.
    if (r == 2) remove({21, 22, 35, 36});
    if (kind() == 5) {
        remove({35, 36, 105});
        ZDIMC(comp::TUBE_SIDE) = 0;
        if (X(204) == 1) remove({2});
        if (X(205) == 1) remove({3});
    }

    // 26. Item 147 = 3 keeps the thickness of the front head cylinder.
    if (X(147) == 3 && ZTKS(comp::FRONT_HEAD_CYLINDER) > 0) {
        X(147) = 0;
        A(16, comp::FRONT_HEAD_CYLINDER) = 0;
        A(16, comp::REAR_HEAD_CYLINDER) = 0;
        B_EMIT_MESSAGE(741, msg::NOTE, 0, 0);
    }

    // 27. and 28.
    if (trunc_to_int64(ZDIMG(comp::GENERAL_CODES)) == 4 && r == 2) X(205) = 2;
    if (X(203) == 6 && r == 5 && X(213) == 2) {
        remove_with_type({22});
        remove({23});
    }

    // 29. and 30.
    cell::shell_nozzle_reinforcement_choice() = X(1605);
    cell::tube_nozzle_reinforcement_choice() = X(1606);
    if (kind() == 1 && ((f == 1 && r == 3) || (f == 4 && r == 1)))
        B_EMIT_MESSAGE(912, msg::NOTE, 0, 0);

    // 31. Bolt circles larger than the flange outside diameter: the pairs of
    // flange and bolting by rear-end type, in slot order.
    struct Pair {
        int flange;
        int bolting;
    };
    constexpr Pair kPairsU[] = {{17, 101}, {21, 101}};
    constexpr Pair kPairsLM[] = {{17, 101}, {18, 102}};
    constexpr Pair kPairsN[] = {{19, 103}, {20, 104}};
    constexpr Pair kPairsST[] = {{17, 101}, {21, 101}, {18, 102}, {23, 105}};
    std::span<const Pair> pairs;
    if (r == 7)
        pairs = kPairsU;
    else if (r == 1 || r == 2)
        pairs = kPairsLM;
    else if (r == 3)
        pairs = kPairsN;
    else if (r == 5 || r == 6)
        pairs = kPairsST;
    for (const Pair& p : pairs) {
        const float od = ZOD(p.flange);
        const float circle = ZDIMA(p.bolting);
        if (od > 0 && circle > 0 && circle > od) {
            set_message_component(p.flange);
            B_EMIT_MESSAGE(915, msg::WARNING, od, circle);
        }
    }

    // 32.
    const bool was_2 = X(238) == 2 || X(1685) == 2;
    if (X(238) == 2) X(238) = 0;
    if (X(1685) == 2) X(1685) = 0;
    if (was_2 && X(1736) != 1) {
        X(1736) = 2;
        B_EMIT_MESSAGE(925, msg::NOTE, 0, 0);
    }

    // 33. Vessel class 3 or 4 with full radiography.
    const int64_t vessel_class = trunc_to_int64(X(1998));
    if (vessel_class == 3 || vessel_class == 4) {
        if (X(15) == 1) {
            set_message_component(0);
            B_EMIT_MESSAGE(926, msg::WARNING, 0, 0);
        }
        if (X(16) == 1) {
            set_message_component(0);
            B_EMIT_MESSAGE(927, msg::WARNING, 0, 0);
        }
    }

    // 34. Cover materials treated as class 1 plate.
    for (int k : {5, 6, 7}) B_FIND_IN_CODE_TABLE(trunc_to_int64(ZMAT(k)), k);

    // 35. Lap-joint flanges with hub data become hubbed flanges; the
    // lap-joint type is kept in array 24 (m + 7).
    for (int m = comp::BODY_FLANGE_FIRST; m <= comp::BODY_FLANGE_LAST; ++m) {
        if (!(ZTYP(m) == 31 || ZTYP(m) == 32)) continue;
        if (ZDIMC(m) > 0 && ZDIMG(m) > 0 && A(23, m) > 0) {
            A(24, m + 7) = ZTYP(m);
            ZTYP(m) = 18;
        } else {
            A(24, m + 7) = 0;
        }
    }
}

}  // namespace hx
