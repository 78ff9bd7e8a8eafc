// B_FLANGE_REPORT_DATA: rebuilds the report layout of a bolted flange from
// its stored records. The stored record of a joint describes two flanges:
// words 101 to 180 hold the load, moment and stress block of the flange
// evaluated last (the mating flange when there is one), words 181 to 260
// the same block of the flange itself. The report layout describes one
// flange on its own, whichever side of the joint it was calculated as.
#include "reports/flanges/flange_report_data.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "data/not_given.h"
#include "data/word_copy.h"
#include "parts/flanges/flange_record.h"
#include "parts/flanges/floating_head_record.h"
#include "reports/flanges/flange_report.h"
#include "reports/flanges/flange_report_words.h"
#include "util/float_to_int.h"

namespace hx::flange_report {

namespace {

// When a source of a report word holds.
enum Cond : uint8_t {
    kAlways,
    kLoose,       // family 2 (lap joint) or type 16/17: the loose-form block
    kNotLoose,    // the integral-form block
    kK45,         // floating-head cover (dish-only or welded)
    kK45Opt2,     // the same, design-code option 2
    kK45NotOpt2,  // the same, any other option
    kK45Ring,     // floating-head cover with its backing ring
    kK5,          // the dish-only cover: the radial dish force and its arm
    kK26,         // the loose form beside the integral one
    kK6,          // checked both as integral and as loose
    kK236,        // a loose calculation
    kCover,       // a bolted flat cover calculated with the flange
    kRing,        // tubesheet extension or backing ring thickness given
    kRingNotK45,  // tubesheet extension used as a flange
    kRingOrK45,
};

// Report word, stored word of side 1, stored word of side 2 (0: the value
// 0; -1: the side leaves the word alone), condition. Entries are applied in
// order: a later entry of a word overrides an earlier one when it holds.
struct Source {
    int16_t word;
    int16_t side1;
    int16_t side2;
    Cond cond;
};

constexpr Source kSources[] = {
    {1, 264, 264, kAlways},
    {2, 263, 263, kAlways},
    {3, 64, 65, kAlways},
    {4, 261, 262, kAlways},
    {5, 265, 266, kAlways},
    {6, 269, 270, kAlways},
    {6, 300, 300, kK45},
    {7, 267, 268, kAlways},
    {8, 271, 272, kAlways},
    {9, 273, 274, kAlways},
    {10, 13, 12, kAlways},
    {11, 15, 14, kAlways},
    {12, 260, 180, kAlways},
    {12, 6, 6, kK45},
    {13, 294, 294, kAlways},
    {14, 252, 172, kAlways},
    {15, 245, 165, kAlways},
    {15, 0, 0, kLoose},
    {16, 7, 7, kAlways},
    {17, 244, 164, kAlways},
    {17, 0, 0, kLoose},
    {18, 250, 169, kAlways},
    {19, 254, 174, kAlways},
    {19, 0, 0, kLoose},
    {20, 276, 277, kAlways},
    {20, 0, 0, kLoose},
    // The floating-head cover's flange is a ring with no hub: its
    // calculation keeps no g1, g0 or h (the own block of words 181 to 260
    // is the designed flange's), and the page prints "-".
    {15, 0, 0, kK45},
    {17, 0, 0, kK45},
    {19, 0, 0, kK45},
    {21, 275, 275, kAlways},
    {22, 38, 39, kAlways},
    {32, 278, 279, kAlways},
    {33, 8, 82, kAlways},
    {34, 11, 83, kAlways},
    {35, 48, 84, kAlways},
    {36, 94, 95, kAlways},
    {37, 96, 97, kAlways},
    {38, 92, 93, kAlways},
    {39, 32, -1, kAlways},
    {40, 49, 86, kAlways},
    {41, 34, 34, kAlways},
    {42, 52, 75, kAlways},
    {43, 53, 87, kAlways},
    {44, 280, 280, kAlways},
    {45, 10, 10, kAlways},
    {46, 9, 9, kAlways},
    {47, 50, 50, kAlways},
    {48, 17, 17, kAlways},
    {49, 18, 18, kAlways},
    {50, 77, 77, kAlways},
    {51, 78, 78, kAlways},
    {52, 79, 79, kAlways},
    {53, 51, 51, kAlways},
    {61, 188, 108, kAlways},
    {62, 189, 109, kAlways},
    {63, 88, 89, kAlways},
    {64, 193, 113, kAlways},
    {65, 90, 91, kAlways},
    {66, 187, 107, kAlways},
    {67, 190, 110, kAlways},
    {68, 191, 111, kAlways},
    {69, 193, 113, kAlways},
    {70, 98, 99, kAlways},
    {71, 257, 177, kAlways},
    {72, 363, 364, kAlways},
    {72, 109, 109, kK45},
    {73, 386, 387, kAlways},
    {74, 388, 389, kAlways},
    {75, 390, 391, kAlways},
    {82, 233, 153, kLoose},
    {82, 195, 115, kNotLoose},
    {83, 196, 116, kAlways},
    {84, 234, 154, kLoose},
    {84, 197, 117, kNotLoose},
    {85, 192, 112, kAlways},
    {86, 235, 155, kLoose},
    {86, 198, 118, kNotLoose},
    {87, 199, 119, kAlways},
    {88, 236, 156, kLoose},
    {88, 200, 120, kNotLoose},
    {89, 199, 119, kAlways},
    {91, 237, 157, kLoose},
    {91, 201, 121, kNotLoose},
    {92, 202, 122, kAlways},
    {93, 238, 158, kLoose},
    {93, 203, 123, kNotLoose},
    {94, 239, 159, kLoose},
    {94, 204, 124, kNotLoose},
    {95, 205, 125, kAlways},
    {96, 207, 127, kAlways},
    {97, 240, 160, kLoose},
    {97, 206, 126, kNotLoose},
    {98, 241, 161, kLoose},
    {98, 208, 128, kNotLoose},
    {99, 209, 129, kAlways},
    {101, 210, 130, kAlways},
    {102, 217, 137, kAlways},
    {103, 211, 131, kAlways},
    {104, 218, 138, kAlways},
    {105, 212, 132, kAlways},
    {106, 219, 139, kAlways},
    {107, 213, 133, kAlways},
    {108, 220, 140, kAlways},
    {109, 214, 134, kAlways},
    {110, 221, 141, kAlways},
    {111, 215, 135, kAlways},
    {112, 222, 142, kAlways},
    {113, 216, 136, kAlways},
    {114, 223, 143, kAlways},
    {115, 224, 144, kAlways},
    {116, 225, 145, kAlways},
    {117, 226, 146, kAlways},
    {118, 227, 147, kAlways},
    {119, 228, 148, kAlways},
    {120, 256, 176, kAlways},
    {121, 229, 149, kAlways},
    {122, 13, 12, kAlways},
    {123, 230, 150, kAlways},
    {124, 13, 12, kAlways},
    {126, 13, 12, kAlways},
    {127, 3, 1, kAlways},
    // Checked both ways: the integral-type stresses are those at the
    // thickness built, the greater of the two (THACT, t').
    {127, 31, 43, kK6},
    {141, 243, 163, kAlways},
    {142, 242, 162, kAlways},
    {143, 251, 171, kAlways},
    {144, 31, 43, kAlways},
    {145, 258, 178, kAlways},
    {146, 13, 12, kAlways},
    {148, 259, 179, kAlways},
    {162, 162, 162, kK5},
    {163, 195, 195, kK45},
    {164, 196, 196, kK45},
    {165, 197, 197, kK45},
    {166, 139, 139, kK5},
    {167, 192, 192, kK45},
    {168, 109, 109, kK45},
    {169, 115, 115, kK45},
    {170, 117, 117, kK45},
    {171, 147, 147, kK5},
    {172, 157, 157, kK45},
    {181, 198, 198, kK45},
    {182, 199, 199, kK45},
    {183, 200, 200, kK45},
    {184, 140, 140, kK5},
    {185, 199, 199, kK45},
    {186, 102, 102, kK45},
    {187, 173, 173, kK5},
    {191, 201, 201, kK45},
    {192, 202, 202, kK45},
    {193, 203, 203, kK45},
    {194, 143, 143, kK5},
    {195, 204, 204, kK45},
    {196, 205, 205, kK45},
    {197, 141, 141, kK45},
    {198, 142, 142, kK45},
    {199, 148, 148, kK5},
    {200, 124, 124, kK45},
    {201, 158, 158, kK45},
    {209, 1, 1, kK45Opt2},
    {210, 173, 173, kK45Opt2},
    {211, 204, 204, kK45NotOpt2},
    {211, 205, 205, kK45Opt2},
    {212, 136, 136, kK45NotOpt2},
    {212, 75, 75, kK45Opt2},
    {213, 134, 134, kK45NotOpt2},
    {213, 15, 15, kK45Opt2},
    {214, 3, 3, kK45NotOpt2},
    {214, 204, 204, kK45Opt2},
    {215, 205, 205, kK45NotOpt2},
    {215, 76, 76, kK45Opt2},
    {216, 138, 138, kK45NotOpt2},
    {216, 13, 13, kK45Opt2},
    {217, 0, 0, kK45NotOpt2},
    {217, 251, 251, kK45Opt2},
    {218, 1, 1, kK45NotOpt2},
    {218, 77, 77, kK45Opt2},
    {219, 124, 124, kK45NotOpt2},
    {219, 13, 13, kK45Opt2},
    {220, 137, 137, kK45NotOpt2},
    {220, 79, 79, kK45Opt2},
    {221, 135, 135, kK45NotOpt2},
    {221, 78, 78, kK45Opt2},
    {222, 2, 2, kK45},
    {222, 316, 316, kK45Opt2},
    {223, 158, 158, kK45},
    {223, 317, 317, kK45Opt2},
    {224, 160, 160, kK45},
    {224, 318, 318, kK45Opt2},
    {225, 0, 0, kK45},
    {225, 319, 319, kK45Opt2},
    {226, 161, 161, kK45},
    {241, 152, 152, kK45},
    {242, 131, 131, kK45},
    {243, 101, 101, kK45},
    {244, 107, 107, kK45},
    {245, 113, 113, kK45},
    {246, 192, 192, kK45},
    {247, 116, 116, kK45},
    {248, 121, 121, kK45},
    {249, 122, 122, kK45},
    {250, 155, 155, kK45},
    {261, 130, 130, kK45},
    {262, 133, 133, kK45},
    {263, 146, 146, kK45},
    {264, 111, 111, kK45},
    {265, 112, 112, kK45},
    {266, 105, 105, kK45},
    {267, 106, 106, kK45},
    {268, 119, 119, kK45},
    {269, 120, 120, kK45},
    {270, 150, 150, kK45},
    {271, 151, 151, kK45},
    {280, 288, 288, kRingNotK45},
    {280, 175, 175, kK45},
    {281, 292, 292, kRingNotK45},
    {281, 243, 243, kK45},
    {282, 293, 293, kRingNotK45},
    {282, 242, 242, kK45},
    {283, 291, 291, kRingNotK45},
    {283, 259, 259, kK45},
    {284, 289, 289, kRingNotK45},
    {284, 256, 256, kK45},
    {285, 81, 81, kRingOrK45},
    {286, 5, 5, kRingOrK45},
    {287, 123, 123, kK45Ring},
    {288, 127, 127, kK45Ring},
    {289, 129, 129, kK45Ring},
    {290, 0, 0, kK45Ring},
    {291, 111, 111, kK45Ring},
    {292, 105, 105, kK45Ring},
    {293, 132, 132, kK45Ring},
    // (hT - hG) HT' of the backing ring: its HT acts at hG (hT = hG), so the
    // term is 0 and Mo' is (hD - hG) HD' alone.
    {294, 0, 0, kK45Ring},
    {295, 0, 0, kK45Ring},
    {296, 119, 119, kK45Ring},
    {297, 150, 150, kK45Ring},
    {298, 298, 298, kRing},
    {299, 299, 299, kRing},
    {300, 273, 273, kRing},
    {301, 16, 16, kRing},
    {302, 284, 284, kRingNotK45},
    {302, 179, 179, kK45Ring},
    {303, 290, 290, kRingNotK45},
    {303, 144, 144, kK45Ring},
    {304, 5, 5, kRing},
    {305, 108, 108, kK45Ring},
    {306, 178, 178, kK45Ring},
    {307, 180, 180, kK45Ring},
    {320, 286, 286, kCover},
    {321, 23, 23, kCover},
    {322, 33, 33, kCover},
    {323, 22, 22, kCover},
    {324, 24, 24, kCover},
    {325, 19, 19, kCover},
    {326, 20, 20, kCover},
    {327, 72, 72, kCover},
    {328, 73, 73, kCover},
    {329, 21, 21, kCover},
    {330, 24, 24, kCover},
    {331, 379, 379, kCover},
    {340, 233, 153, kK26},
    {341, 234, 154, kK26},
    {342, 235, 155, kK26},
    {343, 236, 156, kK26},
    {344, 237, 157, kK26},
    {345, 238, 158, kK26},
    {346, 239, 159, kK26},
    {347, 240, 160, kK26},
    {348, 241, 161, kK26},
    {349, 46, 47, kK26},
    {351, 253, 173, kK236},
    {352, 60, 303, kAlways},
    {353, 61, 304, kAlways},
    {354, 301, 307, kAlways},
    {355, 63, 306, kAlways},
    {357, 77, 77, kCover},
    {358, 302, -1, kAlways},
    {358, -1, 308, kAlways},
    {358, -1, 302, kCover},
    {359, 366, 366, kK26},
    {360, 371, 371, kK26},
    {361, 372, 372, kK26},
    {362, 343, 343, kAlways},
    {362, 309, 309, kK45},
    {363, 344, 344, kAlways},
    {363, 310, 310, kK45},
    {364, 345, 345, kAlways},
    {364, 311, 311, kK45},
    {366, 341, 341, kAlways},
    {366, 313, 313, kK45},
    {367, 342, 342, kAlways},
    {367, 314, 314, kK45},
    {368, 76, 76, kCover},
    {369, 78, 78, kCover},
    {371, 349, 349, kCover},
    {372, 348, 348, kCover},
    {373, 347, 347, kCover},
    {374, 346, 346, kCover},
    {375, 373, 374, kAlways},
    {375, 302, 302, kK45},
    {376, 375, 376, kAlways},
    {376, 301, 301, kK45},
    {377, 377, 377, kAlways},
    {377, 303, 303, kK45},
    {378, 378, 378, kAlways},
    {378, 304, 304, kK45},
    {379, 380, 382, kAlways},
    {379, 305, 305, kK45},
    {380, 381, 383, kAlways},
    {381, -1, 384, kAlways},
    {382, -1, 385, kAlways},
    {383, 392, 404, kAlways},
    {384, 393, 403, kAlways},
    {385, 394, 394, kAlways},
    {386, 395, 395, kAlways},
    {387, 396, 396, kAlways},
    {388, 397, 410, kAlways},
    {389, 398, 398, kAlways},
    {390, 399, 399, kAlways},
    {391, 401, 402, kAlways},
    {391, 306, 306, kK45},
    {392, 405, 406, kAlways},
    {393, 407, 407, kAlways},
    {394, 408, 408, kAlways},
    {395, 409, 409, kAlways},
    {396, 411, 411, kAlways},
    {397, 412, 412, kAlways},
    // Checked both ways: 1 when the loose-type thickness governs the side.
    {397, 350, 352, kK6},
    {398, 413, 414, kAlways},
    {399, 415, 416, kAlways},
    {400, 417, 418, kAlways},
    {401, 419, 419, kAlways},
    {402, 420, 420, kAlways},
    {403, 421, 421, kAlways},
    {403, 307, 307, kK45},
    {404, 422, 422, kAlways},
    {405, 423, 424, kAlways},
    {406, 425, 425, kAlways},
    {407, 426, 426, kAlways},
    {408, 427, 427, kAlways},
    {409, 428, 428, kAlways},
    {410, 431, 442, kAlways},
    {411, 432, 443, kAlways},
    {412, 433, 444, kAlways},
    {413, 434, 445, kAlways},
    {414, 435, 446, kAlways},
    {415, 436, 447, kAlways},
    {416, 440, 451, kAlways},
    {417, 438, 449, kAlways},
    {418, 439, 450, kAlways},
    {419, 441, 452, kAlways},
    {420, 430, -1, kAlways},
};

struct Context {
    bool loose = false;
    bool cover = false;
    bool ring = false;
    int kind = 1;
    bool option2 = false;
};

bool holds(Cond c, const Context& x) {
    const bool k45 = x.kind == 4 || x.kind == 5;
    switch (c) {
        case kAlways:
            return true;
        case kLoose:
            return x.loose;
        case kNotLoose:
            return !x.loose;
        case kK45:
            return k45;
        case kK45Opt2:
            return k45 && x.option2;
        case kK45NotOpt2:
            return k45 && !x.option2;
        case kK45Ring:
            return k45 && x.ring;
        case kK5:
            return x.kind == 5;
        case kK26:
            return x.kind == 2 || x.kind == 6;
        case kK6:
            return x.kind == 6;
        case kK236:
            return x.kind == 2 || x.kind == 3 || x.kind == 6;
        case kCover:
            return x.cover;
        case kRing:
            return x.ring;
        case kRingNotK45:
            return x.ring && !k45;
        case kRingOrK45:
            return x.ring || k45;
    }
    return false;
}

}  // namespace

int flange_kind(int64_t type_code, float side, int family, float own_loose_thickness,
                float mating_loose_thickness, int code_option) {
    const int64_t t = type_code;
    const float loose_thickness = side == 2.0f ? mating_loose_thickness : own_loose_thickness;
    int k = 1;
    if (t >= 11 && t <= 14) {
        k = loose_thickness > 0 ? 6 : 1;
        if (code_option == 2) k = t == 14 ? 1 : 2;
    }
    if (t == 16 || t == 17) k = 2;
    // Optional types designed both as integral and as loose: the ring types
    // 21 to 24 and the hubbed types 25 to 27 of figs. 2-4(8a) to (10a).
    if (t >= 21 && t <= 27) k = loose_thickness > 0 ? 6 : 1;
    if (t == 31 || t == 32) k = 3;
    if (family == 6) k = 4;
    if (family == 5) k = 5;
    return k;
}

int64_t build_report_layout(int64_t component, float side, const FlangeStoredWords& record) {
    const bool second = side == 2.0f;
    // A joint without a mating flange (no mating type code) evaluates the
    // flange last: words 101 to 180 hold its own loads, moments and
    // stresses as the joint's last step left them, and the report takes
    // them for its own places. The floating head (families 5 and 6) keeps
    // its own copy, taken before the backing ring's values replaced words
    // 101 to 180.
    FlangeStoredWords stored = record;
    // A word the flange calculation left not given reads as its 0.
    auto s = [&](int n) {
        return n >= 1 && n <= 500 ? given(std::as_const(stored), n).value_or(0.0f) : 0.0f;
    };
    const int own_family = static_cast<int>(trunc_to_int64(s(38)));
    if (!second && s(65) == 0 && own_family != 5 && own_family != 6)
        for (int n = 101; n <= 180; ++n) copy_word(stored, n + 80, stored, n);
    auto& layout = engine().records.write.word;
    clear_words(layout, 1, kXflWords);

    Context x;
    const int64_t type_code = trunc_to_int64(second ? s(65) : s(64));
    const int family = static_cast<int>(trunc_to_int64(second ? s(39) : s(38)));
    x.loose = family == 2 || type_code == 16 || type_code == 17;
    x.cover = s(286) > 0;
    x.ring = s(5) > 0;
    x.option2 = RC(24) == 2;
    x.kind =
        flange_kind(type_code, side, family, s(4), s(2), static_cast<int>(trunc_to_int64(RC(24))));

    for (const Source& e : kSources) {
        const int src = second ? e.side2 : e.side1;
        if (src < 0 || !holds(e.cond, x)) continue;
        // The stored word goes into the layout with its written mark: the
        // page that prints it is the read the unwritten-word check sees.
        if (src == 0)
            XFL(e.word) = 0.0f;
        else
            copy_word(layout, e.word, stored, src);
    }
    // Words of their own rule.
    XFL(frw::COMPONENT) = static_cast<float>(component);
    XFL(frw::COMBINED_STRESS_MAX) = second ? std::max(s(xfl::SH_SR_MEAN), s(xfl::SH_ST_MEAN))
                                           : std::max(s(xfl::SH_SR_MEAN + xfl::OWN_BLOCK_OFFSET),
                                                      s(xfl::SH_ST_MEAN + xfl::OWN_BLOCK_OFFSET));
    if (!second && s(xfl::COVER_G) > 0) XFL(frw::COVER_G) = s(xfl::COVER_G);
    if (!second && component == 18 && ZTKS(comp::TUBE_SIDE) == 3)
        XFL(frw::CORROSION) = s(xfh::BORE_CORROSION);
    if (x.cover) {
        if (component == 19)
            XFL(frw::COVER_T_OR_E) = ZTKS(comp::FRONT_COVER);
        else if (component == 20)
            XFL(frw::COVER_T_OR_E) = ZTKS(comp::REAR_COVER);
        else
            XFL(frw::COVER_T_OR_E) = s(xfl::COVER_E);
    }
    XFL(frw::KIND) = static_cast<float>(x.kind);
    return type_code;
}

}  // namespace hx::flange_report

namespace hx {

FlangeStoredWords flange_stored_words() {
    FlangeStoredWords words;
    for (int n = 1; n <= 500; ++n) copy_word(words, n, engine().records.read.word, n);
    return words;
}

void B_FLANGE_REPORT_DATA(int64_t component, float side, const FlangeStoredWords& stored,
                          const FixedText<24>& name, std::string_view mode) {
    const int64_t type_code = flange_report::build_report_layout(component, side, stored);
    B_FLANGE_REPORT(mode, name, type_code, component);
}

}  // namespace hx
