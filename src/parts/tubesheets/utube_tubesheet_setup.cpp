// Set-up of the UHX-12 U-tube tubesheet: the materials and the geometry the
// design passes of B_UTSHT share.
#include <algorithm>
#include <array>
#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "data/utube_report_values.h"
#include "entry/results_writer.h"
#include "parts/tubesheets/uhx_band.h"
#include "parts/tubesheets/uhx_materials.h"
#include "parts/tubesheets/uhx_pressures.h"
#include "parts/tubesheets/uhx_sides.h"
#include "parts/tubesheets/uhx_tube_field.h"
#include "parts/tubesheets/utube_result_words.h"
#include "parts/tubesheets/utube_work.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx::utube {

// Every allowable is read first, then corrected for the weld factor, and only then turned into SPS
// and the stored limits. Moving a limit above the correction would leave it on the reduced
// allowable. The results go to w for the design passes and to the result records, so both hold the
// same corrected values.
void set_materials(UtubeWork& w, const UtubeArgs& a) {
    TSHEET_RESULTS& tr = engine().tsheet_results;
    UTUBE_TS_RESULTS& ur = engine().utube_ts_results;
    // RC(10) is set to 38, 1 and 2 around the tube, shell and channel lookups below. The caller's
    // value is kept here and must be put back before the function goes on.
    const float saved_icomp = RC(10);
    const float t_ts = a.tubesheet_temp, t_s = a.shell_temp, t_c = a.channel_temp;
    w.et_ts = uhx_modulus(a.tube_material, t_ts, 1650);
    w.et = uhx_modulus(a.tube_material, a.tube_temp, 1494);
    w.e = uhx_modulus(a.tubesheet_material, t_ts, 1298);
    w.es = uhx_modulus(a.shell_material, t_s, 1289);
    w.ec = uhx_modulus(a.channel_material, t_c, 1294);
    w.st_ts = uhx_strength(5, a.tube_material, t_ts, 1140);
    w.st = uhx_strength(5, a.tube_material, a.tube_temp, 145);
    w.s = uhx_strength(5, a.tubesheet_material, t_ts, 144);
    const float room = uhx_room_temperature();
    w.s_room = uhx_strength(5, a.tubesheet_material, room, 0);
    // Yield strengths only of the sides joined integrally (SPS needs them).
    const int code = static_cast<int>(a.config);
    RC(10) = 38;
    // The yield strength is passed as 0 because only the weld factor flag of the tube notes is
    // used, not their SPS.
    const UhxTableNotes tube_notes = uhx_table_notes(a.tube_material, 0.0f, a.tube_temp);
    RC(10) = 1;
    // Codes 1 and 3 are the configurations with an integral shell; for a gasketed shell the yield
    // stays 0, also in the report. The channel does the same below with codes 2 and 3.
    const float sy_s = code == 1 || code == 3 ? uhx_strength(6, a.shell_material, t_s, 1288) : 0.0f;
    w.ss = uhx_strength(5, a.shell_material, t_s, 1287);
    const UhxTableNotes shell_notes = uhx_table_notes(a.shell_material, sy_s, t_s);
    RC(10) = 2;
    const float sy_c =
        code == 2 || code == 3 ? uhx_strength(6, a.channel_material, t_c, 1293) : 0.0f;
    w.sc = uhx_strength(5, a.channel_material, t_c, 1292);
    const UhxTableNotes channel_notes = uhx_table_notes(a.channel_material, sy_c, t_c);
    RC(10) = saved_icomp;
    w.nu_s = uhx_poisson(a.shell_material, t_s, 1291);
    w.nu_c = uhx_poisson(a.channel_material, t_c, 1296);
    const float sy_ts = uhx_strength(6, a.tubesheet_material, t_ts, 0);
    utube_report_values().sy = sy_ts;
    utube_report_values().sy_shell = sy_s;
    utube_report_values().sy_channel = sy_c;
    utube_report_values().shell_reduction_pct = j96_percentage();
    utube_report_values().tube_temp = a.tube_temp;
    utube_report_values().tubesheet_temp = t_ts;
    const UhxTableNotes tubesheet_notes = uhx_table_notes(a.tubesheet_material, sy_ts, t_ts);
    // A tabulated allowable that carries the 0.85 weld joint factor is
    // divided by it (both tube allowables, shell, channel).
    if (tube_notes.weld_factor) {
        // For example, a tabulated 17000 becomes 20000. Both tube allowables come from the same
        // material, so one flag corrects both.
        w.st /= 0.85f;
        w.st_ts /= 0.85f;
    }
    if (shell_notes.weld_factor) w.ss /= 0.85f;
    if (channel_notes.weld_factor) w.sc /= 0.85f;
    // SPS = max(3 S, 2 Sy) (UG-23(e)); the yield term only for a material
    // below its time-dependent range with a yield-to-tensile ratio of at
    // most 0.7, else 3 S.
    w.sps_s = std::max(3 * w.ss, shell_notes.sps);
    // 3 S acts as the floor: with S = 20000 a notes value of 70000 is taken, while 0 leaves 60000.
    w.sps_c = std::max(3 * w.sc, channel_notes.sps);
    // Time-dependent properties at the part's design temperature: no
    // elastic-plastic treatment of that side; a tubesheet in that range
    // takes it from an integral shell (codes 1, 3) and channel (2, 3).
    const bool ts_time_dependent = tubesheet_notes.governs_at(t_ts);
    // Index 0 is the shell and 1 the channel, as plastic_allowed() expects. A tubesheet in the
    // time-dependent range does not affect a gasketed side.
    w.time_dependent[0] =
        shell_notes.governs_at(t_s) || (ts_time_dependent && (code == 1 || code == 3));
    w.time_dependent[1] =
        channel_notes.governs_at(t_c) || (ts_time_dependent && (code == 2 || code == 3));
    ur.word(ut::TubeModulusAtTs) = w.et_ts;
    ur.word(ut::TubeAllowableAtTs) = w.st_ts;
    ur.word(ut::BendingLimit) = 2 * w.s;
    ur.word(ut::BendingLimit3) = 3 * w.s;
    // Without a yield strength the second term would be 0 and pull the limit to 0, so 0.8 S stands
    // alone. With S = 20000 and Sy = 25000 the limit is 13325, not 16000.
    ur.word(ut::ShearLimit) = sy_ts > 0 ? std::min(0.8f * w.s, 0.533f * sy_ts) : 0.8f * w.s;
    ur.word(ut::SpsShell) = w.sps_s;
    ur.word(ut::SpsChannel) = w.sps_c;
    ur.word(ut::ShellLimit) = 1.5f * w.ss;
    ur.word(ut::ChannelLimit) = 1.5f * w.sc;
    // All 56 case slots start with the unreduced elastic moduli, so a slot that is not written
    // later still holds a usable value.
    for (int i = 0; i < 56; ++i) {
        ur.word(ut::EsCase + i) = w.es;
        ur.word(ut::EcCase + i) = w.ec;
    }
    tr.word(utres::TUBESHEET_MODULUS) = w.e;
    tr.word(utres::TUBE_MODULUS) = w.et;
    tr.word(utres::SHELL_MODULUS) = w.es;
    tr.word(utres::CHANNEL_MODULUS) = w.ec;
    tr.word(utres::TUBESHEET_ALLOWABLE) = w.s;
    tr.word(utres::TUBE_ALLOWABLE) = w.st;
    tr.word(utres::SHELL_ALLOWABLE) = w.ss;
    tr.word(utres::CHANNEL_ALLOWABLE) = w.sc;
    tr.word(utres::ROOM_TEMPERATURE) = room;
    tr.word(utres::TUBESHEET_ALLOWABLE_ROOM) = w.s_room;
    tr.word(utres::SHELL_POISSON) = w.nu_s;
    tr.word(utres::CHANNEL_POISSON) = w.nu_c;
}

// Fills the geometry in pairs, index 0 corroded and 1 new. The arguments arrive corroded, so the
// new condition is rebuilt by adding the allowance back to the wall and taking it twice off the
// inside diameter: 24.25 with an allowance of 0.125 gives 24.0.
UtubeGeometry set_geometry(UtubeWork& w, const UtubeArgs& a) {
    TSHEET_RESULTS& tr = engine().tsheet_results;
    UTUBE_TS_RESULTS& ur = engine().utube_ts_results;
    w.config = std::clamp(static_cast<int>(a.config), 0, 3);
    w.shell_integral = w.config == 1 || w.config == 3;
    w.channel_integral = w.config == 2 || w.config == 3;
    w.hemispherical = ZTYP(comp::FRONT_HEAD_CYLINDER) == 33;
    // Front head of type 25 without a channel cylinder: the cone is the
    // channel at the tubesheet.
    if (w.channel_integral && ZTYP(comp::FRONT_HEAD_CYLINDER) == 25 &&
        !(ZMAT(comp::FRONT_HEAD_CYLINDER) > 0))
        w.cone_alpha = X(261) > 0 ? X(261) : ZDIMG(comp::FRONT_COVER);
    const float cs = ZDIMA(comp::SHELL_SIDE), cc = ZDIMA(comp::TUBE_SIDE);
    w.allowance_ts = ZDIMA(comp::SHELL_SIDE_2);
    w.allowance_tt = ZDIMA(comp::TUBE_SIDE_2);
    // The thickness in X(86) may have its own allowance in X(141); otherwise it corrodes like the
    // shell.
    float band_allowance = cs;
    if (X(86) > 0 && X(141) > 0) band_allowance = X(141);
    w.ds = {a.shell_diameter, a.shell_diameter - 2 * cs};
    w.ts = {a.shell_thickness, a.shell_thickness + cs};
    // Here the given thickness is the new one, the reverse of the shell argument: 0.75 with an
    // allowance of 0.125 gives 0.625 corroded. The shell diameters are not changed.
    if (X(86) > 0) w.ts = {X(86) - band_allowance, X(86)};
    w.dc = {a.channel_diameter, a.channel_diameter - 2 * cc};
    w.tc = {a.channel_thickness, a.channel_thickness + cc};
    const float tube_groove = ZDIMC(comp::FRONT_TUBESHEET);
    const float shell_groove =
        ZTYP(comp::SHELL) == 20 ? (X(1099) > 0 ? X(1099) : ZDIMF(comp::FRONT_TUBESHEET)) : 0.0f;
    const float hg = tube_groove + shell_groove;
    // Each groove is cut off at 0 by itself, so that excess corrosion on one side cannot use up
    // the groove of the other. Tube groove 0.1875 less 0.125 gives 0.0625; shell groove 0.1875
    // less 0.25 gives 0.
    w.hg_eff[0] =
        std::max(tube_groove - std::max(ZTKS(comp::FRONT_TUBESHEET_VALUES), w.allowance_tt), 0.0f) +
        std::max(shell_groove - w.allowance_ts, 0.0f);
    // New condition: the groove depths whole (no corrosion has taken them).
    w.hg_eff[1] = tube_groove + shell_groove;
    const float extension = cell::tubesheet_extension_diameter(comp::FRONT_TUBESHEET);
    w.outside = extension > 0 ? extension : ZOD(comp::FRONT_TUBESHEET);
    w.dt = a.tube_od;
    w.tt = a.tube_wall;
    w.pitch = a.pitch;
    w.pattern = a.pattern;
    w.mu = w.pitch > 0 ? (w.pitch - w.dt) / w.pitch : 0.0f;
    w.otl = ZDIMI(comp::TUBES);
    // Order of precedence: X(1158) as the whole lane width, X(1166) plus one tube diameter, then
    // the stored dimension.
    float lane = X(1158) > 0 ? X(1158) : (X(1166) > 0 ? w.dt + X(1166) : ZDIMJ(comp::TUBES));
    // Fallback when no width is given: two passes with 0.75 tubes give 2.25. The factor 0.866 is
    // the row spacing of a triangular layout. The width is only recorded below; p* uses the area
    // from B_TUBE_FIELD.
    if (!(lane > 0)) lane = a.passes > 1 ? 3 * w.dt : (w.pattern <= 2 ? 0.866f * w.pitch : w.pitch);
    lane = std::min(lane, 4 * w.pitch);
    float q = 0, al = 0, al_used = 0;
    // Fills its three arguments by reference: al is only reported, while al_used enters the p*
    // formula.
    B_TUBE_FIELD(q, al, al_used);
    utube_report_values().four_do_p = q;
    utube_report_values().lane_area = al;
    utube_report_values().tube_groove = tube_groove;
    utube_report_values().shell_groove = shell_groove;
    utube_report_values().shell_allowance = w.allowance_ts;
    // UHX-11.5.1: p* = p / sqrt(1 - 4 min(AL, 4 Do p) / (pi Do^2)).
    const float root = w.otl > 0 ? 1 - 4 * al_used / (kPi * w.otl * w.otl) : 1.0f;
    // With Do = 20, al_used = 60 and pitch 1, root is about 0.809 and p* about 1.11. A root of 0
    // or less keeps the actual pitch, which avoids an invalid square root.
    w.p_star = root > 0 ? w.pitch / std::sqrt(root) : w.pitch;
    w.gs = a.shell_gasket;
    w.gc = a.channel_gasket;
    w.bolt_circle = a.bolt_circle;
    // The corroded and new values take adjacent words, so the word after each of these four
    // indices is occupied.
    for (int j = 0; j < 2; ++j) {
        ur.word(ut::ShellDiam + j) = w.ds[static_cast<std::size_t>(j)];
        ur.word(ut::ShellThk + j) = w.ts[static_cast<std::size_t>(j)];
        ur.word(ut::ChannelDiam + j) = w.dc[static_cast<std::size_t>(j)];
        ur.word(ut::ChannelThk + j) = w.tc[static_cast<std::size_t>(j)];
    }
    tr.word(utres::LANE_WIDTH) = lane;
    tr.word(utres::SHELL_THICKNESS) = w.ts[0];
    tr.word(utres::CHANNEL_THICKNESS) = w.tc[0];
    tr.word(utres::TUBE_PITCH) = w.pitch;
    tr.word(utres::UNIT_FACTOR) = 1;
    tr.word(utres::PATTERN_CONSTANT) = (w.pattern == 3 || w.pattern == 4) ? 0.32f : 0.39f;
    tr.word(utres::TUBE_EXPANSION_DEPTH) = A(17, comp::TUBES);
    // This is the whole groove depth, not the corroded hg' used for the cases.
    tr.word(utres::GROOVE_DEPTH) = hg;
    tr.word(utres::TUBE_SIDE_ALLOWANCE) = w.allowance_tt;
    tr.word(utres::LIGAMENT_EFFICIENCY) = w.mu;
    tr.word(utres::OUTER_TUBE_LIMIT) = w.otl;
    // Radius to the centres of the outermost tubes: 20 and 0.75 give 9.625.
    tr.word(utres::OUTER_TUBE_RADIUS) = (w.otl - w.dt) / 2;
    tr.word(utres::EFFECTIVE_PITCH) = w.p_star;
    tr.word(utres::CONFIGURATION) = static_cast<float>(w.config);
    tr.word(utres::DIAMETER_RATIO) = w.otl > 0 ? w.outside / w.otl : 0.0f;
    tr.word(utres::TUBE_INSIDE_DIAMETER) = w.dt - 2 * w.tt;
    return {cs, hg};
}

}  // namespace hx::utube
