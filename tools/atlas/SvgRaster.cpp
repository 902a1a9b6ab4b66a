/*
 * Turns SVG text into a picture of straight RGBA pixels by way of librsvg and cairo. Both public
 * functions parse first and then share draw, which renders onto a temporary cairo surface and
 * copies the pixels into the returned Surface. They differ in where the size comes from: one is
 * given it, the other asks the parsed document. The C objects sit in owning pointers, so a throw
 * at any later step still releases them.
 */
#include "tools/atlas/SvgRaster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace AtlasTool {
namespace {

// An RsvgHandle is a GObject, so it is released by dropping a reference and not with delete.
struct HandleDeleter {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
struct CairoSurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoDeleter {
    void operator()(cairo_t* cairo) const { cairo_destroy(cairo); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleDeleter>;

Handle parse(const std::string& svg, const std::string& name)
{
    GError* error = nullptr;
    RsvgHandle* handle
        = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (handle == nullptr) {
        // The message belongs to the GError, so it is copied before g_clear_error frees it.
        const std::string reason = error != nullptr ? error->message : "unknown error";
        g_clear_error(&error);
        throw std::runtime_error("Cannot read the SVG of " + name + ": " + reason);
    }
    return Handle(handle);
}

Surface draw(RsvgHandle& handle, int width, int height, const std::string& name)
{
    // This also catches a document whose own size rounds to 0, such as a width of 0.4.
    if (width <= 0 || height <= 0) {
        throw std::runtime_error("The SVG of " + name + " has no size");
    }
    std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter> target(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    std::unique_ptr<cairo_t, CairoDeleter> cairo(cairo_create(target.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(&handle, cairo.get(), &viewport, &error)) {
        const std::string reason = error != nullptr ? error->message : "unknown error";
        g_clear_error(&error);
        throw std::runtime_error("Cannot draw the SVG of " + name + ": " + reason);
    }
    // Cairo may still hold drawing back; the flush makes the pixels complete before they are read
    // directly.
    cairo_surface_flush(target.get());

    // Cairo keeps premultiplied native-endian ARGB words; the atlas wants straight RGBA bytes.
    Surface picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!picture) {
        throw std::runtime_error("Cannot make a picture for " + name + ": " + SDL_GetError());
    }
    const unsigned char* source = cairo_image_surface_get_data(target.get());
    // Each side reports its own bytes per row, so the copy steps rows by stride and pitch and not
    // by 4 * width.
    const int sourceStride = cairo_image_surface_get_stride(target.get());
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(source + y * sourceStride);
        auto* out = static_cast<std::uint8_t*>(picture->pixels) + y * picture->pitch;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t argb = in[x];
            const std::uint32_t a = argb >> 24;
            auto straight = [a](std::uint32_t premultiplied) {
                // Undoes the multiplication by alpha, with a / 2 added to round to nearest: 64 at
                // alpha 128 gives (16320 + 64) / 128 = 128. Alpha 0 would divide by zero and has
                // no colour left, so it gives 0; the cap keeps the result within a byte.
                return static_cast<std::uint8_t>(a == 0 ? 0 : std::min<std::uint32_t>(255, (premultiplied * 255 + a / 2) / a));
            };
            // RGBA32 means this byte order on any machine, so bytes are written singly: the word
            // 0x80402010 becomes 128, 64, 32, 128.
            out[4 * x] = straight((argb >> 16) & 0xFF);
            out[4 * x + 1] = straight((argb >> 8) & 0xFF);
            out[4 * x + 2] = straight(argb & 0xFF);
            out[4 * x + 3] = static_cast<std::uint8_t>(a);
        }
    }
    return picture;
}

} // namespace

Surface RasteriseSvg(const std::string& svg, int width, int height, const std::string& name)
{
    Handle handle = parse(svg, name);
    return draw(*handle, width, height, name);
}

Surface RasteriseSvgFile(const std::filesystem::path& file)
{
    gchar* contents = nullptr;
    gsize length = 0;
    GError* error = nullptr;
    if (!g_file_get_contents(file.c_str(), &contents, &length, &error)) {
        const std::string reason = error != nullptr ? error->message : "unknown error";
        g_clear_error(&error);
        throw std::runtime_error("Cannot read " + file.string() + ": " + reason);
    }
    // Built with the length, so a zero byte in the file does not cut the text short.
    const std::string svg(contents, length);
    g_free(contents);
    const std::string name = file.filename().string();
    Handle handle = parse(svg, name);
    gdouble width = 0;
    gdouble height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height)) {
        RsvgRectangle ink{};
        RsvgRectangle logical{};
        if (!rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, nullptr, &ink, &logical, nullptr)) {
            throw std::runtime_error("The SVG of " + name + " gives no size");
        }
        width = logical.width;
        height = logical.height;
    }
    // Sizes are rounded to whole pixels, so 23.5 becomes 24.
    return draw(*handle, static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)), name);
}

} // namespace AtlasTool
