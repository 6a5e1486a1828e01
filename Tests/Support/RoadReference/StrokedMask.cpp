/*
 * Draws the lines one after another into a one-channel cairo image and copies it into a tightly
 * packed mask of zeros and ones. Lines that overlap merge, since each is painted fully opaque.
 */
#include "Support/RoadReference/StrokedMask.h"

#include <cairo.h>

#include <memory>

namespace MorvaTest::RoadReference
{
StrokedMask Stroke(const std::vector<StrokedLine>& lines, int width, int height)
{
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, width, height), &cairo_surface_destroy);
    // Declared after the surface so that it is destroyed first, while the surface it draws on is
    // still held.
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), &cairo_destroy);
    cairo_set_antialias(cairo.get(), CAIRO_ANTIALIAS_NONE);
    cairo_set_line_cap(cairo.get(), CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cairo.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cairo.get(), 0.0, 0.0, 0.0, 1.0);
    for (const StrokedLine& line : lines)
    {
        // A segment needs two points; this also protects front() from an empty list.
        if (line.points.size() < 2)
            continue;
        cairo_new_path(cairo.get());
        cairo_move_to(cairo.get(), line.points.front()[0], line.points.front()[1]);
        for (size_t i = 1; i < line.points.size(); ++i)
            cairo_line_to(cairo.get(), line.points[i][0], line.points[i][1]);
        cairo_set_line_width(cairo.get(), line.width);
        cairo_stroke(cairo.get());
    }
    // Cairo requires a flush before the pixels are read directly, as pending drawing might
    // otherwise be missing from them.
    cairo_surface_flush(surface.get());
    StrokedMask mask{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height))};
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    // Cairo may pad its rows, so the image is indexed by stride and the mask by width.
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            mask.cells[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                data[y * stride + x] >= 128 ? 1 : 0;
    return mask;
}
}  // namespace MorvaTest::RoadReference
