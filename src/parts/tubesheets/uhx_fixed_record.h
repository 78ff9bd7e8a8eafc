// What the ASME fixed-tubesheet analysis (UHX-13) leaves for the report
// writers and the host: the 500-word analysis record of a case, the
// per-case snapshots, the per-case arrays of FIXED_TS_RESULTS and
// UHX_FIXED_RESULTS with their summaries and limit marks, the records
// stored under components 15/16 (pass 1) and 120/121 (final), and the
// named results of a design call.
#pragma once

#include "data/cells.h"
#include "parts/tubesheets/uhx_fixed.h"
#include "parts/tubesheets/uhx_fixed_case.h"
#include "parts/tubesheets/uhx_fixed_work.h"

namespace hx::uhx13 {

// One evaluated case of one pass.
struct CaseView {
    const FixedWork& w;
    const UhxFixedArgs& a;
    const PassGeometry& g;
    const Uhx13Input& in;
    const Uhx13Result& r;
    int pass = 1;
    int sweep = 1;
};

inline constexpr int kRecordWords = 500;

// The words 1..500 of an analysis record where they are kept (a snapshot
// of UHX_SNAPSHOTS), word n as words(n); n is checked where cells are.
class UhxRecord {
  public:
    explicit UhxRecord(float* first) : first_(first) {}
    float& operator()(int n) const {
#if HX_INDEX_CHECKS
        if (n < 1 || n > kRecordWords) index_fault("record word", n, kRecordWords);
#endif
        return first_[n - 1];
    }

  private:
    float* first_;
};

// Words 1 to 299 of the analysis record for the case (the rest 0).
void fill_uhx_record(const CaseView& v, const UhxRecord& words);

// The case's per-case arrays (of its sweep) in both result blocks and its
// snapshot in UHX_SNAPSHOTS; `failed`: a check of the case fails.
void store_case_results(const CaseView& v, bool failed);

// A pass that stores its cases writes the snapshot of every case of every
// sweep of the side and pass (one block of UHX_SNAPSHOTS) and every per-case
// array of FIXED_TS_RESULTS (a few values on each of its pages): the pages
// of both are made present in one call each before.
void prefault_case_stores(int side, int pass);

// The stored case of a side and pass: input item 295 when it names a
// computed case, else the governing one; 0 when there is none.
int stored_case(int side, int pass, int governing);

// The snapshot of (case, pass) of the side, with the pass words 243, 244,
// 257, 258 and the governing case (159) and sweep (263) of the call, is
// stored by DSKIO as the record of `component`; component array 31 of
// component 15 (16) = the pass. The write buffer is the caller's again
// afterwards.
struct PassWords {
    float h_req1 = 0, h_req2 = 0, h1 = 0, h2 = 0;
    int sweep = 1;  // the sweep of the snapshot (word 263)
};
void store_uhx_record(int side, int pass, int load_case, int component, const PassWords& words);

// After the final run of a design call: the limit marks of both passes
// (words 10-20 of FIXED_TS_RESULTS), the summary arrays and the most
// compressive tube stresses of the side. Returns the largest |sigma_t| of
// the side over both passes ("TubesLongStrMaxCalc").
float finish_side_results(int side, float max47_shell, float max47_channel);

// The named results of a design call for the stored case's record.
struct NamedExtras {
    float h_control = 0, thickness = 0, hg_eff = 0, mu_star = 0, nu_star = 0;
    float max47_shell = 0, max47_channel = 0, tubes_long_max = 0;
    int stored_case = 0;
};
void write_fixed_named_results(const CaseView& v, const NamedExtras& x);

// Closing steps of a design call: weld dimensions of the tubesheet-to-
// shell/channel joint, the component-array cells, the thick-joint server
// rows (front tubesheet, input item 586 = 2).
void closing_steps(const FixedWork& w, const UhxFixedArgs& a, const PassGeometry& g,
                   int governing_pass, float h_control);

}  // namespace hx::uhx13
