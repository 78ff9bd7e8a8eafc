// The shell driver B_SHELL (shell cylinder, shell cover, shell cover
// cylinder, inside floating head, expansion-joint cylinders and belt) and the
// kettle driver B_KETTLE (kettle cylinder, reducer and the reducer's two
// cone-to-cylinder junctions).
#include "parts/shells/shell_drivers.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "entry/results_writer.h"
#include "parts/expansion/expansion_cylinders.h"
#include "parts/flanges/european_rules_units.h"
#include "parts/flanges/inside_floating_head.h"
#include "parts/shells/cones.h"
#include "parts/shells/cover_weld.h"
#include "parts/shells/cylinder_driver.h"
#include "parts/shells/cylinder_record.h"
#include "parts/shells/cylinder_thickness.h"
#include "parts/shells/div2_cone_junctions.h"
#include "parts/shells/driver_support.h"
#include "parts/shells/head_record.h"
#include "parts/shells/heads.h"
#include "parts/shells/shell_common.h"
#include "run/mawp_record.h"
#include "run/messages.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {

using shells::W;

namespace {

// A material number above zero is what marks a component as part of the job; the drivers test this
// before they calculate one.
bool exists(int64_t k) {
    return ZMAT(k) > 0;
}

// Cover types with a depth of their own, part of which counts towards the length of the cylinder
// they close.
bool dished(float type) {
    return type == 2 || type == 3 || type == 7;
}

// The shell cover 7 as a cylinder (array 19 cell 50 = 1) or as a head.
void shell_cover(int64_t cylinder_side) {
    if (cell::cover_as_cylinder(comp::SHELL_COVER) == 1)
        B_CYLNDR(7, cylinder_side, 0.0f);
    else
        B_HEAD_COMPONENT(7, 0);
}

// A flat shell cover (type 4) welded to the shell: UG-34 factor C from the
// shell thickness ratio, then the cover and its weld.
void flat_shell_cover() {
    // The shell is calculated first because its thickness, corrosion and required thickness are
    // read from the write buffer below. B_SHELL therefore does not calculate it again after this
    // function.
    B_CYLNDR(1, 0, 0.0f);
    // The cover sits inside the cylinder it closes, so its diameter is that cylinder's outside
    // diameter less two walls: the shell itself for kind 2, otherwise the shell cover cylinder.
    ZOD(comp::SHELL_COVER) = ZTKS(comp::TUBE_SIDE) == 2 ? ZOD(comp::SHELL) - 2 * ZTKS(comp::SHELL)
                                                        : ZOD(comp::SHELL_COVER_CYLINDER) -
                                                              2 * ZTKS(comp::SHELL_COVER_CYLINDER);
    // Sketch number of the cover attachment; 2 when the job gives none. Sketch 3 keeps the fixed
    // factor 0.33.
    const float a = X(365) > 0 ? X(365) : 2.0f;
    float c = 0.33f;
    if (a != 3) {
        const float denominator = W(cyl::THICKNESS) - W(cyl::CORROSION);
        // m is required over available wall. With 0.3 required, 0.5 built and 0.125 corrosion, m =
        // 0.3 / 0.375 = 0.8 and C = 0.264. Below m of about 0.61 the floor of 0.2 governs, as it
        // does when no net wall is left.
        const float m = denominator > 0 ? W(cyl::REQUIRED_TRN) / denominator : 0.0f;
        c = std::max(0.2f, 0.33f * m);
        W(head::FLAT_COVER_FACTOR) = 1.0f;
        W(head::FLAT_COVER_M) = m;
        // A positive cell 191 replaces the computed C, even below the floor of 0.2.
        if (RC(191) > 0) c = RC(191);
    }
    // A factor already present for the cover wins over the one found here.
    if (ZDIMG(comp::SHELL_COVER) <= 0) ZDIMG(comp::SHELL_COVER) = c;
    W(head::FLAT_COVER_SKETCH) = a;
    shell_cover(1);

    // Fillet leg whose throat, 0.707 of the leg, equals 0.7 of the shell wall. Diameters of 40 and
    // 39 give a wall of 0.5 and a leg of 0.495 before rounding to the thickness step.
    float weld = B_ROUND_TO_STEP((ZOD(comp::SHELL) - ZDIMH(comp::SHELL)) * 0.5f * 0.7f / 0.707f,
                                 1.0f, RC(1));
    // The product of cells 119 and 31 is the first choice, item 1115 replaces it when positive and
    // its D entry is 1, and cell 19 steps in when the result is not positive.
    float e = RC(119) * RC(31);
    if (X(1115) > 0 && D(1115) == 1) e = X(1115);
    if (e <= 0) e = RC(19);
    if (a >= 3 && X(351) == 2) {
        float two_e_c = 0, zero = 0;
        B_COVER_WELD(7, weld, ZTKS(comp::SHELL), two_e_c, e, zero);
    }
}

// Step 5 of B_SHELL: expansion-joint cylinders and the belt.
void joints_and_belt() {
    // Type 96 is handled here and types 94 and 95 below, so component 116 is never calculated by
    // both routes.
    for (int64_t k : {115, 116})
        if (exists(k) && ZTYP(k) == 96) B_EXJ_CYLINDER(k);
    // Kind 1 leaves after the expansion-joint cylinders: it gets neither the belt nor component
    // 116 as a plain cylinder.
    if (ZTKS(comp::TUBE_SIDE) == 1) return;
    if (exists(117) && (ZTYP(comp::EXP_JOINT) == 94 || ZTYP(comp::EXP_JOINT) == 95)) {
        if (ZDIMD(comp::EXP_JOINT) <= 0) ZDIMD(comp::EXP_JOINT) = 0.6f * ZDIMB(comp::TUBES);
        if (ZOD(comp::EXP_JOINT) <= 0) {
            // A belt without a diameter is assumed at 1.2 times the shell's, 48 for a shell of 40,
            // and warning 180 reports the assumption under component 117. This needs the shell's
            // outside diameter, so the shell must be calculated before this step.
            ZOD(comp::EXP_JOINT) = B_ROUND_TO_STEP(1.2f * ZOD(comp::SHELL), 1.0f, RC(1));
            const float saved = RC(rc::ICOMP);
            RC(rc::ICOMP) = 117;
            B_EMIT_MESSAGE(180, msg::WARNING, 0.0f, 0.0f);
            RC(rc::ICOMP) = saved;
        }
        B_CYLNDR(117, 0, 0.0f);
    }
    if (exists(116) &&
        (ZTYP(comp::EXP_JOINT_CYLINDER_2) == 94 || ZTYP(comp::EXP_JOINT_CYLINDER_2) == 95)) {
        // Same default length as the belt, 0.6 of the tubes' ZDIMB, but no diameter is assumed for
        // this cylinder.
        if (ZDIMD(comp::EXP_JOINT_CYLINDER_2) <= 0)
            ZDIMD(comp::EXP_JOINT_CYLINDER_2) = 0.6f * ZDIMB(comp::TUBES);
        B_CYLNDR(116, 0, 0.0f);
    }
}

}  // namespace

// Chooses one of two orders from the kind and the rear head type, then runs the joints and the
// belt and writes out the shell thickness. In both orders a cover comes before the cylinder whose
// length includes part of its depth.
void B_SHELL() {
    host_status_line(1, " B_SHELL - Calculating shell components");
    const float kind = ZTKS(comp::TUBE_SIDE);
    const float rear = ZTYP(comp::REAR_HEAD_CYLINDER);
    // Both bounds are exclusive: rear types 51 to 69 with kind 3 or 4 take the floating-head
    // order, and the rest take the other branch.
    if ((kind == 3 || kind == 4) && rear > 50 && rear < 70) {
        // Floating head: shell, floating head, shell cover and its cylinder.
        B_CYLNDR(1, 0, 0.0f);
        B_IFHFL();
        if (exists(7) && ZTYP(comp::SHELL_COVER) != 1) shell_cover(1);
        // Only rear types from 60 up have their shell cover cylinder calculated here. Its length
        // has to include the cover's depth share before B_CYLNDR reads it.
        if (rear > 59 && exists(4)) {
            shells::set_length_with_cover(4, shells::cover_depth_share(7), X(533));
            B_CYLNDR(4, 0, 0.0f);
        }
    } else {
        // Set when the flat cover has already run the shell, so that it is not calculated twice.
        bool shell_done = false;
        if (exists(7) && ZTYP(comp::SHELL_COVER) != 1) {
            if (ZTYP(comp::SHELL_COVER) == 4) {
                flat_shell_cover();
                shell_done = true;
            } else {
                shell_cover(X(202) == 7 ? 0 : 1);
            }
        }
        if (!shell_done && exists(1)) {
            // With kind 2 and no body flange at this place the dished cover joins the shell
            // directly, so its depth share is added to the shell's length.
            if (kind == 2 && ZMAT(comp::BODY_FLANGE_FIRST + 5) <= 0 &&
                dished(ZTYP(comp::SHELL_COVER)))
                shells::set_length_with_cover(1, shells::cover_depth_share(7), A(23, comp::SHELL));
            B_CYLNDR(1, 0, 0.0f);
        }
    }
    joints_and_belt();
    write_result_real("ShlCylActThk", ZTKS(comp::SHELL));
}

namespace {

// Step 3 of B_KETTLE: the length of the reducer's cone.
float cone_length() {
    // Stays 0 when neither the reducer nor the kettle cylinder exists, or when the reducer exists
    // without a usable pair of diameters and there is no kettle cylinder.
    float lc = 0.0f;
    bool found = false;
    if (exists(126)) {
        // Each diameter missing from the reducer is taken from its neighbour: the kettle cylinder
        // at the large end, the shell at the small end.
        const float d1 =
            ZOD(comp::KETTLE_REDUCER) != 0 ? ZOD(comp::KETTLE_REDUCER) : ZOD(comp::KETTLE_CYLINDER);
        const float d2 =
            ZDIMC(comp::KETTLE_REDUCER) != 0 ? ZDIMC(comp::KETTLE_REDUCER) : ZOD(comp::SHELL);
        const float i1 = ZDIMH(comp::KETTLE_REDUCER) != 0 ? ZDIMH(comp::KETTLE_REDUCER)
                                                          : ZDIME(comp::KETTLE_CYLINDER);
        const float i2 =
            ZDIMD(comp::KETTLE_REDUCER) != 0 ? ZDIMD(comp::KETTLE_REDUCER) : ZDIMH(comp::SHELL);
        const float angle = ZDIMG(comp::KETTLE_REDUCER);
        // An angle of zero would divide by zero, so a huge length stands for it. For diameters 60
        // and 40 at 30 degrees the length is 20 / 0.577, about 34.6.
        const auto over_tan = [angle](float diff) {
            return angle > 0 ? diff / shells::tan_degrees(angle) : 1e35f;
        };
        if (d1 > 0 && d2 > 0) {
            lc = over_tan(d1 - d2);
            found = true;
        }
        // Tested second on purpose of precedence: when both pairs are complete, the inside
        // diameters overwrite the length from the outside ones.
        if (i1 > 0 && i2 > 0) {
            lc = over_tan(i1 - i2);
            found = true;
        }
    }
    if (!found && exists(127)) {
        const float kettle = ZOD(comp::KETTLE_CYLINDER) > 0 ? ZOD(comp::KETTLE_CYLINDER)
                                                            : ZDIME(comp::KETTLE_CYLINDER);
        const float shell = ZOD(comp::SHELL) > 0 ? ZOD(comp::SHELL) : ZDIMA(comp::SHELL);
        // Without a default cone angle the reducer's angle serves.
        const float angle =
            ZDIMD(comp::TUBE_SIDE_2) > 0 ? ZDIMD(comp::TUBE_SIDE_2) : ZDIMG(comp::KETTLE_REDUCER);
        // The kettle diameter is cut to whole units before the difference is taken, so 60.75
        // counts as 60.
        lc = (static_cast<float>(trunc_to_int64(kettle)) - shell) * 0.5f /
             shells::tan_degrees(angle);
    }
    return lc;
}

// Step 5 of B_KETTLE: the kettle cylinder with its unsupported length.
void kettle_cylinder(float lc) {
    if (!exists(127)) return;
    const float lf = RC(rc::LENGTH_FACTOR);
    // Fills the unsupported length only while it is unset. A length found on one call is therefore
    // kept when B_KETTLE calls again with a thicker wall or another cone length.
    if (ZDIMD(comp::KETTLE_CYLINDER) > 0 && ZDIMG(comp::KETTLE_CYLINDER) <= 0)
        ZDIMG(comp::KETTLE_CYLINDER) = ZDIMD(comp::KETTLE_CYLINDER);
    if (ZDIMG(comp::KETTLE_CYLINDER) <= 0) {
        if (ZTKS(comp::TUBE_SIDE) == 1) {
            // Kind 1 with cell 24 above 1 takes the two shell bands and the two cones off the tube
            // length: 240 - 2 * 12 - 2 * 30 = 156. Otherwise the whole tube length counts as
            // unsupported.
            ZDIMG(comp::KETTLE_CYLINDER) =
                A(24, comp::KETTLE_CYLINDER_RING) > 1
                    ? B_ROUND_TO_STEP(ZDIMB(comp::TUBES) - 2 * ZDIMA(comp::SHELL) - 2 * lc, 1.0f,
                                      RC(1))
                    : ZDIMB(comp::TUBES);
        } else {
            // Other kinds take 1.1 times the tube length. A dished cover without a body flange
            // adds its straight flange and a third of its remaining depth; under selector 4 that
            // share is 0.4, or 0 once the tube side's ZDIMG reaches 30.
            float length = 1.1f * ZDIMB(comp::TUBES);
            if (ZMAT(comp::BODY_FLANGE_FIRST + 5) <= 0 && dished(ZTYP(comp::SHELL_COVER))) {
                float share = 0.333f * (ZDIMB(comp::SHELL_COVER) - ZNO(comp::SHELL_COVER));
                if (ZDIMG(comp::GENERAL_CODES) == 4)
                    share = ZDIMG(comp::TUBE_SIDE) < 30
                                ? 0.4f * (ZDIMB(comp::SHELL_COVER) - ZNO(comp::SHELL_COVER))
                                : 0.0f;
                length += ZNO(comp::SHELL_COVER) + share;
            }
            ZDIMG(comp::KETTLE_CYLINDER) = B_ROUND_TO_STEP(length, 1.0f, RC(1));
        }
    }
    // Bands and cones together can exceed the tube length and make the result negative; six inches
    // in the job's unit then stands in.
    if (ZDIMG(comp::KETTLE_CYLINDER) < 0) ZDIMG(comp::KETTLE_CYLINDER) = 6.0f * lf;
    B_CYLNDR(127, 0, 0.0f);
}

void warn_for(int64_t number, int64_t k) {
    // ICOMP names the component a message belongs to, so it is borrowed for the call and restored
    // for whatever the caller reports next.
    const float saved = RC(rc::ICOMP);
    RC(rc::ICOMP) = static_cast<float>(k);
    B_EMIT_MESSAGE(number, msg::WARNING, 0.0f, 0.0f);
    RC(rc::ICOMP) = saved;
}

// Step 6 of B_KETTLE: selector 4 makes reducer and shell at least as thick
// as the kettle cylinder.
void selector4_thicknesses() {
    if (ZDIMG(comp::GENERAL_CODES) != 4 ||
        !(ZDIMG(comp::KETTLE_REDUCER) < 30 || cell::kettle_thickness_rule() == 2))
        return;
    // Only an unset reducer thickness is filled in. One that is given but thinner than the kettle
    // cylinder is left alone and draws warning 900.
    if (ZTKS(comp::KETTLE_REDUCER) == 0)
        ZTKS(comp::KETTLE_REDUCER) = ZTKS(comp::KETTLE_CYLINDER);
    else if (ZTKS(comp::KETTLE_REDUCER) < ZTKS(comp::KETTLE_CYLINDER))
        warn_for(900, 126);
    // Unless item 456 is positive the shell takes the kettle cylinder's thickness and is
    // calculated again. With the item set, a thinner shell keeps its wall and is only warned
    // about.
    if (!(X(456) > 0)) {
        ZTKS(comp::SHELL) = ZTKS(comp::KETTLE_CYLINDER);
        if (ZDIME(comp::GENERAL_CODES) > 0) ZOD(comp::SHELL) = 0.0f;
        B_CYLNDR(1, 0, 0.0f);
    } else if (ZTKS(comp::SHELL) < ZTKS(comp::KETTLE_CYLINDER)) {
        warn_for(900, 1);
    }
}

// Step 7 of B_KETTLE: the reducer and its length.
void reducer(float& lc) {
    // Rebuilds an outside diameter that is missing or was cleared after a wall change: an inside
    // diameter of 60 with a 0.5 wall gives 61. It precedes the test for a reducer because the
    // kettle cylinder needs it either way.
    if (ZOD(comp::KETTLE_CYLINDER) <= 0)
        ZOD(comp::KETTLE_CYLINDER) = 2 * ZTKS(comp::KETTLE_CYLINDER) + ZDIME(comp::KETTLE_CYLINDER);
    if (!exists(126)) return;
    RC(rc::ICOMP) = 126;
    if (ZDIMC(comp::KETTLE_REDUCER) == 0) ZDIMC(comp::KETTLE_REDUCER) = ZOD(comp::SHELL);
    // B_KETTLE clears the reducer's diameter when a wall grows; this line then takes the current
    // one from the kettle cylinder, so the line above must have run.
    if (ZOD(comp::KETTLE_REDUCER) <= 0) ZOD(comp::KETTLE_REDUCER) = ZOD(comp::KETTLE_CYLINDER);
    if (ZDIMG(comp::KETTLE_REDUCER) <= 0)
        ZDIMG(comp::KETTLE_REDUCER) =
            ZDIMD(comp::TUBE_SIDE_2) > 0 ? ZDIMD(comp::TUBE_SIDE_2) : 30.0f;
    B_HEAD_COMPONENT(126, 0);
    // Inside diameters are preferred; the outside pair is used only when they give no positive
    // difference. `lc` is the caller's variable, so the new length also replaces the estimate from
    // cone_length().
    float diff = 0.0f;
    if (ZDIMH(comp::KETTLE_REDUCER) > 0 && ZDIMD(comp::KETTLE_REDUCER) > 0)
        diff = ZDIMH(comp::KETTLE_REDUCER) - ZDIMD(comp::KETTLE_REDUCER);
    if (!(diff > 0) && ZOD(comp::KETTLE_REDUCER) > 0 && ZDIMC(comp::KETTLE_REDUCER) > 0)
        diff = ZOD(comp::KETTLE_REDUCER) - ZDIMC(comp::KETTLE_REDUCER);
    const bool pair = (ZDIMH(comp::KETTLE_REDUCER) > 0 && ZDIMD(comp::KETTLE_REDUCER) > 0) ||
                      (ZOD(comp::KETTLE_REDUCER) > 0 && ZDIMC(comp::KETTLE_REDUCER) > 0);
    // Without a complete pair of diameters the earlier length stands. A complete pair with no
    // positive difference gives a length of 0.
    if (pair) lc = diff / shells::tan_degrees(ZDIMG(comp::KETTLE_REDUCER));
    ZDIMA(comp::KETTLE_REDUCER) = B_ROUND_TO_STEP(lc, 1.0f, RC(1));
}

// One junction of the kettle reducer (183 at the kettle cylinder, 184 at
// the shell). Returns the thickened cylinder wall (mode 0).
float kettle_junction(int64_t junction, float mode, bool rebuild) {
    Cells<float, 100>& work = engine().shell_drivers.kettle_junction;
    const bool large = junction == 183;
    // The cylinder's record goes in at offset 0 and the reducer's at 120, so both sides of the
    // junction lie next to each other for B_STIFF_RINGS. Both must have been calculated and stored
    // before this.
    shells::load_into_calc_args(large ? 127 : 1, 0);
    shells::load_into_calc_args(126, 120);
    const float thickness_item = large ? X(1644) : X(91);
    const float height_item = large ? X(1643) : X(92);
    // Ring sizes given with the job replace what the component holds; items that are not positive
    // leave it as it is.
    if (thickness_item > 0) ZTKS(junction) = thickness_item;
    if (height_item > 0) ZDIMA(junction) = height_item;
    float type = ZTYP(junction);
    float od = ZOD(junction);  // a copy: the junction's diameter stays in the Master Array
    float thickened = 0.0f;
    B_STIFF_RINGS(mode, large ? 1.0f : 0.0f,
                  RC(rc::SHELL_DESIGN_PRESSURE) * side_pressure_to_stress_unit(),
                  ZNO(comp::SHELL_SIDE), ZDIMD(comp::TUBE_SIDE_2), type, ZMAT(junction), od,
                  ZTKS(junction), ZDIMA(junction), ZDIMB(junction), thickened, ZDIMC(junction),
                  ZDIMH(junction), work, static_cast<float>(junction));
    // B_STIFF_RINGS works on a copy of the ring type, which is written back here; the copy of the
    // diameter is dropped.
    ZTYP(junction) = type;
    if (ZDIMB(junction) > 0) shells::note_for(487, junction);
    if (rebuild)
        shells::store_junction(183, work);
    else
        shells::store_record(183, 3);
    return thickened;
}

// Selector 2: the reducer record takes the junction work block in words 121
// to 220. True when the reducer is thinner than the junction asks (word 22)
// and is to be designed again.
bool reducer_after_junction() {
    const Cells<float, 100>& work = engine().shell_drivers.kettle_junction;
    // The write buffer is shared by the components, so the reducer's record has to be fetched
    // again before its words are changed and stored.
    shells::reload_record(126);
    for (int n = 1; n <= 100; ++n) W(head::JUNCTION_WORK_FIRST - 1 + n) = work(n);
    shells::store_record(126, 3);
    // The wall is only ever raised here, so repeated passes cannot swing between two thicknesses.
    if (ZTKS(comp::KETTLE_REDUCER) < shells::junction_cone_wall(work)) {
        ZTKS(comp::KETTLE_REDUCER) = shells::junction_cone_wall(work);
        // Cleared so that reducer() sets it again from the kettle cylinder on the next pass.
        if (ZDIME(comp::KETTLE_CYLINDER) > 0) ZOD(comp::KETTLE_REDUCER) = 0.0f;
        return true;
    }
    return false;
}

// Word 3 of a stored cylinder record raised to `value` when lower.
void raise_required(int64_t k, float value, bool always) {
    shells::reload_record(k);
    // With `always` the word is overwritten even when it is higher; otherwise it can only rise.
    if (always || W(cyl::REQUIRED_THICKNESS) < value) W(cyl::REQUIRED_THICKNESS) = value;
    shells::store_record(k, 3);
}

}  // namespace

// Works from the large end to the small: a first cone length, the kettle cylinder, then the
// reducer with its two junctions. Under selector 2 a junction may ask for a thicker part, and the
// reducer is then designed again from the start of the loop.
void B_KETTLE() {
    // 1.
    engine().routine_tag.tag = "KETT";
    if (engine().option_words.at(1, 2).view() == "DBUG") B_DEBUG_DUMP();

    // 2. and 3.
    if (ZDIMG(comp::KETTLE_REDUCER) <= 0)
        ZDIMG(comp::KETTLE_REDUCER) =
            ZDIMD(comp::TUBE_SIDE_2) > 0 ? ZDIMD(comp::TUBE_SIDE_2) : 30.0f;
    RC(rc::ICOMP) = 127;
    // Needs the cone angle set just above, and comes before the kettle cylinder because that
    // cylinder's unsupported length can depend on it.
    float lc = cone_length();
    const float kind = ZTKS(comp::TUBE_SIDE);
    const int64_t selector = trunc_to_int64(ZDIMG(comp::GENERAL_CODES));

    // 4. Fixed tubesheets: band length and a default kettle diameter.
    if (kind == 1) {
        // Three times cell 14 is the default band length; a positive item 457 overrides both the
        // default and a given length.
        if (ZDIMA(comp::SHELL) <= 0) ZDIMA(comp::SHELL) = 3 * RC(14);
        if (X(457) > 0) ZDIMA(comp::SHELL) = X(457);
        if (ZOD(comp::KETTLE_CYLINDER) <= 0 && ZDIME(comp::KETTLE_CYLINDER) <= 0) {
            // With neither an outside nor an inside diameter given, 1.2 times the larger shell
            // diameter is assumed and warning 16 reported for the kettle cylinder.
            ZOD(comp::KETTLE_CYLINDER) =
                B_ROUND_TO_STEP(1.2f * std::max(ZOD(comp::SHELL), ZDIMH(comp::SHELL)), 1.0f, RC(1));
            warn_for(16, 127);
        }
    }

    // 5. and 6.
    kettle_cylinder(lc);
    // Has to follow the kettle cylinder, whose final thickness it compares with or copies to the
    // reducer and the shell.
    selector4_thicknesses();

    // 7. to 9., the reducer and its junctions; under selector 2 repeated
    // while a junction asks for a thicker part.
    const bool junctions = exists(126) && RC(rc::CODE_OPTION) != 3 && kind != 1;
    // Mode 0 lets the junction answer with a thicker cylinder wall, and only selector 2 acts on
    // that answer; the others use mode 1 and finish in one pass.
    const float mode = selector == 2 ? 0.0f : 1.0f;
    bool finished = false;
    // The bound ends the loop when the walls do not settle; `finished` then stays false and the
    // limit message follows.
    for (int repeat = 0; repeat < shells::kMaxDriverRepeats && !finished; ++repeat) {
        reducer(lc);
        if (!junctions) {
            finished = true;
            break;
        }
        const float wall_large = kettle_junction(183, mode, true);
        if (selector == 2) {
            // A thicker reducer changes the cone that both junctions were based on, so the pass
            // starts over before anything else is judged.
            if (reducer_after_junction()) continue;
            if (wall_large > 0) {
                ZTKS(comp::KETTLE_CYLINDER) = wall_large;
                // Both outside diameters belong to the old wall. The kettle cylinder is calculated
                // again before the next pass rebuilds the reducer from it.
                if (ZDIME(comp::KETTLE_CYLINDER) > 0)
                    ZOD(comp::KETTLE_REDUCER) = ZOD(comp::KETTLE_CYLINDER) = 0.0f;
                kettle_cylinder(lc);
                selector4_thicknesses();
                continue;
            }
            // Reached only when the large junction asks for no thicker wall; the cylinder's stored
            // required thickness is still raised to what the junction needs.
            raise_required(
                127, shells::junction_cylinder_wall(engine().shell_drivers.kettle_junction), false);
        }
        // The small end is checked only after the large end has settled in this pass. It uses the
        // same work block, so the large junction's values must have been read by now.
        const float wall_small = kettle_junction(184, mode, selector != 4);
        if (selector == 2) {
            if (reducer_after_junction()) continue;
            if (wall_small > 0) {
                ZTKS(comp::SHELL) = wall_small;
                if (ZDIME(comp::GENERAL_CODES) > 0) ZOD(comp::SHELL) = 0.0f;
                B_CYLNDR(1, 0, 0.0f);
                // Comes after B_CYLNDR so that the junction's wall, not the cylinder's own result,
                // stands as the shell's required thickness.
                raise_required(1, wall_small, true);
                if (ZDIME(comp::KETTLE_CYLINDER) > 0) ZOD(comp::KETTLE_REDUCER) = 0.0f;
                continue;
            }
        }
        finished = true;
    }
    if (!finished) B_EMIT_MESSAGE(kMsgIterationBound, msg::LIMIT, ZTKS(comp::KETTLE_REDUCER), 0.0f);

    // 10.
    RC(rc::ICOMP) = 1;
    if (X(1109) == 2) B_DIV2_CONE_JUNCTION(FixedText<3>(""), FixedText<24>(""), 1);
}

}  // namespace hx
