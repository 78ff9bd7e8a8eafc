// The design fixture of the fixed-tubesheet analysis tests: a small model
// whose moduli and allowables are typed as input items (US units), the
// argument list of B_UHX_FIXED and the checks of its result arrays.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "data/access.h"
#include "data/uhx_check_tables.h"
#include "material/material_fake.h"
#include "parts/bundle/tube_spans.h"
#include "parts/shells/shells_fixture.h"
#include "parts/tubesheets/uhx_fixed.h"
#include "parts/tubesheets/within_tolerance.h"
#include "run/end_of_run_checks.h"
#include "run/record_store.h"

namespace hx::test {

class UhxFixedDesign : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        use_scratch_folder();
        for (int item : {1298, 1650, 1494, 1289, 1294, 1601}) X(item) = 27.9f;  // x 1e6 psi
        engine().calc_args.word(122) = 20000;                                   // tubesheet S
        X(1140) = X(145) = 15000;
        X(1287) = X(1292) = X(1599) = 20000;
        X(1297) = X(1288) = X(1293) = X(1493) = 30000;
        RC(1) = 0.0625f;
        RC(70) = 150;
        RC(71) = 300;
        ZDIMI(38) = 30;                                                  // Do
        engine().calc_args.word(56) = engine().calc_args.word(86) = 36;  // A
        ZDIMD(124) = 200;  // shell-side operating temperature
        ZDIMD(125) = 220;  // tube-side operating temperature
        ZNO(39) = 7;  // baffles 24 in apart, no spans on record: the estimate lt = 24 in
        ZDIME(39) = 24;
    }
    static UhxFixedArgs args(float component = 11) {
        UhxFixedArgs a;
        a.shell_id = a.channel_id = 31;
        a.shell_t = a.channel_t = 0.5f;
        a.tube_pattern = 1;
        a.tube_od = 0.75f;
        a.tube_wall = 0.065f;
        a.tube_pitch = 1.0f;
        a.tube_count = 500;
        a.configuration = 1;
        a.tubesheet_temp = a.shell_temp = a.tube_side_temp = 300;
        a.tube_passes = 1;
        a.otl_diameter = 30;
        a.tube_length = 200;
        a.shell_alpha = a.tube_alpha = 6.5f;
        a.component = component;
        return a;
    }
    // Whether some computed case of the side and pass fails a stored check.
    static bool any_stored_failure(int side, int pass, int sweep = 1) {
        using U = UHX_FIXED_RESULTS;
        const U& u = engine().uhx_fixed_results;
        for (int c = 1; c <= 13; ++c) {
            if (!u.computed[side - 1][pass - 1][c - 1]) continue;
            const auto over = [&](U::Array v, U::Array lim) {
                return std::abs(u.at(v, side, c, pass, sweep)) > u.at(lim, side, c, pass, sweep);
            };
            if (over(U::Sigma, U::SigmaAllowable) || over(U::Tau, U::TauAllowable) ||
                over(U::SigmaT, U::TubeAllowable) || over(U::SigmaS, U::ShellAllowable) ||
                over(U::SigmaC, U::ChannelAllowable))
                return true;
        }
        return false;
    }
    // The stored record of a component in the read buffers.
    static float record_word(int component, int n) {
        int64_t not_stored = 0;
        DSKIO(1, 1, 5, component, not_stored);
        EXPECT_EQ(not_stored, 0) << "component " << component;
        return engine().records.read.word(n);
    }
    // The value of a named result line "name,value,0" (0 when absent).
    float named(const std::string& name) {
        std::istringstream in(contents());
        std::string line;
        while (std::getline(in, line))
            if (line.starts_with(name + ",")) return std::stof(line.substr(name.size() + 1));
        return 0;
    }
    // Whether some case of the side carries the thickness-insufficient mark.
    static bool any_insufficient(int side) {
        const UHX_FIXED_RESULTS& u = engine().uhx_fixed_results;
        for (int pass = 1; pass <= 2; ++pass)
            for (int c = 1; c <= 13; ++c)
                if (u.at(UHX_FIXED_RESULTS::Insufficient, side, c, pass) != 0) return true;
        return false;
    }
};

}  // namespace hx::test
