// Input assignment of the nozzles 61 to 70 with their flanges (80 + i),
// bolting (130 + i), lap-joint rings (140 + i), gaskets (170 + i) and
// reinforcing pads (90 + i), the domes of nozzles 1 to 3, the fittings 51 to
// 60, the expansion-joint cylinders 115 and 116 taken from the dome slots,
// and the shell-side and tube-side nozzle ratings.
#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/component_arrays.h"
#include "input/assign_common.h"
#include "input/assignment.h"
#include "material/mat_prop.h"
#include "material/material_header_words.h"
#include "run/messages.h"

namespace hx {
namespace {

using assign::code_index;
using assign::set_when_positive;
using assign::trunc_index;

// NOZZLE_RATING_TABLE: ASME B16.5 classes (codes 1-7), then nominal
// pressures PN (codes 8-22).
constexpr std::array<float, 22> kNozzleRatings = {150, 300, 400, 600, 900, 1500, 2500, 10,
                                                  16,  20,  25,  40,  50,  100,  6,    10,
                                                  16,  25,  40,  64,  100, 160};

// The rating of a rating-code item, when the item is positive and its integer
// part lies in 1..22.
bool rating_of(float item, float& rating) {
    // A positive item below 1, such as 0.5, passes the first test but truncates to 0 and is
    // refused. On refusal rating stays as it was, so callers use it only after a true result.
    int n = 0;
    if (!(item > 0) || !trunc_index(item, 1, 22, n)) return false;
    // Codes count from 1 and the array from 0: code 7 reads entry 6 and gives 2500, code 8 gives
    // 10.
    rating = kNozzleRatings[static_cast<std::size_t>(n - 1)];
    return true;
}

// Designed nozzle-flange type by the designed flange type 1..11, and under
// code option 2.
constexpr std::array<float, 11> kDesignedTypes = {32, 31, 16, 17, 42, 41, 15, 11, 12, 13, 14};
// Differs from the table above only for designed types 8 to 11, which become 16, 16, 16 and 15
// instead of 11 to 14.
constexpr std::array<float, 11> kDesignedTypesOption2 = {32, 31, 16, 17, 42, 41,
                                                         15, 16, 16, 16, 15};

// The default items of one side.
struct SideItems {
    // The integers are item numbers to be looked up in X, not values, so one piece of code can
    // serve both sides by switching the record it points to.
    int nozzle_material, flange_material, gasket_material, bolting_material, flange_kind,
        side_value, designed_type, standard_type, flange_no, fitting_material;
    char letter;
};
// Filled by position, so the order here must follow the member order of SideItems exactly.
constexpr SideItems kShellSide = {1801, 1802, 1803, 1804, 1805, 1807, 1808, 1810, 1812, 1486, 'S'};
constexpr SideItems kTubeSide = {1821, 1822, 1823, 1824, 1825, 1827, 1828, 1830, 1832, 1487, 'T'};

// Expansion-joint cylinder 114 + j from dome slot j (its dome kind is 4).
void assign_joint_cylinder(int j, float shell_form) {
    const int k = 114 + j;
    // With dome kind 4 the slot's items take on another use: 2813 + j goes to ZDIMB here, while
    // assign_dome reads the same item as the material of the dome head.
    ZOD(k) = X(2825 + j);
    ZNO(k) = X(2828 + j);
    ZDIMB(k) = X(2813 + j);
    ZTYP(k) = 96;
    // The slot's own material comes first. The shell's is borrowed only when its number lies
    // between 0 and 99 or its product form is 51; otherwise material 1 is used.
    if (X(2816 + j) > 0)
        ZMAT(k) = X(2816 + j);
    else if ((ZMAT(comp::SHELL) > 0 && ZMAT(comp::SHELL) < 99) || shell_form == 51)
        ZMAT(k) = ZMAT(comp::SHELL);
    else
        ZMAT(k) = 1;
    ZTKS(k) = X(2837 + j);
    cell::joint_cylinder_head_thickness(j) = X(2834 + j);
    ZDIMD(k) = X(2858 + j);
    ZDIMI(k) = X(2861 + j);
    cell::joint_cylinder_thickness(j) = ZTKS(k);
}

// The dome of nozzle i (1 to 3): dome head 70 + i, dome cylinder 150 + i and
// its pad 160 + i.
void assign_dome(int i) {
    const float kind = X(2810 + i);
    // Kinds 11 and 12 map crosswise to 62 and 61, and other kinds add 60, so kind 2 also gives 62.
    // Kind 4 is left out because that slot describes an expansion-joint cylinder.
    if (kind > 0 && kind != 4)
        ZTYP(comp::nozzle_dome_head(i)) = kind == 11 ? 62.0f : kind == 12 ? 61.0f : kind + 60;
    // A slot with both 2825 + i and 2828 + i filled in but no type yet is still taken as a dome,
    // of type 61.
    if (X(2825 + i) > 0 && X(2828 + i) > 0 && kind != 4 && !(ZTYP(comp::nozzle_dome_head(i)) > 0))
        ZTYP(comp::nozzle_dome_head(i)) = 61;
    // Without a head type there is no dome, and none of the cells below are touched. A type
    // already in the cell counts too, even when the kind item is empty.
    if (!(ZTYP(comp::nozzle_dome_head(i)) > 0)) return;
    // Falls back on the nozzle's material, so the caller must have settled ZMAT of the nozzle,
    // including its own override item, before this call.
    ZMAT(comp::nozzle_dome_cylinder(i)) = X(2816 + i) > 0 ? X(2816 + i) : ZMAT(comp::nozzle(i));
    ZMAT(comp::nozzle_dome_head(i)) = X(2813 + i) > 0 ? X(2813 + i) : ZMAT(comp::SHELL);
    set_when_positive(ZOD(comp::nozzle_dome_head(i)), X(2825 + i));
    set_when_positive(ZNO(comp::nozzle_dome_head(i)), X(2828 + i));
    set_when_positive(ZDIMB(comp::nozzle_dome_head(i)), X(2831 + i));
    set_when_positive(ZTKS(comp::nozzle_dome_head(i)), X(2834 + i));
    set_when_positive(ZTKS(comp::nozzle_dome_cylinder(i)), X(2837 + i));
    set_when_positive(ZDIMG(comp::nozzle_dome_cylinder(i)), X(2858 + i));
    set_when_positive(ZTKS(comp::nozzle_dome_cylinder_pad(i)), X(2849 + i));
    set_when_positive(ZOD(comp::nozzle_dome_cylinder_pad(i)), X(2846 + i));
    // Unlike the thickness and diameter of the pad, these four values are copied unconditionally,
    // so an empty item overwrites what the cell held.
    ZDIME(comp::nozzle_dome_cylinder_pad(i)) = X(2852 + i);
    ZDIMF(comp::nozzle_dome_cylinder_pad(i)) = X(2855 + i);
    ZMAT(comp::nozzle_dome_cylinder_pad(i)) = X(2819 + i);
    ZDIMG(comp::nozzle_dome_cylinder_pad(i)) = X(2822 + i);
}

}  // namespace

// Works in layers: side-wide ratings and material groups first, then for each of the ten nozzles
// the defaults of its side, then the nozzle's own items on top. It reads shell and front-head
// materials from cells that B_ASSIGN_CYLINDERS and B_ASSIGN_HEADS fill, so those have to run
// earlier for the same input.
void B_ASSIGN_NOZZLES() {
    float rating = 0;
    if (rating_of(X(1811), rating)) ZOD(comp::SHELL_SIDE) = rating;
    if (rating_of(X(1831), rating)) ZOD(comp::TUBE_SIDE) = rating;
    ZTKS(comp::TUBE_SIDE_2) = X(1826);
    ZTKS(comp::SHELL_SIDE_2) = X(1806);
    ZMAT(comp::FITTING_DEFAULT_MATERIALS_TUBE) = X(1487);
    ZMAT(comp::FITTING_DEFAULT_MATERIALS_SHELL) = X(1486);

    // Material groups of the shell and of the tube side (word 5 of the
    // material header) and the shell's product form (word 4).
    float temperature = 0;
    B_GET_MAT_PROP(1, ZMAT(comp::SHELL), temperature, 0, 0);
    // Both lookups leave their answer in the same result area, so the shell's words must be copied
    // out before the tube-side lookup replaces them.
    const float shell_group = engine().material.result(mhw::CATEGORY);
    const float shell_form = engine().material.result(mhw::PRODUCT_FORM);
    temperature = 0;
    // The front head cylinder decides the tube-side group; the front cover stands in when the
    // cylinder has no material.
    B_GET_MAT_PROP(1,
                   ZMAT(comp::FRONT_HEAD_CYLINDER) > 0 ? ZMAT(comp::FRONT_HEAD_CYLINDER)
                                                       : ZMAT(comp::FRONT_COVER),
                   temperature, 0, 0);
    const float tube_group = engine().material.result(mhw::CATEGORY);

    for (int j = 1; j <= 2; ++j)
        if (X(2810 + j) == 4) assign_joint_cylinder(j, shell_form);

    const float rear = X(202);
    // The limit has to be in the unit of the nozzle diameters: 609.6 mm is 24 in times 25.4.
    const float unit_length = ZTKS(comp::SHELL_SIDE) >= 2 ? 609.6f : 24.0f;  // 24 in
    const float code_option = RC(24);
    int shell_count = 0;
    int tube_count = 0;

    for (int i = 1; i <= 10; ++i) {
        const int nozzle = 60 + i;
        const float od = X(1855 + i);
        const float id = X(2874 + i);
        float location = X(1870 + i);

        // A nozzle with a diameter but no location has no side.
        bool sized = od > 0 || id > 0;
        // Clearing sized leaves side null below, so the side's materials, type and designator are
        // skipped. The diameters themselves are still stored further down.
        if (sized && location == 0) {
            B_EMIT_MESSAGE(2009, msg::SUGGESTION, 0, 0);
            sized = false;
        }
        // For diameters 10.75 and 10.02 this gives 0.365. It turns negative when the inside value
        // is the larger, which is why its use below tests for a positive value.
        const float half_wall = sized && od > 0 && id > 0 ? (od - id) * 0.5f : 0.0f;

        // Shell side or tube side.
        const SideItems* side = nullptr;
        if (sized) {
            // Locations are whole numbers held as floats, hence the half-way limits. Location 8 is
            // shell side with rear 5, 6 or 7 but tube side with other rear values; locations 3 to
            // 7 are shell side either way.
            bool shell = rear == 5 || rear == 6 || rear == 7 ? location > 2.5f
                                                             : location > 2.5f && location < 7.5f;
            if (!shell && ZTKS(comp::TUBE_SIDE) == 5) shell = true;
            side = shell ? &kShellSide : &kTubeSide;
        }

        if (side != nullptr) {
            const float group = side == &kShellSide ? shell_group : tube_group;
            // From here to the end of this block only side-wide defaults are set. Items of the
            // single nozzle are applied later and must stay later to take precedence.
            ZMAT(nozzle) = X(side->nozzle_material) > 0 ? X(side->nozzle_material) : 1.0f;
            ZMAT(comp::nozzle_flange(i)) =
                X(side->flange_material) > 0 ? X(side->flange_material) : 1.0f;
            ZMAT(comp::nozzle_flange_gasket(i)) = X(side->gasket_material);
            ZMAT(comp::nozzle_flange_bolting(i)) = X(side->bolting_material);
            ZNO(comp::nozzle_flange(i)) = X(side->flange_no);

            // Flange type code: the standard type, else 51 (54 under design
            // code 4), 53 for material groups 3 and above.
            float type = 0;
            const float standard = X(side->standard_type);
            if (standard > 0) {
                type = 50 + standard;
            } else {
                // The material group is tested last and so wins over design code 4: group 3 gives
                // 53 in both cases.
                type = X(2) == 4 ? 54.0f : 51.0f;
                if (group >= 3) type = 53;
            }
            // Standard types 8 and 9 arrive here as 58 and 59 and are moved to 48 and 49, which
            // also keeps them out of the test for types from 51 up below.
            if (type == 58) type = 48;
            if (type == 59) type = 49;
            ZTYP(nozzle) = type;

            // Designator: S or T with the side's running count, when blank.
            int& count = side == &kShellSide ? shell_count : tube_count;
            // Counts named nozzles as well, so a blank one that follows two named shell-side
            // nozzles becomes S3, not S1.
            ++count;
            FixedText<40>& text = engine().job.nozzle_texts[i - 1];
            if (text.at(1) == ' ' && text.at(2) == ' ' && text.at(3) == ' ') {
                std::string name = side->letter + std::to_string(count);
                // Pads to the three positions written below, so S1 gets one trailing blank. With
                // ten nozzles at most, T10 is the longest name and nothing is cut off.
                name.resize(3, ' ');
                for (std::size_t p = 0; p < 3; ++p) text.set(p + 1, name[p]);
            }

            // Standard flanges above NPS 24 become designed flanges.
            const float kind = X(side->flange_kind);
            // The comparison is strict: a nozzle of exactly 24 in keeps its standard type.
            if (kind == 0 && ZDIMG(comp::GENERAL_CODES) != 3 && od > unit_length &&
                ZTYP(nozzle) >= 51)
                ZTYP(nozzle) = 11;
            if (kind == 1) {
                const float designed = X(side->designed_type);
                int d = 0;
                // No designed type means 11. Designed type 8 gives 11 as well, or 16 under code
                // option 2. A positive value that code_index refuses leaves the type chosen above
                // in place.
                if (!(designed > 0))
                    ZTYP(nozzle) = 11;
                else if (code_index(designed, 1, 11, d))
                    ZTYP(nozzle) =
                        code_option == 2 ? kDesignedTypesOption2[d - 1] : kDesignedTypes[d - 1];
            }
        }

        // Cells of every nozzle, present or not.
        ZTYP(comp::nozzle_flange(i)) = ZTYP(nozzle);
        ZDIMC(nozzle) = X(1840 + i);
        A(17, nozzle) = id;
        A(25, 70 + i) = X(2235 + i);
        ZOD(nozzle) = od > 0 ? od : 0.0f;
        // Done after the side was chosen from the entered location. With rear 7 both 7 and 8 are
        // shell side, so the change affects only the stored location.
        if (rear == 7 && location == 8 && X(203) != 6) location = 7;
        ZNO(nozzle) = location;
        A(24, 50 + i) = X(1885 + i);
        // Tiny, zero and negative values become 0 in both the cell and the input item, while A(24,
        // 50 + i) has already kept the value as entered.
        if (X(1885 + i) >= 0.00001f) {
            ZDIMB(nozzle) = X(1885 + i);
        } else {
            ZDIMB(nozzle) = 0;
            X(1885 + i) = 0;
        }

        if (side != nullptr)
            set_when_positive(ZDIMI(comp::nozzle_dome_head(i)), X(side->side_value));
        // Overrides the side's value just stored, so the order of these two steps matters.
        set_when_positive(ZDIMI(comp::nozzle_dome_head(i)), X(1915 + i));
        set_when_positive(ZMAT(nozzle), X(2015 + i));

        if (i <= 3) assign_dome(i);

        // Neck thickness: given, else half the difference of the diameters.
        ZMAT(comp::nozzle_pad(i)) = X(2030 + i);
        const float wall = X(2045 + i);
        // A given thickness always wins. Without one, both cells take the half difference; if that
        // is not positive either, ZTKS becomes 0 while A(21) keeps the item as entered.
        if (!(wall > 0) && half_wall > 0) {
            ZTKS(nozzle) = half_wall;
            A(21, nozzle) = half_wall;
        } else {
            ZTKS(nozzle) = wall > 0 ? wall : 0.0f;
            A(21, nozzle) = wall;
        }

        A(30, nozzle) = X(604 + i);
        ZOD(comp::nozzle_pad(i)) = X(2060 + i);
        A(27, nozzle) = X(1967 + i);
        ZDIME(comp::nozzle_pad(i)) = X(2120 + i);
        A(16, 90 + i) = X(2120 + i);
        A(31, nozzle) = X(1987 + i);
        ZDIMF(comp::nozzle_pad(i)) = X(2135 + i);
        A(17, 90 + i) = X(2135 + i);
        ZDIMD(comp::nozzle_pad(i)) = X(2150 + i);
        ZDIMG(comp::nozzle_pad(i)) = X(2105 + i);
        A(26, 90 + i) = X(2210 + i);
        A(27, 90 + i) = X(1977 + i);
        A(16, nozzle) = X(2225 + i);
        ZDIMA(nozzle) = X(2165 + i);
        A(23, nozzle) = X(2165 + i);
        ZTKS(comp::nozzle_pad(i)) = X(2075 + i) > 0 ? X(2075 + i) : 0.0f;
        ZDIMI(nozzle) = X(2090 + i) > 0 ? X(2090 + i) : 0.0f;
        A(22, nozzle) = X(2195 + i);

        // Offsets of a nozzle on a head (location 1 or 9).
        const bool on_head = location == 1 || location == 9;
        if (on_head) {
            // The comparison with kMissing lets an entered 0 through as a real offset; a missing
            // item leaves the cell alone.
            if (X(2245 + i) != kMissing) ZDIME(comp::fitting(i)) = X(2245 + i);
            if (X(2255 + i) != kMissing) ZDIMF(comp::fitting(i)) = X(2255 + i);
        }
        float offset = X(2180 + i);
        // A hugely negative number counts as no offset and is cleared in the input item too.
        // Ordinary negative offsets keep their sign in A(20) and lose it only in ZDIMH.
        if (offset < -1000000) {
            offset = 0;
            X(2180 + i) = 0;
        }
        A(20, 50 + i) = offset;
        // Needs ZDIMB and the two fitting offsets set earlier in this pass. With offsets 3 and 4
        // the distance is 5; a nonzero single offset takes the other branch.
        if (on_head && ZDIMB(nozzle) == 360 && offset == 0)
            ZDIMH(comp::fitting(i)) = std::sqrt(ZDIME(comp::fitting(i)) * ZDIME(comp::fitting(i)) +
                                                ZDIMF(comp::fitting(i)) * ZDIMF(comp::fitting(i)));
        else
            ZDIMH(comp::fitting(i)) = std::fabs(offset);

        // Flange joint: materials, type, rating and dimensions.
        if (X(2315 + i) > 0) {
            ZMAT(comp::nozzle_flange(i)) = X(2315 + i);
            // A flange material is not kept for a nozzle that has no material of its own.
            if (!(ZMAT(nozzle) > 0)) ZMAT(comp::nozzle_flange(i)) = 0;
        }
        if (!(ZMAT(comp::nozzle_flange_bolting(i)) > 0))
            ZMAT(comp::nozzle_flange_bolting(i)) = X(2330 + i);
        set_when_positive(ZMAT(comp::nozzle_flange_gasket(i)), X(2345 + i));
        set_when_positive(ZTYP(nozzle), X(2375 + i));
        set_when_positive(ZNO(comp::nozzle_flange(i)), X(2390 + i));
        // Applied after item 2375 + i, so this one wins when both are positive. The flange number
        // works the same way, with 2435 + i over 2390 + i.
        set_when_positive(ZTYP(nozzle), X(2405 + i));
        // An empty or out-of-range code leaves both rating cells as they were.
        if (rating_of(X(2420 + i), rating)) {
            ZDIMI(comp::nozzle_flange(i)) = rating;
            ZDIMF(comp::nozzle_flange(i)) = rating;
        }
        set_when_positive(ZNO(comp::nozzle_flange(i)), X(2435 + i));
        ZOD(comp::nozzle_flange(i)) = X(2465 + i);
        ZOD(comp::nozzle_flange_bolting(i)) = X(2585 + i);
        ZOD(comp::nozzle_flange_gasket(i)) = X(2600 + i);
        ZDIMA(comp::nozzle_flange(i)) = X(2480 + i);
        ZDIMA(comp::nozzle_flange_bolting(i)) = X(2510 + i);
        ZDIMA(comp::nozzle_flange_gasket(i)) = X(2615 + i);
        ZTKS(comp::nozzle_flange(i)) = X(2495 + i);
        ZTKS(comp::nozzle_flange_gasket(i)) = X(2630 + i);
        ZOD(comp::nozzle_lap_ring(i)) = X(2645 + i);
        ZTKS(comp::nozzle_lap_ring(i)) = X(2660 + i);
        ZDIMC(comp::nozzle_flange(i)) = X(2540 + i);
        ZDIMG(comp::nozzle_flange(i)) = X(2555 + i);
        ZNO(comp::nozzle_flange_bolting(i)) = X(2570 + i);
        ZDIMH(comp::nozzle_flange(i)) = X(2675 + i);

        // Fitting i.
        if (X(1435 + i) > 0) ZTYP(comp::fitting(i)) = X(1435 + i) + 70;
        ZNO(comp::fitting(i)) = X(1445 + i);
        ZDIMB(comp::fitting(i)) = X(1455 + i);
        ZOD(comp::fitting(i)) = X(1465 + i);
        float material = X(1425 + i);
        // Only a fitting with a diameter gets a derived material; otherwise the item is stored
        // unchanged, even when empty.
        if (X(1465 + i) > 0 && !(material > 0)) {
            const float f = X(1445 + i);
            const bool shell = (f > 2.5f && f < 7.5f) || ZTKS(comp::TUBE_SIDE) == 5;
            material = shell ? X(1486) : X(1487);
            // With code option 0 or 1 the last resort depends on the side's material group: group
            // 3 gives 1216, group 1 gives 1211. Under a higher option the material stays empty.
            if (!(material > 0) && code_option <= 1)
                material = (shell ? shell_group : tube_group) > 2 ? 1216.0f : 1211.0f;
        }
        ZMAT(comp::fitting(i)) = material;
    }

    set_when_positive(ZDIME(comp::GENERAL_SETTINGS), X(106));
}

}  // namespace hx
