// The neck check that may stand in for the area replacement of an opening
// (alternative rules for nozzles without reinforcement calculation by two
// dimensionless indices of the neck and the shell), and the attachment
// sketch labels it admits.
#pragma once

#include <cstdint>

#include "parts/nozzles/record_block.h"
#include "util/fixed_text.h"

namespace hx {

// The label of attachment sketch `code` (0 to 15: "(c)", "(a)", "(b)",
// "(a-1)", "(a-1)(c)", "(d)", "(e)", "(h)", "(i)", "(j)", "(k)", "(q)",
// "(s)"), blank-padded to 8 characters; other codes leave `label` as it is.
// With `test` = 1, `found` tells whether the label is one of the sketches
// that admit the neck check.
void B_SKETCH_LABEL(int64_t code, FixedText<8>& label, int64_t test, int64_t& found);

// The two indices of the neck check for a shell of mean diameter Dm and
// wall T', a neck of outside diameter do and wall tn, and the shell's
// required thickness tr: with rho = d/D = (do - tn)/Dm, lambda = rho
// sqrt(Dm/T') and r = tn/T',
//   i1 = (1.25 lambda + 2 + 2 rho^1.5 sqrt(r)) / (r^1.5 sqrt(rho) + 1), met when
//        i1 <= 2.95 T'/tr;
//   i2 = (((228 rho + c1 r) r + c2) lambda + 155) /
//        ((108 lambda + 228 rho^2 + 228) lambda + 152), c1, c2 = 54, 318 when
//        r > 1, else 162, 210; met when i2 >= (0.93 + 0.005 lambda) tr/T'.
// The check applies only while Rm/t = Dm/(2 T') is at most 250 (rho <= 0.5)
// or 100 (rho > 0.5).
struct NeckIndices {
    float DT = 0, rho = 0, lambda = 0, Rm_t = 0, Rm_t_limit = 0, r = 0;
    float c1 = 0, c2 = 0, i1 = 0, i2 = 0, limit1 = 0, limit2 = 0, reach = 0;
    bool applicable = false, first_ok = false, second_ok = false;
};

NeckIndices neck_indices(float Dm, float T, float do_, float tn, float tr);

// The neck check of opening k (run when input item 238 is 2): the host's
// and the neck's materials within their time-dependent limits with
// yield-to-tensile ratios of at most 0.8, an inside diameter of at most
// 24 in, no head offset, an admitted sketch, and both indices met, the neck
// raised through its schedules (or plate increments) while they are not.
// Sets column 29 of k to 1 when the neck passes (and its raised wall to the
// neck's thickness cell); fills record 5 of the write buffer.
void B_NOZ_RATIO_CHECK(int64_t k, float tr, float offset, float form, const RecordBlock& host,
                       const RecordBlock& neck, bool large, int64_t code);

}  // namespace hx
