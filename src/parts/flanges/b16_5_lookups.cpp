/*
 * Turns job-unit questions about standard flanges into inch, psi and deg F look-ups and scales the
 * answers back. B_ANSI_DIMENSIONS matches a pipe diameter to a standard size, reads that size's
 * record, picks the fields that suit the type code, and for types 56 and 57 also asks
 * B_ANSI_DIAMS. B_ANSI_RATING takes the material's group from the engine's material data and lets
 * B_ANSI_RATING_TABLE either rate a given class or search for one. Both depend on run-control
 * cells for units and options.
 */
#include "parts/flanges/b16_5_lookups.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/routine_tag.h"
#include "material/flange_dimension_file.h"
#include "material/mat_prop_hook.h"
#include "parts/flanges/b16_5_tables.h"
#include "run/messages.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

// Sets the routine tag and gives the caller's back on every way out.
class ScopedTag {
  public:
    // The tag is copied into an owned string before the body overwrites it, since a bare view
    // would then show the new text.
    explicit ScopedTag(const char* tag) : saved_(engine().routine_tag.tag.view()) {
        engine().routine_tag.tag = tag;
    }
    ~ScopedTag() { engine().routine_tag.tag = saved_.c_str(); }
    // Not copyable, because a second copy would restore the tag a second time, possibly over a
    // newer one.
    ScopedTag(const ScopedTag&) = delete;
    ScopedTag& operator=(const ScopedTag&) = delete;

  private:
    std::string saved_;
};

// Outside diameters (in) of the 39 standard pipe sizes NPS 1/2 .. 60 of the
// flange dimension file; from NPS 14 the outside diameter is the NPS.
constexpr int kStandardPipeSizes = 39;
constexpr float kSmallPipeOd[15] = {0.84f, 1.05f, 1.315f, 1.66f,  1.9f,   2.375f, 2.875f, 3.5f,
                                    4.0f,  4.5f,  5.563f, 6.625f, 8.625f, 10.75f, 12.75f};
// k counts from 1: 15 gives 12.75 from the short list, and 16 is the first taken from the nominal
// sizes.
float standard_pipe_od(int k) {
    return k <= 15 ? kSmallPipeOd[k - 1] : kAnsiNominalSizes[k - 1];
}

constexpr std::array<float, kB16RatingClasses> kClasses{150, 300, 400, 600, 900, 1500, 2500};

// Class index 1..7 of a class given as an index or as a class value; 0 for
// a value that is neither.
int class_index(float cls) {
    // The index test comes first, so 3 means class 400, and a fraction is cut: 2.9 gives 2. Class
    // values are matched within 0.5, so 300 also gives 2.
    if (cls >= 1 && cls <= kB16RatingClasses) return trunc_to_int(cls);
    for (int i = 0; i < kB16RatingClasses; ++i)
        if (std::fabs(cls - kClasses[static_cast<size_t>(i)]) < 0.5f) return i + 1;
    return 0;
}

// Job pressure per psi. A US customary job is in psi whatever the code
// option; otherwise code option 3 works in bar.
float pressure_factor() {
    const int units = trunc_to_int(RC(rc::UNIT_SYSTEM));
    if (units == 1) return 1.0f;
    if (trunc_to_int(RC(rc::CODE_OPTION)) == 3) return 0.06895f;
    if (units == 2) return 0.006895f;
    if (units == 3) return 7.0307e-4f;
    return 1.0f;
}

}  // namespace

void B_ANSI_DIMENSIONS(float pressure_class, float diameter, float type, AnsiFlangeDims& out) {
    const ScopedTag tag("ANSF");
    out = AnsiFlangeDims{};
    const float l = RC(rc::LENGTH_FACTOR) > 0 ? RC(rc::LENGTH_FACTOR) : 1.0f;
    // Record values of the length through hub and of the bore by type code
    // 50 to 57 (0: the bore of the built-in table).
    constexpr int kHubValue[8] = {ansidm::HUB_LENGTH_50_52, ansidm::HUB_LENGTH_50_52,
                                  ansidm::HUB_LENGTH_50_52, ansidm::HUB_LENGTH_53,
                                  ansidm::HUB_LENGTH_54,    ansidm::HUB_LENGTH_55_57,
                                  ansidm::HUB_LENGTH_55_57, ansidm::HUB_LENGTH_55_57};
    constexpr int kBoreValue[8] = {ansidm::BORE_50_52,
                                   ansidm::BORE_50_52,
                                   ansidm::BORE_50_52,
                                   ansidm::BORE_53,
                                   ansidm::BORE_54,
                                   ansidm::BORE_55_57,
                                   0,
                                   ansidm::BORE_55_57};
    // Types outside 50 to 57 take the nearest end, which keeps code - 50 inside the two
    // eight-entry tables above.
    const int code = std::clamp(trunc_to_int(type), 50, 57);
    int size = 0;
    for (int k = 1; k <= kStandardPipeSizes && size == 0; ++k) {
        const float od = standard_pipe_od(k) * l;
        // With a length factor of 25.4, the 4.5 in pipe accepts 112.01 to 116.59. The first match
        // ends the search, so where two windows overlap the earlier size is taken.
        if (diameter >= 0.98f * od && diameter <= 1.02f * od) size = k;
    }
    auto not_found = [&] {
        out = AnsiFlangeDims{};
        B_EMIT_MESSAGE(110, msg::NOTE, diameter, 0);
    };
    if (size == 0) {
        if (diameter / l > 60 && trunc_to_int(RC(rc::CODE_OPTION)) != 3)
            B_EMIT_MESSAGE(109, msg::LIMIT, 0, 0);
        else
            B_EMIT_MESSAGE(110, msg::NOTE, diameter, 0);
        return;
    }
    const float nps = kAnsiNominalSizes[size - 1];
    const bool series_b = RC(239) == 2;
    float v[kAnsiDimWords] = {};
    int64_t status = 0;
    // Series B is read only from position 22 (NPS 26) on; smaller sizes use series A even when
    // cell 239 asks for B.
    READ_ANSI_DIMS(series_b && size >= 22 ? 'B' : 'A', pressure_class, nps, v, status);
    auto value = [&](int n) -> float& { return v[n - 1]; };
    // Brings a series B bolt diameter of 7.5 or more down by ten, so 7.5 becomes 0.75.
    if (series_b && value(ansidm::BOLT_DIAMETER) >= 7.5f) value(ansidm::BOLT_DIAMETER) /= 10;
    if (status != 0) {
        not_found();
        return;
    }
    // Long weld necks of NPS 1/2 and 3/4: bore, length and neck by class.
    if (code == 55 && (nps == 0.5f || nps == 0.75f)) {
        constexpr float kClassList[6] = {150, 300, 600, 900, 1500, 2500};
        constexpr float kNeck[2][6] = {{1.25f, 1.5f, 1.5f, 1.56f, 1.56f, 1.81f},
                                       {1.62f, 1.88f, 1.88f, 1.81f, 1.81f, 2.06f}};
        const int row = nps == 0.5f ? 0 : 1;
        // These values replace the record's own, still in inches, so the scaling below treats them
        // like any other. A class missing from the list, such as 400, leaves the neck at 0.
        value(ansidm::BORE_55_57) = nps;
        value(ansidm::HUB_LENGTH_55_57) = 9.0f;
        value(ansidm::NECK_DIAMETER) = 0;
        for (int c = 0; c < 6; ++c)
            if (pressure_class == kClassList[c]) value(ansidm::NECK_DIAMETER) = kNeck[row][c];
    }
    out.outside_diameter = value(ansidm::OUTSIDE_DIAMETER) * l;
    out.bolt_circle = value(ansidm::BOLT_CIRCLE) * l;
    out.bolt_hole = value(ansidm::BOLT_HOLE) * l;
    out.bolt_count = value(ansidm::BOLT_COUNT);
    out.bolt_diameter = value(ansidm::BOLT_DIAMETER) * l;
    out.thickness = value(ansidm::THICKNESS) * l;
    out.gasket_od = value(ansidm::GASKET_OD) * l;
    for (int k = 0; k < 3; ++k) {
        out.extra[k] = value(ansidm::EXTRA_FIRST + k) * l;
        out.gasket_width[k] = value(ansidm::GASKET_WIDTH_FIRST + k) * l;
    }
    out.length_through_hub = value(kHubValue[code - 50]) * l;
    const int bore = kBoreValue[code - 50];
    out.bore = bore > 0 ? value(bore) * l : 0.0f;
    out.hub_diameter = value(ansidm::HUB_DIAMETER) * l;
    // Type 55 reports the neck instead of the hub, except in class 150 with a 3.06 in hub. Both
    // sides of the exact comparison carry the same length factor, so it works in any job unit.
    if (code == 55 && !(pressure_class == 150 && value(ansidm::HUB_DIAMETER) * l == 3.06f * l))
        out.hub_diameter = value(ansidm::NECK_DIAMETER) * l;
    if (code == 56 || code == 57) {
        // Position among the 20 sizes of the built-in tables (NPS 24 is 20).
        const int64_t position = size <= 19 ? size : (size == 21 ? 20 : 0);
        // Type 56 asks with code 15, which writes nothing, and type 57 with code 16, which
        // replaces hub_diameter with a table value already in job units.
        B_ANSI_DIAMS(pressure_class, position, out.bore, out.hub_diameter,
                     static_cast<float>(code - 41));
    }
    // Has to be set before the next line fills an empty bore with the NPS, or the flag would be
    // true for the substitute too.
    out.bore_from_table = out.bore > 0;
    if (out.bore == 0) out.bore = nps * l;
    if (out.outside_diameter <= 0) B_EMIT_MESSAGE(110, msg::NOTE, diameter, 0);
}

void B_ANSI_RATING(float temperature, float& pressure, float material, float& pressure_class) {
    const bool us = trunc_to_int(RC(11)) == 1;
    // Outside US units the temperature is taken as deg C: 100 becomes 212.
    const float t_f = us ? temperature : 1.8f * temperature + 32.0f;
    const float factor = pressure_factor();
    float t = t_f;
    // Must run before the group is read from the engine's material data. It gets the copy t, so
    // t_f reaches the rating table unchanged.
    fetch_mat_prop(1, material, t);
    auto group = trunc_to_int64(engine().material.result(28));
    if (group < 1) {
        const int option = trunc_to_int(RC(24));
        if (trunc_to_int(X(20)) == 4 || option == 3 || option == 4)
            group = 1;
        else
            return;
    }
    float psi = pressure / factor;
    if (pressure_class != 0) {
        // A class value becomes its index, 600 giving 4. An unknown class returns with pressure
        // untouched.
        float index = static_cast<float>(class_index(pressure_class));
        if (index == 0) return;
        B_ANSI_RATING_TABLE(t_f, psi, group, index);
        pressure = psi * factor;
        return;
    }
    // Index 0 asks the table for the lowest class that holds psi. The caller's pressure stays as
    // it was; only pressure_class is written.
    float index = 0;
    B_ANSI_RATING_TABLE(t_f, psi, group, index);
    const int i = trunc_to_int(index);
    float value = i >= 1 && i <= kB16RatingClasses ? kClasses[static_cast<size_t>(i - 1)] : 0.0f;
    if (i == 3 && RC(142) == 0) value = 600;
    pressure_class = value;
}

}  // namespace hx
