#include "run/main_routine.h"

#include "data/engine_state.h"
#include "host/results_export.h"
#include "runhost.h"

namespace hx {

void B_RUN_ENGINE() {
    KMAIN();
    // A run set-up that failed stops the run: the sections do not run.
    if (engine().run_status.stopped) return;
    B_bmain1();
    B_bmain2();
    runhost_notice();
    B_EXPORT_GEOMETRY();
}

}  // namespace hx
