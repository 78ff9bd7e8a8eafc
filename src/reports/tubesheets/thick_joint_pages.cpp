// The pages of the flanged-and-flued expansion joint of a fixed-tubesheet
// exchanger (TEMA RCB-8): the analysis of records 118 (new) and 119
// (corroded), or, with the thick-joint server, its summary and its result
// rows per side; and the choice of the joint pages in the tubesheet section.
#include <algorithm>
#include <array>
#include <string>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/tema_fixed_cases.h"
#include "material/mat_prop.h"
#include "parts/expansion/flanged_flued_joint.h"
#include "parts/expansion/joint_driver.h"
#include "parts/expansion/joint_record.h"
#include "parts/expansion/joint_shared_words.h"
#include "reports/tubesheets/bellows_report.h"
#include "run/record_store.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

// Reads from whatever record is in the engine's read buffer, so a call has meaning only after
// write_exj_results_table has had DSKIO read 118 or 119. The same word number yields the new or
// the corroded value depending on that read.
float w(long long n) {
    return engine().records.read.word(n);
}

// The array index of case entry e (1 to 13) of the TEMA run's load cases.
std::size_t entry_index(int e) {
    // Entry 1 maps to index 0. An e of 0 would wrap to a huge unsigned index, so callers must stay
    // within 1 to 13.
    return static_cast<std::size_t>(e - 1);
}

// Capping the count at the string's size returns a shorter entry whole, and an empty one as an
// empty string. The result is an owned copy, independent of the view passed in.
std::string first4(std::string_view s) {
    return std::string(s.substr(0, std::min<std::size_t>(4, s.size())));
}

// The pages of one joint record (118 new, 119 corroded).
void record_pages(PageEvents& ev, bool corroded) {
    const TEMA_FIXED_CASES& area = engine().tema_fixed_cases;
    const std::string name = first4(BVOD_ENTRY(4, corroded ? 3 : 2));
    // In the corroded state these two thicknesses come from the component arrays instead of the
    // record, while the inside diameter has a record word for each state.
    const float x1 = corroded ? A(18, comp::TUBE_SIDE_2) : w(jrec::THICKNESS);
    const float x2 =
        corroded ? w(jrec::OUTER_INSIDE_DIAMETER_CORRODED) : w(jrec::OUTER_INSIDE_DIAMETER_NEW);
    const float x3 = corroded ? A(19, comp::TUBE_SIDE_2) : w(jrec::OUTER_CYLINDER_THICKNESS);
    const float rate_item = corroded ? X(1383) : X(1398);
    // The fixed-tubesheet run's load set for this record: the new state with
    // the expansion element (condition 2) or the corroded one (condition 4).
    const JointCaseLoads loads = joint_case_loads(area, corroded ? 2 : 1, corroded ? 4 : 2);
    // A factor that is zero or negative counts as not given and becomes 1.5. The factor t below
    // gets no such default, because a t of zero or less later selects the record's own default
    // allowable.
    const float g =
        cell::joint_junction_factor_case2() > 0 ? cell::joint_junction_factor_case2() : 1.5f;
    const float o =
        cell::joint_junction_factor_cases34() > 0 ? cell::joint_junction_factor_cases34() : 1.5f;
    const float t = cell::joint_junction_factor_other();
    // Decides both whether the temperature rows are queued and which page form receives them, so
    // the two uses below must stay on this one flag.
    const bool alternative = X(1661) == 2 && X(1105) != 2;
    PageFields p;
    // Both ends are included, and a range whose start lies above its end queues nothing. The scale
    // changes only the printed number, not the record word.
    const auto run = [&](const char* code, int from, int to, float scale = 1) {
        for (int n = from; n <= to; ++n) p.value(code, w(n) * scale);
    };
    // The seven load cases' words of a table, from its first.
    const auto cases = [&](const char* code, int first, float scale = 1) {
        // The minus one makes the end inclusive: with seven load cases and a first word of 100,
        // words 100 to 106 are queued.
        run(code, first, first + jrec::LOAD_CASES - 1, scale);
    };
    // For words that are not consecutive, or that the page wants in another order: the list order
    // is the order of the printed fields.
    const auto each = [&](const char* code, std::initializer_list<int> words, float scale = 1) {
        for (int n : words) p.value(code, w(n) * scale);
    };
    const auto len = [&](std::initializer_list<int> words) {
        for (int n : words) p.value("F00A8200", w(n), "D00L01");
    };

    ev.heading(1, -2);
    p.text("W00L12", name);
    p.unit("D00L01");
    p.unit("D00L48");
    p.value("F00L8800", x1);
    p.value("F00L8200", w(jrec::OUTSIDE_DIAMETER));
    // Fields are queued in the order the page form takes them, so moving a line shifts values
    // under the wrong captions. A _FIRST word and the word after it hold the pair for the first
    // and second element.
    each("F00L8800", {jrec::INNER_KNUCKLE_RADIUS, jrec::INNER_FLANGE_LENGTH,
                      jrec::ELEMENT_THICKNESS_FIRST, jrec::RADIUS_B});
    p.value("F00L8800", x3);
    p.value("F00L8200", x2);
    each("F00L8800",
         {jrec::OUTER_KNUCKLE_RADIUS, jrec::OUTER_FLANGE_LENGTH, jrec::ELEMENT_THICKNESS_FIRST + 1,
          jrec::KNUCKLE_LENGTH_FIRST, jrec::SHELL_THICKNESS});
    p.value("F00L8100", w(jrec::SHELL_INSIDE_DIAMETER));
    each("F00L8800", {jrec::OUTER_CYLINDER_LENGTH, jrec::SHELL_LENGTH, jrec::RADIUS_A,
                      jrec::KNUCKLE_LENGTH_FIRST + 1});
    each("F00L0000", {jrec::ELEMENT_MODULUS_FIRST, jrec::ELEMENT_MODULUS_FIRST + 1});
    each("F00L8800",
         {jrec::EFFECTIVE_LENGTH_FIRST, jrec::EFFECTIVE_LENGTH_FIRST + 1, jrec::LAMBDA_FIRST,
          jrec::KNUCKLE_FACTOR_FIRST, jrec::KNUCKLE_LENGTH_RATIO_FIRST, jrec::THICKNESS_RATIO_FIRST,
          jrec::MODULUS_RATIO_FIRST, jrec::LAMBDA_FIRST + 1, jrec::KNUCKLE_FACTOR_FIRST + 1,
          jrec::KNUCKLE_LENGTH_RATIO_FIRST + 1, jrec::THICKNESS_RATIO_FIRST + 1,
          jrec::MODULUS_RATIO_FIRST + 1});
    each("F00L0000", {jrec::RIGIDITY_FIRST});
    each("F00L2200", {jrec::SIN_SINH_FIRST});
    each("F00L8800", {jrec::FIT_AQ_FIRST, jrec::FIT_AR_FIRST, jrec::FIT_AS_FIRST});
    each("F00L0000", {jrec::RIGIDITY_FIRST + 1});
    each("F00L8800", {jrec::SIN_SINH_FIRST + 1, jrec::FIT_AQ_FIRST + 1, jrec::FIT_AR_FIRST + 1,
                      jrec::FIT_AS_FIRST + 1});
    each("F00L0000", {jrec::PLATE_RIGIDITY});
    each("F00L2200", {jrec::COS_COSH_FIRST});
    each("F00L8800", {jrec::FIT_AT_FIRST, jrec::FIT_Z_FIRST, jrec::ELEMENT_ARGUMENT_FIRST,
                      jrec::COS_COSH_FIRST + 1, jrec::FIT_AT_FIRST + 1, jrec::FIT_Z_FIRST + 1,
                      jrec::ELEMENT_ARGUMENT_FIRST + 1, jrec::SINH_PLUS_SIN_FIRST});
    // Coefficients queued with 1e6f are printed a million times larger, so a stored 0.0000025
    // appears as 2.5 and keeps its digits in a field with few decimals.
    each("F00L8800", {jrec::EDGE_COEFF_FIRST}, 1e6f);
    each("F00L2200", {jrec::COEFF_A21}, 1e6f);
    each("F00L1000", {jrec::COEFF_H2});
    each("F00L8800", {jrec::F2_FIRST});
    each("F00L2200", {jrec::SINH_PLUS_SIN_FIRST + 1});
    each("F00L8800", {jrec::EDGE_COEFF_FIRST + 1}, 1e6f);
    each("F00L2200", {jrec::COEFF_A22}, 1e6f);
    each("F00L1000", {jrec::COEFF_H3});
    each("F00L8800", {jrec::F2_FIRST + 1, jrec::F1_FIRST, jrec::PLATE_M});
    each("F00L2200", {jrec::COEFF_B2}, 1e6f);
    each("F00L8800", {jrec::COEFF_RHO, jrec::F3_FIRST, jrec::F1_FIRST + 1, jrec::PLATE_K});
    each("F00L6600", {jrec::COEFF_DELTA}, 1e6f);
    each("F00L8800", {jrec::COEFF_R0, jrec::F3_FIRST + 1});
    each("F00L2200", {jrec::COEFF_A11}, 1e6f);
    each("F00L8800", {jrec::COEFF_G1, jrec::COEFF_R3});
    each("F00L2200", {jrec::COEFF_A12}, 1e6f);
    each("F00L8800", {jrec::COEFF_G2, jrec::COEFF_R4});
    each("F00L2200", {jrec::COEFF_B1}, 1e6f);
    each("F00L8000", {jrec::COEFF_H1});
    each("F00L8800", {jrec::COEFF_R5});
    p.send(ev, "B_MA0022");

    p.value("F00A8200", w(jrec::SHELL_INSIDE_DIAMETER), "D00L01");
    p.value("F00A8200", x1, "D00L01");
    len({jrec::CHART_E1, jrec::CHART_E2, jrec::CHART_WIDTH});
    // The run relies on the numbering of the chart words from the first constant to the last; a
    // word inserted between them would add a field to the page.
    run("F00L4400", jrec::CHART_L1_OVER_DI, jrec::CHART_DI_OVER_T);
    each("F00L4400", {jrec::CHART_G1, jrec::CHART_G2});  // g1, g2: factors, no unit
    p.send(ev, "B_MA0117");

    ev.heading(1, -2);
    const float ri = w(jrec::INNER_KNUCKLE_RADIUS), ro = w(jrec::OUTER_KNUCKLE_RADIUS);
    // The knuckle radii choose one of five chart pages. Both above zero gives B_MA0118 or
    // B_MA0119, the outer alone B_MA0121, the inner alone B_MA0122, and neither B_MA0123. Each
    // form has its own field list, so a change to one branch does not carry over to the others.
    if (ri > 0 && ro > 0) {
        p.text("W00L12", name);
        len({jrec::INNER_KNUCKLE_RADIUS, jrec::OUTER_KNUCKLE_RADIUS, jrec::LOOKUP1_E,
             jrec::CHART_THICKNESS});
        each("F00L4400", {jrec::LOOKUP1_ROW, jrec::LOOKUP1_COLUMN, jrec::LOOKUP1_RESULT});
        // The comparison is exact: radii of 20 and 20 print a single chart lookup, while 20 and 25
        // print three. The first lookup is already queued above, since both forms begin with it.
        if (ri == ro) {
            each("F00L4400", {jrec::CHART_POWER_V, jrec::CHART_FACTOR_RAW});
            p.send(ev, "B_MA0118");
        } else {
            len({jrec::LOOKUP2_E, jrec::CHART_THICKNESS});
            each("F00L4400", {jrec::LOOKUP2_ROW, jrec::LOOKUP2_COLUMN, jrec::LOOKUP2_RESULT});
            len({jrec::LOOKUP3_E, jrec::CHART_THICKNESS});
            each("F00L4400", {jrec::LOOKUP3_ROW, jrec::LOOKUP3_COLUMN, jrec::LOOKUP3_RESULT,
                              jrec::CHART_POWER_V, jrec::CHART_FACTOR_RAW});
            p.send(ev, "B_MA0119");
        }
    } else if (ro > 0) {
        // With only the outer knuckle there is one lookup, and the power printed is WP where the
        // equal-radius form prints V.
        len({jrec::LOOKUP1_E, jrec::CHART_THICKNESS});
        each("F00L4400", {jrec::LOOKUP1_ROW, jrec::LOOKUP1_COLUMN, jrec::LOOKUP1_RESULT,
                          jrec::CHART_POWER_WP, jrec::CHART_FACTOR_RAW});
        p.send(ev, "B_MA0121");
    } else if (ri > 0) {
        // With only the inner knuckle two lookups are printed, followed by both powers V and WP,
        // before the raw factor.
        len({jrec::LOOKUP1_E, jrec::CHART_THICKNESS});
        each("F00L4400", {jrec::LOOKUP1_ROW, jrec::LOOKUP1_COLUMN, jrec::LOOKUP1_RESULT});
        len({jrec::LOOKUP2_E, jrec::CHART_THICKNESS});
        each("F00L4400", {jrec::LOOKUP2_ROW, jrec::LOOKUP2_COLUMN, jrec::LOOKUP2_RESULT,
                          jrec::CHART_POWER_V, jrec::CHART_POWER_WP, jrec::CHART_FACTOR_RAW});
        p.send(ev, "B_MA0122");
    } else {
        // No lookup applies without a knuckle radius, so the page shows the two radii and the
        // factors g1 and g2 directly before the raw factor.
        len({jrec::INNER_KNUCKLE_RADIUS, jrec::OUTER_KNUCKLE_RADIUS});
        each("F00L4400", {jrec::CHART_G1, jrec::CHART_G2, jrec::CHART_FACTOR_RAW});
        p.send(ev, "B_MA0123");
    }

    len({jrec::RADIUS_A});
    p.value("F00A0000", w(jrec::PLATE_RIGIDITY), "D00L39");
    each("F00L4400", {jrec::COEFF_G1});
    each("F00L4000", {jrec::COEFF_H1});
    each("F00L4400", {jrec::COEFF_G2});
    each("F00L4000", {jrec::COEFF_H2});
    each("F00L4400", {jrec::CHART_FACTOR_RAW});
    each("F00L4000", {jrec::COEFF_H3});
    each("F00L0000", {jrec::JOINT_COUNT});
    p.value("F00A0000", w(jrec::JOINT_SPRING_RATE), "D00L37");
    p.value("F00A0000", w(jrec::SPRING_RATE), "D00L37");
    p.send(ev, "B_MA0120");

    ev.heading(1, -2);
    p.text("W00L12", name);
    each("F00L0000", {jrec::SPRING_RATE});
    each("F00L8800", {jrec::PRESSURE, jrec::LOAD_TERMS_FIRST});
    // The dash fills the field when there is no positive rate, so the fields after it keep their
    // places. The same pattern recurs for the stress factors and the outer cylinder's cycles.
    if (rate_item > 0)
        p.value("F00L0000", rate_item);
    else
        p.text("W00L01", "-");
    // The load terms are stored in one order and printed in another: the first was queued above,
    // then follow the third, the fourth and last the second.
    each("F00L8800",
         {jrec::LOAD_TERMS_FIRST + 2, jrec::LOAD_TERMS_FIRST + 3, jrec::LOAD_TERMS_FIRST + 1});
    if (alternative) {
        // Per joint load case 1 to 7, the TEMA run's case it stands for:
        // load case 1, the design cases 2 (shell-side pressure alone), 1
        // (tube-side alone) and 3 (both), then load cases 3, 2 and 4; the
        // case entries hold the design cases 1 to 3 first, then load cases
        // 1 to 10. Shell-side, then tube-side metal temperatures; Pd of the
        // load cases (T1 .. T4) and their differential expansion, where a
        // design case has a dash.
        constexpr std::array<int, 7> kEntry = {4, 2, 1, 3, 6, 5, 7};
        // Three design cases come before the load cases, so load case n sits in entry n + 3: load
        // cases 1, 3, 2 and 4 are entries 4, 6, 5 and 7, as in kEntry.
        const TemaLoadCases& lc = area.cases;
        for (int e : kEntry) p.value("F00L2200", lc.shell_temperature[entry_index(e)]);
        for (int e : kEntry) p.value("F00L2200", lc.tube_temperature[entry_index(e)]);
        // T1 .. T4 are Pd of load cases 1 to 4.
        const auto by_load_case = [&](const char* code, const auto& of_case) {
            // Yields seven fields in the same column order as kEntry: load case 1, three dashes
            // for the design cases, then load cases 3, 2 and 4.
            p.value(code, of_case(1));
            for (int i = 0; i < 3; ++i) p.text("W00L01", "-");
            for (int n : {3, 2, 4}) p.value(code, of_case(n));
        };
        // These two arrays are indexed by load case itself, with case 1 at index 0, unlike the
        // temperature arrays above, whose first three entries are design cases. Passing an entry
        // number here would pick a wrong element.
        by_load_case("F00L2200", [&](int n) { return loads.t[n - 1]; });
        by_load_case("F00L4400",
                     [&](int n) { return lc.differential[static_cast<std::size_t>(n - 1)]; });
    }
    cases("F00L2200", jrec::CASE_AXIAL_FORCE_FIRST);
    cases("F00L2200", jrec::CASE_LOAD_TERM_FIRST);
    cases("F00L2000", jrec::CASE_MOMENT_A_FIRST);
    cases("F00L2000", jrec::CASE_MOMENT_B_FIRST);
    cases("F00L2000", jrec::CASE_DISPLACEMENT_A_FIRST, 1e6f);
    cases("F00L2000", jrec::CASE_DISPLACEMENT_B_FIRST, 1e6f);
    cases("F00L8800", jrec::CASE_R1_PRESSURE_FIRST);
    cases("F00L8800", jrec::CASE_R2_PRESSURE_FIRST);
    // B_MA0019 takes 28 fields more than were queued for B_MA0023: four rows of seven, two of
    // metal temperatures, one of Pd and one of differential expansion.
    p.send(ev, alternative ? "B_MA0019" : "B_MA0023");

    p.text("W00L12", name);
    p.unit("D00L28");
    cases("F00L0000", jrec::CASE_COEFF_B_FIRST);
    cases("F00L0000", jrec::CASE_COEFF_A_FIRST, 1e-3f);
    cases("F00L8800", jrec::CASE_COEFF_C_FIRST);
    cases("F00L0000", jrec::CASE_COEFF_D_FIRST);
    // One run covers everything from the first radius A word to the last star radius word, so
    // these blocks must stay next to each other in the record.
    run("F00L8100", jrec::CASE_RADIUS_A_FIRST, jrec::CASE_RADIUS_STAR_FIRST + jrec::LOAD_CASES - 1);
    len({jrec::RADIUS_A, jrec::RADIUS_B, jrec::EFFECTIVE_LENGTH_FIRST, jrec::KNUCKLE_LENGTH_FIRST,
         jrec::EFFECTIVE_LENGTH_FIRST + 1, jrec::KNUCKLE_LENGTH_FIRST + 1, jrec::DECAY_LENGTH_FIRST,
         jrec::DECAY_LENGTH_FIRST + 1});
    p.send(ev, "B_MA0039");

    ev.heading(1, -2);
    p.text("W00L12", name);
    p.unit("D00L28");
    // Stress and allowable rows alternate for three places of the plate. Each place is a block of
    // LOAD_CASES words, so with seven cases the blocks start at offsets 0, 7 and 14 in both
    // arrays.
    cases("F00L0200", jrec::PLATE_STRESS_FIRST);
    cases("F00L0200", jrec::PLATE_ALLOWABLE_FIRST);
    cases("F00L0200", jrec::PLATE_STRESS_FIRST + jrec::LOAD_CASES);
    cases("F00L0200", jrec::PLATE_ALLOWABLE_FIRST + jrec::LOAD_CASES);
    cases("F00L0200", jrec::PLATE_STRESS_FIRST + 2 * jrec::LOAD_CASES);
    cases("F00L0200", jrec::PLATE_ALLOWABLE_FIRST + 2 * jrec::LOAD_CASES);
    if (w(jrec::STRESS_FACTOR_HIGH_CLASS) > 0)
        p.value("F00L2200", w(jrec::STRESS_FACTOR_HIGH_CLASS));
    else
        p.text("W00L01", "-");
    if (w(jrec::STRESS_FACTOR_LOW_CLASS) > 0)
        p.value("F00L2200", w(jrec::STRESS_FACTOR_LOW_CLASS));
    else
        p.text("W00L01", "-");
    p.send(ev, "B_MA0096");

    p.unit("D00L28");
    cases("F00L0200", jrec::SHELL_RANGE_FIRST);
    cases("F00L0200", jrec::OUTER_RANGE_FIRST);
    p.unit("D00L28");
    each("F00L0200", {jrec::PLATE_RANGE, jrec::SHELL_RANGE, jrec::OUTER_RANGE});
    p.unit("D00L28");
    each("F00L0000", {jrec::JOINT_MODULUS, jrec::SHELL_MODULUS, jrec::OUTER_MODULUS});
    // The record holds a single fatigue factor and a single number of required cycles; each is
    // repeated to fill the three columns for plate, shell and outer cylinder.
    each("F00L1100", {jrec::FATIGUE_FACTOR, jrec::FATIGUE_FACTOR, jrec::FATIGUE_FACTOR});
    each("F00L0000", {jrec::PLATE_CYCLES, jrec::SHELL_CYCLES});
    if (w(jrec::OUTER_CYCLES) > 0)
        p.value("F00L0000", w(jrec::OUTER_CYCLES));
    else
        p.text("W00L0100", "-");
    each("F00L0000", {jrec::REQUIRED_CYCLES, jrec::REQUIRED_CYCLES, jrec::REQUIRED_CYCLES});
    // The unit system picks between two forms that take the same fields.
    p.send(ev, RC(rc::UNIT_SYSTEM) <= 1 ? "B_MA0007" : "B_MA0006");

    // The junction stresses of the two elements at their two points, with
    // the allowables of the seven load cases as the joint check took them.
    // They stay on the page: the record keeps only the last case's
    // (LAST_JUNCTION_ALLOWABLE), which the joint calculation stored.
    float allowable[7];
    // The length of seven is written out here, while the stress rows use LOAD_CASES; the two must
    // agree for each allowable to stand under its own case.
    for (int i = 0; i < 7; ++i) {
        const int lc = i + 1;
        const float s = w(jrec::ALLOWABLE_STRESS);
        // With s = 100 and both factors at their default of 1.5, cases 2, 3 and 4 get 150. Cases
        // 1, 5, 6 and 7 get 100 times t when t is positive, otherwise the stored default, which is
        // not multiplied by s.
        allowable[i] = lc == 2                ? s * g
                       : (lc == 3 || lc == 4) ? s * o
                       : t > 0                ? s * t
                                              : w(jrec::JUNCTION_DEFAULT_ALLOWABLE);
    }
    // One page per element, each with two points; only the first opens with a heading.
    for (int half = 0; half < 2; ++half) {
        if (half == 0) ev.heading(1, -2);
        p.text("W00L12", name);
        for (int k = 1; k <= 2; ++k) {
            p.text("C00L05", first4(BVOD_ENTRY(2, 105 + half)));
            p.unit("D00L28");
            // Position half + 2 (k - 1): element half + 1 at its point k.
            const int pos = half + 2 * (k - 1);
            // The stress blocks run through both elements at point 1 before point 2. For the
            // second element (half = 1) at k = 2, pos is 3, so with seven cases its words start at
            // offset 21.
            cases("F00L0200", jrec::JUNCTION_STRESS_FIRST + jrec::LOAD_CASES * pos);
            for (float a : allowable) p.value("F00L0200", a);
            const int shift = jrec::LOAD_CASES * pos;
            cases("F00L0000", jrec::POINT_MEMBRANE_DISPLACEMENT_FIRST + shift, 1e6f);
            cases("F00L0000", jrec::POINT_K1_FIRST + shift, 1e6f);
            cases("F00L0000", jrec::POINT_K2_FIRST + shift, 1e6f);
            // The decay argument does not depend on the load case: the record has one word per
            // position, indexed by pos and not by shift, and it is repeated to fill the row.
            for (int i = 0; i < jrec::LOAD_CASES; ++i)
                p.value("F00L8800", w(jrec::DECAY_ARGUMENT_FIRST + pos));
            cases("F00L0000", jrec::POINT_BENDING_DISPLACEMENT_FIRST + shift, 1e6f);
        }
        p.send(ev, "B_MA0040");
    }
}

}  // namespace

// Reads each record just before printing it, because record_pages works on the shared read buffer.
// A failed read drops only that record's pages; the break between them is issued either way, and
// on return the status is that of the second read.
void write_exj_results_table(PageEvents& ev, int64_t& status) {
    DSKIO(1, 0, 0, 118, status);
    if (status == 0) record_pages(ev, false);
    ev.component_break();
    DSKIO(1, 0, 0, 119, status);
    if (status == 0) record_pages(ev, true);
}

// Entry point for callers that have a mode instead of an event sink; it wraps the mode in a
// ReportPageEvents and passes the status through.
void B_EXJ_RESULTS_TABLE(std::string_view mode, int64_t& status) {
    ReportPageEvents ev(mode);
    write_exj_results_table(ev, status);
}

// Prints from the engine's joint data and stress table, not from records 118 and 119, so both must
// be filled before the call; no disk read takes place here.
void write_exj_summary(PageEvents& ev) {
    EngineState& e = engine();
    const EXJ_DATA& d = e.exj_data;
    const EXJ_STRESS_TABLE& st = e.exj_stress;
    float temperature = d.word(exjd::DESIGN_TEMPERATURE);
    // The material name is taken from the shared material state after this lookup, and copied at
    // once so that a later lookup cannot change it.
    B_GET_MAT_PROP(3, static_cast<float>(d.joint_material), temperature, 0, 0);
    const std::string material(e.material.result_name.trimmed());
    PageFields p;
    ev.heading(1, -2);
    p.text("W00L60", material);
    p.value("E00A1100", d.word(exjd::DESIGN_TEMPERATURE), "D00L11");
    for (int n : {exjd::PRESSURE, exjd::ALLOWABLE, exjd::ALLOWABLE_PS})
        p.value("E00A0200", d.word(n), "D00L48");
    p.value("E00A0000", d.word(exjd::SHELL_MODULUS), "D00L48");
    p.value("E00L2200", d.word(exjd::JOINT_POISSON));
    // Thirteen lengths in the order of the form; the corrosion word is listed twice on purpose,
    // since two fields show the same value.
    for (int n :
         {exjd::SHELL_INSIDE_DIAMETER, exjd::OUTER_INSIDE_DIAMETER_NEW, exjd::SHELL_THICKNESS,
          exjd::THICKNESS, exjd::CORROSION, exjd::CORROSION, exjd::SHELL_LENGTH,
          exjd::OUTER_CYLINDER_LENGTH, exjd::OUTER_CYLINDER_THICKNESS, exjd::INNER_FLANGE_LENGTH,
          exjd::OUTER_FLANGE_LENGTH, exjd::INNER_KNUCKLE_RADIUS, exjd::OUTER_KNUCKLE_RADIUS})
        p.value("E00A8200", d.word(n), "D00L01");
    p.value("E00A0000", d.word(exjd::SPRING_RATE_SIDE_2), "D00L37");
    p.value("E00A0000", d.word(exjd::SPRING_RATE_SIDE_1), "D00L37");
    p.send(ev, "B_TE0006");

    p.unit("D00L48");
    for (float v : st.column_max) p.value("E00L0200", v);
    for (int code = 1; code <= 7; ++code) {
        const float s1 = st.governing[code - 1][0], s2 = st.governing[code - 1][1];
        // Codes 2 and 3 are held against 1.5 times the basic allowable, the others against the
        // ALLOWABLE_PS word. With an allowable of 100, a governing stress of 150 at code 2 gets no
        // mark and 151 gets the asterisks, because only a strictly larger value counts.
        const float allow =
            (code == 2 || code == 3) ? 1.5f * d.word(exjd::ALLOWABLE) : d.word(exjd::ALLOWABLE_PS);
        p.value("E00L0200", s1);
        p.value("E00L0200", s2);
        p.value("E00L0200", allow);
        if (std::max(s1, s2) > allow)
            p.text("W00L03", "***");
        else
            p.text("W00L01", " ");
    }
    p.send(ev, "B_TE0007");
    ev.component_break();
}

void B_EXJ_SUMMARY(std::string_view mode) {
    ReportPageEvents ev(mode);
    write_exj_summary(ev);
}

// Prints the same rows twice for one side, as two tables: value columns 1 to 6 with their marker,
// then columns 7 to 10 with theirs. Each table sends a head page and then one line per row.
void write_exj_location_tables(PageEvents& ev, int64_t side) {
    EngineState& e = engine();
    const EXJ_DATA& d = e.exj_data;
    const EXJ_STRESS_TABLE& st = e.exj_stress;
    const EXJSRV_ROWS& rows = e.exjsrv_rows;
    // Side 2 selects index 1 of the per-side arrays; any other value is treated as side 1, here
    // and in the choice of the name, entry 62 or 61.
    const int sd = side == 2 ? 1 : 0;
    const std::string side_name = first4(BVOS_ENTRY(1, 60 + static_cast<int>(side == 2 ? 2 : 1)));
    // The row arrays hold 50 rows; a larger count prints those 50.
    const int count = std::clamp(static_cast<int>(st.row_count), 0, kServerRows);
    PageFields p;
    ev.heading(1, -2);
    p.text("W00L40", side_name);
    p.value("E00L0200", 1.5f * d.word(exjd::ALLOWABLE));
    p.value("E00L0200", d.word(exjd::ALLOWABLE_PS));
    if (st.exceeded_1_6 == 1 || st.exceeded_7_10 == 1)
        p.text("W00L40", first4(BVOS_ENTRY(1, 110)));
    else
        p.text("W00L01", " ");
    p.unit("D00L28");
    p.send(ev, "B_TE0001");
    // A count clamped to zero skips both row loops, yet the two table heads are still sent.
    for (int i = 0; i < count; ++i) {
        p.integer("N00L01", rows.code.v[i]);
        p.text("W00L24", rows.text[static_cast<std::size_t>(i)].view());
        for (int c = 0; c < 6; ++c) p.value("E00L0200", rows.value[c][i][sd]);
        // Anything but an asterisk is printed as a blank, so an unset marker such as a zero
        // character does not reach the page.
        p.text("W00L01", std::string(1, st.marker_1_6[sd][i] == '*' ? '*' : ' '));
        p.send(ev, "B_TE0003");
    }
    ev.heading(1, -2);
    p.text("W00L40", side_name);
    p.unit("D00L28");
    p.send(ev, "B_TE0002");
    for (int i = 0; i < count; ++i) {
        p.integer("N00L01", rows.code.v[i]);
        p.text("W00L40", rows.text[static_cast<std::size_t>(i)].view());
        // Indices 6 to 9 are value columns 7 to 10, matching marker_7_10; the row code and text
        // are repeated so this table can be read alone.
        for (int c = 6; c < 10; ++c) p.value("E00L0200", rows.value[c][i][sd]);
        p.text("W00L01", std::string(1, st.marker_7_10[sd][i] == '*' ? '*' : ' '));
        p.send(ev, "B_TE0004");
    }
}

void B_EXJ_LOCATION_TABLES(std::string_view mode, int64_t side) {
    ReportPageEvents ev(mode);
    write_exj_location_tables(ev, side);
}

}  // namespace hx
