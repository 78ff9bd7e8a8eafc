/*
 * Fills one set of values from the two forms of the limit and the tube stress, then lays two field
 * blocks over it: the numbers and the verdict line. The table and the send function use the same
 * blocks and page key, so a field changed in one place changes in both.
 */
#include "reports/tubesheets/tube_buckling_check_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "reports/page/page_texts.h"

namespace hx {

namespace {

enum : int { kRule = 0, kStbElastic, kStbInelastic, kSigmaMin, kMagnitude, kStb };
enum : int { kVerdict = 0 };

constexpr std::string_view kStress = "D00L48";
// The rule digit is queued twice because the page cites it in two places; NonZero applies only to
// the two forms.
constexpr std::array<PageField, 7> kBuckling{
    val(kRule, "E00L1100"),
    val(kStbElastic, "E00A0200", kStress, FieldRule::NonZero),
    val(kStbInelastic, "E00A0200", kStress, FieldRule::NonZero),
    val(kRule, "E00L1100"),
    val(kSigmaMin, "E00A0200", kStress),
    val(kMagnitude, "E00A0200", kStress),
    val(kStb, "E00A0200", kStress)};
constexpr std::array<PageField, 1> kVerdict80{txt(kVerdict, "W00L80")};
constexpr std::array<FieldBlock, 2> kBucklingBlocks{kBuckling, kVerdict80};
constexpr std::array<std::string_view, 1> kBucklingKeys{"B_MA0143"};

}  // namespace

const PageTable kTubeBucklingCheckTable{kBucklingKeys, kBucklingBlocks};

void send_tube_buckling_check_page(std::string_view mode, float rule, float stb_elastic,
                                   float stb_inelastic, float sigma_min) {
    PageValues v;
    v.value[kRule] = rule;
    v.value[kStbElastic] = stb_elastic;
    v.value[kStbInelastic] = stb_inelastic;
    v.value[kSigmaMin] = sigma_min;
    v.value[kMagnitude] = std::fabs(sigma_min);
    // The form that does not apply is 0, so the larger is the limit: with 0, 90 and a stress of
    // -100, Stb is 90 and the line appears.
    v.value[kStb] = std::max(stb_elastic, stb_inelastic);
    // Only a compressive stress is held against the buckling limit.
    const bool over = sigma_min < 0 && v.value[kStb] < v.value[kMagnitude];
    // The report language's over-limit line; "*" when it holds none.
    std::string verdict = bvos_text(1, 70);
    if (verdict.empty()) verdict = "*";
    // The view points into verdict, which must live until the page is sent.
    v.text[kVerdict] = over ? std::string_view(verdict) : std::string_view(" ");
    PageBuilder page;
    page.add(kBuckling, v);
    page.add(kVerdict80, v);
    page.send(mode, kBucklingKeys[0]);
}

}  // namespace hx
