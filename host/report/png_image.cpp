/*
 * Encodes a picture in memory: EncodePng unpacks the colours into RGB bytes, points libpng at the
 * rows and collects its output in a vector through Append. Base64 is independent of that and turns
 * any bytes into text.
 */
#include "host/report/png_image.h"

#include <png.h>

#include <stdexcept>

namespace qx::host::report {
namespace {

// libpng hands over the encoded bytes piece by piece; the io pointer is the vector given to
// png_set_write_fn, so the pieces must be added in the order they come.
void Append(png_structp png, png_bytep data, png_size_t length) {
  auto *out = static_cast<std::vector<std::uint8_t> *>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Nothing is buffered here, but given a null flush function libpng would use its own, which
// expects a FILE.
void Flush(png_structp) {}

}  // namespace

std::vector<std::uint8_t> EncodePng(const qx::host::render::Picture &picture) {
  std::vector<std::uint8_t> out;
  const auto width = static_cast<png_uint_32>(picture.Width()),
             height = static_cast<png_uint_32>(picture.Height());
  // The width is widened first, so the product is not computed in 32 bits.
  std::vector<png_byte> rows(static_cast<size_t>(width) * height * 3);
  for (png_uint_32 y = 0; y < height; ++y)
    for (png_uint_32 x = 0; x < width; ++x) {
      const auto colour =
          picture.At(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));  // 0x00BBGGRR
      png_byte *pixel = &rows[(static_cast<size_t>(y) * width + x) * 3];
      // Red is the lowest byte: 0x00112233 gives the bytes 33, 22, 11 in hexadecimal.
      pixel[0] = colour & 0xFF;
      pixel[1] = (colour >> 8) & 0xFF;
      pixel[2] = (colour >> 16) & 0xFF;
    }
  std::vector<png_bytep> pointers(height);
  for (png_uint_32 y = 0; y < height; ++y) pointers[y] = &rows[static_cast<size_t>(y) * width * 3];

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    // This call accepts null pointers, so it also serves when only the first of the two was
    // created.
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("libpng cannot start a picture");
  }
  // libpng reports failures by a long jump back to this frame, whose
  // vectors stay alive; no frame with destructors lies in between.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("libpng cannot write the picture");
  }
  png_set_write_fn(png, &out, Append, Flush);
  // libpng refuses a width or height of zero, which ends in the jump above and its exception.
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_rows(png, info, pointers.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

// Three bytes make four digits, and '=' fills the places of missing bytes. The single byte 0x4D
// gives the triple 0x4D0000, whose first two digits are 19 and 16, so the text is "TQ==".
std::string Base64(const std::vector<std::uint8_t> &bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const unsigned a = bytes[i], b = i + 1 < bytes.size() ? bytes[i + 1] : 0,
                   c = i + 2 < bytes.size() ? bytes[i + 2] : 0;
    const unsigned triple = (a << 16) | (b << 8) | c;
    out += kDigits[(triple >> 18) & 63];
    out += kDigits[(triple >> 12) & 63];
    out += i + 1 < bytes.size() ? kDigits[(triple >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kDigits[triple & 63] : '=';
  }
  return out;
}

}  // namespace qx::host::report
