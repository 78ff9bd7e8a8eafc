// The output section B_bmain2: prepares the report (language, vocabularies,
// unit system of the report lines), exports the summary results by name,
// runs the report sections in their fixed order, each opened and closed by a
// section mark, applies the change codes once more, writes the images of the
// output section and the stiffening-ring results, and ends with the report
// summary (the count of pages that had no form to be printed with).
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "entry/results_writer.h"
#include "output/form_page_writer.h"
#include "output/report_file.h"
#include "output/report_marks.h"
#include "run/calc_section_steps.h"
#include "run/call_trace.h"
#include "run/main_routine.h"
#include "run/run_images.h"
#include "run/run_services.h"
#include "run/run_setup.h"
#include "run/section_images.h"
#include "run/section_stages.h"
#include "util/float_to_int.h"
#include "util/line_format.h"
#include "util/vocabulary.h"

#define HX_CALL(name) (trace_stage(#name), section_stages().name)
#define HX_RUN(name) run_stage(#name, section_stages().name)

namespace hx {

namespace {

float equipment_kind_of_run() {
    return ZTKS(comp::TUBE_SIDE);
}

// The mode every section driver and report writer is called with.
constexpr std::string_view kWriterMode = "DO ";

// The input items whose change by the closing change codes marks the images.
constexpr std::array<int, 9> kWatchedItems = {454, 455, 5, 6, 7, 8, 201, 202, 203};

// The report language chosen by input item 24 (when positive).
std::string_view language_for_item24(float item24) {
    switch (trunc_to_int64(item24)) {
        case 2:
            return "GER";
        case 3:
            return "SPA";
        case 4:
            return "FRE";
        case 5:
            return "ITA";
        default:
            return "ENG";
    }
}

void set_report_language(std::string_view code) {
    engine().language_code = code;
    FixedText<8> key(code);
    FixedText<8> blank;
    FixedText<80>& picture = engine().form_reply.text;
    FixedText<1>& reply = engine().page_control.reply;
    PUT_FORM_PAGE("SN", key.view(), std::span<char>(blank.data(), 8), picture, reply);
}

void open_section(std::string_view name) {
    trace_stage(name);
    report_section_start(name);
}

// The report sections in their order.
void report_sections(int64_t code_option) {
    const bool tube_side = equipment_kind_of_run() != 5;
    if (code_option != 3) {
        open_section("DetMAWP-MDMT-HY");
        HX_CALL(B_MAWP_TABLE)(kWriterMode);
        HX_RUN(B_MAWP_EXPORT);
        if (code_option != 4) {
            report_component_break();
            HX_CALL(B_MDMT_REPORT)(kWriterMode);
        }
        report_component_break();
        report_page_break();
        HX_CALL(B_HYDROTEST_REPORT)(kWriterMode);
        if (code_option <= 1) {
            report_component_break();
            report_page_break();
            HX_CALL(B_FORMING_STRAIN_REPORT)(kWriterMode);
        }
        report_section_end();
    }

    open_section("DetMainComp");
    HX_CALL(B_MAINCOMP_SECTION)(kWriterMode);
    report_section_end();

    open_section("DetFlanges");
    HX_CALL(B_FLANGES_SECTION)(kWriterMode);
    report_section_end();

    if (tube_side) {
        open_section("DetTubesheets");
        HX_CALL(B_TUBESHEETS_SECTION)(kWriterMode);
        report_section_end();
    }

    open_section("DetNozzles");
    int64_t option = 1;
    HX_CALL(B_NOZZLES_SECTION)(kWriterMode, option);
    report_section_end();

    open_section("DetSupports");
    if (ZMAT(comp::SUPPORT_FIRST) > 0) {
        if (ZDIMC(comp::GENERAL_CODES) == 1) {
            if (trunc_to_int64(std::max(X(243), X(1109))) == 2)
                HX_CALL(B_SADDLE_REPORT_D2)(kWriterMode);
            HX_CALL(B_SADDLE_REPORT)(kWriterMode);
        } else {
            HX_CALL(B_SUPPORTS_SECTION)(kWriterMode);
        }
    }
    report_section_end();

    open_section("DetWindSeismic");
    HX_CALL(B_WIND_SEISMIC_REPORT)(kWriterMode);
    report_section_end();

    open_section("DetLiftLugs");
    HX_CALL(B_LIFTING_LUG_REPORT)(kWriterMode);
    report_section_end();
}

// The stiffening rings: the shell's rings (component 184) and those of the
// kettle cylinder (183), the tube projections and the tube-hole diameter;
// without tube side the rings of the two head sets (185, 187 and 186, 188).
void ring_results() {
    write_result_real("StiffRingNumber", ZNO(comp::SHELL_RING));
    write_result_real("StiffRingThk", ZTKS(comp::SHELL_RING));
    write_result_real("StiffRingHeight", ZDIMA(comp::SHELL_RING));
    write_result_real("StiffRingOD", ZOD(comp::SHELL_RING));
    if (equipment_kind_of_run() != 5) {
        write_result_real("StiffRingNumberKLC", ZNO(comp::KETTLE_CYLINDER_RING));
        write_result_real("StiffRingThkKLC", ZTKS(comp::KETTLE_CYLINDER_RING));
        write_result_real("StiffRingHeightKLC", ZDIMA(comp::KETTLE_CYLINDER_RING));
        write_result_real("StiffRingODKLC", ZOD(comp::KETTLE_CYLINDER_RING));
        write_result_real("TubeProjFrTsh", cell::front_tube_projection());
        write_result_real("TubeProjReTsh", cell::rear_tube_projection());
        write_result_real("TubShTubeHoleDiam", A(19, comp::BAFFLES));
        return;
    }
    const auto ring_set = [](int first, int second, std::string_view suffix) {
        const int count = (ZMAT(first) > 0 ? 1 : 0) + (ZMAT(second) > 0 ? 1 : 0);
        if (count == 0) return;
        const int k = ZMAT(first) > 0 ? first : second;
        const std::string sfx(suffix);
        write_result_real("StiffRingNumber" + sfx, static_cast<float>(count));
        write_result_real("StiffRingThk" + sfx, ZTKS(k));
        write_result_real("StiffRingHeight" + sfx, ZDIMA(k));
        write_result_real("StiffRingOD" + sfx, ZOD(k));
    };
    ring_set(185, 187, "KLC");
    ring_set(186, 188, "2");
}

// The images of the output section, each only after the previous one was
// written, then the resets for the next run and the ring results.
void images_and_rings() {
    // A failed write (a full temporary folder) stops the run with the
    // reason; the results below are still written, so that none goes
    // missing without a word.
    if (!write_aux_image_fort67()) stop_on_failed_scratch_write(67);
    if (!write_run_image_fort61(true)) stop_on_failed_scratch_write(61);
    if (!write_model_image_fort63()) stop_on_failed_scratch_write(63);
    EngineState& e = engine();
    e.run_mode.cell(87) = 0;
    for (int n = 50; n <= 56; ++n) RC(n) = 0;
    const auto clear_closure_flange = [](int k) { ZTYP(k) = ZMAT(k) = ZOD(k) = ZTKS(k) = 0; };
    if (ZTYP(comp::FRONT_HEAD_CYLINDER) == 34) clear_closure_flange(19);
    if (ZTYP(comp::REAR_HEAD_CYLINDER) == 34) clear_closure_flange(20);
    if (!write_record_dir_fort55()) stop_on_failed_scratch_write(55);
    ring_results();
}

// Everything between the images read at the start and the closing status.
void report_and_results(int64_t code_option, const std::array<float, 9>& watched) {
    EngineState& e = engine();
    RC(rc::OUTPUT_PASS) += 1;
    if (RC(12) > 0 && RC(79) <= 0) RC(79) = 1;

    LOAD_VOCABULARY("B_BVOC  ", "LAN     ", e.vocab.bvoc);
    LOAD_VOCABULARY("B_BVOS  ", "LAN     ", e.vocab.bvos);
    LOAD_VOCABULARY("B_BVOD  ", "LAN     ", e.vocab.bvod);
    if (equipment_kind_of_run() == 5) rename_no_tube_side_components(bvos_entry_chars);
    HX_RUN(B_APPEND_UNIT_IDS);

    const int64_t u = trunc_to_int64(RC(rc::REPORT_UNITS));
    const bool units_differ = u != trunc_to_int64(X(1));
    SET_LINE_UNITS(static_cast<int32_t>(u));
    RC(4) = 1;
    RC(rc::ICOMP) = 0;

    export_named_results();
    report_sections(code_option);

    int64_t first = 0, unit_value = 0;
    HX_CALL(B_CHANGE)(1, first, 7, unit_value);
    if (unit_value > 0 || units_differ)
        SET_LINE_UNITS(static_cast<int32_t>(trunc_to_int64(RC(rc::REPORT_UNITS))));

    bool changed = false;
    for (std::size_t i = 0; i < kWatchedItems.size(); ++i)
        if (X(kWatchedItems[i]) != watched[i]) changed = true;
    RC(rc::IMAGE_STATE) = changed ? 3.0f : 2.0f;
    RC(39) = 0;
    images_and_rings();
}

}  // namespace

// The named results of the run, in the order of the export families.
void export_named_results() {
    HX_RUN(B_EXPORT_MATERIALS);
    HX_RUN(B_EXPORT_DESIGN_DATA);
    HX_RUN(B_EXPORT_COVERS);
    HX_RUN(B_EXPORT_KETTLE_BELT);
    HX_RUN(B_EXPORT_NOZZLES);
    HX_RUN(B_EXPORT_NOZZLE_FLANGES);
    HX_RUN(B_EXPORT_DOMES);
    HX_RUN(B_EXPORT_BODY_FLANGES);
    if (equipment_kind_of_run() != 5) {
        HX_RUN(B_EXPORT_TUBESHEETS);
        HX_RUN(B_EXPORT_EXP_JOINTS);
    }
    if (ZDIMG(comp::GENERAL_CODES) == 2 && X(209) != 2) {
        HX_RUN(B_EXPORT_SUPPORTS_CO);
    } else {
        HX_RUN(B_EXPORT_SUPPORTS);
    }
    HX_RUN(B_EXPORT_LIFT_LUGS);
    HX_RUN(B_EXPORT_FITTINGS);
    HX_RUN(B_EXPORT_LENGTHS);
}

void B_bmain2() {
    EngineState& e = engine();
    trace_stage("B_bmain2");
    const int64_t code_option = trunc_to_int64(RC(rc::CODE_OPTION));
    {
        int64_t status = 0, number = 0;
        std::string date(8, ' '), time(8, ' '), job(255, ' '), t2, t3;
        RUN_SERVICES(2, status, date, time, t3, number);
        RUN_SERVICES(13, status, job, t2, t3, number);
    }
    host_status_line(1, " B_bmain2 - Entering Zelka output section");

    std::array<float, 9> watched{};
    for (std::size_t i = 0; i < kWatchedItems.size(); ++i) watched[i] = X(kWatchedItems[i]);

    if (X(121) == 1) {
        e.units.cell(unit::CONSOLE_INPUT) = 0;
        ZDIMI(comp::FLANGE_JOINT_VALUES_LAST) = -5;
    }
    if (X(24) > 0) set_report_language(language_for_item24(X(24)));

    // With the European rules (selector 2) the run data saved by run set-up
    // come back first; without them there is no report and no result.
    if (ZDIMG(comp::GENERAL_CODES) != 2 || read_aux_image_fort67())
        report_and_results(code_option, watched);

    close_report_file();  // a write lost at the close still counts in the summary
    end_report_text_copy();
    write_report_summary();
    host_status_line(1, " B_bmain2 - Exiting Zelka output section");
}

}  // namespace hx
