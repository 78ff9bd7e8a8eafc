/*
 * Runs joint calculations on an external server object and copies the answers into the engine's
 * tables. The server state in engine() is shared by the routines here, and its use_count, 0 or 1,
 * decides whether calls go out. B_EXJSRV_RESULTS drives the whole sequence: it sends the inputs,
 * which creates the object if none is held, then calculates, and only then reads the row count,
 * default value and rows. B_EXJSRV_CLOSE ends the object's life, and a later send creates a new
 * one.
 */
#include "parts/expansion/thick_joint_client.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/access.h"
#include "parts/expansion/joint_shared_words.h"
#include "platform/thickjoint/thickjoint_abi.h"
#include "platform/thickjoint/thickjoint_client.h"
#include "run/messages.h"
#include "run/run_services.h"

namespace hx {

namespace tj = thickjoint;

namespace {

COM_SERVER_STATE& state() {
    return engine().exj_server;
}

// A failed creation leaves use_count at 0, so the next open or send tries again, while
// reported_missing keeps the console line to one.
void create() {
    COM_SERVER_STATE& s = state();
    const int32_t status = thickjoint_create(s, engine().paths.program_folder.trimmed());
    if (status == 0) {
        s.use_count = 1;
        return;
    }
    s.use_count = 0;
    if (!s.reported_missing) {
        s.reported_missing = true;
        SEND_HOST_LINE(std::string("Thick-joint server XEQ/") + tj::kLibraryName +
                       " not available (status " + std::to_string(status) +
                       "): the joint is reported from the library's own analysis");
    }
}

// One guarded call: skipped, with its cells unchanged, when no object is held.
template <typename F>
void call(F&& method) {
    COM_SERVER_STATE& s = state();
    if (s.use_count > 0) s.status = method(s.object);
}

}  // namespace

bool exjsrv_available() {
    return state().use_count > 0;
}

void B_EXJSRV_OPEN() {
    if (state().use_count > 0) return;
    create();
}

void B_EXJSRV_CLOSE() {
    COM_SERVER_STATE& s = state();
    if (s.use_count <= 0) return;
    thickjoint_release_object(s);
    s.use_count -= 1;
}

void B_EXJSRV_SEND_INPUTS() {
    if (state().use_count <= 0) create();
    if (state().use_count != 1) return;
    const EXJSRV_INPUTS& in = engine().exjsrv_inputs;
    void* o = state().object;
    // Inputs 1 to 15 are all doubles and share a loop. The rest go one by one because 17 and 20
    // are 32-bit integers and 19 is a 64-bit one.
    for (int n = 1; n <= 15; ++n) thickjoint_set_double(o, tj::slot::set_input(n), in.real(n));
    thickjoint_set_double(o, tj::slot::SET_INPUT16, in.real(exjsrv::PRESSURE));
    thickjoint_set_int32(o, tj::slot::SET_INPUT17,
                         static_cast<int32_t>(in.integer(exjsrv::FIXED_ZERO)));
    thickjoint_set_double(o, tj::slot::SET_INPUT18, in.real(exjsrv::CASE_1_VALUE));
    thickjoint_set_int64(o, tj::slot::SET_INPUT19, in.integer(exjsrv::REQUEST_SWITCH));
    thickjoint_set_int32(o, tj::slot::SET_INPUT20,
                         static_cast<int32_t>(in.integer(exjsrv::RESULTS_SWITCH)));
    thickjoint_set_double(o, tj::slot::SET_INPUT21, in.real(exjsrv::SIDE_CORROSION));
}

void B_EXJSRV_RESULTS(int64_t side, int64_t mode) {
    EngineState& e = engine();
    COM_SERVER_STATE& s = e.exj_server;
    // Must be set before the send, which passes it on as input 20. The cell keeps the 2
    // afterwards.
    e.exjsrv_inputs.integer(exjsrv::RESULTS_SWITCH) = 2;
    B_EXJSRV_SEND_INPUTS();
    int64_t result = 0;
    call([&](void* o) { return thickjoint_calculate(o, result); });
    call([&](void* o) { return thickjoint_get_int64(o, tj::slot::GET_ROW_COUNT, s.row_count); });
    // The row arrays hold 50 rows: more are cut to 50, and the console says so.
    if (s.row_count > kServerRows) {
        SEND_HOST_LINE("Thick-joint server: " + std::to_string(s.row_count) +
                       " result rows, the first 50 are kept");
        s.row_count = kServerRows;
    }
    if (s.row_count < 0) s.row_count = 0;
    e.exj_stress.row_count = static_cast<float>(s.row_count);
    if (e.exj_stress.row_count == 0) {
        // The cell holds 117 only while the message is emitted, then gets the caller's value back.
        const float saved = RC(rc::ICOMP);
        RC(rc::ICOMP) = 117;
        B_EMIT_MESSAGE(896, msg::WARNING, 0, 0);
        RC(rc::ICOMP) = saved;
    }
    call([&](void* o) {
        return thickjoint_get_double(o, tj::slot::GET_DEFAULT_VALUE, e.exjsrv_inputs.default_value);
    });
    if (mode == 1 || s.use_count <= 0) return;
    // Any side other than 2 lands in column 0.
    const int sd = side == 2 ? 1 : 0;
    EXJSRV_ROWS& rows = e.exjsrv_rows;
    // The server counts rows from 1, the name, text and value arrays from 0. Code, name and text
    // have no side index, so a run for the other side overwrites them, while the values of both
    // sides are kept.
    for (int64_t i = 1; i <= s.row_count; ++i) {
        s.row_index = i;
        int32_t code = 0;
        call([&](void* o) { return thickjoint_get_row_int32(o, tj::slot::GET_ROW_CODE, i, code); });
        // Keeps the low 16 bits as a signed number: 65537 becomes 1 and 65535 becomes -1.
        rows.code(i) = static_cast<int16_t>(code & 0xffff);
        const auto text = [&](int slot, FixedText<kServerTextWidth>& field) {
            call([&](void*) {
                return thickjoint_get_row_text(s, slot, i,
                                               std::span<char>(field.data(), kServerTextWidth));
            });
        };
        text(tj::slot::GET_ROW_NAME, rows.name[static_cast<std::size_t>(i - 1)]);
        text(tj::slot::GET_ROW_TEXT, rows.text[static_cast<std::size_t>(i - 1)]);
        for (int c = 0; c < kServerColumns; ++c) {
            double v = 0;
            call([&](void* o) {
                return thickjoint_get_row_double(o, tj::slot::kRowValue[c], i, v);
            });
            rows.value[c][i - 1][sd] = static_cast<float>(v);
        }
    }
}

}  // namespace hx
