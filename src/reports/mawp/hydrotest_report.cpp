// B_HYDROTEST_REPORT: the test pressures of the two sides (UG-99 hydrostatic
// test at 1.3 MAWP x stress ratio, UG-100 pneumatic test at 1.1) from the
// test-pressure record (component 198): the governing part of each side
// with its stresses and temperatures exported by name, and the warning when
// the shell-side test pressure exceeds what the tubes allow. While the
// test-pressure calculation has stored no record, the section says that the
// test pressures were not calculated and exports no value.
#include "reports/mawp/hydrotest_report.h"

#include <array>
#include <string>

#include "data/access.h"
#include "data/engine_state.h"
#include "entry/results_writer.h"
#include "material/mat_prop.h"
#include "reports/pressure/maincomp_section.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

std::string padded(std::string_view s, std::size_t width) {
    std::string t(s.substr(0, std::min(s.size(), width)));
    for (char& c : t)
        if (c == '\0') c = ' ';
    t.resize(width, ' ');
    return t;
}

}  // namespace

void B_HYDROTEST_REPORT(std::string_view mode) {
    int64_t not_stored = 0;
    DSKIO(1, 1, 1, 198, not_stored);
    if (not_stored != 0) {
        send_not_calculated_page(mode, FixedText<24>("Test pressures"),
                                 "Hydrostatic or pneumatic test pressure: not calculated");
        return;
    }
    EngineState& e = engine();
    const auto w = [&](long long n) { return e.records.read.word(n); };
    const float u = ZTKS(124);
    const float factor = u == 2 ? 10.0f : (u == 3 ? 100.0f : 1.0f);
    const bool tube_side = ZTKS(125) != 5;
    const int64_t c1 = std::max<int64_t>(1, trunc_to_int64(w(4)));
    const int64_t c2 = trunc_to_int64(w(5));

    std::string names, materials;
    std::array<float, 2> out{}, des_t{}, des_s{}, test_t{}, test_s{}, ratio{};
    const auto side = [&](int s, int64_t c) {
        float temperature = 0.0f;
        B_GET_MAT_PROP(3, ZMAT(c), temperature, 0.0f, 0.0f);
        names += padded(BVOS_ENTRY(6, static_cast<int>(c)), 24);
        materials += padded(e.material.result_name.view(), 40);
        const std::size_t i = static_cast<std::size_t>(s);
        out[i] = X(1105) == 2 ? ZTYP(124 + s) : w(11 + s);
        des_t[i] = w(19 + s);
        des_s[i] = w(13 + 2 * s);
        test_t[i] = w(22 + s);
        test_s[i] = w(14 + 2 * s);
        ratio[i] = w(1 + s);
    };
    side(0, c1);
    A(22, 29) = w(11);
    if (tube_side && A(22, 30) > 0 && w(11) > A(22, 30)) {
        RC(10) = 38;
        B_EMIT_MESSAGE(930, msg::WARNING, w(11) / factor, A(22, 30) / factor);
    }
    if (tube_side && c2 >= 1)
        side(1, c2);
    else {
        names += std::string(24, ' ');
        materials += std::string(40, ' ');
    }
    write_result_text_array("ArSides", "ShellSide   TubeSide    ", 12, 2);
    write_result_text_array("HTPCompName", names, 24, 2);
    write_result_text_array("HTPCompNameMat", materials, 40, 2);
    write_result_real_array("HTPOut", out, 2);
    write_result_real_array("HTPDesTemp", des_t, 2);
    write_result_real_array("HTPDesStress", des_s, 2);
    write_result_real_array("HTPTestTemp", test_t, 2);
    write_result_real_array("HTPTestStress", test_s, 2);
    write_result_real_array("HTPStressRatio", ratio, 2);
}

}  // namespace hx
