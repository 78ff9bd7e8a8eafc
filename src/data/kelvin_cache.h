// KELVIN_CACHE: the Kelvin functions of the tubesheet plate terms, with the
// two psi functions of a Poisson ratio, and the radial scans made of them.
// The plate analysis of a tubesheet evaluates them at the same arguments in
// every load case, sweep and pass; each is worked out once a run.
// Run-scoped: a cache that never changes a value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace hx {

// ber, bei, ber', bei' with e^(x/sqrt 2) divided out, and
// psi1 = bei + c ber', psi2 = ber - c bei' with c = (1 - nu)/x.
struct KelvinPsiValues {
    double ber = 0, bei = 0, berp = 0, beip = 0, psi1 = 0, psi2 = 0;
};

// The terms at one radius x of a tubesheet's radial scan: Qm, Qv, Zd(x),
// Zw(x), the shear terms a(x), b(x) and psi1(x), psi2(x).
struct UhxRadialPoint {
    float qm = 0, qv = 0, zd = 0, zw = 0, a = 0, b = 0;
    float psi1 = 0, psi2 = 0;
};

struct KELVIN_CACHE {
    // The (argument, Poisson ratio) pairs asked for one at a time: the
    // plate's Xa, a scan's centre x = 0 and its rim x = Xa (a scan's inner
    // points are kept with the scan below, never here). By the bits of the
    // argument and of the Poisson ratio, in the order they were first met;
    // at most kMaxEntries of them (others are worked out every time).
    struct Entry {
        uint64_t x = 0, nu = 0;
        KelvinPsiValues values;
    };
    static constexpr std::size_t kMaxEntries = 4096;
    std::vector<Entry> entries;
    // An open-addressing table over the entries: 0 is a free slot, n the
    // entry n - 1. Twice as many slots as entries at most, so a look-up
    // meets a free slot soon. Allocated at the first look-up of a run.
    static constexpr std::size_t kSlots = 2 * kMaxEntries;
    std::vector<uint32_t> slots;

    // Whole radial scans of the tubesheet analyses, the centre x = 0 and
    // x = i Xa/n (i = 1..n): every load case and pass of a tubesheet with
    // the same plate terms scans the same radii. A scan is known by the
    // plate terms it was made from (all of them, bit for bit) and n; at most
    // kMaxScans are kept (others are worked out every time, into `spare`).
    // n is at most kMaxScanPoints; a scan holds n + 1 points.
    // The thickness design of a fixed tubesheet meets new plate terms at
    // every step of h, and the other tubesheet's design walks the same
    // steps again: a 160 in shell designed to 11 in scans 626 plate terms
    // 9,051 times. kMaxScans keeps all of them for bundles of that size;
    // the memory is reserved once and touched only as scans are kept.
    static constexpr int kMaxScanPoints = 50;
    static constexpr std::size_t kMaxScans = 1024;
    struct Scan {
        std::array<uint64_t, 10> key{};  // Xa, nu, n and the seven scaled doubles
        std::array<UhxRadialPoint, kMaxScanPoints + 1> points{};
    };
    std::vector<Scan> scans;
    // An open-addressing table over the scans, as `slots` is over the
    // entries: 0 free, n the scan n - 1.
    static constexpr std::size_t kScanSlots = 2 * kMaxScans;
    std::vector<uint32_t> scan_slots;
    Scan spare;
};

}  // namespace hx
