// Our thick-joint calculation server: analyses a flanged-and-flued expansion
// joint by the engine's own joint analysis (TEMA RCB-8, with the knuckle
// flexibility charts) for the inputs it is sent, and answers its default
// spring rate and a table of result rows. The meaning of every input, column
// and row code is in docs/thick-joint-server.md.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "parts/expansion/joint_analysis.h"
#include "platform/thickjoint/thickjoint_abi.h"

namespace hx {
// The analysis' cell checks end in here; every method catches what it throws.
void index_fault(const char* what, long long n, long long) {
    // `m_calculate` runs the analysis inside `guarded`, which turns this throw into `kFailed`.
    throw std::out_of_range(std::string(what) + " " + std::to_string(n));
}
}  // namespace hx

namespace {

namespace tj = hx::thickjoint;

constexpr int32_t kOk = 0;
constexpr int32_t kFailed = 1;
constexpr int32_t kBadArgument = 2;

// The values start at zero, so the columns that a knuckle row does not fill read as 0.
struct Row {
    int32_t code = 0;
    std::u16string name, text;
    double value[10]{};
};

// The table pointer comes first, so a caller holding the object pointer finds the methods at its
// start.
struct Server {
    void* const* table;
    uint32_t references = 1;
    // Indexed by input number. Element 0 takes the slots that `input_of_slot` does not map, and
    // the calculation never reads it.
    double input[22]{};     // inputs 1..21 (real)
    int64_t integer[22]{};  // inputs 17, 19, 20
    double default_value = 0;
    std::vector<Row> rows;
};

// Unchecked: `p` has to come from `hx_thickjoint_create` and still hold a reference.
Server* self_of(void* p) {
    return static_cast<Server*>(p);
}

// Lays out a four-byte length in bytes, the characters and a two-byte terminator that the length
// leaves out. "AB" takes 4 + 4 + 2 = 10 bytes with a stored length of 4. The result points at the
// characters, not at the block, so only `hx_thickjoint_text_free` can release it. Null means that
// no memory was left.
tj::Text make_text(const std::u16string& s) {
    const uint32_t bytes = static_cast<uint32_t>(s.size() * 2);
    char* block = static_cast<char*>(std::malloc(sizeof bytes + bytes + 2));
    if (block == nullptr) return nullptr;
    std::memcpy(block, &bytes, sizeof bytes);
    auto* chars = reinterpret_cast<char16_t*>(block + sizeof bytes);
    std::copy(s.begin(), s.end(), chars);
    chars[s.size()] = 0;
    return chars;
}

// Widens char by char, which is right for the plain ASCII labels built here.
std::u16string wide(const std::string& s) {
    return std::u16string(s.begin(), s.end());
}

// --- the calculation ---------------------------------------------------------

void calculate(Server& s) {
    // Cleared first, so an early return leaves no rows and a zero default value, not the results
    // of an earlier calculation.
    s.rows.clear();
    s.default_value = 0;
    if (s.integer[20] != 2) return;  // only the ten-column row set is served
    const double* in = s.input;
    const float ca = static_cast<float>(in[21]);
    // Input 21 comes off the thickness: inputs 5 = 0.5 and 21 = 0.125 give 0.375.
    const float t = static_cast<float>(in[5]) - ca;
    const float tc_new = static_cast<float>(in[10]);
    hx::JointAnalysisInput a;
    a.ts = static_cast<float>(in[11]);
    a.ds = static_cast<float>(in[1]) + 2 * a.ts;
    // Uses the full thickness, without taking input 21 off. Input 5 stands in when input 10 is not
    // positive: inputs 4 = 40 and 5 = 0.5 give 41.
    a.dj = static_cast<float>(in[4]) + 2 * (tc_new > 0 ? tc_new : static_cast<float>(in[5]));
    a.t = t;
    a.tc = tc_new > 0 ? tc_new - ca : 0.0f;
    a.ri = static_cast<float>(in[2]);
    // Here input 21 is added, not taken off. A zero or negative input 3 is passed on as 0.
    a.ro = in[3] > 0 ? static_cast<float>(in[3]) + ca : 0.0f;
    a.lc = static_cast<float>(in[6]);
    a.ls = static_cast<float>(in[7]);
    a.es = a.ej = a.ec = static_cast<float>(in[8]);
    a.li = static_cast<float>(in[12]);
    a.lo = static_cast<float>(in[13]);
    a.p = static_cast<float>(in[16]);
    a.n = 1;
    // Load case 1 (input 18) as case 1 (p = -b), load case 2 (input 15) as
    // case 2 (p = c, with pressure), load case 8 (input 14) as case 4
    // (p = a + c - d, with pressure).
    a.b0 = -static_cast<float>(in[18]);
    a.c0 = static_cast<float>(in[15]);
    // Taking `c0` off makes a + c come back to input 14: inputs 14 = 100 and 15 = 30 give 70, and
    // 70 + 30 = 100. `c0` therefore has to be set first.
    a.a0 = static_cast<float>(in[14]) - a.c0;
    a.case_value = 2;
    hx::JointRecord w;
    hx::ChartFlags flags;
    float f = 1;
    // The method still answers `kOk` in this case; the caller sees the failure as a row count of
    // 0.
    if (!hx::joint_analysis(a, w, flags, f)) return;
    s.default_value = w(366);
    struct Case {
        int index, plate_code, inner_code, outer_code;
        const char* label;
    };
    // `index` is the case number less one and selects a cell within groups of seven, so case 4
    // reads w(43 + 3) = w(46). Cases 1 and 2 share one code between both knuckles, so only the row
    // name tells them apart. A full result has nine rows: a plate, an inner and an outer knuckle
    // per case.
    const Case cases[3] = {{0, 1, 5, 5, "1"}, {1, 2, 3, 3, "2"}, {3, 4, 6, 7, "8"}};
    for (const Case& c : cases) {
        const int i = c.index;
        Row plate;
        plate.code = c.plate_code;
        plate.name = wide(std::string("PLATE-LC") + c.label);
        plate.text = wide(std::string("Plate, load case ") + c.label);
        const double cols[10] = {w(43 + i), w(50 + i), w(57 + i),  w(64 + i),  w(71 + i),
                                 w(78 + i), w(85 + i), w(441 + i), w(448 + i), 0};
        std::copy(cols, cols + 10, plate.value);
        // Column 10 is the largest magnitude of the first three: -12, 5 and 9 give 12. The 0 in
        // the list above only holds its place.
        plate.value[9] = std::max({std::fabs(cols[0]), std::fabs(cols[1]), std::fabs(cols[2])});
        s.rows.push_back(plate);
        for (int e = 0; e < 2; ++e) {
            Row k;
            k.code = e == 0 ? c.inner_code : c.outer_code;
            k.name = wide(std::string(e == 0 ? "INNERK-LC" : "OUTERK-LC") + c.label);
            k.text = wide(std::string(e == 0 ? "Inner K" : "Outer K") + "nuckle, case " + c.label);
            const float thk = e == 0 ? w(332) : w(333);
            // The thinner of plate and knuckle governs, which gives the higher stress.
            const float tm = std::min(t, thk);
            const float moment = e == 0 ? w(154 + i) : w(161 + i);
            // The inner row takes its cell directly. The outer row carries that force from radius
            // w(334) to w(335) and adds the load w(112 + i) on the ring between. With 10, 20, 25
            // and a load of 2 this is (200 + 2 * 225 / 2) / 25 = 17.
            const float force =
                e == 0
                    ? w(119 + i)
                    : (w(119 + i) * w(334) + w(112 + i) * (w(335) * w(335) - w(334) * w(334)) / 2) /
                          w(335);
            // `7 * e` steps to the next group of seven: for index 3, the inner row reads w(67) and
            // the outer row w(74).
            k.value[0] = w(64 + 7 * e + i);
            k.value[1] = w(78 + 7 * e + i);
            // Bending stress 6M/t² here and direct stress F/t below: a moment of 3 and a force of
            // 17 at thickness 0.5 give 72 and 34. A thickness that is not positive gives 0 instead
            // of a division by zero.
            k.value[2] = tm > 0 ? 6 * moment / (tm * tm) : 0;
            k.value[3] = tm > 0 ? force / tm : 0;
            k.value[4] = w((e == 0 ? 441 : 448) + i);
            s.rows.push_back(k);
        }
    }
}

// --- the methods -------------------------------------------------------------

template <typename F>
int32_t guarded(F&& body) {
    // Exceptions must not cross into the caller, which knows only status codes.
    try {
        return body();
    } catch (...) {
        return kFailed;
    }
}

uint32_t m_add_ref(void* p) {
    return ++self_of(p)->references;
}
uint32_t m_release(void* p) {
    Server* s = self_of(p);
    // Kept in a local because `s` is gone after the delete. The creator's own reference counts as
    // the first.
    const uint32_t left = --s->references;
    if (left == 0) delete s;
    return left;
}
// Writes no out value, so a caller has to look at the status.
int32_t m_unsupported(void*) {
    return kFailed;
}

// SetInput n / GetInput n by slot.
int input_of_slot(int slot) {
    // Two neighbouring slots share an input: 7 and 8 give 1, 35 and 36 give 15.
    if (slot >= 7 && slot <= 36) return (slot - 7) / 2 + 1;  // 1..15
    if (slot == 37 || slot == 38) return 21;
    if (slot == 41 || slot == 42) return 16;
    if (slot == 55 || slot == 56) return 18;
    return 0;
}

// The slot is a template argument, so each table entry is a function of its own that needs no slot
// number from the caller. Setting an input leaves existing rows alone until the next calculation.
template <int Slot>
int32_t m_set_double(void* p, double v) {
    self_of(p)->input[input_of_slot(Slot)] = v;
    return kOk;
}
template <int Slot>
int32_t m_get_double(void* p, double* out) {
    if (out == nullptr) return kBadArgument;
    *out = self_of(p)->input[input_of_slot(Slot)];
    return kOk;
}
int32_t m_set_input17(void* p, int32_t v) {
    self_of(p)->integer[17] = v;
    return kOk;
}
int32_t m_set_input19(void* p, int64_t v) {
    self_of(p)->integer[19] = v;
    return kOk;
}
// Has to be 2 before `m_calculate`, or no rows are produced.
int32_t m_set_input20(void* p, int32_t v) {
    self_of(p)->integer[20] = v;
    return kOk;
}
int32_t m_calculate(void* p, int64_t* out) {
    return guarded([&] {
        calculate(*self_of(p));
        // The count is optional; a null `out` still runs the calculation.
        if (out != nullptr) *out = static_cast<int64_t>(self_of(p)->rows.size());
        return kOk;
    });
}
int32_t m_row_count(void* p, int64_t* out) {
    if (out == nullptr) return kBadArgument;
    *out = static_cast<int64_t>(self_of(p)->rows.size());
    return kOk;
}
int32_t m_default_value(void* p, double* out) {
    if (out == nullptr) return kBadArgument;
    *out = self_of(p)->default_value;
    return kOk;
}
// Rows count from 1: with nine rows, 0 and 10 give null. The pointer is good only until the next
// calculation, which clears the rows.
const Row* row_of(void* p, int64_t row) {
    const Server* s = self_of(p);
    if (row < 1 || row > static_cast<int64_t>(s->rows.size())) return nullptr;
    return &s->rows[static_cast<std::size_t>(row - 1)];
}
int32_t m_row_code(void* p, int64_t row, int32_t* out) {
    const Row* r = row_of(p, row);
    if (r == nullptr || out == nullptr) return kBadArgument;
    *out = r->code;
    return kOk;
}
// Each successful call allocates a new text, which the caller has to release with
// `hx_thickjoint_text_free`.
int32_t m_row_name(void* p, int64_t row, tj::Text* out) {
    const Row* r = row_of(p, row);
    if (r == nullptr || out == nullptr) return kBadArgument;
    *out = make_text(r->name);
    return *out != nullptr ? kOk : kFailed;
}
int32_t m_row_text(void* p, int64_t row, tj::Text* out) {
    const Row* r = row_of(p, row);
    if (r == nullptr || out == nullptr) return kBadArgument;
    *out = make_text(r->text);
    return *out != nullptr ? kOk : kFailed;
}
template <int Column>
int32_t m_row_value(void* p, int64_t row, double* out) {
    const Row* r = row_of(p, row);
    if (r == nullptr || out == nullptr) return kBadArgument;
    *out = r->value[Column - 1];
    return kOk;
}

template <int... Slots>
void fill_pairs(void** table, std::integer_sequence<int, Slots...>) {
    ((table[7 + 2 * Slots] = reinterpret_cast<void*>(&m_get_double<7 + 2 * Slots>),
      table[8 + 2 * Slots] = reinterpret_cast<void*>(&m_set_double<8 + 2 * Slots>)),
     ...);
}

struct Table {
    void* slot[tj::kSlots];
    Table() {
        // Fills the whole table first, so a slot without a method fails cleanly instead of jumping
        // through null. The later assignments overwrite this, and may overwrite the pairs too, so
        // their order matters.
        for (void*& e : slot) e = reinterpret_cast<void*>(&m_unsupported);
        slot[1] = reinterpret_cast<void*>(&m_add_ref);
        slot[tj::slot::RELEASE] = reinterpret_cast<void*>(&m_release);
        // Odd slots read and even slots write: index 0 gives 7 and 8, index 17 gives 41 and 42.
        fill_pairs(slot, std::make_integer_sequence<int, 18>{});  // slots 7..42
        slot[43] = reinterpret_cast<void*>(&m_unsupported);
        slot[tj::slot::SET_INPUT17] = reinterpret_cast<void*>(&m_set_input17);
        slot[tj::slot::GET_DEFAULT_VALUE] = reinterpret_cast<void*>(&m_default_value);
        slot[tj::slot::GET_ROW_COUNT] = reinterpret_cast<void*>(&m_row_count);
        slot[tj::slot::GET_ROW_TEXT] = reinterpret_cast<void*>(&m_row_text);
        slot[55] = reinterpret_cast<void*>(&m_get_double<55>);
        slot[tj::slot::SET_INPUT18] = reinterpret_cast<void*>(&m_set_double<56>);
        slot[tj::slot::CALCULATE] = reinterpret_cast<void*>(&m_calculate);
        slot[tj::slot::SET_INPUT19] = reinterpret_cast<void*>(&m_set_input19);
        slot[tj::slot::GET_ROW_CODE] = reinterpret_cast<void*>(&m_row_code);
        slot[tj::slot::GET_ROW_NAME] = reinterpret_cast<void*>(&m_row_name);
        slot[tj::slot::SET_INPUT20] = reinterpret_cast<void*>(&m_set_input20);
        slot[tj::slot::kRowValue[0]] = reinterpret_cast<void*>(&m_row_value<1>);
        slot[tj::slot::kRowValue[1]] = reinterpret_cast<void*>(&m_row_value<2>);
        slot[tj::slot::kRowValue[2]] = reinterpret_cast<void*>(&m_row_value<3>);
        slot[tj::slot::kRowValue[3]] = reinterpret_cast<void*>(&m_row_value<4>);
        slot[tj::slot::kRowValue[4]] = reinterpret_cast<void*>(&m_row_value<5>);
        slot[tj::slot::kRowValue[5]] = reinterpret_cast<void*>(&m_row_value<6>);
        slot[tj::slot::kRowValue[6]] = reinterpret_cast<void*>(&m_row_value<7>);
        slot[tj::slot::kRowValue[7]] = reinterpret_cast<void*>(&m_row_value<8>);
        slot[tj::slot::kRowValue[8]] = reinterpret_cast<void*>(&m_row_value<9>);
        slot[tj::slot::kRowValue[9]] = reinterpret_cast<void*>(&m_row_value<10>);
    }
};

// Built once at first use and kept until the program ends, since the objects hold a pointer into
// it.
const Table& table() {
    static const Table t;
    return t;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int32_t hx_thickjoint_create(const uint8_t* class_id,
                                                                    const uint8_t* interface_id,
                                                                    void** object) {
    if (object == nullptr) return kBadArgument;
    *object = nullptr;
    // Both 16-byte identifiers have to match. The out pointer is already null here, so a refused
    // caller holds no stale object.
    if (class_id == nullptr || interface_id == nullptr ||
        std::memcmp(class_id, tj::kClassId, 16) != 0 ||
        std::memcmp(interface_id, tj::kInterfaceId, 16) != 0)
        return kBadArgument;
    // Starts with one reference, which belongs to the caller and is given back through the release
    // slot.
    Server* s = new (std::nothrow) Server{table().slot, 1, {}, {}, 0, {}};
    if (s == nullptr) return kFailed;
    *object = s;
    return kOk;
}

__attribute__((visibility("default"))) char16_t* hx_thickjoint_text_alloc(const char16_t* chars,
                                                                          uint32_t count) {
    // Copies exactly `count` characters, zeros included, so `chars` needs no terminator.
    return make_text(std::u16string(chars, count));
}

__attribute__((visibility("default"))) void hx_thickjoint_text_free(char16_t* text) {
    // Steps back over the length to the start of the block, so `text` has to be a pointer that
    // `make_text` returned.
    if (text != nullptr) std::free(reinterpret_cast<char*>(text) - sizeof(uint32_t));
}

}  // extern "C"
