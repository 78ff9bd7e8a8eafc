#include "input/default_materials.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "input/default_type_codes.h"
#include "material/mat_prop.h"
#include "output/unit_line_io.h"
#include "run/file_units.h"
#include "run/messages.h"
#include "run/run_services.h"
#include "util/binary_record.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

constexpr float kLastClass = 100.0f;

bool in(float v, float lo, float hi) {
    return v >= lo && v <= hi;
}

// A material cell holding a class number rather than a material code.
bool is_class(float m) {
    return m > 0 && m <= kLastClass;
}

// The record's value number of column j of class c, in single precision as
// the record is laid out, truncated.
int64_t value_number(float c, int j) {
    return trunc_to_int64((c - 1.0f) * 25.0f + static_cast<float>(j));
}

// Value i of the record; a number outside the record (a class number that is
// not a whole class, an input item out of range) has no value.
float record_value(int64_t i) {
    const DEFAULT_MATERIAL_RECORD& r = engine().default_materials;
    if (!r.value.has(i)) return 0.0f;
    const float v = r.value(i);
    return std::isfinite(v) ? v : 0.0f;
}

// A record value that names a material: class numbers and values that are
// not positive do not.
bool names_material(float v) {
    return v > kLastClass;
}

bool is_gasket(int64_t k) {
    return in(static_cast<float>(k), 31, 36) || in(static_cast<float>(k), 171, 180);
}

int64_t design_code() {
    return trunc_to_int64(ZDIMG(comp::GENERAL_CODES));
}

int64_t code_option() {
    return trunc_to_int64(RC(rc::CODE_OPTION));
}

// Record 1 of the default-material file, little-endian single-precision
// values.
bool read_default_record(std::string_view name) {
    const int64_t u = engine().units.cell(unit::STANDARD_DATA);
    if (OPEN_CLOSE_UNIT(1, u, name, "PDA", 4, kDefaultMaterialRecordBytes, "DUDFORZZ") != 0)
        return false;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(kDefaultMaterialRecordBytes));
    const bool ok = unit_read_direct(u, 1, bytes.data(), bytes.size());
    OPEN_CLOSE_UNIT(2, u, name, "PDA", 4, 0, "DUDFORZZ");
    if (!ok) return false;
    DEFAULT_MATERIAL_RECORD& r = engine().default_materials;
    ByteReader in(bytes.data(), bytes.size());
    for (int i = 1; i <= kDefaultMaterialValues; ++i) in.f32(r.value(i));
    r.read = in.ok();
    return r.read;
}

// The default-material file could not be read: no class number may pass
// for a material code. Every material cell that holds one is cleared, with
// error 108 for its component, and so are the further class cells.
void clear_unresolved_classes(std::string_view name) {
    const int64_t screen = engine().units.cell(unit::TRACE);
    FixedText<80> line(" FAILED TO READ RECORD FOR DEFAULT MATERIAL ");
    int64_t length = 80;
    UNIT_LINE_IO(screen, 3, length, line, ' ');
    SEND_HOST_LINE("ZELKA - Cannot read the default-material file " + std::string(name) + ".PDA");
    for (int k = 1; k <= kComponents; ++k) {
        if (default_material_column(k) == 0 || !is_class(ZMAT(k))) continue;
        RC(rc::ICOMP) = static_cast<float>(k);
        B_EMIT_MESSAGE(108, msg::ERROR, ZMAT(k), 0.0f);
        ZMAT(k) = 0.0f;
    }
    for (int k : {1, 2, 3, 4, 5, 6, 7, 123, 126, 127})
        if (is_class(A(25, k))) A(25, k) = 0.0f;
    if (is_class(cell::exp_joint_given_material())) cell::exp_joint_given_material() = 0.0f;
    if (is_class(cell::bellows_ring_material())) cell::bellows_ring_material() = 0.0f;
}

// The value number of a component's class m in column j, with the
// diameter, tubesheet and flange variants.
int64_t class_value_number(int64_t k, float m, int j, float d0) {
    const int64_t i0 = value_number(m, j);
    if (j < 4) {
        float d = ZOD(k);
        if (k == 127 && !(d > 0)) d = ZDIME(comp::KETTLE_CYLINDER);
        if (!(d > 0)) d = d0;
        const float limit = ZTKS(comp::GENERAL_CODES) * record_value(i0);
        const bool outside_nozzles = k < 60 || k > 80;
        if (d > limit || (ZDIME(comp::GENERAL_CODES) > 0 && outside_nozzles) ||
            (d == limit && k == 4 && in(ZTYP(comp::REAR_HEAD_CYLINDER), 50, 59)))
            return i0 + 2;
        return i0 + 1;
    }
    if (j == 5) {
        const bool forged =
            ZTYP(k) == 1 || (!in(ZTYP(k - 9), 30, 39) && ZMAT(k + 16) != 0 && !(ZMAT(k + 13) > 0));
        return forged ? i0 + 10 : i0;
    }
    if (j == 6 && ZTYP(k) >= 40) return i0 + 6;
    return i0;
}

// A further class cell (0 < c <= 100) replaced by the record value of its
// class in column j.
void resolve_class_cell(float& cell, int j) {
    if (is_class(cell)) cell = record_value(value_number(cell, j));
}

// 4.9 Derived materials of the shell and the kettle cylinder (their
// stiffening rings take the plate material) and the warning on materials
// that the code no longer lists (message 62).
void derived_values(int64_t k) {
    const auto ring = [](int64_t part, int64_t ring_component) {
        if (ZMAT(ring_component) != 0) return;
        float t = 0.0f;
        B_GET_MAT_PROP(1, ZMAT(part), t, 0.0f, 0.0f);
        const Cells<float, 30>& h = engine().material.result;
        if (h(4) == 51) {
            ZMAT(ring_component) = ZDIMD(ring_component) = ZMAT(part);
        } else if (h(7) > 0) {
            ZMAT(ring_component) = ZDIMD(ring_component) = h(7);
        }
    };
    if (k == 1) ring(1, 184);
    if (k == 127) ring(127, 183);
    const float m = ZMAT(k);
    if (code_option() <= 1 && (m == 1104 || m == 1155 || m == 1156 || m == 1274 || m == 1279)) {
        RC(rc::ICOMP) = static_cast<float>(k);
        B_EMIT_MESSAGE(62, msg::WARNING, m, 0.0f);
    }
}

// 4. The material of component k.
void assign_component(int64_t k, float d0) {
    int j = default_material_column(k);
    float m = ZMAT(k);
    if (j < 1 || !(m > 0)) return;

    // 4.1 The expansion joint keeps a given code; the classes of its
    // further material cells are resolved with it.
    float given = 0.0f;
    bool joint_class = false;
    if (k == 117) {
        if (m > kLastClass) given = m;
        if (is_class(cell::bellows_ring_material()) && m > kLastClass) {
            m = ZMAT(comp::EXP_JOINT) = cell::bellows_ring_material();
            joint_class = true;
        }
        if (is_class(cell::exp_joint_given_material()) && m > kLastClass) {
            m = ZMAT(comp::EXP_JOINT) = cell::exp_joint_given_material();
            joint_class = true;
        }
    }
    if (m > kLastClass && !joint_class) {
        derived_values(k);
        return;
    }

    // 4.3 Gaskets: the floating head's gaskets of an ASME job, and the
    // gasket classes of the table.
    if (is_gasket(k)) {
        if (ZTYP(comp::REAR_HEAD_CYLINDER) > 80 && ZTYP(comp::REAR_HEAD_CYLINDER) < 90 &&
            ZDIMG(comp::GENERAL_CODES) <= 1 && (k == 32 || k == 36))
            m = ZMAT(k) = 1326;
        if (m > kLastClass) {
            derived_values(k);
            return;
        }
        const float code = gasket_class_code(m, code_option());
        if (code > 0) {
            ZMAT(k) = code;
            return;
        }
    }

    // 4.4 Nozzles with lap-joint and similar flange types use column 12.
    if (k >= 61 && k <= 70 && (ZTYP(k) == 48 || ZTYP(k) == 56 || ZTYP(k) == 57)) j = 12;
    const int64_t i = class_value_number(k, m, j, d0);

    // 4.8 Class 34: the tubesheets and tubes of the special pairing.
    if (m == 34 && (k == 11 || k == 12 || k == 38)) {
        ZMAT(k) = k == 38 ? 9201.0f : 9202.0f;
        return;
    }
    const float v = record_value(i);
    ZMAT(k) = names_material(v) ? v : fallback_material(k, design_code());
    if (k == 117) {
        if (given > 0) ZMAT(comp::EXP_JOINT) = given;
        resolve_class_cell(cell::exp_joint_given_material(), j);
        resolve_class_cell(cell::bellows_ring_material(), j);
    }
    if ((k >= 1 && k <= 7) || k == 126 || k == 127)
        resolve_class_cell(A(25, k), k >= 5 && k <= 7 ? 4 : 3);
    derived_values(k);
}

}  // namespace

std::string_view default_material_file(float material_standard) {
    if (material_standard == 2) return "N_MTLCDP";
    if (material_standard == 3) return "N_MTLDIN";
    if (material_standard == 4) return "N_MTLJIS";
    if (material_standard == 5) return "N_MTLEN";
    return "N_MTLDEF";
}

int default_material_column(int64_t k) {
    const auto between = [k](int lo, int hi) { return k >= lo && k <= hi; };
    if (between(1, 4) || between(61, 70) || k == 127 || between(151, 160)) return 1;
    if (between(8, 10) || between(91, 100) || between(161, 170) || between(183, 200)) return 3;
    if (between(5, 7) || between(71, 80) || k == 126) return 4;
    if (between(11, 16)) return 5;
    if (between(17, 27) || k == 29 || between(81, 90) || between(107, 113) || between(118, 120) ||
        between(141, 150))
        return 6;
    if (between(31, 36) || between(171, 180)) return 7;
    if (k == 38 || between(41, 42)) return 8;
    if (k == 37 || between(39, 40) || between(43, 46) || k == 114) return 9;
    if (between(47, 50)) return 10;
    if (between(51, 60) || between(181, 182)) return 11;
    if (between(101, 106) || between(131, 140)) return 13;
    if (between(115, 117)) return 14;
    return 0;
}

float fallback_material(int64_t k, int64_t d) {
    if (d < 1 || d > 4) return 0.0f;
    static constexpr float kMainParts[4] = {1109, 2203, 3021, 24000};
    static constexpr float kGaskets[4] = {1320, 2320, 3307, 1320};
    static constexpr float kTubes[4] = {1403, 2701, 3491, 24223};
    static constexpr float kBolting[4] = {1159, 2600, 3701, 24611};
    if ((k >= 1 && k <= 7) || k == 11 || k == 12 || (k >= 17 && k <= 25) || k == 39 || k == 114 ||
        k == 126 || k == 127)
        return kMainParts[d - 1];
    if (k >= 31 && k <= 36) return kGaskets[d - 1];
    if (k == 38) return kTubes[d - 1];
    if (k >= 101 && k <= 106) return kBolting[d - 1];
    return 0.0f;
}

float gasket_class_code(float b, int64_t option) {
    if (b >= 81 && b <= 89) b -= 30.0f;
    static constexpr float kOption3[10] = {3307, 3305, 3322, 3300, 3324,
                                           3308, 3323, 3307, 3326, 3307};
    static constexpr float kOther[10] = {1330, 1306, 1311, 1314, 1330,
                                         1303, 1327, 1326, 1325, 1345};
    for (int n = 51; n <= 60; ++n)
        if (b == static_cast<float>(n)) return option == 3 ? kOption3[n - 51] : kOther[n - 51];
    return 0.0f;
}

void B_PLSET() {
    host_status_line(1, " B_PLSET - Setting default values");
    set_default_type_codes();

    // 1.-2. The default-material record of the job's material standard.
    const std::string_view name = default_material_file(ZDIMG(comp::GENERAL_LOADS));
    if (!read_default_record(name)) {
        clear_unresolved_classes(name);
        return;
    }

    // 3.-4. Every component's class.
    const float d0 =
        ZDIMD(comp::GENERAL_CODES) > 0 ? ZDIMD(comp::GENERAL_CODES) : ZDIME(comp::GENERAL_CODES);
    for (int k = 1; k <= kComponents; ++k) assign_component(k, d0);

    // 5. Classes left in array 25 (linings and the like).
    for (int k : {1, 2, 3, 4, 5, 6, 7, 123, 126, 127})
        resolve_class_cell(A(25, k), k >= 5 && k <= 7 ? 4 : 3);

    // 6. Each nozzle carries its flange's material.
    for (int i = 1; i <= 10; ++i) ZDIME(comp::nozzle(i)) = ZMAT(comp::nozzle_flange(i));

    // 7. Item 85: the pipe or plate material of its class for array 24 (124).
    if (X(85) > 0 && X(85) < 99) {
        const int n = ZDIMH(comp::SHELL) > 24.0f * ZTKS(comp::GENERAL_CODES) ? 3 : 2;
        A(24, comp::SHELL_SIDE) = record_value(value_number(X(85), n));
    }

    // 8. Without a tube side the tube-side cells copy the shell side.
    if (ZTKS(comp::TUBE_SIDE) == 5) {
        ZNO(comp::TUBE_SIDE) = ZNO(comp::SHELL_SIDE);
        ZTYP(comp::TUBE_SIDE) = ZTYP(comp::SHELL_SIDE);
        ZMAT(comp::TUBE_SIDE_2) = ZMAT(comp::SHELL_SIDE_2);
        ZDIMA(comp::TUBE_SIDE) = ZDIMA(comp::SHELL_SIDE);
        ZDIMB(comp::TUBE_SIDE) = ZDIMB(comp::SHELL_SIDE);
        ZOD(comp::TUBE_SIDE) = ZOD(comp::SHELL_SIDE);
        ZTKS(comp::TUBE_SIDE_2) = ZTKS(comp::SHELL_SIDE_2);
        ZTYP(comp::SHELL) = 10;
        ZDIMC(comp::TUBES) = 0;
        if (ZDIMG(comp::GENERAL_CODES) != 2) ZMAT(comp::GENERAL_CODES) = 4;
        ZDIMC(comp::SHELL_SIDE) = ZDIMC(comp::TUBE_SIDE) = 1;
        ZDIMC(comp::SHELL_SIDE_2) = ZDIMC(comp::TUBE_SIDE_2) =
            std::max(ZDIMC(comp::SHELL_SIDE_2), 0.0f);
    }

    // 9. EN-type rules: covers of types 11 and 12 are flat covers.
    if (ZDIMG(comp::GENERAL_CODES) == 4)
        for (int k : {5, 6, 7})
            if (ZMAT(k) > 0 && (A(31, k) == 11 || A(31, k) == 12)) ZTYP(k) = 3;

    // 10. Items 1197 and 1211: the bolting material of their classes.
    if (X(1197) >= 1 && X(1197) <= 99)
        cell::saddle_anchor_bolt_class_material() = record_value(value_number(X(1197), 13));
    if (X(1211) >= 1 && X(1211) <= 99)
        cell::vertical_anchor_bolt_class_material() = record_value(value_number(X(1211), 13));
}

}  // namespace hx
