// The page-capture fixture of the fixed-tubesheet report writers' tests:
// word n (1..500) of the analysis record in the read buffers and a report
// frame of the front tubesheet in the writers' "DO " mode.
#pragma once

#include "data/engine_state.h"
#include "data/record_word_ref.h"
#include "reports/pressure/page_capture.h"
#include "reports/tubesheets/fixed_report.h"

namespace hx::test {

class FixedReportCapture : public PageCapture {
  protected:
    static float& rw(int n) { return word_written(engine().records.read.word, n); }
    static FixedReportFrame frame(int config = 1) {
        FixedReportFrame fr;
        fr.mode = "DO ";
        fr.config = config;
        return fr;
    }
};

}  // namespace hx::test
