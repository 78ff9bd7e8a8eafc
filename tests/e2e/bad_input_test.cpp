// Small mutations of the sample jobs that once ran for minutes, wrote
// infinities into the results with a run reported as done, converted reals
// to integers that cannot hold them, or that `hxmech check` read one way
// and the design run another. Each runs the command-line host on the
// mutated job under the sanitizers: the runs of a test side by side, except
// where the test checks how long a run takes (those go one at a time).
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/job_text.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

const std::string kUsJob = std::string(HX_SOURCE_DIR) + "/examples/bem-fixed-us.KMT";
const std::string kSiJob = std::string(HX_SOURCE_DIR) + "/examples/aes-floating-si.KMT";

struct Outcome {
    int exit_code = -1;
    double seconds = 0;
    std::string results, err, out;
};

// `hxmech run` (or `check`) on the job text: the job is written into the
// folder as MUT.KMT, the command's output goes to files of the folder.
ProgramRun cli_run(const std::string& command, const std::string& job_text, const TempFolder& dir) {
    const std::string job = dir.file("MUT.KMT");
    {
        std::ofstream out(job, std::ios::binary);
        out << job_text;
    }
    ProgramRun r;
    r.args = {HX_CLI, command, job};
    if (command == "run") {
        for (const char* a : {"--program", HX_PROGRAM_DIR, "--quiet"}) r.args.emplace_back(a);
    }
    r.out_file = dir.file("out.txt");
    r.err_file = dir.file("err.txt");
    return r;
}

// What the ended run left in its folder.
Outcome outcome_of(const ProgramRun& r, const TempFolder& dir) {
    Outcome o;
    o.exit_code = r.exit_code;
    o.results = read_file(dir.file("MUT.results"));
    o.err = read_file(r.err_file);
    o.out = read_file(r.out_file);
    return o;
}

// `hxmech run` (or `check`) on the job text, in a folder of its own, timed
// by the processor time the program took (a loaded machine moves the clock
// time of a run, not its processor time); with a time limit (clock seconds)
// a run still going then is killed (exit code -2).
Outcome run_cli(const std::string& command, const std::string& job_text, const TempFolder& dir,
                double limit = 0) {
    ProgramRun r = cli_run(command, job_text, dir);
    const double start = children_cpu_seconds();
    r.exit_code = limit > 0 ? run_program_within(limit, r.args, r.out_file, r.err_file)
                            : run_program(r.args, r.out_file, r.err_file);
    const double seconds = children_cpu_seconds() - start;
    Outcome o = outcome_of(r, dir);
    o.seconds = seconds;
    return o;
}

// A command and the job text it is run on.
struct CliJob {
    std::string command, text;
};

// Runs that do not depend on one another, side by side, each in a folder of
// its own: their outcomes in the order of the jobs (not timed).
std::vector<Outcome> run_cli_side_by_side(const std::vector<CliJob>& jobs) {
    std::vector<std::unique_ptr<TempFolder>> dirs;
    std::vector<ProgramRun> runs;
    for (const CliJob& j : jobs) {
        dirs.push_back(std::make_unique<TempFolder>());
        runs.push_back(cli_run(j.command, j.text, *dirs.back()));
    }
    run_programs(runs);
    std::vector<Outcome> outcomes;
    for (std::size_t i = 0; i < runs.size(); ++i) outcomes.push_back(outcome_of(runs[i], *dirs[i]));
    return outcomes;
}

// A number field that no finite value prints as.
bool has_non_finite(const std::string& results) {
    static const std::regex re("(^|[,;])\\s*[-+]?(inf|nan)",
                               std::regex::icase | std::regex::multiline);
    return std::regex_search(results, re);
}

// External design pressures of 1e4 psi and -1000 bar (items 9 and 10) once
// made the required-thickness search step through up to a million trials
// per round; now each such run costs about what the unmutated job costs.
TEST(BadInput, LargeExternalPressuresRunAsFastAsTheSampleJob) {
    struct Case {
        const char* label;
        const std::string& job;
        int item;
        const char* value;
    };
    const Case cases[] = {
        {"shell side 1e4 psi", kUsJob, 9, "1.0E4"},
        {"tube side 1e4 psi", kUsJob, 10, "1.0E4"},
        {"shell side -1000 bar", kSiJob, 9, "-1000.0"},
        {"tube side -1000 bar", kSiJob, 10, "-1000.0"},
    };
    double base_us = 0, base_si = 0;
    {
        TempFolder dir;
        base_us = run_cli("run", read_file(kUsJob), dir).seconds;
    }
    {
        TempFolder dir;
        base_si = run_cli("run", read_file(kSiJob), dir).seconds;
    }
    for (const Case& c : cases) {
        TempFolder dir;
        const Outcome o = run_cli("run", with_item(read_file(c.job), c.item, c.value), dir);
        const double base = &c.job == &kUsJob ? base_us : base_si;
        EXPECT_LT(o.seconds, 2.0 * base + 2.0) << c.label;
        EXPECT_NE(o.exit_code, 2) << c.label << ": " << o.err;
        EXPECT_FALSE(has_non_finite(o.results)) << c.label;
        // Both pressures lie outside the input check's limits for the item:
        // the run's results carry the check's Error with the item and value.
        const std::string error = "Message,Error; 991; 0;" + std::to_string(c.item) +
                                  ".000000; 0;" +
                                  (c.value[0] == '-' ? "-1000.000000" : "10000.000000");
        EXPECT_NE(o.results.find(error), std::string::npos) << c.label << "\n" << o.results;
    }
}

// Items of 1e38 (corrosion allowance, tube diameter, count and length) and
// a design pressure of -1e38 once wrote "inf" or "-inf" into the results
// with exit 0. No infinity or NaN is written now, the command reports the
// run as failed when a result had none, and the item outside its limits
// comes with the input check's Error 991 (value 1 the item number).
TEST(BadInput, HugeItemsNeverWriteInfinitiesAndFailTheRun) {
    struct Case {
        const char* label;
        int item;
        const char* value;
    };
    const Case cases[] = {
        {"shell corrosion allowance 1e38", 13, "1.0E38"},
        {"tube diameter 1e38", 1128, "1.0E38"},
        {"tube count 1e38", 1134, "1.0E38"},
        {"tube length 1e38", 1139, "1.0E38"},
        {"shell design pressure -1e38", 7, "-1.0E38"},
    };
    std::vector<CliJob> jobs;
    for (const Case& c : cases)
        jobs.push_back({"run", with_item(read_file(kUsJob), c.item, c.value)});
    const std::vector<Outcome> outcomes = run_cli_side_by_side(jobs);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const Outcome& o = outcomes[i];
        EXPECT_FALSE(has_non_finite(o.results)) << c.label << "\n" << o.results;
        const bool not_finite = o.results.find("\nNotFinite,\"") != std::string::npos;
        const bool stopped = o.results.find("\nRunError,\"") != std::string::npos;
        EXPECT_EQ(o.exit_code, not_finite || stopped ? 3 : 0) << c.label << ": " << o.err;
        char error[64];
        std::snprintf(error, sizeof error, "Message,Error; 991; 0;%f;",
                      static_cast<double>(c.item));
        EXPECT_NE(o.results.find(error), std::string::npos) << c.label;
    }
}

// Reals too large for the integer they were converted to (a material code,
// the unit set, the design code, a head diameter, the lifting lugs'
// material, the double-tubesheet type, the tube passes) were converted with
// undefined behaviour; the sanitizer build stops on that. The items that the
// input check limits come with its Error 991 (value 1 the item number): the
// lug material holds a material code up to 29999, the double-tubesheet type
// a code 0 to 4, the tube passes 0 to 16.
TEST(BadInput, HugeCodesAreNoUndefinedConversion) {
    struct Case {
        const char* label;
        int item;
        const char* value;
        bool checked;
        const char* sample = "bem-fixed-us";
    };
    const Case cases[] = {
        {"shell material", 451, "9.3E18", false},
        {"unit set", 1, "9.3E18", false},
        {"design code", 2, "9.3E18", false},
        {"front head diameter", 256, "9.3E18", false},
        {"lug material 1e12", 1592, "1.0E12", true},
        {"lug material 1e20", 1592, "1.0E20", true},
        {"double-tubesheet type", 1001, "9.3E18", true},
        {"tube passes", 1152, "1.0E20", true},
        // Found by the job-level fuzzing: the gasket code of the flange
        // joint, the tubesheet method and the expansion-joint type.
        {"front flange gasket material", 654, "1.0E20", false},
        {"tubesheet method", 1023, "1.0E20", false, "bku-kettle-us"},
        {"tubesheet method, fixed tubesheets", 1023, "1.0E12", false, "bem-ffjoint-us"},
        {"expansion joint type", 1377, "1.0E20", false, "bem-ffjoint-us"},
        // The differential-pressure design switch of a TEMA tubesheet.
        {"differential-pressure design", 101, "1.0E20", false, "bfu-longbaffle-si"},
        {"differential-pressure design, floating head", 101, "1.0E15", false, "aes-floating-si"},
        // The expansion joint's material code converted to a 64-bit
        // integer, and the long baffle's thickness that made the tube
        // layout's first row number INT_MIN, then one less.
        {"expansion joint material", 1379, "1.0E20", false, "bem-ffjoint-us"},
        {"long baffle thickness", 1212, "1.0E20", false, "bfu-longbaffle-si"},
    };
    std::vector<CliJob> jobs;
    for (const Case& c : cases) {
        const std::string sample = std::string(HX_SOURCE_DIR) + "/examples/" + c.sample + ".KMT";
        jobs.push_back({"run", with_item(read_file(sample), c.item, c.value)});
    }
    const std::vector<Outcome> outcomes = run_cli_side_by_side(jobs);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const Outcome& o = outcomes[i];
        EXPECT_TRUE(o.exit_code == 0 || o.exit_code == 3) << c.label << ": " << o.err;
        EXPECT_EQ(o.err.find("runtime error"), std::string::npos) << c.label << ": " << o.err;
        EXPECT_FALSE(has_non_finite(o.results)) << c.label;
        if (!c.checked) continue;
        char error[64];
        std::snprintf(error, sizeof error, "Message,Error; 991; 0;%f;",
                      static_cast<double>(c.item));
        EXPECT_NE(o.results.find(error), std::string::npos) << c.label << "\n" << o.results;
    }
}

// Absurd values found by the job-level fuzzing that made a search run for
// ever: a tube outside diameter of 1e9 in in the Division 2 job (the tube's
// external-pressure thickness search stepped 0.01 in towards the radius,
// 5e8 in, and stopped growing in single precision at 262 144 in), and
// design pressures and temperatures of 1e9 to 1e15 in the double-tubesheet
// job (a flange rated near 1e8 psi: the rating's halving to 0.01 psi cannot
// end where a unit of the last place is 8 psi). Each run now ends well
// within the time limit, without a runtime error or a non-finite number.
TEST(BadInput, AbsurdValuesEndTheSearchesInSinglePrecision) {
    const std::string div2 = std::string(HX_SOURCE_DIR) + "/examples/bem-div2-us.KMT";
    const std::string dbl = std::string(HX_SOURCE_DIR) + "/examples/beu-double-si.KMT";
    const std::vector<std::pair<const char*, std::string>> jobs = {
        {"tube diameter 1e9", with_item(read_file(div2), 1128, "1.0E9")},
        {"double tubesheet, pressures and temperatures",
         with_item(with_item(with_item(read_file(dbl), 8, "1.0E9"), 5, "1.0E12"), 1343, "1.0E15")},
    };
    for (const auto& [label, text] : jobs) {
        TempFolder dir;
        const Outcome o = run_cli("run", text, dir, 60);
        EXPECT_TRUE(o.exit_code == 0 || o.exit_code == 3) << label << ": " << o.exit_code;
        EXPECT_EQ(o.err.find("runtime error"), std::string::npos) << label << ": " << o.err;
        EXPECT_FALSE(has_non_finite(o.results)) << label;
    }
}

// `hxmech check` on the US job with item `item` set to each value: a value
// outside the item's limits is reported and fails the check (exit 1), one
// within them is not reported.
void expect_check_limits(int item, const std::vector<std::pair<std::string, bool>>& values) {
    std::vector<CliJob> jobs;
    for (const auto& [value, in_error] : values)
        jobs.push_back({"check", with_item(read_file(kUsJob), item, value)});
    const std::vector<Outcome> outcomes = run_cli_side_by_side(jobs);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto& [value, in_error] = values[i];
        const Outcome& o = outcomes[i];
        const std::string& out = o.out;
        EXPECT_EQ(o.exit_code, in_error ? 1 : 0) << value << "\n" << out << o.err;
        EXPECT_EQ(out.find(std::to_string(item)) != std::string::npos, in_error) << value << "\n"
                                                                                 << out;
    }
}

// The input check's limit of the lifting lugs' material: a material code up
// to 29999, or none.
TEST(BadInput, TheCheckKnowsTheLugMaterialsLimits) {
    expect_check_limits(
        1592, {{"1107.0", false}, {"29999.0", false}, {"30000.0", true}, {"1.0E12", true}});
}

// `hxmech check` reads the job with the design run's own reader: a job the
// run refuses as unreadable (exit 3, "RunError") the check refuses too
// (exit 2), and a job the run reads the check reads.
TEST(BadInput, CheckAndRunReadEveryJobAlike) {
    const std::string good = read_file(kUsJob);
    std::string truncated = good.substr(0, good.find("'[Results-Scalar]'"));
    std::string nan_count = good;
    nan_count.replace(nan_count.find("15001,4"), 7, "15001,NaN");
    std::string repeat = good;
    repeat.replace(repeat.find("'','','ShellDesPress'"), 21, "2*,'ShellDesPress'");
    // Where the list-directed form settles it: a value "0x96" is no real
    // number, a job without its end line is truncated, and "2*," stands for
    // two empty values (tag and text kept from the line before).
    enum Expect { Read, Refused, Either };
    struct Case {
        const char* label;
        std::string text;
        Expect expect;
    };
    const Case cases[] = {
        {"sample job", good, Read},
        {"hexadecimal value", with_item(good, 7, "0x96"), Refused},
        {"no [Results-Scalar] line", truncated, Refused},
        {"NaN array count", nan_count, Either},
        {"repeat form 2*,", repeat, Read},
        {"line beyond 80 characters", with_item(good, 7, "150.0" + std::string(100, ' ') + "9"),
         Either},
    };
    // Each case's run and check, all side by side.
    std::vector<CliJob> jobs;
    for (const Case& c : cases) {
        jobs.push_back({"run", c.text});
        jobs.push_back({"check", c.text});
    }
    const std::vector<Outcome> outcomes = run_cli_side_by_side(jobs);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const Outcome& run = outcomes[2 * i];
        const Outcome& check = outcomes[2 * i + 1];
        const bool run_refused =
            run.exit_code == 3 && (run.results.find("interface file") != std::string::npos ||
                                   run.results.find("[Results-Scalar] line") != std::string::npos);
        EXPECT_EQ(check.exit_code == 2, run_refused)
            << c.label << ": check " << check.exit_code << ", run " << run.exit_code << "\n"
            << run.results;
        if (c.expect != Either) {
            EXPECT_EQ(run_refused, c.expect == Refused) << c.label;
        }
    }
}

// A rear head cylinder inside diameter (item 505) of 1e9 in once made the
// rear body flange's bolt-count search run for ever: the count, a float,
// stops growing by 4 once it reaches 2^26 and the largest count by spacing
// (about 2.5e9 on that circle) is never passed. The growth now ends after
// 1000 steps with the flange's Limit 202 (values: the last count, the bound
// 1000; the flange is not designed), and the run ends in about the sample
// job's time; a hung run is killed at the time limit and fails. A shell of
// 1e9 mm in the floating-head job does the same to its body flanges, and
// its floating head's count ends at that search's own bound of 400 steps.
// The input check flags the rear cylinder (Error 991 with the item and the
// value): items 504 and 505 lie within 0 to 5.08 m like the front
// cylinder's, 5.08 / 0.0254 = 200 in. (Beyond 5.08 m the shell diameter
// gets only the check's warning.)
TEST(BadInput, HugeBodyDiametersEndWithTheFlangeLimit) {
    struct Case {
        const char* label;
        const std::string& job;
        int item;
        std::vector<const char*> bounds;
        bool error;  // the input check's Error 991 for the item
    };
    const Case cases[] = {
        {"rear cylinder 1e9 in", kUsJob, 505, {"1000"}, true},
        {"shell 1e9 mm", kSiJob, 455, {"1000", "400"}, false},
    };
    for (const Case& c : cases) {
        double base = 0;
        {
            TempFolder dir;
            base = run_cli("run", read_file(c.job), dir).seconds;
        }
        TempFolder dir;
        const Outcome o = run_cli("run", with_item(read_file(c.job), c.item, "1.0E9"), dir, 120);
        ASSERT_NE(o.exit_code, -2) << c.label << ": the run did not end within 120 s";
        EXPECT_LT(o.seconds, 2.0 * base + 5.0) << c.label;
        EXPECT_TRUE(o.exit_code == 0 || o.exit_code == 3) << c.label << ": " << o.err;
        EXPECT_FALSE(has_non_finite(o.results)) << c.label;
        for (const char* bound : c.bounds) {
            const std::regex limit(std::string("Message,Limit; 202;\\s*\\d+;\\d+\\.0+; 0;") +
                                   bound + "\\.000000;");
            EXPECT_TRUE(std::regex_search(o.results, limit)) << c.label << " " << bound;
        }
        const std::string error =
            "Message,Error; 991; 0;" + std::to_string(c.item) + ".000000; 0;1000000000.000000";
        EXPECT_EQ(o.results.find(error) != std::string::npos, c.error) << c.label;
    }
}

// `hxmech check` on item 505: within 0 to 200 in (5.08 m) no report, beyond
// it the item is reported and the check fails (exit 1).
TEST(BadInput, TheCheckKnowsTheRearCylinderDiameterLimits) {
    expect_check_limits(505, {{"24.0", false}, {"199.0", false}, {"201.0", true}, {"1.0E9", true}});
}

// A given tubesheet thickness (items 1032, 1082), a given cladding
// thickness (1041, 1091) and a groove depth (1049, 1099) are lengths,
// checked in metres against 0 to 1.5 m and 0 to 0.25 m; the given flange
// bolt loads of the tubesheet analysis (96 operating, 244 gasket seating)
// are forces, checked in newtons against 0 and up. Once these items had no
// unit and the loads were taken as pressures, so that a 2 in plate (2 >
// 1.5), a 40 mm plate in an SI job (40 > 1.5) and a 120 000 lbf bolt load
// (120 000 psi > 3000 psi) drew the check's Error 991. By hand:
//   2 in = 2 x 0.0254 = 0.0508 m <= 1.5 m: no error;
//   60 in = 1.524 m > 1.5 m: Error 991 (item 1032, value 60);
//   40 mm = 0.040 m, 3 mm = 0.003 m <= 1.5 m; 5 mm = 0.005 m <= 0.25 m;
//   120 000 lbf = 120 000 / 0.22480902 = 533 787 N >= 0: no error;
//   -5 lbf = -22.24 N < 0: Error 991 (item 96, value -5).
TEST(BadInput, GivenTubesheetLengthsAndBoltLoadsAreCheckedInTheirUnits) {
    const std::string si = std::string(HX_SOURCE_DIR) + "/examples/beu-utube-si.KMT";
    struct Case {
        const char* label;
        const std::string& job;
        std::vector<std::pair<int, const char*>> items;
        int error_item;  // the item of the run's Error 991, 0 for none
        const char* error_value;
    };
    const Case cases[] = {
        {"2 in tubesheets", kUsJob, {{1032, "2.0"}, {1082, "2.0"}}, 0, ""},
        {"60 in front tubesheet", kUsJob, {{1032, "60.0"}}, 1032, "60.000000"},
        {"40 mm tubesheet, 3 mm cladding, 5 mm grooves",
         si,
         {{1032, "40.0"}, {1041, "3.0"}, {1049, "5.0"}, {1099, "5.0"}},
         0,
         ""},
        {"bolt loads of 120 000 lbf", kUsJob, {{96, "120000.0"}, {244, "120000.0"}}, 0, ""},
        {"negative bolt load", kUsJob, {{96, "-5.0"}}, 96, "-5.000000"},
    };
    std::vector<CliJob> jobs;
    for (const Case& c : cases) {
        std::string text = read_file(c.job);
        for (const auto& [item, value] : c.items) text = with_item(text, item, value);
        jobs.push_back({"run", std::move(text)});
    }
    const std::vector<Outcome> outcomes = run_cli_side_by_side(jobs);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const Outcome& o = outcomes[i];
        EXPECT_EQ(o.exit_code, 0) << c.label << ": " << o.err;
        for (const auto& [item, value] : c.items) {
            char error[64];
            std::snprintf(error, sizeof error, "Message,Error; 991; 0;%f;",
                          static_cast<double>(item));
            const bool expected = item == c.error_item;
            EXPECT_EQ(o.results.find(error) != std::string::npos, expected)
                << c.label << " item " << item << "\n"
                << o.results;
        }
        if (c.error_item > 0) {
            const std::string error = "Message,Error; 991; 0;" + std::to_string(c.error_item) +
                                      ".000000; 0;" + c.error_value;
            EXPECT_NE(o.results.find(error), std::string::npos) << c.label;
        }
    }
}

// The input check's Error 991 names every item the job gives above 1e15, in
// ascending item order, whatever the order of the job's lines; the job's own
// minimum-data flags (items 4982 and 4983) are never named. The sample's
// own lines of items 13, 1128, 1139 and 4982 take the new values; 4990 and
// then 4983 are added after the sample's last item.
TEST(BadInput, ItemsAboveTheCheckRangeNamedInItemOrder) {
    const VariantRun r = run_sample_variant("bem-fixed-us", {{4990, "1.0E20"},
                                                             {1139, "1.0E38"},
                                                             {4983, "1.0E20"},
                                                             {13, "1.0E38"},
                                                             {4982, "1.0E20"},
                                                             {1128, "1.0E38"}});
    std::vector<int> named;
    const std::regex error(R"(Message,Error; 991; 0;([0-9]+)\.000000;)");
    for (auto it = std::sregex_iterator(r.results.begin(), r.results.end(), error);
         it != std::sregex_iterator(); ++it)
        named.push_back(std::stoi((*it)[1].str()));
    EXPECT_EQ(named, (std::vector<int>{13, 1128, 1139, 4990})) << r.results;
}

}  // namespace
}  // namespace hxtest
