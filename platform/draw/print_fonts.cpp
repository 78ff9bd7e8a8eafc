/*
 * Chooses the family names handed to the text layout and looks a family up among those that
 * pango's default cairo font map lists; both compare names without regard to case.
 */
#include "platform/draw/print_fonts.h"

#include <glib-object.h>
#include <pango/pangocairo.h>
#include <strings.h>

namespace hx::draw {

namespace {

bool same_name(std::string_view a, std::string_view b) {
    // Sizes are compared first, since a string_view need not end in a zero byte.
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

std::string layout_family(std::string_view face) {
    if (same_name(face, "Arial")) return std::string(kPrintSansFace) + ",Arial";
    if (same_name(face, "Courier New")) return std::string(kPrintMonoFace) + ",Courier New";
    return std::string(face);
}

bool face_installed(std::string_view family) {
    PangoFontMap* map = pango_cairo_font_map_get_default();
    if (!map) return false;
    PangoFontFamily** families = nullptr;
    int n = 0;
    pango_font_map_list_families(map, &families, &n);
    bool found = false;
    for (int i = 0; i < n && !found; ++i) {
        const char* name = pango_font_family_get_name(families[i]);
        found = name && same_name(name, family);
    }
    // Only the array is ours to free; the families belong to the map.
    g_free(families);
    return found;
}

}  // namespace hx::draw
