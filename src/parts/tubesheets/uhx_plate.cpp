#include "parts/tubesheets/uhx_plate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "data/engine_state.h"
#include "entry/results_writer.h"

namespace hx {

namespace {

double ratio(double a, double b) {
    return b != 0 ? a / b : 0.0;
}

// psi1 = bei + c ber', psi2 = ber - c bei' with c = (1 - nu*)/x. At the
// centre x = 0 the limits ber'(x)/x -> 0 and bei'(x)/x -> 1/2 give psi1 = 0
// and psi2 = 1 - (1 - nu*)/2.
struct Psi {
    double psi1, psi2;
};
Psi psi_of(const KelvinScaled& k, double nu, double x) {
    if (x == 0) return {k.bei, k.ber - (1 - nu) / 2};
    const double c = (1 - nu) / x;
    return {k.bei + c * k.berp, k.ber - c * k.beip};
}

KelvinScaled scaled_of(const KelvinPsiValues& v) {
    return {v.ber, v.bei, v.berp, v.beip};
}

// A mix of the bits of a key word into the running hash h (the finaliser
// of splitmix64 over h ^ word times the golden-ratio constant).
uint64_t mix_bits(uint64_t h, uint64_t word) {
    h ^= word * 0x9E3779B97F4A7C15ull;
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
    return h ^ (h >> 31);
}

KelvinPsiValues kelvin_psi_of(double x, double nu) {
    const KelvinScaled k = kelvin_scaled(x);
    const Psi s = psi_of(k, nu, x);
    return {k.ber, k.bei, k.berp, k.beip, s.psi1, s.psi2};
}

// The terms of the scan at x from the Kelvin values v at x (uhx_radial_point).
UhxRadialPoint radial_point_of(const UhxPlateTerms& p, double x, const KelvinPsiValues& v) {
    const KelvinScaled k = scaled_of(v);
    const KelvinScaled& ka = p.k;
    const double xa = p.xa, za = p.za_scaled;
    const Psi s{v.psi1, v.psi2};
    const double p1 = p.psi1_scaled, p2 = p.psi2_scaled;
    // Each product below is e^((x + Xa)/sqrt 2) times its scaled form and Za
    // is e^(Xa sqrt 2) times its own: the quotients carry e^((x - Xa)/sqrt 2).
    const double decay = za != 0 ? std::exp(kKelvinGrowth * (x - xa)) / za : 0.0;
    UhxRadialPoint r;
    r.qm = static_cast<float>((ka.beip * s.psi2 - ka.berp * s.psi1) * decay);
    r.qv = static_cast<float>(ratio(p1 * s.psi2 - p2 * s.psi1, xa) * decay);
    r.zd = static_cast<float>(ratio(p2 * k.ber + p1 * k.bei, xa * xa * xa) * decay);
    r.zw = static_cast<float>(ratio(ka.berp * k.ber + ka.beip * k.bei, xa * xa) * decay);
    r.a = static_cast<float>(xa * (ka.berp * k.beip - ka.beip * k.berp) * decay);
    r.b = static_cast<float>((p2 * k.beip - p1 * k.berp) * decay);
    const double growth = std::exp(kKelvinGrowth * x);
    r.psi1 = static_cast<float>(s.psi1 * growth);
    r.psi2 = static_cast<float>(s.psi2 * growth);
    return r;
}

}  // namespace

KelvinPsiValues uhx_kelvin_psi(double x, double nu) {
    KELVIN_CACHE& cache = engine().kelvin_cache;
    const auto xb = std::bit_cast<uint64_t>(x), nb = std::bit_cast<uint64_t>(nu);
    if (cache.slots.empty()) {
        cache.slots.assign(KELVIN_CACHE::kSlots, 0);
        // Room for every entry at once: the entries are written in place
        // as they come, never copied to a larger block.
        cache.entries.reserve(KELVIN_CACHE::kMaxEntries);
    }
    // The slot of the pair: a mix of its bits, then the next slots in turn
    // until the pair or a free slot.
    std::size_t slot = mix_bits(xb, nb) & (KELVIN_CACHE::kSlots - 1);
    for (;;) {
        const uint32_t n = cache.slots[slot];
        if (n == 0) break;
        const KELVIN_CACHE::Entry& e = cache.entries[n - 1];
        if (e.x == xb && e.nu == nb) return e.values;
        slot = (slot + 1) & (KELVIN_CACHE::kSlots - 1);
    }
    const KelvinPsiValues v = kelvin_psi_of(x, nu);
    if (cache.entries.size() < KELVIN_CACHE::kMaxEntries) {
        cache.entries.push_back({xb, nb, v});
        cache.slots[slot] = static_cast<uint32_t>(cache.entries.size());
    }
    return v;
}

UhxPlateTerms uhx_plate_terms(float xa, float nu_star) {
    UhxPlateTerms p;
    p.xa = xa;
    p.nu = nu_star;
    const double x = xa;
    const KelvinPsiValues v = uhx_kelvin_psi(x, nu_star);
    p.k = scaled_of(v);
    const KelvinScaled& k = p.k;
    const Psi s{v.psi1, v.psi2};
    p.psi1_scaled = s.psi1;
    p.psi2_scaled = s.psi2;
    p.za_scaled = s.psi2 * k.beip - s.psi1 * k.berp;
    const double za = p.za_scaled;
    p.zd = static_cast<float>(ratio(s.psi2 * k.ber + s.psi1 * k.bei, za * x * x * x));
    p.zv = static_cast<float>(ratio(s.psi2 * k.berp + s.psi1 * k.beip, za * x * x));
    p.zm = static_cast<float>(ratio(k.berp * k.berp + k.beip * k.beip, za * x));
    p.zw = static_cast<float>(ratio(k.berp * k.ber + k.beip * k.bei, za * x * x));
    const double growth = std::exp(kKelvinGrowth * x);
    p.psi1 = static_cast<float>(s.psi1 * growth);
    p.psi2 = static_cast<float>(s.psi2 * growth);
    p.za = static_cast<float>(za * growth * growth);
    return p;
}

UhxRadialPoint uhx_radial_point(const UhxPlateTerms& p, double x) {
    return radial_point_of(p, x, uhx_kelvin_psi(x, p.nu));
}

std::span<const UhxRadialPoint> uhx_radial_scan(const UhxPlateTerms& p, int n, RadialSteps steps) {
    KELVIN_CACHE& cache = engine().kelvin_cache;
    n = std::clamp(n, 0, KELVIN_CACHE::kMaxScanPoints);
    std::array<uint64_t, 10> key{};
    key[0] = std::bit_cast<uint32_t>(p.xa);
    key[1] = std::bit_cast<uint32_t>(p.nu);
    key[2] = static_cast<uint64_t>(n) | (steps == RadialSteps::kRunningSum ? 1ull << 32 : 0);
    const double scaled[7] = {p.k.ber,       p.k.bei,       p.k.berp,   p.k.beip,
                              p.psi1_scaled, p.psi2_scaled, p.za_scaled};
    for (std::size_t i = 0; i < 7; ++i) key[3 + i] = std::bit_cast<uint64_t>(scaled[i]);
    if (cache.scan_slots.empty()) {
        cache.scan_slots.assign(KELVIN_CACHE::kScanSlots, 0);
        // Room for every scan at once (also when a cleared cache kept
        // less), so that the scans handed out in this run never move.
        cache.scans.reserve(KELVIN_CACHE::kMaxScans);
    }
    uint64_t h = 0;
    for (const uint64_t word : key) h = mix_bits(h, word);
    std::size_t slot = h & (KELVIN_CACHE::kScanSlots - 1);
    for (uint32_t s; (s = cache.scan_slots[slot]) != 0;
         slot = (slot + 1) & (KELVIN_CACHE::kScanSlots - 1)) {
        const KELVIN_CACHE::Scan& kept = cache.scans[s - 1];
        if (kept.key == key) return {kept.points.data(), static_cast<std::size_t>(n + 1)};
    }
    const bool keep = cache.scans.size() < KELVIN_CACHE::kMaxScans;
    KELVIN_CACHE::Scan& scan = keep ? cache.scans.emplace_back() : cache.spare;
    if (keep) cache.scan_slots[slot] = static_cast<uint32_t>(cache.scans.size());
    scan.key = key;
    // The centre and the rim x = Xa are met by every scan of the run (the
    // rim by the plate terms too): their Kelvin values come through the
    // run's cache. A scan of new plate terms meets new radii between them,
    // which are worked out directly.
    const UhxPlateTerms terms = p;
    const double x = terms.xa;
    double sum = 0;
    scan.points[0] = uhx_radial_point(terms, 0.0);
    for (int i = 1; i <= n; ++i) {
        sum += x / n;
        const double at = steps == RadialSteps::kRunningSum ? sum : static_cast<double>(i) * x / n;
        scan.points[static_cast<std::size_t>(i)] =
            at == x ? uhx_radial_point(terms, at)
                    : radial_point_of(terms, at, kelvin_psi_of(at, terms.nu));
    }
    return {scan.points.data(), static_cast<std::size_t>(n + 1)};
}

void write_uhx_named_values(const UhxNamedValues& v) {
    write_result_real("TubSh_Sigma_sm", v.sigma_sm);
    write_result_real("TubSh_Sigma_sb", v.sigma_sb);
    write_result_real("ShellTotalStress", v.sigma_s);
    write_result_real("ShellTotalStress_Max", v.shell_allowable);
    write_result_real("TubSh_Sigma_cm", v.sigma_cm);
    write_result_real("TubSh_Sigma_cb", v.sigma_cb);
    write_result_real("ChannelTotalStress", v.sigma_c);
    write_result_real("ChannelTotalStress_Max", v.channel_allowable);
    write_result_real("TubSh_Pe", v.pe);
    write_result_real("TubSh_xMuStar", v.mu_star);
    write_result_real("TubSh_xNuStar", v.nu_star);
    write_result_real("TubSh_xMu", v.mu);
    write_result_real("TubSh_EquivDia", 2 * v.ao);
    write_result_real("TubSh_6FmMax", 6 * v.fm);
    write_result_real("TubSh_Xa", v.xa);
    write_result_real("TubSh_thk", v.bending_thickness);
    write_result_real("TubSh_Sigma", v.sigma);
    write_result_real("TubSh_Sigma_Max", v.sigma_all);
    write_result_real("TubSh_Sigma_to", v.sigma_t);
    write_result_real("TubSh_Sigma_to_Max", v.tube_allowable);
    write_result_real("TubSh_Sigma_to_Max_Comp", v.tube_compressive);
    write_result_real("TubSh_Factor", v.mu_star != 0 ? 1.5f * v.fm / v.mu_star : 0.0f);
    write_result_real("TubSh_SigmaMax", v.sigma_all);
    write_result_real("TubSh_Tau", v.tau);
    write_result_real("TubSh_Tau_Max", v.tau_all);
}

}  // namespace hx
