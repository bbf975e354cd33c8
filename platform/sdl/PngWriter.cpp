/*
 * Writes the pixels through libpng's simplified API, passing a row stride of width * 4 bytes and
 * reporting failure only as false.
 */
#include "platform/sdl/PngWriter.h"

#include <png.h>

namespace cp {

bool WritePng(const std::string& path, int width, int height, const uint8_t* rgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    bool ok = png_image_write_to_file(&image, path.c_str(), 0, rgba, width * 4, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

}  // namespace cp
