// The faces of a printed package: the names the layout uses go to their
// metric-compatible free faces first, and the face the build installs is
// found in the font configuration (a name that no font has is not).
#include "platform/draw/print_fonts.h"

#include <gtest/gtest.h>

namespace hx::draw {
namespace {

TEST(PrintFonts, TheLayoutsFacesGoToTheirFreeFacesFirst) {
    struct Case {
        const char* face;
        const char* family;
    } cases[] = {
        {"Arial", "Liberation Sans,Arial"},
        {"arial", "Liberation Sans,Arial"},
        {"Courier New", "Liberation Mono,Courier New"},
        {"COURIER NEW", "Liberation Mono,Courier New"},
        {"Arial Black", "Arial Black"},
        {"Symbol", "Symbol"},
    };
    for (const Case& c : cases) EXPECT_EQ(layout_family(c.face), c.family) << c.face;
}

// scripts/ensure-tools.sh installs the faces (fonts-liberation2).
TEST(PrintFonts, TheInstalledFacesAreFound) {
    EXPECT_TRUE(face_installed(kPrintSansFace));
    EXPECT_TRUE(face_installed(kPrintMonoFace));
    EXPECT_TRUE(face_installed("liberation sans"));
    EXPECT_FALSE(face_installed("No Such Face Anywhere"));
    EXPECT_FALSE(face_installed("Liberation"));
}

}  // namespace
}  // namespace hx::draw
