// B_ZICCAL: Zick's analysis of the two saddles with its design changes (see
// zick_saddle.h). Records 1 and 2 of component 47 are built in
// COMP_WRITE_BUFFER: record 1 the stresses and allowables, record 2 the
// geometry and the ring section.
#include "parts/assembly/zick_saddle.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/record_word_ref.h"
#include "material/mat_prop.h"
#include "parts/assembly/div2_saddle_words.h"
#include "parts/assembly/saddle_record.h"
#include "parts/assembly/saddle_summary_words.h"
#include "parts/assembly/support_common.h"
#include "parts/shells/cylinder_driver.h"
#include "parts/shells/cylinder_record.h"
#include "parts/shells/ext_pressure_charts.h"
#include "parts/shells/ring_inertia.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

// An ordinary run needs four passes at most: the first, one with a wear plate for ring
// compression, one with the saddles moved and one with a plate for the remaining overstress. The
// limit ends the loop when a restart leaves tw at zero, since that branch would otherwise repeat
// with nothing changed.
constexpr int kPassLimit = 8;  // four passes in the normal course

// A word of the saddle record being built (sadrec names, counted through
// its records).
WordLvalue sw(int n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().records.write.word, n, at);
}
// A word of the shell's records (cyl names, counted through its records),
// while the rings go on it.
WordLvalue shell_record_word(int n, const ReadPlace& at = ReadPlace::current()) {
    // This reaches the same write buffer as sw, so the cyl names are valid only while
    // rings_on_shell has the shell's record in that buffer.
    return word_lvalue(engine().records.write.word, n, at);
}
// The shell's first record, as the saddle analysis copied it into the
// argument block (words 1 to 50).
float shell_word(int n) {
    return engine().calc_args.word(n);
}
// The head at saddle 1 starts after word 100 of the argument block and the other after word 50, so
// its thickness, word 4, is word 104 or word 54. Lengths come back in job units and the caller
// divides them by lf.
float head_word(int head, int n) {
    return engine().calc_args.word((head == 1 ? 100 : 50) + n);
}

// Wear plate width: b' rounded up to 1/16 in, or in millimetre units to 1 mm.
float wear_plate_width(float b_eff, float lf) {
    // The result is in inches for both unit systems. A b_eff of 10.03 in gives 10.0625 in; with lf
    // = 25.4 it is 254.76 mm, rounded to 255 mm and returned as 10.039 in.
    float wp = lf <= 1.0f ? B_ROUND_TO_STEP(b_eff, 1.0f, 0.0625f)
                          : B_ROUND_TO_STEP(b_eff * lf, 1.0f, 1.0f) / lf;
    // A width entered in X(1347) replaces the computed one and is not rounded.
    if (X(1347) > 0) wp = X(1347) / lf;
    return wp;
}

// Bottom nozzles (location 3 or 7 on the 180 degree line) keep the saddles
// where they are.
bool bottom_nozzle() {
    bool found = false;
    auto test = [&](int first) {
        for (int n = first; n < first + 10; ++n) {
            if ((ZNO(n) == 3 || ZNO(n) == 7) && ZDIMB(n) == 180) {
                // The scan does not stop at a hit, so ICOMP ends at the last match, and one in 51
                // to 60 replaces one in 61 to 70. Callers that emit a message afterwards must set
                // ICOMP themselves.
                RC(rc::ICOMP) = static_cast<float>(n);
                found = true;
            }
        }
    };
    test(61);
    test(51);
    return found;
}

// The stiffening rings at the saddles go on the shell's record: count,
// spacing (halved while the shell's greatest stiffener distance asks for it,
// the shell then designed again), height and thickness, checked by the
// ring inertia rule. The saddle buffers are kept aside meanwhile.
void rings_on_shell(float tr_job, float hr_job, float saddle_spacing) {
    // This is a full copy of the write buffers. It must be put back before returning, because
    // B_ZICCAL's sw words would otherwise land on the shell's record.
    RecordBuffers saved = engine().records.write;
    RC(rc::ICOMP) = 1;
    // Only values not yet set are filled in: two rings, one for each saddle, with the sized
    // thickness and height. Entered values stay.
    if (ZNO(comp::SHELL_RING) <= 0) ZNO(comp::SHELL_RING) = 2;
    if (ZTKS(comp::SHELL_RING) <= 0) ZTKS(comp::SHELL_RING) = tr_job;
    if (ZDIMA(comp::SHELL_RING) <= 0) ZDIMA(comp::SHELL_RING) = hr_job;
    int64_t missing = 0;
    DSKIO(1, 1, 4, 1, missing);
    // DSKIO fills the read buffer, while the word helpers work on the write buffer, so the record
    // is copied across before it is changed.
    engine().records.write = engine().records.read;
    float ring_spacing = 0.0f;  // 0: the ring check takes the record's lengths
    if (X(90) <= 0) {
        float spacing = saddle_spacing;
        const float longest = shell_record_word(cyl::EXTERNAL_MAX_LENGTH);
        // With saddles 200 apart and a greatest distance of 120, the spacing becomes 100 and the
        // count goes from 2 to 3; 120 is not below 100, so no second halving follows.
        if (longest > 0 && longest < spacing) {
            spacing /= 2.0f;
            ZNO(comp::SHELL_RING) += 1;
            if (longest < spacing) {
                spacing /= 2.0f;
                ZNO(comp::SHELL_RING) += 1;
            }
            // The design takes the new stiffener spacing from this cell, so it is set before the
            // call. The record is then loaded again, so that the ring words below go on the
            // redesigned shell and not on the earlier copy.
            ZDIMG(comp::SHELL) = spacing;
            B_CYLNDR(1, 0, 0.0f);
            DSKIO(1, 1, 4, 1, missing);
            engine().records.write = engine().records.read;
        }
        ring_spacing = spacing;
    }
    shell_record_word(cyl::RING_COUNT) = ZNO(comp::SHELL_RING);
    shell_record_word(cyl::RING_GIVEN_HEIGHT) = std::max(hr_job, ZDIMA(comp::SHELL_RING));
    shell_record_word(cyl::RING_GIVEN_THICKNESS) = std::max(tr_job, ZTKS(comp::SHELL_RING));
    B_RING_INERTIA(X(203) == 6 ? 127 : 1, ring_spacing);
    // The shell's record is stored while it still stands in the write buffer, so this must come
    // before the saddle buffers are restored.
    DSKIO(2, 1, 4, 1, missing);
    engine().records.write = saved;
}

// These values are in the job's stress unit, whereas the calculated stresses are in psi. Each
// comparison therefore multiplies the stress by s or divides the allowable by it. The two minima
// cover shell and ring together and fall back to the shell alone when there are no rings.
struct Allowables {
    float Sb = 0, S1 = 0, S2 = 0, Sy = 0;  // Sb, S', S'', shell yield
    float sy_min = 0, sr_min = 0;
};

}  // namespace

// Finds the longitudinal compressive allowable from the material's external pressure chart. R and
// t must share one unit, while S and the result are in the job's stress unit. An allowable of 0
// means none was found, and B_ZICCAL then skips the compression check. For R = 50 and t = 0.25,
// R/t is 200 and A is 0.000625.
CompressiveAllowable zick_compressive_allowable(float material, float temperature, float R, float t,
                                                float S) {
    CompressiveAllowable c;
    if (!(R > 0) || !(t > 0) || !(material > 0)) return c;
    c.A = 0.125f / (R / t);
    const SaddleUnits u = saddle_units();
    // The chart routine is given Fahrenheit, so a metric job's 150 degrees goes in as 302.
    const float t_f = RC(rc::UNIT_SYSTEM) >= 2 ? 1.8f * temperature + 32.0f : temperature;
    float y = 0, a = c.A, b = 0, e = 0;
    std::array<float, 3> chart{};
    int64_t status = 0;
    B_CHART_FACTOR_B(trunc_to_int64(material), t_f, y, a, b, e, std::span<float, 3>(chart), 0.0f,
                     status);
    if (status == 0) return c;  // no chart: message 523 names the material
    // Left of the material line the chart gives no B: B = A E / 2.
    const float b_psi = b > 0 ? b : c.A * e / 2.0f;
    // With A = 0.000625 and e = 29,000,000 psi, the straight-line value is 9062.5 psi. If neither
    // the chart nor e gives a positive value, the function returns with A alone filled in.
    if (!(b_psi > 0)) return c;
    c.B = b_psi * u.stress;
    c.allowable = S > 0 ? std::min(S, c.B) : c.B;
    return c;
}

// Runs the two-saddle analysis in inches, pounds and psi, converting job values by lf, u.force and
// u.stress. The argument block must already hold the shell and head records. Each pass works out
// the loads and stresses, checks them and makes at most one change before the next: a wear plate
// for ring compression, then the saddles moved once, then a plate for whatever is still over. If
// that fails too, the overstress flag is set. Loads, distances, yield and move marks go back
// through the argument.
void B_ZICCAL(ZickArgs& a) {
    host_status_line(1, " B_ZICCAL - Calculating stresses per Zick");
    EngineState& e = engine();
    SADDLE_MEMORY& mem = e.saddle_memory;
    const float lf = length_factor();
    const SaddleUnits u = saddle_units();

    // 1. Geometry in inches.
    float Di = shell_word(cyl::CORRODED_INSIDE_DIAMETER) / lf, t = shell_word(cyl::THICKNESS) / lf,
          Do = shell_word(cyl::OUTSIDE_DIAMETER) / lf, c = shell_word(cyl::CORROSION) / lf;
    float E = shell_word(cyl::JOINT_EFFICIENCY);
    const float shell_material = shell_word(cyl::MATERIAL);
    const float L = a.L / lf, Lf = L / 12.0f;
    float dist[2] = {a.A1 / lf, a.A2 / lf};
    const float H[2] = {a.H1 / lf, a.H2 / lf};
    sw(sadrec::HEAD_DEPTH_FIRST) = H[0];
    sw(sadrec::HEAD_DEPTH_FIRST + 1) = H[1];
    sw(sadrec::HEAD_CODE_FIRST) = a.code1;
    sw(sadrec::HEAD_CODE_FIRST + 1) = a.code2;
    sw(sadrec::TANGENT_LENGTH) = a.L;
    sw(sadrec::SHELL_THICKNESS) = t;
    // Step 13 takes the ring and pressure terms from these shell arrays, so in this mode they are
    // first filled from the record in job units.
    if (RC(4) == 2) {
        ZTKS(comp::SHELL) = t * lf;
        A(17, comp::SHELL) = c * lf;
        ZOD(comp::SHELL) = Do * lf;
    }
    // 2. Wear plate thickness.
    float tw = RC(216) == 1 ? t : a.wear_input > 0 ? a.wear_input / lf : 0.0f;
    // 3. Corroded thickness, diameters and mean radius.
    const float tc = t - c;
    if (Di == 0) Di = Do - 2 * tc;
    if (Do == 0) Do = Di + 2 * tc;
    // This is the mean radius of the corroded wall, with the corrosion taken from the inside. For
    // Do = 60, t = 0.5 and c = 0.125 it is 29.8125, which equals the corroded inside radius 29.625
    // plus half of 0.375.
    const float R = (Do - t + c) / 2.0f;
    sw(sadrec::MEAN_RADIUS) = R;
    // 4. Effective width and the wear plate width.
    sw(sadrec::SADDLE_WIDTH) = a.b;
    // With b = 10, tc = 0.375 and R = 29.8125 the band is 10 + 1.56 x 3.344 = 15.216 in, and the
    // plate is then 15.25 in wide. The floor of zero keeps the root defined when corrosion exceeds
    // the thickness.
    const float b_eff = a.b / lf + 1.56f * std::sqrt(std::max(0.0f, tc * R));
    cell::saddle_effective_band_width() = b_eff * lf;
    float wp = tw > 0 ? wear_plate_width(b_eff, lf) : 0.0f;
    // 5. Joint efficiency; one that no record gives counts as 1.
    if (!(E > 0)) E = 1.0f;
    // 6. Total load: the vessel and its water with 10 % for the heads.
    const float fw = a.code1 == 99 ? 1.0f : 1.1f;
    const float Ww = 196.03539f * Lf * (R / 12.0f) * (R / 12.0f) * fw;
    // For 20 ft, R = 30 in and the 1.1 factor, Ww is about 26 955 lb; a weight of 10 000 lb makes
    // 36 955, rounded to 37 000. Half of Qt stands in for a saddle load that is not positive.
    const float Qt = B_ROUND_TO_STEP(Ww + a.weight / u.force, 1.0f, 1000.0f);
    sw(sadrec::TOTAL_LOAD) = Qt;
    // The conversion is made in place, so a.Q1 and a.Q2 are in pounds from here on and also on
    // return.
    if (a.Q1 > 0) a.Q1 /= u.force;
    if (a.Q2 > 0) a.Q2 /= u.force;
    // 7. Wind or seismic load.
    float Qw = 0;
    // RC(230) = 1 takes the general load whatever X(97) says. A selector other than 1, 3 or 4
    // leaves Qw at zero.
    const float sel = X(97);
    if (RC(230) == 1 || sel == 1)
        Qw = ZDIMF(comp::GENERAL_LOADS) / u.force;
    else if (sel == 3)
        Qw = A(16, comp::SHELL_SIDE_2) / u.force;
    else if (sel == 4)
        Qw = A(17, comp::SHELL_SIDE_2) / u.force;
    A(24, comp::SHELL_SIDE_2) = Qw;
    // 8, 9. Allowables.
    const float code = shell_material;
    const float fm =
        (code >= 3000 && code <= 3999) || (code >= 13000 && code <= 13999) ? 1.5f : 1.0f;
    Allowables al;
    if (a.allowable_override > 0) {
        al.Sb = a.allowable_override;
        // An override replaces Sb only. S' and S'' come from the values kept by an earlier call
        // without an override, so such a call has to come first.
        al.S1 = mem.s1;
        al.S2 = mem.s2;
    } else {
        const float S0 = support_property(5, code, a.design_temperature);
        al.S1 = S0 / fm;
        // S'' is formed before the impact-note factor is applied to S', so it does not carry that
        // factor. For a code in the 1.5 ranges, S0 = 20 000 gives S' = 13 333 and S'' = 8 889;
        // otherwise all three are equal.
        al.S2 = al.S1 / fm;
        // A listed allowable that carries the 0.85 factor of the impact-group
        // note is taken back to the full stress.
        al.S1 *= impact_note_factor(code, a.design_temperature);
        al.Sb = E * al.S1;
        mem.s1 = al.S1;
        mem.s2 = al.S2;
    }
    if (a.yield > 0) {
        al.Sy = a.yield;
    } else if (X(1288) > 0) {
        al.Sy = X(1288);
    } else {
        const float saved = RC(rc::ICOMP);
        RC(rc::ICOMP) = 1;
        al.Sy = support_property(6, code, a.design_temperature);
        RC(rc::ICOMP) = saved;
    }
    // The yield found is handed back, so a later call with the same argument uses it as given and
    // does no lookup.
    a.yield = al.Sy;
    sw(sadrec::SHELL_YIELD) = al.Sy;
    // 10. Stiffening rings.
    const bool rings = trunc_to_int64(X(1195)) == 2;
    float ring_sy = 0, ring_s = 0;
    if (rings) {
        const float opt = RC(rc::CODE_OPTION);
        const float rm = ZMAT(comp::SHELL_RING) > 0 ? ZMAT(comp::SHELL_RING)
                         : opt == 3                 ? 3021.0f
                         : opt == 2                 ? 2203.0f
                                                    : 1103.0f;
        sw(sadrec::RING_MATERIAL) = rm;
        ring_sy = support_property(6, rm, a.design_temperature);
        ring_s = support_property(5, rm, a.design_temperature);
        sw(sadrec::RING_YIELD) = ring_sy;
    }
    // 11. Derived allowables.
    auto lesser_positive = [](float x, float y) {
        // A value of zero means not known and must not win as the minimum: 38 000 with 0 gives 38
        // 000, with 30 000 it gives 30 000. Without rings the ring values are zero and the shell's
        // remain.
        if (x > 0 && y > 0) return std::min(x, y);
        return x > 0 ? x : y;
    };
    al.sy_min = lesser_positive(al.Sy, ring_sy);
    al.sr_min = lesser_positive(al.S2, ring_s);
    sw(sadrec::YIELD_MIN) = al.sy_min;
    // The limits stored here are for the record only. The ring growth, the checks and the ring
    // messages work out the same factors again, so a changed factor has to be changed in each of
    // those places.
    sw(sadrec::RING_OUTER_LESS_PRESSURE_ALLOWABLE) = 0.9f * al.sy_min;
    sw(sadrec::RING_OUTER_ALLOWABLE) = 0.5f * al.sy_min;
    sw(sadrec::RING_INNER_ALLOWABLE) = al.sr_min;
    sw(sadrec::HEAD_ALLOWABLE) = 1.25f * al.Sb;
    sw(sadrec::RING_INNER_WITH_PRESSURE_ALLOWABLE) = 1.5f * al.Sb;
    sw(sadrec::RING_COMPRESSION_ALLOWABLE) = 0.5f * al.Sy;
    sw(sadrec::HORN_ALLOWABLE) = -1.25f * al.S1;
    sw(sadrec::SHEAR_ALLOWABLE) = 0.8f * al.S1;
    sw(sadrec::BENDING_ALLOWABLE) = al.Sb;

    const float s = u.stress;
    const float P = u.pressure * RC(70) / s;
    // The shell side's external design pressure (job pressure unit: psi,
    // bar or kg/cm2), in psi.
    const float unit_system = RC(rc::UNIT_SYSTEM);
    // The sign of the entered pressure is dropped. The factor brings it to the job's stress unit,
    // and the division by s then gives psi.
    const float Pe = std::fabs(X(9)) *
                     (unit_system == 2   ? 0.1f
                      : unit_system == 3 ? 0.01f
                                         : 1.0f) /
                     s;
    // This variable does not disturb names such as comp::SHELL, because C++ ignores variables when
    // it looks up a name before the double colon.
    CompressiveAllowable comp;
    // Without entries the ring starts at 3/16 in by 6 in. An entered thickness X(91) also switches
    // off the growth loop below.
    float tr_in = X(91) > 0 ? X(91) / lf : 0.1875f, hr_in = X(92) > 0 ? X(92) / lf : 6.0f;
    bool moved = false, plate_added = false;
    std::array<ZickResult, 2> res{};
    float ts = 0, Rm = 0;

    for (int pass = 1;; ++pass) {
        // 12. Saddle loads.
        if (RC(17) == 0) {
            const float W = ZDIMA(comp::GENERAL_CODES) / u.force;
            const float e1 = std::fabs(ZDIMH(comp::SHELL_SIDE_2) - ZDIMA(comp::SUPPORT_FIRST)),
                        e2 = std::fabs(ZDIMH(comp::SHELL_SIDE_2) - ZDIMA(comp::SUPPORT_FIRST + 1));
            // The loads follow the lever rule and are worked out on each pass, since a moved
            // saddle changes e1 and e2. With W = 30 000, e1 = 40 and e2 = 80, saddle 2 carries 10
            // 000 and saddle 1, the nearer, 20 000. Two zero arms give equal halves. An entered
            // load replaces its own saddle's share and leaves the other as computed.
            a.Q2 = e1 + e2 > 0 ? W * e1 / (e1 + e2) : W / 2.0f;
            a.Q1 = W - a.Q2;
            if (X(116) > 0) a.Q1 = X(116) / u.force;
            if (X(117) > 0) a.Q2 = X(117) / u.force;
        }
        A(26, comp::SHELL_SIDE_2) = a.Q1 + a.Q2;
        sw(sadrec::LOAD_FIRST) = a.Q1 + Qw / 2.0f;
        sw(sadrec::LOAD_FIRST + 1) = a.Q2 + Qw / 2.0f;
        A(22, comp::SHELL_SIDE_2) = sw(sadrec::LOAD_FIRST) * u.force;
        A(23, comp::SHELL_SIDE_2) = sw(sadrec::LOAD_FIRST + 1) * u.force;
        // 13. Shell thickness and mean radius of the pressure and ring terms.
        ts = RC(rc::CODE_OPTION) == 3 ? tc : (ZTKS(comp::SHELL) - A(17, comp::SHELL)) / lf;
        Rm = (ZOD(comp::SHELL) / lf - ts) / 2.0f;
        sw(sadrec::RING_MEAN_RADIUS) = Rm;

        ZickShell shell;
        shell.R = R;
        shell.t = tc;
        shell.tw = tw;
        shell.b = a.b / lf;
        shell.L = L;
        shell.theta = a.theta;
        shell.P = P;
        shell.Pe = Pe;
        shell.Rm = Rm;
        shell.ts = ts;
        shell.rings = rings;
        // 14. Each saddle.
        for (int k = 1; k <= 2; ++k) {
            ZickSaddle sd;
            sd.Q = sw(sadrec::LOAD_FIRST - 1 + k) > 0 ? sw(sadrec::LOAD_FIRST - 1 + k) : Qt / 2.0f;
            sw(sadrec::LOAD_WORKED) = sd.Q;
            sd.A = dist[k - 1];
            sd.H = H[k - 1];
            sd.head_code = trunc_to_int64(k == 1 ? a.code1 : a.code2);
            sd.th = head_word(k, 4) / lf;
            sd.ch = head_word(k, 13) / lf;
            sd.Eh = head_word(k, 2) > 0 ? head_word(k, 2) : 1.0f;
            sd.Dh = head_word(k, 1) / lf;
            sw(sadrec::HEAD_THICKNESS_FIRST - 1 + k) = sd.th;
            sw(sadrec::HEAD_INSIDE_DIAMETER) = head_word(k, 1);
            sw(sadrec::HEAD_CORROSION) = head_word(k, 13);
            sw(sadrec::HEAD_JOINT_EFFICIENCY) = head_word(k, 2);
            // 13. Rings without a given thickness grow until their stresses pass.
            shell.tr = tr_in;
            shell.hr = hr_in;
            ZickResult r = zick_saddle_stresses(shell, sd);
            // Each step adds 1/16 in of thickness and, above 1 in, also 1/2 in of height. Starting
            // from 3/16 in by 6 in, the growth ends after 29 steps at the latest, at 2 in by 14
            // in. Both saddles start again from the initial size.
            for (int step = 0; rings && X(91) <= 0 && shell.tr < 2.0f && step < 64; ++step) {
                const bool over = r.sigma_i > al.sr_min / s ||
                                  std::fabs(r.sigma_o) > 0.5f * al.sy_min / s ||
                                  std::fabs(r.sigma_i + r.sigma_p) > 1.5f * al.Sb / s ||
                                  std::fabs(r.sigma_o - r.sigma_pr) > 0.9f * al.sy_min / s;
                if (!over) break;
                shell.tr += 0.0625f;
                if (shell.tr > 1.0f) shell.hr += 0.5f;
                r = zick_saddle_stresses(shell, sd);
            }
            res[k - 1] = r;
            sw(sadrec::BEND_SADDLE_PLAIN_FIRST - 1 + k) = r.bend_saddle;
            sw(sadrec::BEND_MID_PLAIN_FIRST - 1 + k) = r.bend_mid;
            sw(sadrec::COMPRESSION_SADDLE_FIRST - 1 + k) = r.comp_saddle;
            sw(sadrec::COMPRESSION_MID_FIRST - 1 + k) = r.comp_mid;
            sw(sadrec::EXTERNAL_PRESSURE_STRESS) = r.external_stress;
            sw(sadrec::SHEAR_FIRST - 1 + k) = r.shear;
            sw(sadrec::SHEAR_HEAD_FIRST - 1 + k) = r.shear_head;
            sw(sadrec::SHEAR_SHELL_FIRST - 1 + k) = r.shear_short;
            sw(sadrec::HORN_FIRST - 1 + k) = r.horn;
            sw(sadrec::HEAD_ADDED_FIRST - 1 + k) = r.head_add;
            sw(sadrec::RING_COMPRESSION_FIRST - 1 + k) = r.ring_comp;
            sw(sadrec::HORN_COEFFICIENT_FIRST - 1 + k) = r.K6;
            sw(sadrec::HEAD_PRESSURE_STRESS_FIRST - 1 + k) = r.head_pressure;
            // Words without a place for each saddle, such as this one, are written twice and keep
            // the values of saddle 2. Step 15 adds this pressure stress to the bending at both
            // saddles.
            sw(sadrec::PRESSURE_STRESS) = r.sigma_p;
            sw(sadrec::ALPHA) = r.alpha;
            sw(sadrec::BETA_DEGREES) = r.beta;
            sw(sadrec::DELTA) = r.delta;
            sw(sadrec::EFFECTIVE_THICKNESS) = r.te;
            sw(sadrec::RING_SHEAR_FIRST - 1 + k) = r.ring_shear;
            sw(sadrec::RING_INNER_STRESS_FIRST - 1 + k) = r.sigma_i;
            sw(sadrec::RING_OUTER_STRESS_FIRST - 1 + k) = r.sigma_o;
            sw(sadrec::RING_INNER_WITH_PRESSURE_FIRST - 1 + k) = r.sigma_i + r.sigma_p;
            sw(sadrec::RING_OUTER_LESS_PRESSURE_FIRST - 1 + k) = r.sigma_o - r.sigma_pr;
            sw(sadrec::RING_PRESSURE_SHARE_FIRST - 1 + k) = r.sigma_pr;
            const ZickRingSection& rs = r.ring;
            sw(sadrec::RING_CENTROID) = rs.ybar;
            sw(sadrec::RING_THICKNESS) = shell.tr;
            sw(sadrec::RING_HEIGHT) = shell.hr;
            sw(sadrec::RING_STRIP_WIDTH) = rs.we;
            sw(sadrec::RING_CENTROID_TO_SHELL) = rs.ybar * lf;
            sw(sadrec::RING_CENTROID_TO_RIM) = rs.c2 * lf;
            sw(sadrec::RING_K7) = r.c7;
            sw(sadrec::RING_K8) = r.c8;
            sw(sadrec::RING_AREA) = rs.area;
            sw(sadrec::RING_INERTIA) = rs.inertia;
            SADDLE_SUMMARY& sum = e.saddle_summary;
            sum.word(ssum::RING_SUM_AD2) = rs.sum_ad2;
            sum.word(ssum::RING_SHELL_AREA) = rs.As;
            sum.word(ssum::RING_AREA) = rs.Ar;
            sum.word(ssum::RING_SUM_OWN) = rs.sum_own;
            // A23(47) and A23(48): the distance of each saddle from its
            // tangent line, which the Division 2 check takes as its a.
            A(23, 46 + k) = dist[k - 1] * lf;
        }
        if (rings) {
            mem.ring_tr = shell.tr;
            mem.ring_hr = shell.hr;
        }
        // 15. Stresses with pressure.
        for (int k = 0; k < 2; ++k) {
            // The sums go into words of their own. The plain bending stays in the record, and the
            // compression words take no pressure, as they serve the vessel without it.
            sw(sadrec::BEND_SADDLE_FIRST + k) =
                sw(sadrec::BEND_SADDLE_PLAIN_FIRST + k) + sw(sadrec::PRESSURE_STRESS);
            sw(sadrec::BEND_MID_FIRST + k) =
                sw(sadrec::BEND_MID_PLAIN_FIRST + k) + sw(sadrec::PRESSURE_STRESS);
            sw(sadrec::HEAD_STRESS_FIRST + k) =
                sw(sadrec::HEAD_ADDED_FIRST + k) + sw(sadrec::HEAD_PRESSURE_STRESS_FIRST + k);
        }
        // The compressive allowable of the corroded shell, UG-23(b).
        comp = zick_compressive_allowable(shell_material, a.design_temperature, Rm, ts, al.S1);
        sw(sadrec::COMPRESSIVE_ALLOWABLE) = comp.allowable;
        sw(sadrec::COMPRESSIVE_FACTOR_A) = comp.A;
        sw(sadrec::COMPRESSIVE_FACTOR_B) = comp.B;
        // 16. Checks.
        bool over = false, restart = false;
        for (int k = 0; k < 2; ++k) {
            if (al.Sb < sw(sadrec::BEND_SADDLE_FIRST + k) * s ||
                al.Sb < sw(sadrec::BEND_MID_FIRST + k) * s)
                over = true;
            if (0.8f * al.S1 < sw(sadrec::SHEAR_FIRST + k) * s) over = true;
            // Horn stress is compressive and carries a negative sign, so it fails when it falls
            // below the negative limit.
            if (sw(sadrec::HORN_FIRST + k) * s < -1.25f * al.S1) over = true;
            if (0.8f * al.S1 < sw(sadrec::SHEAR_SHELL_FIRST + k) * s) over = true;
            if (1.25f * al.Sb < sw(sadrec::HEAD_STRESS_FIRST + k) * s) over = true;
            if (0.8f * al.S1 < sw(sadrec::SHEAR_HEAD_FIRST + k) * s) over = true;
            // The vessel not under internal pressure: longitudinal
            // compression against UG-23(b).
            if (comp.allowable > 0 &&
                (sw(sadrec::COMPRESSION_SADDLE_FIRST + k) * s < -comp.allowable ||
                 sw(sadrec::COMPRESSION_MID_FIRST + k) * s < -comp.allowable))
                over = true;
        }
        // Ring compression without a wear plate is dealt with first: the plate goes on and the
        // pass is repeated, whatever the other checks found. With a plate in place, or at the last
        // pass, it counts as an ordinary overstress.
        if (0.5f * al.Sy < sw(sadrec::RING_COMPRESSION_FIRST) * s ||
            0.5f * al.Sy < sw(sadrec::RING_COMPRESSION_FIRST + 1) * s) {
            if (tw <= 0 && pass < kPassLimit)
                restart = true;
            else
                over = true;
        }
        if (restart) {
            tw = add_wear_plate(t, lf);
            wp = wear_plate_width(b_eff, lf);
            // The order sets the precedence: the computed width, then the sized one, then the
            // entered one. plate_added stays false here, so the saddles may still be moved and a
            // plate step may still follow.
            if (cell::sized_wear_plate_width() > 0) wp = cell::sized_wear_plate_width() / lf;
            if (X(1347) > 0) wp = X(1347) / lf;
            continue;
        }
        // 17, 18. Outcome of the pass.
        const bool nozzle = bottom_nozzle();
        if (!over) {
            cell::saddles_overstressed() = 0;
            break;
        }
        if (pass >= kPassLimit) {
            cell::saddles_overstressed() = 1;
            break;
        }
        // Moving is tried once, and moved is set even if neither saddle qualifies, so the next
        // failing pass goes on to the wear plate. Rings, a bottom nozzle or RC(4) = 2 rule it out.
        if (!moved && RC(4) != 2 && !rings && !nozzle) {
            moved = true;
            const float offset = ZTKS(comp::FRONT_TUBESHEET) + ZTKS(comp::BODY_FLANGE_FIRST + 4) +
                                 ZDIMC(comp::BODY_FLANGE_FIRST + 4);
            for (int l = 1; l <= 2; ++l) {
                // An entered position keeps that saddle in place: X(1349) or X(152) for the first,
                // X(1350) or X(153) for the second.
                if (X(1348 + l) > 0 || X(151 + l) > 0) continue;
                // A saddle moves only if it lies beyond about half the mean radius or a plate
                // width has been sized. A sized width of 18 in gives a distance of 18/2 + 2 = 11
                // in; otherwise the target is R/2 on a 1/16 in step.
                if (!(dist[l - 1] / R > 0.501f || cell::sized_wear_plate_width() > 0)) continue;
                float na = cell::sized_wear_plate_width() > 0
                               ? cell::sized_wear_plate_width() / (2 * lf) + 2.0f
                               : B_ROUND_TO_STEP(R / 2.0f, -1.0f, 0.0625f);
                const float job = B_ROUND_TO_STEP(na * lf, 1.0f, RC(1));
                dist[l - 1] = job / lf;
                if (l == 1) {
                    a.A1 = job;
                    // Support positions include the offset, and the second is measured back from
                    // the far tangent line. With offset 5, length 240 and distance 15 they are 20
                    // and 230. Step 12 reads these cells on the next pass, so the loads follow the
                    // move.
                    ZDIMA(comp::SUPPORT_FIRST) = offset + job;
                } else {
                    a.A2 = job;
                    ZDIMA(comp::SUPPORT_FIRST + 1) = offset + a.L - job;
                }
                if (A(18, comp::SHELL) > 0 || A(16, comp::TUBE_SIDE_2) == 4) {
                    if (ZDIMA(comp::SUPPORT_FIRST + 2) > 0)
                        ZDIMA(comp::SUPPORT_FIRST + 2) = ZDIMA(comp::SUPPORT_FIRST);
                    if (ZDIMA(comp::SUPPORT_LAST) > 0)
                        ZDIMA(comp::SUPPORT_LAST) = ZDIMA(comp::SUPPORT_FIRST + 1);
                }
                a.move[l - 1] = l;
            }
            RC(rc::ICOMP) = 1;
            continue;
        }
        // Once this branch has added its plate and the stresses are still over, no change is left
        // to try and the saddles are flagged.
        if (plate_added) {
            cell::saddles_overstressed() = 1;
            break;
        }
        plate_added = true;
        tw = add_wear_plate(t, lf);
        wp = wear_plate_width(b_eff, lf);
        if (cell::sized_wear_plate_width() > 0) wp = cell::sized_wear_plate_width() / lf;
        if (X(1347) > 0) wp = X(1347) / lf;
    }

    // 20. Finish.
    ZDIMJ(comp::SHELL_COVER) = tw * (RC(rc::UNIT_SYSTEM) >= 2 ? 25.4f : 1.0f);
    if (ZDIMJ(comp::SHELL_COVER) > 0) ZDIMF(comp::SUPPORT_DATA) = ZDIMJ(comp::SHELL_COVER);
    // The record mixes units: plate thickness, distances and corrosion are in inches, while the
    // plate width is in job units and the design pressure is stored as entered.
    sw(sadrec::WEAR_PLATE_THICKNESS) = tw;
    sw(sadrec::DISTANCE_FIRST) = dist[0];
    sw(sadrec::DISTANCE_FIRST + 1) = dist[1];
    sw(sadrec::CONTACT_ANGLE) = a.theta;
    sw(sadrec::SHELL_CORROSION) = c;
    sw(sadrec::WEAR_PLATE_WIDTH) = wp * lf;
    sw(sadrec::DESIGN_PRESSURE) = RC(70);
    sw(sadrec::SHELL_INSIDE_DIAMETER) = Di;
    sw(sadrec::SHELL_JOINT_EFFICIENCY) = E;
    // The ring section for the Division 2 saddle check, job units.
    {
        Cells<float, DIV2_SADDLE_DATA::kWords>& d = e.div2_saddle.word;
        // The section is that of saddle 2, which matches the ring thickness and height left in the
        // record. Areas scale with lf squared and inertia with its fourth power, so 1 square inch
        // becomes 645.16 square millimetres.
        const ZickRingSection& rs = res[1].ring;
        d(d2s::RING_AREA) = rs.area * lf * lf;
        d(d2s::RING_EFFECTIVE_WIDTH) = rs.we * lf;
        d(d2s::RING_SHELL_THICKNESS) = ts * lf;
        d(d2s::RING_THICKNESS) = sw(sadrec::RING_THICKNESS) * lf;
        d(d2s::RING_HEIGHT) = sw(sadrec::RING_HEIGHT) * lf;
        d(d2s::RING_C1) = rs.c1 * lf;
        d(d2s::RING_C2) = rs.c2 * lf;
        d(d2s::RING_CENTROID) = rs.ybar * lf;
        d(d2s::RING_INERTIA) = rs.inertia * lf * lf * lf * lf;
        // The ring material is chosen only for a shell with stiffening rings.
        d(d2s::RING_MATERIAL) = rings ? sw(sadrec::RING_MATERIAL) : 0.0f;
        d(d2s::RING_ALLOWABLE) = ring_s;
    }
    cell::saddle_zick_alpha() = res[0].alpha;
    cell::saddle_zick_beta() = res[0].beta;
    cell::saddle_wear_plate_width() = wp * lf;

    // 21. Ring messages and the rings on the shell record.
    if (rings) {
        for (int k = 0; k < 2; ++k) {
            // ICOMP is 47 for the first saddle and 48 for the second, so that a ring message goes
            // to the right one.
            RC(rc::ICOMP) = static_cast<float>(47 + k);
            const ZickResult& r = res[k];
            if (r.sigma_i * s > al.sr_min) B_EMIT_MESSAGE(623, msg::WARNING, 0, 0);
            if (std::fabs(r.sigma_o * s) > 0.5f * al.sy_min)
                B_EMIT_MESSAGE(624, msg::WARNING, 0, 0);
            if (std::fabs((r.sigma_i + r.sigma_p) * s) > 1.5f * al.Sb)
                B_EMIT_MESSAGE(625, msg::WARNING, 0, 0);
            if (std::fabs((r.sigma_o - r.sigma_pr) * s) > 0.9f * al.sy_min)
                B_EMIT_MESSAGE(626, msg::WARNING, 0, 0);
        }
        const float e1 = std::fabs(ZDIMH(comp::SHELL_SIDE_2) - ZDIMA(comp::SUPPORT_FIRST)),
                    e2 = std::fabs(ZDIMH(comp::SHELL_SIDE_2) - ZDIMA(comp::SUPPORT_FIRST + 1));
        // The sum of the two arms is the saddle spacing while the reference point lies between the
        // supports. The call comes after the last sw access, and it leaves ICOMP at 1.
        rings_on_shell(mem.ring_tr * lf, mem.ring_hr * lf, e1 + e2);
    }
    // 22, 23.
    if (a.move[0] != 0 || a.move[1] != 0) A(25, comp::SHELL_SIDE_2) = 1;
    // The message is for saddles that are still overstressed and were held in place by a bottom
    // nozzle, not by an entered position. bottom_nozzle changes ICOMP while the condition is
    // tested, so it is set back to the shell before the message.
    if (X(1349) <= 0 && X(1350) <= 0 && X(152) <= 0 && X(153) <= 0 && bottom_nozzle() &&
        cell::saddles_overstressed() == 1) {
        RC(rc::ICOMP) = 1;
        B_EMIT_MESSAGE(335, msg::WARNING, 0, 0);
    }
}

}  // namespace hx
