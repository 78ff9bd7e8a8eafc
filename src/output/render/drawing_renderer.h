// Draws the records of a drawing on a device context: a picture slot's
// drawing fitted into a rectangle (keeping its proportions), or a whole
// drawing file into a placeable metafile file.
//
// The transform of one call: a drawing point (x, y) goes to the device
// point (ox + trunc(x s), H + oy - trunc(y s)); y grows upwards in the
// drawing and downwards on the device.
#pragma once

#include <cstdint>
#include <string_view>

#include "output/drawing_files.h"
#include "platform/draw/device_context.h"

namespace hx {

struct DrawingTransform {
    int frame_height = 0;  // H
    int origin_x = 0, origin_y = 0;
    float scale = 1;  // device units per drawing unit

    draw::Point map(float x, float y) const;
};

// Draws the records in order; stops after `count` records or at a T record.
// Starts with the solid pen (width 10) and a text font of height 100.
void draw_records(draw::DeviceContext& dc, const std::vector<DrawingRecord>& records,
                  std::size_t count, std::string_view text, const DrawingTransform& t);

// The rectangle of the drawing's proportions (extents x 1000) inside the
// target: narrowed or lowered (sizes rounded up) and centred across the
// side that shrank by more than one unit.
draw::Rect fit_drawing_rect(int width1000, int height1000, const draw::Rect& target);

// How a drawing goes into its rectangle: on a screen (clipped, the area
// cleared first), on a printed page (neither), or straight into a page's
// metafile copy (no mapping of its own).
enum class DrawingTarget { Screen, PrintedPage, PageMetafile };

// Draws a loaded drawing into the rectangle, keeping its proportions;
// returns the fitted rectangle (the picture's place for hit tests).
draw::Rect draw_drawing_in_rect(const LoadedDrawing& d, draw::DeviceContext& dc,
                                const draw::Rect& target, DrawingTarget how);

// Renders drawing 1 of the drawing file job folder + drawing name into the
// placeable metafile file job folder + metafile name, with a window of the
// given extent; 1 when written, else 0.
int32_t drawing_to_metafile(std::string_view drawing, std::string_view metafile, int64_t width,
                            int64_t height);

// The entry for the calculation routines: names of 80 characters each.
void SAVE_DRAWING_WMF(std::string_view drawing, std::string_view metafile, int64_t width,
                      int64_t height);

}  // namespace hx
