// The client of the thick-joint calculation server (input item 586 = 2): it
// creates and releases the server object, sends it the 21 joint inputs of
// EXJSRV_INPUTS, starts its calculation and copies its default spring rate
// and its result rows into EXJSRV_INPUTS, EXJSRV_ROWS and the row count word
// of EXJ_STRESS_TABLE. The server is a plug-in of the program folder
// (platform/thickjoint); without it every call is skipped and the joint is
// reported from the library's own analysis.
#pragma once

#include <cstdint>

namespace hx {

void B_EXJSRV_OPEN();
void B_EXJSRV_CLOSE();
void B_EXJSRV_SEND_INPUTS();
// side 1 (corroded) or 2 (new); mode 1 value only, any other mode rows too.
void B_EXJSRV_RESULTS(int64_t side, int64_t mode);

// True when a server object is held.
bool exjsrv_available();

}  // namespace hx
