#include "parts/tubesheets/tubesheet_allow_press.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/access.h"
#include "data/components.h"
#include "parts/tubesheets/ts_property.h"
#include "parts/tubesheets/tubesheet_block_words.h"
#include "parts/tubesheets/tubesheet_record.h"
#include "run/mawp_record.h"
#include "run/record_store.h"

namespace hx {

namespace {

// The pair of allowable pressures of one tubesheet: hot and corroded (MAWP)
// and new and cold (MAP). A value of 0 means "not computed".
struct PressurePair {
    float mawp = 0;
    float map = 0;
};

// A finite quotient, or 0 where the divisor is 0 or the result would not be
// a number: a stored 0 leaves the earlier MAWP entry in place.
float guarded_ratio(float num, float den) {
    if (den == 0.0f) return 0.0f;
    const float q = num / den;
    return std::isfinite(q) ? q : 0.0f;
}

// The TEMA bending formula T = F G / 3 sqrt(P / (eta S)) (RCB-7.132) solved
// for P at thickness t: P = S eta (3 t / (G F))^2.
float tema_bending_pressure(float t, float gf, float s, float eta) {
    const float a = guarded_ratio(3 * t, gf);
    return s * eta * a * a;
}

// The tube-side MAWP entry of a tubesheet's shell-side entry (11 -> 124,
// 12 -> 125).
float tube_side_entry(int comp) {
    return static_cast<float>(comp + 113);
}

void record_pair(int comp, const RecordBuffers& rec, PressurePair p) {
    for (const float entry : {static_cast<float>(comp), tube_side_entry(comp)})
        B_RECORD_MAWP(entry, rec.word(tsr::DESIGN_TEMPERATURE), rec.word(tsr::ALLOWABLE), p.mawp,
                      rec.word(tsr::ROOM_TEMPERATURE), rec.word(tsr::ALLOWABLE_ROOM), p.map);
}

// What the TEMA bending formula takes from a stored TEMA tubesheet record:
// G F and the allowables at the design and the room temperature.
struct TemaBending {
    float gf = 0;
    float s_hot = 0;
    float s_room = 0;
    float eta = 0;
    bool valid = false;

    PressurePair at(float tc, float tn) const {
        return {tema_bending_pressure(tc, gf, s_hot, eta),
                tema_bending_pressure(tn, gf, s_room, eta)};
    }
};

// Configuration code 0, or 1 under the TEMA method: G the largest G of the
// record (or the smallest of the G of both faces, new and corroded), F the
// larger F, S at the design and the room temperature; codes above 1: G F =
// the rear kinds' flag (1) x their G, S their allowables.
TemaBending tema_bending_of(const RecordBuffers& rec, bool tema_method) {
    TemaBending b;
    const int config = static_cast<int>(rec.word(tsr::CONFIGURATION));
    b.eta = rec.word(tsr::ETA);
    if (config == 0 || (config == 1 && tema_method)) {
        float g = rec.word(tsr::G_LARGEST);
        if (!(g > 0)) {
            // The smallest of the new and corroded diameters of both faces
            // (a diameter not set counts as missing, never as 0).
            g = 0;
            for (int w = tsr::G_SHELL_FIRST; w <= tsr::G_CHANNEL_FIRST + 1; ++w)
                if (rec.word(w) > 0 && (g == 0 || rec.word(w) < g)) g = rec.word(w);
        }
        b.gf = g * rec.word(tsr::F_LARGEST);
        b.s_hot = rec.word(tsr::ALLOWABLE);
        b.s_room = rec.word(tsr::ALLOWABLE_ROOM);
        b.valid = true;
    } else if (config > 1) {
        b.gf = rec.word(tsr::REAR_KIND_FLAG) * rec.word(tsr::REAR_G);
        b.s_hot = rec.word(tsr::REAR_ALLOWABLE);
        b.s_room = rec.word(tsr::REAR_ALLOWABLE_ROOM);
        b.valid = true;
    }
    return b;
}

// The stored record of a component, or nothing when it was not stored.
std::optional<RecordBuffers> stored_record(int comp) {
    int64_t not_stored = 0;
    DSKIO(1, 1, 0, comp, not_stored);
    if (not_stored != 0) return std::nullopt;
    return engine().records.read;
}

}  // namespace

// MAWP and new-and-cold MAP of a stationary, U-tube or floating tubesheet
// from its final thickness: the TEMA bending formula inverted (RCB-7.132)
// and the ASME floating-tubesheet bending stress inverted (UHX-14.5.9,
// sigma = 6 M* / (mu* h^2) <= 1.5 S with the largest |Fm|).
void B_TS_ALLOW_PRESS(float& given_t, float& total_t, float& tube_side_ca, float& shell_side_ca,
                      float& component) {
    const int comp = static_cast<int>(component);
    if (comp != 11 && comp != 12) return;
    int64_t not_stored = 0;
    DSKIO(1, 1, 0, comp, not_stored);
    // A record the TEMA calculation did not store is never read as if it
    // were: its words count as 0, so no TEMA pair is computed.
    RecordBuffers rec = engine().records.read;
    if (not_stored != 0) rec.word.fill(0.0f);

    // Corroded and new thickness.
    float tc = total_t - tube_side_ca - shell_side_ca;
    float tn = total_t;
    if (given_t > 0) {
        tc = given_t;
        tn = given_t + shell_side_ca + tube_side_ca;
    }

    const bool tema_method = ZDIMI(comp::GENERAL_CODES) == 2;
    PressurePair tema{rec.word(tsr::TEMA_MAWP), rec.word(tsr::TEMA_MAP)};
    const TemaBending bending = tema_bending_of(rec, tema_method);
    const bool tema_computed = not_stored == 0 && bending.valid;
    if (tema_computed) {
        tema = bending.at(tc, tn);
        rec.word(tsr::TEMA_MAWP) = tema.mawp;
        rec.word(tsr::TEMA_MAP) = tema.map;
        record_pair(comp, rec, tema);
    }

    // ASME floating tubesheet: sigma = 1.5 |Fm| / mu* (2 ao / h)^2 P <= Sall,
    // so P = Sall / (y (2 ao / h)^2) with y = 1.5 |Fm| / mu*. Only when the
    // floating analysis ran in this run.
    const TSHEET_RESULTS& tr = engine().tsheet_results;
    const int s = comp - 11;  // 0 front, 1 rear
    PressurePair asme;
    if (tr.floating_ran) {
        const float h = tema_method ? total_t : tr.word(flres::H_LESS_HG_FIRST + s);
        const float y = guarded_ratio(1.5f * tr.word(flres::FM_MAX_FIRST + s),
                                      tr.word(flres::MU_STAR_FIRST + s));
        const float ao2 = 2 * tr.word(flres::AO);
        const float k_hot = guarded_ratio(ao2, h);
        const float k_new = guarded_ratio(ao2, h + tr.word(flres::CT) + tr.word(flres::CST));
        asme.mawp = guarded_ratio(tr.word(flres::SIGMA_ALLOWABLE_FIRST + s), y * k_hot * k_hot);
        asme.map = guarded_ratio(1.5f * tr.word(flres::ALLOWABLE_ROOM), y * k_new * k_new);
    }

    // Choice of the stored pair.
    PressurePair chosen = asme;
    if (tema_method) {
        chosen = tema;
    } else if (X(202) == 8) {
        const float rho = tr.word(flres::RHO_S_FIRST + s);
        const float f = 1 - rho * rho;
        const float ps = tr.word(flres::PS);
        const float pt = tr.word(flres::PT);
        const auto below = [ps, pt](float p) { return p < ps || p < pt; };
        const auto pick = [&](float a, float t) {
            if (!below(a)) return a;
            return below(t) ? std::abs(guarded_ratio(a, f)) : t;
        };
        chosen.mawp = pick(asme.mawp, tema.mawp);
        chosen.map = pick(asme.map, tema.map);
    }
    record_pair(comp, rec, chosen);
}

TemaRating tema_bending_rating(int component, float tc, float tn) {
    const std::optional<RecordBuffers> rec = stored_record(component);
    if (!rec) return {};
    // The plain bending formula of the record's F and larger G, whatever
    // its configuration code.
    const TemaBending b = tema_bending_of(*rec, true);
    if (!b.valid) return {};
    const PressurePair p = b.at(tc, tn);
    return {p.mawp, p.map};
}

// The outer and inner front tubesheets of a U-tube double tubesheet rated
// as built, by the rule they are designed by (TEMA RCB-7.132 inverted at
// each plate's own thickness, P = S eta (3 t / (G F))^2):
//   - the outer tubesheet (entries 11 and 124): corroded t = its total less
//     the larger of the pass-partition groove and the tube-side allowance,
//     new t = its total;
//   - the inner tubesheet (entry 13): corroded t = its total less the
//     shell-side allowance, new t = its total; from its own TEMA record when
//     the removable construction stored one, else from the outer
//     tubesheet's geometry with the allowables of its own material.
void B_DBL_TSHEET_ALLOW_PRESS() {
    const std::optional<RecordBuffers> outer = stored_record(11);
    if (!outer) return;
    const bool tema_method = ZDIMI(comp::GENERAL_CODES) == 2;
    const TemaBending outer_bending = tema_bending_of(*outer, tema_method);
    if (outer_bending.valid && A(18, comp::FRONT_TUBESHEET) > 0) {
        const float total = A(18, comp::FRONT_TUBESHEET);
        const float g = std::max(ZDIMC(comp::FRONT_TUBESHEET), A(22, comp::FRONT_TUBESHEET));
        record_pair(11, *outer, outer_bending.at(total - g, total));
    }
    if (!(A(18, comp::FRONT_INNER_TUBESHEET) > 0) || !(ZMAT(comp::FRONT_INNER_TUBESHEET) > 0))
        return;
    const std::optional<RecordBuffers> own = stored_record(13);
    RecordBuffers rec = *outer;
    TemaBending inner = outer_bending;
    if (own && tema_bending_of(*own, tema_method).valid) {
        rec = *own;
        inner = tema_bending_of(*own, tema_method);
    } else if (ZMAT(comp::FRONT_INNER_TUBESHEET) != ZMAT(comp::FRONT_TUBESHEET)) {
        inner.s_hot =
            ts::allowable(ZMAT(comp::FRONT_INNER_TUBESHEET), rec.word(tsr::DESIGN_TEMPERATURE));
        inner.s_room =
            ts::allowable(ZMAT(comp::FRONT_INNER_TUBESHEET), rec.word(tsr::ROOM_TEMPERATURE));
    }
    if (!inner.valid) return;
    const float total = A(18, comp::FRONT_INNER_TUBESHEET);
    const PressurePair p = inner.at(total - A(23, comp::FRONT_INNER_TUBESHEET), total);
    B_RECORD_MAWP(13.0f, rec.word(tsr::DESIGN_TEMPERATURE), inner.s_hot, p.mawp,
                  rec.word(tsr::ROOM_TEMPERATURE), inner.s_room, p.map);
}

}  // namespace hx
