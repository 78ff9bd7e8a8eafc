// The figure drawings of the program folder: found by a picture tag in the
// program folder, loaded as text drawings and drawn into an image, where the
// lines of the figure stand where the drawing puts them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/engine_state.h"
#include "output/form_library.h"
#include "output/form_page.h"
#include "output/render/drawing_renderer.h"
#include "output/render/pictures.h"
#include "platform/draw/cairo_context.h"
#include "util/fixed_text.h"

namespace hx::test {
namespace {

// A pixel at (x, y) or one of its eight neighbours is black: a line of one
// pixel drawn through the point (the drawing's coordinates are truncated
// to whole thousandths in single precision, which may move a line by one
// pixel).
bool dark_near(draw::ImageCanvas& c, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (c.pixel(x + dx, y + dy) == draw::kBlack) return true;
    return false;
}

TEST(FigureDrawings, TubesheetConfigurationDIsDrawnFromTheProgramFolder) {
    // The tag of a figure over columns 2-79 and rows 6-20 of a page; the
    // job folder (empty) does not hold it, so the program folder gives it.
    const auto job = std::filesystem::path(::testing::TempDir()) / "hxfigure-job";
    std::filesystem::create_directories(job);
    const PictureFolders folders{job.string() + "/", std::string(HX_PROGRAM_DIR) + "/"};
    PictureSlot slot;
    ASSERT_EQ(load_picture_tag(slot, "TSCFGD 2 6 79 20", 0, 1, folders), 1);
    EXPECT_EQ(slot.kind, PictureKind::Drawing);
    // Cells: top-left (6 - 1) x 80 + (2 - 1) = 401, bottom-right
    // (20 - 1) x 80 + (79 - 1) = 1598.
    EXPECT_EQ(slot.top_left, 401);
    EXPECT_EQ(slot.bottom_right, 1598);
    // Extents: the widest point is the end of the axis line, x = 9.8
    // (98000 with four implied decimals): 9800; the highest the move to the
    // top of the figure's frame, y = 5.4 (above the label TUBESHEET, whose
    // y + height is 4.8 + 0.2 x 1.45 = 5.09): 5400.
    EXPECT_EQ(slot.drawing.width1000, 9800);
    EXPECT_EQ(slot.drawing.height1000, 5400);

    // Drawn into the rectangle (10, 10)-(990, 550) of a 1000 x 560 image:
    // 980 x 540 has the drawing's proportions (9800 / 5400 = 980 / 540), so
    // it is neither narrowed nor lowered. Isotropic mapping of the extents
    // x 1000 onto 980 x 540: 0.1 pixel per unit; the records are drawn with
    // frame height H = 5400 and scale 1000, so a drawing point (x, y) lands
    // on pixel (10 + 100 x, 10 + (5400 - 1000 y) / 10).
    draw::ImageCanvas canvas(1000, 560);
    const draw::Rect fitted =
        draw_drawing_in_rect(slot.drawing, canvas.dc(), {10, 10, 990, 550}, DrawingTarget::Screen);
    EXPECT_EQ(fitted.left, 10);
    EXPECT_EQ(fitted.top, 10);
    EXPECT_EQ(fitted.right, 990);
    EXPECT_EQ(fitted.bottom, 550);
    // The channel-side face of the tubesheet, x = 4.7, at y = 2.9 (between
    // the third tube, 2.55 +- 0.09, and the gasket from 3.55): (480, 260).
    EXPECT_TRUE(dark_near(canvas, 480, 260));
    // Its outer edge, y = 0.9 + 3.6 = 4.5, at x = 5.0: (510, 100).
    EXPECT_TRUE(dark_near(canvas, 510, 100));
    // Inside the plate at (5.0, 2.9), 30 pixels from either face and 26 from
    // the nearest tube line: white.
    EXPECT_EQ(canvas.pixel(510, 260), draw::kWhite);
    // The shell's inside line, y = 0.9 + 2.6 = 3.5, at x = 7.5: (760, 200);
    // the middle of the wall (y = 3.6, pixel 190) is white.
    EXPECT_TRUE(dark_near(canvas, 760, 200));
    EXPECT_EQ(canvas.pixel(760, 190), draw::kWhite);
    // The half-round end of the lowest tube: centre (8.4, 1.35), radius
    // 0.09, from -90 degrees through 180; its rightmost point (8.49, 1.35)
    // is pixel (859, 415).
    EXPECT_TRUE(dark_near(canvas, 859, 415));
    // The figure as a picture, for the README (docs/figures/).
    EXPECT_TRUE(canvas.write_png((job / "TSCFGD.png").string()));
    release_picture(slot);
}

TEST(FigureDrawings, TheFigurePageOfConfigurationDCarriesTheFigure) {
    // Form B_IM0013 of the program folder (the figure page of configuration
    // (d)): its first header line holds the tag of the figure over rows
    // 4-20, columns 2-79, below the page's name and caption lines.
    const std::string kept = engine().entry.program_folder;
    copy_to_cbuf(engine().entry.program_folder, sizeof engine().entry.program_folder,
                 std::string(HX_PROGRAM_DIR) + "/");
    FormText form;
    ASSERT_EQ(read_form("B_IM.ENG", form, 13), kFormRead);
    FORM_PAGE_BUFFERS page;
    std::string tags;
    read_form_header("DO ", form.view(), page, tags);
    EXPECT_EQ(tags, "<TSCFGD 2 4 79 20>");
    // Loaded as a page's pictures: one slot, cells (4 - 1) x 80 + 1 = 241
    // to (20 - 1) x 80 + 78 = 1598.
    const auto job = std::filesystem::path(::testing::TempDir()) / "hxfigure-job";
    std::filesystem::create_directories(job);
    PagePictures table;
    load_page_pictures(table, tags, {job.string() + "/", std::string(HX_PROGRAM_DIR) + "/"});
    ASSERT_EQ(table.count, 1);
    EXPECT_EQ(table.slots[0].top_left, 241);
    EXPECT_EQ(table.slots[0].bottom_right, 1598);
    release_page_pictures(table);
    reset_run_state(engine());
    copy_to_cbuf(engine().entry.program_folder, sizeof engine().entry.program_folder, kept);
}

TEST(FigureDrawings, AMissingFigureTakesNoSlot) {
    // A picture that neither folder holds is skipped: the page shows
    // without it (the figures are optional parts of the program folder).
    const auto empty = std::filesystem::path(::testing::TempDir()) / "hxfigure-none";
    std::filesystem::create_directories(empty);
    const PictureFolders folders{empty.string() + "/", empty.string() + "/"};
    PagePictures table;
    load_page_pictures(table, "<TSCFGD 2 6 79 20>", folders);
    EXPECT_EQ(table.count, 0);
}

}  // namespace
}  // namespace hx::test
