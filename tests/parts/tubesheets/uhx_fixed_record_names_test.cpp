// The names by which the fixed-tubesheet report pages reach the words of
// the stored UHX-13 analysis record name the words that hold those
// quantities: the record of a case and the case's per-case arrays (which
// the pages' load-case tables print) are written from the same evaluation,
// so each named word of the stored record equals the array of the same
// quantity for the record's load case, pass and sweep. A name moved onto a
// neighbouring word (Ks for ks, tau for its allowable, sigma_s,m for
// sigma_s,b) shows here as a mismatch, where the pages would print one
// quantity under another's label.
//
// Job: bem-fixed-us (configuration b); the stored record of the front
// tubesheet's first pass (component 15) is that of load case 5 (see
// uhx_fixed_flange_load_test.cpp: W* = 260 692 lbf, sigma_s = 65 998.55 psi,
// the largest need of the pass).
#include <gtest/gtest.h>

#include <string_view>

#include "data/access.h"
#include "data/fixed_ts_results.h"
#include "parts/tubesheets/uhx_fixed_words.h"
#include "run/sample_job_fixture.h"
#include "util/float_to_int.h"

namespace hx {
namespace {

using F = FIXED_TS_RESULTS;

struct NamedWord {
    std::string_view name;
    int word;
    F::Array array;
};

// The record words the report pages print and the per-case array of the
// same quantity.
constexpr NamedWord kPairs[] = {
    // Pressures and plate terms (UHX-13.5.4 to 13.5.6).
    {"P's", uhxw::P_S_PRIME, F::PsPrime},
    {"P't", uhxw::P_T_PRIME, F::PtPrime},
    {"P_gamma", uhxw::P_GAMMA, F::PGamma},
    {"P_omega", uhxw::P_OMEGA, F::POmega},
    {"P_W", uhxw::P_W, F::PW},
    {"gamma_b W*/(2 pi)", uhxw::BOLT_TERM, F::BoltTerm},
    {"W*", uhxw::W_STAR, F::BoltLoad},
    {"Pe", uhxw::PE, F::Pe},
    {"Q2", uhxw::Q2, F::Q2},
    {"Q3", uhxw::Q3, F::Q3},
    {"Fm", uhxw::FM, F::Fm},
    {"Phi", uhxw::PHI, F::Phi},
    {"Q1", uhxw::Q1, F::Q1},
    {"QZ1", uhxw::QZ1, F::QZ1},
    {"QZ2", uhxw::QZ2, F::QZ2},
    {"U", uhxw::U, F::U},
    {"F", uhxw::F, F::F},
    {"h'g", uhxw::HG_EFFECTIVE, F::HgPrime},
    // Shell and channel coefficients (UHX-13.5.2, 13.5.5).
    {"ks", uhxw::K_S, F::Ks},
    {"kc", uhxw::K_C, F::Kc},
    {"lambda_s", uhxw::LAMBDA_S, F::LambdaS},
    {"lambda_c", uhxw::LAMBDA_C, F::LambdaC},
    {"delta_s", uhxw::DELTA_S, F::DeltaS},
    {"delta_c", uhxw::DELTA_C, F::DeltaC},
    {"Omega_s", uhxw::OMEGA_S, F::OmegaS},
    {"Omega*_s", uhxw::OMEGA_S_STAR, F::OmegaSStar},
    {"Omega_c", uhxw::OMEGA_C, F::OmegaC},
    {"Omega*_c", uhxw::OMEGA_C_STAR, F::OmegaCStar},
    // Tubesheet bending and shear (UHX-13.5.7, 13.5.8).
    {"sigma", uhxw::SIGMA, F::Sigma},
    {"sigma allowable", uhxw::SIGMA_ALLOWABLE, F::SigmaAllowable},
    {"tau", uhxw::TAU, F::Tau},
    {"tau allowable", uhxw::TAU_ALLOWABLE, F::TauAllowable},
    {"tau0", uhxw::TAU0, F::Tau0},
    {"V max", uhxw::V_MAX, F::VMax},
    // Tubes (UHX-13.5.9).
    {"Fs", uhxw::FS, F::Fs},
    {"Ft,min", uhxw::FT_MIN, F::FtMin},
    {"Ft,max", uhxw::FT_MAX, F::FtMax},
    {"sigma_t at Ft,min", uhxw::SIGMA_T_MIN, F::SigmaTFtMin},
    {"sigma_t at Ft,max", uhxw::SIGMA_T_MAX, F::SigmaTFtMax},
    {"tube allowable", uhxw::TUBE_ALLOWABLE, F::TubeAllowable},
    {"Wt", uhxw::TUBE_LOAD_COPY, F::TubeLoad},
    {"deflection at Ft,min", uhxw::W_FT_MIN, F::DeflectionFtMin},
    {"deflection at Ft,max", uhxw::W_FT_MAX, F::DeflectionFtMax},
    {"largest deflection", uhxw::W_MAX, F::DeflectionMax},
    // Shell and channel at the joint (UHX-13.5.10, 13.7).
    {"sigma_s,m", uhxw::SIGMA_SM, F::SigmaSm},
    {"sigma_s,b", uhxw::SIGMA_SB, F::SigmaSb},
    {"sigma_s", uhxw::SIGMA_S, F::SigmaS},
    {"shell allowable", uhxw::SHELL_ALLOWABLE, F::ShellAllowable},
    {"sigma_c,m", uhxw::SIGMA_CM, F::SigmaCm},
    {"sigma_c,b", uhxw::SIGMA_CB, F::SigmaCb},
    {"sigma_c", uhxw::SIGMA_C, F::SigmaC},
    {"channel allowable", uhxw::CHANNEL_ALLOWABLE, F::ChannelAllowable},
    {"facts", uhxw::FACTS, F::Facts},
    {"factc", uhxw::FACTC, F::Factc},
    {"E*s", uhxw::ES_STAR, F::EsStar},
    {"E*c", uhxw::EC_STAR, F::EcStar},
    {"shell axial stress", uhxw::SHELL_AXIAL, F::ShellAxial},
    {"shell axial allowable", uhxw::SHELL_AXIAL_ALLOWABLE, F::ShellAxialAllowable},
    {"shell compressive allowable", uhxw::SHELL_COMPRESSIVE_ALLOWABLE, F::CompressiveAllowable},
};

class UhxRecordNames : public test::SampleJobRun {};

TEST_F(UhxRecordNames, NamedWordsOfTheStoredRecordHoldTheCaseArraysOfTheirQuantity) {
    run_calculation("bem-fixed-us.KMT");
    const int load_case = trunc_to_int(word(15, uhxw::LOAD_CASE));
    const int sweep = trunc_to_int(word(15, uhxw::SWEEP));
    ASSERT_EQ(load_case, 5);
    ASSERT_GE(sweep, 1);
    const FIXED_TS_RESULTS& f = *engine().fixed_ts_results;
    // The case's quantities are not all 0 (a record of zeros would match
    // arrays of zeros).
    ASSERT_NE(f.at(F::SigmaS, 1, load_case, 1, sweep), 0.0f);
    for (const NamedWord& p : kPairs)
        EXPECT_EQ(word(15, p.word), f.at(p.array, 1, load_case, 1, sweep))
            << p.name << " (word " << p.word << ")";
}

}  // namespace
}  // namespace hx
