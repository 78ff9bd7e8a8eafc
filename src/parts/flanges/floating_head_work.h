// The working values of one calculation of the inside floating head
// (B_SIFHF) and its steps: the joint's rules, materials, bolting and the
// welded cover (floating_head_calc.cpp); the dish-only cover with its ring
// flange and the split backing ring (floating_head_cover_ring.cpp).
#pragma once

#include <array>

#include "data/cells.h"
#include "parts/flanges/dished_cover.h"
#include "parts/flanges/floating_head_bolting.h"
#include "parts/flanges/floating_head_calc.h"
#include "parts/flanges/welded_cover.h"

namespace hx::floating_head {

struct Sifhf {
    Cells<float, 80>& in;  // the argument block (ifh words)
    IfhCoverRecord cover;
    float lf = 1;           // length factor of the job
    bool us = true;         // US customary units
    int pass = 0;           // 0 design, 1 new and cold, 2 corroded (ifh::PASS)
    int code = 5;           // arrangement: 5 split backing ring, 9 no ring
    float area_factor = 1;  // required ratio of Ab to Am
    int seating_rule = 0;   // 2: the flange design bolt load is Ab Sa
    float td = 0;           // design temperature of the floating head
    float tamb = 70;        // ambient temperature
    float dflt = 0;         // default allowance by TEMA class
    float ds = 0;           // shell inside diameter
    float dt = 0;           // tubesheet outside diameter the flange must clear
    float dir = 1;          // rounding of the bolt circle and outside diameter
    Materials m{};
    float fmat = 0, rmat = 0, cmat = 0, bmat = 0;  // flange, ring, cover, bolt materials
    Allowances ca{};
    float p = 0;   // P, on the concave side of the cover
    float pr = 0;  // P', on the convex side
    Bolting j{};
    bool welded = false;  // a cover welded into the flange bore
    int flange_type = 15;
    WeldedCover wc{};
    CoverAttachment att{};
    float sa = 0;                            // bolt allowable at ambient temperature
    float a_corroded = 0;                    // flange outside diameter less its allowance
    float given_flange_t = 0;                // given flange thickness less its allowance; 0: none
    DishedRing dish_loads{};                 // the ring of a dish-only cover as designed
    std::array<float, 8> second_pressure{};  // welded cover: its loads under P'
};

// The dish-only cover of Appendix 1-6 and its ring flange: the dish, its
// records and ratings, the ring thickness with the dish offset, its rigidity
// and its words of XFL. False when the ring has no design.
bool cover_and_ring_flange(Sifhf& s);

// The split backing ring (arrangement 5) as a loose ring flange: its trials,
// its words of XFL and FLOAT_HEAD_DATA, and in the design pass its sizing
// for bending and shear and its rigidity. False when no trial has a design.
bool backing_ring(Sifhf& s);

}  // namespace hx::floating_head
