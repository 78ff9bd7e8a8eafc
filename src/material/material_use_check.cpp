/*
 * Turns the service settings of the two sides into design cells, then emits the notes and warnings
 * that go with them. One pass reads the settings into locals, sets radiography, fetches material
 * headers to decide on heat treatment, and adjusts nozzle flanges and tubesheet cells. The
 * messages come last because they report conditions gathered on the way. Design cells and the
 * fetched material state are shared with the rest of the engine.
 */
#include "material/material_use_check.h"

#include <cstdint>

#include "data/access.h"
#include "data/components.h"
#include "material/mat_prop_hook.h"
#include "material/material_header_words.h"
#include "run/messages.h"
#include "util/float_to_int.h"

namespace hx {
namespace {

// Materials that lethal service and steam-boiler service do not allow.
constexpr int64_t kNotAllowed[] = {1267, 1579, 1581, 4037, 4063};
// Main parts checked per side, in this order.
constexpr int64_t kShellSideGroup[] = {1, 4, 7, 11, 12, 126, 127};
// Parts 11 and 12 stand in both groups, so either side's service checks them.
constexpr int64_t kTubeSideGroup[] = {2, 3, 5, 6, 11, 12};

struct Header {
    float material_class;  // word 4
    float category;        // word 5
};

// The fetch leaves its answer in the shared material state; the two words are copied out so that
// the next fetch cannot change a header already read.
Header header_of(float material) {
    float temperature = 0.0f;
    fetch_mat_prop(1, material, temperature);
    const MATERIAL_STATE& m = engine().material;
    return {m.result(mhw::PRODUCT_FORM), m.result(mhw::CATEGORY)};
}

bool carbon_or_low_alloy(float category) {
    return category == 1 || category == 2;
}

bool not_allowed(float material) {
    const int64_t code = trunc_to_int64(material);
    for (int64_t c : kNotAllowed)
        if (code == c) return true;
    return false;
}

template <std::size_t N>
void warn_not_allowed(const int64_t (&group)[N]) {
    for (int64_t k : group) {
        // Parts without a positive material code are skipped.
        if (!(ZMAT(k) > 0) || !not_allowed(ZMAT(k))) continue;
        // The warning is emitted while ICOMP holds the part concerned; the old value goes back
        // before the next part is looked at.
        const float saved = RC(rc::ICOMP);
        RC(rc::ICOMP) = static_cast<float>(k);
        B_EMIT_MESSAGE(759, msg::WARNING, 0.0f, 0.0f);
        RC(rc::ICOMP) = saved;
    }
}

}  // namespace

void B_CHECK_MAT_USE() {
    const float s = X(131);
    const float t = X(132);
    const float k = ZTKS(comp::TUBE_SIDE);
    // Must precede the read of w: with s and k at 2 and 5, the new code makes every w == 2 branch
    // below apply, to both sides.
    if (s == 2 && k == 5) ZDIMH(comp::GENERAL_CODES) = 2;
    const float w = ZDIMH(comp::GENERAL_CODES);

    // Lethal service: full radiography of the side.
    bool lethal = false;
    if (w == 2) {
        ZDIMB(comp::SHELL_SIDE) = 3;
        ZDIMB(comp::TUBE_SIDE) = 3;
        lethal = true;
    }
    if (s == 2) {
        ZDIMB(comp::SHELL_SIDE) = 3;
        lethal = true;
    }
    if (t == 2) {
        ZDIMB(comp::TUBE_SIDE) = 3;
        lethal = true;
    }

    // Unfired steam boiler above 50 psi. A pressure factor that is not
    // positive (a run not set up) counts as 1, psi.
    const float psi = RC(99) > 0 ? RC(99) : 1.0f;
    // The limit is strict: a pressure of 120 with a factor of 2 is 60 and counts, one of 100 is
    // exactly 50 and does not.
    const bool steam_shell = X(1204) == 1 && RC(70) / psi > 50;
    const bool steam_tube = X(1205) == 1 && RC(71) / psi > 50;
    if (steam_shell) ZDIMB(comp::SHELL_SIDE) = 3;
    if (steam_tube) ZDIMB(comp::TUBE_SIDE) = 3;

    // Post-weld heat treatment of carbon and low-alloy shells and channels.
    const Header shell = header_of(ZMAT(comp::SHELL));
    const Header tubes = header_of(ZMAT(comp::TUBES));
    if ((w == 2 || s == 2 || steam_shell) && carbon_or_low_alloy(shell.category))
        ZDIME(comp::SHELL_SIDE) = 2;
    // The front cover stands in when there is no front head cylinder; with neither, the channel is
    // 0 and its fetch is skipped.
    const float channel = ZMAT(comp::FRONT_HEAD_CYLINDER) > 0
                              ? ZMAT(comp::FRONT_HEAD_CYLINDER)
                              : (ZMAT(comp::FRONT_COVER) > 0 ? ZMAT(comp::FRONT_COVER) : 0.0f);
    if (channel > 0) {
        const Header ch = header_of(channel);
        if ((w == 2 || t == 2 || steam_tube) && carbon_or_low_alloy(ch.category))
            ZDIME(comp::TUBE_SIDE) = 2;
    }

    // Nozzle flanges of lethal-service nozzles take the nozzle's type.
    for (int n = 1; n <= 10; ++n) {
        if (!(ZMAT(comp::nozzle(n)) > 0)) continue;
        // With w at 2 the position does not matter. Otherwise a nozzle at 4.0 needs s == 2 and one
        // at 8.0 needs t == 2.
        if (w != 2) {
            const float x = ZNO(comp::nozzle(n));
            const bool on_shell = x >= 2.6f && x <= 7.5f;
            const bool at_end = x <= 2.5f || x >= 7.6f;
            if ((on_shell && s != 2) || (at_end && t != 2)) continue;
        }
        ZTYP(comp::nozzle_flange(n)) = ZTYP(comp::nozzle(n));
    }

    // Fixed tubesheets of a lethal shell side.
    if ((w == 2 || s == 2) && k == 1) {
        ZNO(comp::REAR_TUBESHEET) = 3;
        RC(118) = 3;
    }

    const float ct = tubes.material_class;
    // The last test holds when exactly one of s and t is 2; w plays no part in it.
    if (ct >= 1 && ct != 2 && k != 5 && ((s == 2) != (t == 2)))
        B_EMIT_MESSAGE(192, msg::NOTE, 0.0f, 0.0f);
    if (lethal) B_EMIT_MESSAGE(338, msg::NOTE, 0.0f, 0.0f);
    if (steam_shell || steam_tube) B_EMIT_MESSAGE(727, msg::NOTE, 0.0f, 0.0f);

    if (s == 2 || X(1204) == 1 || w == 2) warn_not_allowed(kShellSideGroup);
    if (t == 2 || X(1205) == 1 || w == 2) warn_not_allowed(kTubeSideGroup);
}

}  // namespace hx
