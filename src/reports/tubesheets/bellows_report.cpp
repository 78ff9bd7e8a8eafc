// The calculation pages of a bellows expansion joint by ASME VIII-1
// Mandatory Appendix 26 (26-6 U-shaped unreinforced, 26-7 reinforced, 26-8
// toroidal), printed from record 118 as the bellows design stored it.
#include "reports/tubesheets/bellows_report.h"

#include <string>

#include "data/access.h"
#include "material/mat_prop.h"
#include "parts/expansion/bellows_record.h"
#include "reports/page/page_texts.h"
#include "run/record_store.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

// Fetches one word of whichever record was read last into the shared read buffer. It has no record
// number of its own, so its result means something only after the DSKIO call in
// write_bellows_report.
float w(long long n) {
    return engine().records.read.word(n);
}

// Looks a material up by its code and copies the name out of the engine's shared result at once,
// because the next lookup reports through the same place. The name is cut to 50 characters to suit
// the W00L50 fields and loses its trailing blanks. A code that is zero, negative or not a number
// gives an empty string without a lookup.
std::string material_name(float code, float temperature) {
    if (!(code > 0)) return {};
    B_GET_MAT_PROP(3, code, temperature, 0, 0);
    std::string name(engine().material.result_name.view().substr(0, 50));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

// Unit codes handed to the page fields as their third argument. Fields sent through the plain
// helper carry none.
constexpr const char* kLen = "D00L01";
constexpr const char* kArea = "D00L03";
constexpr const char* kTemp = "D00L11";
constexpr const char* kStress = "D00L28";
constexpr const char* kRate = "D00L37";
constexpr const char* kForce = "D00L55";

}  // namespace

// Works in two stages: first it settles the texts and values that depend on form, annealing and
// material class, then it fills and sends the pages. One PageFields object serves them all. No
// field call names a position, so the order of the calls decides which blank of the form a value
// lands in; adding, dropping or moving one shifts those behind it.
void write_bellows_report(PageEvents& ev) {
    int64_t not_stored = 0;
    // Must come before the first w(), since every brec word below is taken from the buffer this
    // read fills.
    DSKIO(1, 0, 0, 118, not_stored);
    // The form code steers everything below: 3 is the unreinforced U-shape (26-6), 4 the
    // reinforced one (26-7) and 6 the toroidal one (26-8).
    const int form = static_cast<int>(w(brec::FORM));
    // The component's whole name ("Expansion Joint"), not its first four
    // letters: the name fields of the pages hold 20 and 24 characters.
    const std::string joint = trimmed_text(BVOS_ENTRY(6, 117));
    // The cell is truncated before the test, so 1.9 counts as 1 and still means as-formed;
    // annealed starts at 2.
    const bool annealed = trunc_to_int64(X(198)) >= 2;
    // The trailing blanks pad both alternatives to the same length, nine characters here for the
    // W00L09 field and ten in sy_text for the W00L10 field.
    const std::string forming = annealed ? "annealed " : "as-formed";
    const std::string sy_text = annealed ? "0.75 * Sy " : "2.3 * Sy  ";
    // These choices treat any form other than 3 and 4 as toroidal. That holds because the check
    // after the heading lets only 6 through besides those two.
    const std::string clause = form == 3 ? "26-6.2." : form == 4 ? "26-7.2." : "26-8.2.";
    const std::string digit = form == 3 ? "6" : form == 4 ? "7" : "8";
    const std::string dm_text = form == 6 ? "Db+2*n*t+4*rir+2*r" : "Db + w + n*t";
    const int cls = static_cast<int>(w(brec::MATERIAL_CLASS));
    std::string ym1, ym2;
    // Starts as the multiplier the record keeps as used, and classes 3 and above replace it with
    // the value of their own polynomial. The form 3 page prints ym beside the polynomial text and
    // then the stored multiplier again, so the two figures can differ for those classes but are
    // equal below class 3.
    float ym = w(brec::YIELD_MULTIPLIER);
    // Classes below 3 take no multiplier from a polynomial: the page names
    // the multiplier used (1.0) and no polynomial.
    if (cls == 3) {
        // The polynomial is split in two because each text field holds 36 characters. With Kf*etaf
        // = 0.1 the two parts give 1 + 0.994 - 0.0759 - 0.0024 + 0.0002, about 1.916.
        ym1 = "1+9.94*(Kf*etaf)-7.59*(Kf*etaf)**2";
        ym2 = "-2.4*(Kf*etaf)**3+2.21*(Kf*etaf)**4";
        ym = w(brec::YM_AUSTENITIC);
    } else if (cls > 3) {
        // For the same Kf*etaf = 0.1 this polynomial gives 1 + 0.68 - 0.0911 + 0.0097 - 0.0006,
        // about 1.598.
        ym1 = "1+6.8*(Kf*etaf)-9.11*(Kf*etaf)**2";
        ym2 = "+9.73*(Kf*etaf)**3-6.43*(Kf*etaf)**4";
        ym = w(brec::YM_NICKEL);
    } else {
        ym1 = "1.0 (no forming-strain multiplier)";
    }
    // Picks only the wording of the formula on the toroidal page; the stress beside it comes from
    // the record. Equal lengths take the second text, as the test is strict.
    const std::string collar_text = w(brec::COLLAR_DECAY_LENGTH) < w(brec::TOROID_COLLAR_LENGTH)
                                        ? "Dr*(Lr+0.5*Lg+n*t)/(2*Ar)*P"
                                        : "Dr*(Lrt+Lg+2*n*t)/(2*Art)*P";
    const std::string bellows_name = material_name(w(brec::MATERIAL), w(brec::TEMPERATURE));
    // The unreinforced form has no ring, so the lookup is skipped and the empty name later prints
    // as a dash.
    const std::string ring_name =
        form == 3 ? std::string() : material_name(w(brec::RING_MATERIAL), w(brec::TEMPERATURE));
    const std::string collar_name = material_name(w(brec::COLLAR_MATERIAL), w(brec::TEMPERATURE));
    // Zero for the unreinforced form, which goes to a field that can show a dash in place of a
    // value.
    const float sr = form == 3 ? 0.0f : w(brec::RING_ALLOWABLE_COPY);

    ev.heading(1, -2);
    // From here on the form is 3, 4 or 6, which is what lets the last else of the page chain stand
    // for the toroidal form without testing it.
    if (form != 3 && form != 4 && form != 6) return;
    PageFields p;
    // The three helpers add one field per listed word, in list order, under a shared format. They
    // differ only in the unit: length, stress or none. A word may be listed twice when the form
    // shows it twice.
    const auto lengths = [&](const char* code, std::initializer_list<int> words) {
        for (int n : words) p.value(code, w(n), kLen);
    };
    const auto stresses = [&](const char* code, std::initializer_list<int> words) {
        for (int n : words) p.value(code, w(n), kStress);
    };
    const auto plain = [&](const char* code, std::initializer_list<int> words) {
        for (int n : words) p.value(code, w(n));
    };
    // This page is common to the U-shaped and toroidal forms. It fills and sends in one go through
    // the same p, so the page before it has to be sent first or their fields would run together.
    const auto b_ma0129 = [&] {
        plain("E00L8800", {brec::CONVOLUTED_LENGTH, brec::CONVOLUTED_LENGTH_LIMIT});
        lengths("E00A8200",
                {brec::MAX_PLY_THICKNESS, brec::TOTAL_THICKNESS, brec::MAX_PLY_THICKNESS});
        plain("E00L0000", {brec::PLIES});
        lengths("E00A8200", {brec::SHELL_DECAY_LENGTH});
        p.send(ev, "B_MA0129");
    };
    // Both U-shaped forms share these pages: data, derived dimensions, the length check, the
    // convolution radii and height, and the S1 stresses. What differs between them is carried by
    // the texts chosen above and by the last page key.
    if (form == 3 || form == 4) {
        p.text("W00L20", joint);
        p.text("W00L09", forming);
        p.text("W00L50", bellows_name);
        // A dash stands in for an empty name so that the blank is still filled and the fields
        // after it keep their places.
        p.text("W00L50", ring_name.empty() ? "-" : ring_name);
        p.text("W00L50", collar_name.empty() ? "-" : collar_name);
        p.value("E00A1400", w(brec::DESIGN_PRESSURE), kStress);
        lengths("E00A8100", {brec::INSIDE_DIAMETER_COPY, brec::SHELL_THICKNESS,
                             brec::SHELL_INSIDE_DIAMETER, brec::CONVOLUTION_HEIGHT, brec::PITCH});
        lengths("E00A8200", {brec::PLY_THICKNESS});
        plain("E00L0000", {brec::PLIES, brec::CONVOLUTIONS});
        lengths("E00A8200", {brec::MOVEMENT_MAGNITUDE});
        p.value_or_dash("E00A8200", w(brec::TANGENT_LENGTH), kLen);
        p.value_or_dash("E00A8200", w(brec::COLLAR_LENGTH), kLen);
        p.value("E00A0100", w(brec::YIELD_STRENGTH), kStress);
        p.value_or_dash("E00A8200", w(brec::COLLAR_THICKNESS), kLen);
        p.value("E00A1100", w(brec::TEMPERATURE), kTemp);
        p.value("E00A0100", w(brec::ALLOWABLE_STRESS), kStress);
        p.value("E00A1100", w(brec::ROOM_TEMPERATURE), kTemp);
        stresses("E00A0000", {brec::MODULUS, brec::ROOM_MODULUS_COPY, brec::COLLAR_MODULUS});
        plain("E00L8800", {brec::FATIGUE_REDUCTION_FACTOR, brec::POISSON_RATIO});
        p.value_or_dash("E00A0000", w(brec::COLLAR_ALLOWABLE), kStress);
        p.value_or_dash("E00A0000", sr, kStress);
        p.text("W00L18", dm_text);
        lengths("E00A8200", {brec::MEAN_DIAMETER});
        p.send(ev, "B_MA0074");

        lengths("E00A8200", {brec::MEAN_RADIUS});
        p.value_or_dash("E00A8200", w(brec::COLLAR_MEAN_DIAMETER), kLen);
        // Ac, the collar area: the reinforced form keeps the area its S1
        // took (the job's area, else Lc tc); the unreinforced form keeps
        // none and takes Lc tc in S2,E, so the page prints that product.
        const float collar_area = form == 3 ? w(brec::COLLAR_LENGTH) * w(brec::COLLAR_THICKNESS)
                                            : w(brec::COLLAR_AREA_COPY);
        p.value_or_dash("E00A8200", collar_area, kArea);
        lengths("E00A8200", {brec::THINNED_THICKNESS});
        p.value("E00A8200", w(brec::CONVOLUTION_AREA), kArea);
        plain("E00L8800", {brec::TANGENT_FACTOR});
        p.send(ev, "B_MA0075");
        b_ma0129();

        ev.heading(1, -2);
        p.text("W00L07", clause);
        lengths("E00A8200", {brec::CREST_RADIUS, brec::ROOT_RADIUS, brec::MEAN_CONVOLUTION_RADIUS,
                             brec::MIN_MEAN_RADIUS});
        // The convolution height goes directly before its maximum, so the page reads as a
        // comparison.
        lengths("E00A8100", {brec::CONVOLUTION_HEIGHT, brec::MAX_CONVOLUTION_HEIGHT});
        p.send(ev, "B_MA0076");

        p.text("W00L01", digit);
        p.text("W00L01", digit);
        // Without a positive S1 two dashes take the place of its two values. The count has to stay
        // at two, or the allowable that follows would move into an S1 blank.
        if (w(brec::S1) > 0) {
            stresses("E00A0100", {brec::S1, brec::S1});
        } else {
            p.text("W00L01", "-");
            p.text("W00L01", "-");
        }
        stresses("E00A0100", {brec::ALLOWABLE_STRESS});
        p.text("W00L01", digit);
        // The collar stress is sent twice, first as a result and then, after the joint factor, in
        // front of its limit. Both use the dash-capable call, so they agree when there is no
        // value.
        p.value_or_dash("E00A0100", w(brec::S1_COLLAR), kStress);
        plain("E00L0000", {brec::COLLAR_JOINT_FACTOR});
        p.value_or_dash("E00A0100", w(brec::S1_COLLAR), kStress);
        stresses("E00A0100", {brec::COLLAR_LIMIT});
        // The fields are the same for both forms and only the form page differs.
        p.send(ev, form == 3 ? "B_MA0088" : "B_MA0151");
    }
    if (form == 3) {
        ev.heading(1, -2);
        // S2 at the end convolution and S2 at the intermediate ones are separate results, each
        // followed by the same allowable.
        stresses("E00A0100",
                 {brec::S2_END, brec::S2_END, brec::ALLOWABLE_STRESS, brec::S2_INTERMEDIATE});
        plain("E00L4400", {brec::COEFF_CP});
        stresses("E00A0100", {brec::S2_INTERMEDIATE, brec::ALLOWABLE_STRESS, brec::S3, brec::S4});
        plain("E00L2200", {brec::FORMING_FACTOR_CM});
        stresses("E00A0100", {brec::S3_PLUS_S4, brec::S3_PLUS_S4_LIMIT});
        p.send(ev, "B_MA0089");

        p.text("W00L36", ym1);
        p.text("W00L36", ym2);
        p.value("E00L4400", ym);
        plain("E00L4400", {brec::YIELD_MULTIPLIER, brec::WELD_JOINT_FACTOR, brec::FORMING_STRAIN});
        p.send(ev, "B_MA0148");

        p.text("W00L45", "0.34*Pi*Kb/(N*q)");
        // The limiting pressure appears as the result of the formula and again behind the design
        // pressure it is compared with.
        stresses("E00A0100", {brec::PSC, brec::DESIGN_PRESSURE, brec::PSC});
        p.text("W00L10", sy_text);
        stresses("E00A0100", {brec::SY_STAR});
        p.send(ev, "B_MA0091");

        ev.heading(1, -2);
        // PSI, with its ALPHA, DELTA and SY_STAR, is printed for this form alone; the other two
        // show only the PSC pressure limit.
        stresses("E00A0100", {brec::PSI});
        plain("E00L4400", {brec::ALPHA, brec::DELTA});
        stresses("E00A0100", {brec::DESIGN_PRESSURE, brec::PSI});
        lengths("E00A8200", {brec::EQUIVALENT_DIAMETER, brec::EQUIVALENT_THICKNESS});
        plain("E00L4400", {brec::MOMENT_OF_INERTIA});
        p.send(ev, "B_MA0107");

        plain("E00L4400", {brec::COEFF_CF});
        stresses("E00A0100", {brec::S5});
        plain("E00L4400", {brec::COEFF_CD});
        stresses("E00A0100", {brec::S6, brec::STRESS_RANGE});
        plain("E00L4400", {brec::FATIGUE_REDUCTION_FACTOR});
        // The order follows the fatigue calculation: the range at room temperature, the two curve
        // constants, then the cycles found ahead of the cycles required.
        stresses("E00A0100", {brec::STRESS_RANGE_ROOM, brec::FATIGUE_KO, brec::FATIGUE_SO});
        plain("E00L0000", {brec::FORM_CYCLES, brec::REQUIRED_CYCLES_COPY});
        p.send(ev, "B_MA0108");

        ev.heading(1, -2);
        plain("E00L4400", {brec::COEFF_C1, brec::COEFF_C2, brec::COEFF_CF});
        p.value("E00A0100", w(brec::STIFFNESS), kRate);
        p.send(ev, "B_MA0090");
    } else if (form == 4) {
        ev.heading(1, -2);
        p.value("E00A0100", w(brec::RING_FORCE), kForce);
        p.value("E00A3300", w(brec::AREA_RATIO_COPY), kArea);
        // The ring area has three blanks, and both branches fill all of them. A given area of 500
        // prints as dash, dash, 500; with none given, the area from the radius and the radius
        // itself are printed, followed by a dash.
        if (!(w(brec::RING_AREA_GIVEN) > 0)) {
            p.value("E00A3300", w(brec::RING_AREA_FROM_RADIUS), kArea);
            p.value("E00A8100", w(brec::RING_RADIUS), kLen);
            p.text("W00L01", "-");
        } else {
            p.text("W00L01", "-");
            p.text("W00L01", "-");
            p.value("E00A3300", w(brec::RING_AREA_GIVEN), kArea);
        }
        plain("E00L4400", {brec::CR_CONSTANT, brec::CR_REINFORCED, brec::COEFF_CP, brec::COEFF_CF,
                           brec::COEFF_CD});
        stresses("E00A0100", {brec::S2, brec::S2, brec::ALLOWABLE_STRESS, brec::S3, brec::S4});
        plain("E00L2200", {brec::FORMING_FACTOR_CM});
        stresses("E00A0100", {brec::S3_PLUS_S4, brec::S3_PLUS_S4_LIMIT});
        p.send(ev, "B_MA0124");

        stresses("E00A0100", {brec::S2_RING});
        plain("E00L0000", {brec::RING_JOINT_FACTOR});
        stresses("E00A0100", {brec::S2_RING});
        // The ring limit is formed here from joint factor and allowable: 0.85 and 138 give 117.3.
        p.value("E00A0100", w(brec::RING_JOINT_FACTOR) * w(brec::RING_ALLOWABLE_COPY), kStress);
        stresses("E00A0100", {brec::PSC, brec::DESIGN_PRESSURE, brec::PSC});
        lengths("E00A8200", {brec::EQUIVALENT_DIAMETER, brec::EQUIVALENT_THICKNESS});
        plain("E00L4400", {brec::MOMENT_OF_INERTIA});
        p.send(ev, "B_MA0125");

        ev.heading(1, -2);
        stresses("E00A0100", {brec::S5, brec::S6, brec::STRESS_RANGE});
        plain("E00L4400", {brec::FATIGUE_REDUCTION_FACTOR});
        stresses("E00A0100", {brec::STRESS_RANGE_ROOM, brec::FATIGUE_KO, brec::FATIGUE_SO});
        plain("E00L0000", {brec::FORM_CYCLES, brec::REQUIRED_CYCLES_COPY});
        p.send(ev, "B_MA0126");

        plain("E00L4400", {brec::COEFF_C1, brec::COEFF_C2, brec::COEFF_CF});
        p.value("E00A0100", w(brec::STIFFNESS), kRate);
        p.send(ev, "B_MA0127");
    } else {
        p.text("W00L24", joint);
        p.text("W00L50", bellows_name);
        p.text("W00L50", collar_name);
        p.value("E00A1400", w(brec::DESIGN_PRESSURE), kStress);
        lengths("E00A8100", {brec::INSIDE_DIAMETER_COPY, brec::SHELL_THICKNESS,
                             brec::SHELL_INSIDE_DIAMETER, brec::PITCH, brec::END_LENGTH});
        lengths("E00A8200", {brec::PLY_THICKNESS});
        plain("E00L0000", {brec::PLIES, brec::CONVOLUTIONS});
        lengths("E00A8200", {brec::MOVEMENT_MAGNITUDE});
        lengths("E00A8100", {brec::TOROID_RADIUS});
        lengths("E00A8200", {brec::COLLAR_THICKNESS});
        lengths("E00A8100", {brec::TOROID_LENGTH});
        p.value("E00A8200", w(brec::COLLAR_AREA), kArea);
        p.value("E00A1100", w(brec::TEMPERATURE), kTemp);
        stresses("E00A0100", {brec::ALLOWABLE_STRESS});
        p.value("E00A1100", w(brec::ROOM_TEMPERATURE), kTemp);
        stresses("E00A0000", {brec::MODULUS});
        plain("E00L8800", {brec::FATIGUE_REDUCTION_FACTOR, brec::POISSON_RATIO});
        // The collar allowable with the one decimal of the bellows allowable
        // above it (137.9 N/mm2, not 138).
        stresses("E00A0100", {brec::COLLAR_ALLOWABLE});
        lengths("E00A8200", {brec::COLLAR_MEAN_DIAMETER});
        stresses("E00A0000", {brec::ROOM_MODULUS_COPY, brec::COLLAR_MODULUS});
        lengths("E00A8200", {brec::TOROID_COLLAR_LENGTH});
        p.value("E00A8200", w(brec::TOROID_COLLAR_AREA), kArea);
        lengths("E00A8200", {brec::MEAN_DIAMETER, brec::THINNED_THICKNESS});
        p.send(ev, "B_MA0128");
        b_ma0129();
        lengths("E00A8200",
                {brec::TOROID_GAP, brec::THREE_QUARTER_RADIUS, brec::SHELL_DECAY_LENGTH});
        p.send(ev, "B_MA0147");

        ev.heading(1, -2);
        stresses("E00A0100", {brec::S1, brec::S1, brec::ALLOWABLE_STRESS, brec::S1_COLLAR});
        plain("E00L0000", {brec::COLLAR_JOINT_FACTOR});
        stresses("E00A0100", {brec::S1_COLLAR, brec::COLLAR_LIMIT});
        p.send(ev, "B_MA0130");

        // S3 is held to the allowable by itself on this form, whereas the U-shaped forms add S4
        // and compare the sum with a limit of its own.
        stresses("E00A0100", {brec::S2, brec::S2, brec::ALLOWABLE_STRESS, brec::S3, brec::S3,
                              brec::ALLOWABLE_STRESS});
        p.text("W00L27", collar_text);
        stresses("E00A0100", {brec::TOROID_COLLAR_STRESS});
        // Both lengths that decided collar_text are printed, so the choice of formula can be
        // checked on the page.
        lengths("E00A8200", {brec::TOROID_COLLAR_LENGTH, brec::COLLAR_DECAY_LENGTH});
        // The end reinforcing member's stress is held to Cwr Sr, as the
        // design and the end-of-run checks hold it (26-8), not to Sc.
        stresses("E00A0100", {brec::TOROID_COLLAR_STRESS});
        p.value("E00A0100", w(brec::RING_JOINT_FACTOR) * w(brec::RING_ALLOWABLE_COPY), kStress);
        stresses("E00A0100", {brec::PSC, brec::DESIGN_PRESSURE, brec::PSC});
        p.send(ev, "B_MA0131");

        ev.heading(1, -2);
        // The coefficients B1, B2 and B3 serve the toroidal form where the U-shaped pages show Cp,
        // Cf, Cd, C1 and C2.
        plain("E00L4400", {brec::TOROID_PARAMETER_COPY, brec::COEFF_B1});
        stresses("E00A0100", {brec::S5});
        plain("E00L4400", {brec::COEFF_B2});
        stresses("E00A0100", {brec::S6, brec::STRESS_RANGE});
        p.send(ev, "B_MA0132");

        plain("E00L4400", {brec::FATIGUE_REDUCTION_FACTOR});
        stresses("E00A0100", {brec::STRESS_RANGE_ROOM, brec::FATIGUE_KO, brec::FATIGUE_SO});
        plain("E00L0000", {brec::FORM_CYCLES, brec::REQUIRED_CYCLES_COPY});
        plain("E00L4400", {brec::COEFF_B3});
        p.value("E00A0100", w(brec::STIFFNESS), kRate);
        p.send(ev, "B_MA0133");
    }
}

// Binds the report's page output to the mode and leaves the work to write_bellows_report, which
// knows only the PageEvents interface and can therefore be run with another receiver.
void B_BELLOWS_REPORT(std::string_view mode) {
    ReportPageEvents ev(mode);
    write_bellows_report(ev);
}

}  // namespace hx
