/*
 * Converts between pictures, PNG bytes and base64 text. EncodePng and DecodePng both go through a
 * buffer of three bytes per pixel, red first, with no padding between rows. EncodePng uses
 * libpng's classic interface, which needs a jump target for errors, and DecodePng the simplified
 * one, which returns a result to test. Base64 and FromBase64 work on plain bytes and know nothing
 * of pictures.
 */
#include "host/report/png_image.h"

#include <png.h>

#include <stdexcept>

namespace qx::host::report {
namespace {

// libpng hands over the file in pieces, so each is added at the end. The pointer is the vector
// given to png_set_write_fn.
void Append(png_structp png, png_bytep data, png_size_t length) {
  auto *out = static_cast<std::vector<std::uint8_t> *>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Nothing is buffered, but a null function would make libpng use its default, which takes the
// pointer for a C FILE.
void Flush(png_structp) {}

}  // namespace

std::vector<std::uint8_t> EncodePng(const qx::host::render::Picture &picture) {
  std::vector<std::uint8_t> out;
  const auto width = static_cast<png_uint_32>(picture.Width()),
             height = static_cast<png_uint_32>(picture.Height());
  // Widened to size_t first, so the product is not computed in 32 bits.
  std::vector<png_byte> rows(static_cast<size_t>(width) * height * 3);
  for (png_uint_32 y = 0; y < height; ++y)
    for (png_uint_32 x = 0; x < width; ++x) {
      const auto colour =
          picture.At(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));  // 0x00BBGGRR
      png_byte *pixel = &rows[(static_cast<size_t>(y) * width + x) * 3];
      // The lowest byte is red: 0x00112233 is stored as 0x33, 0x22, 0x11.
      pixel[0] = colour & 0xFF;
      pixel[1] = (colour >> 8) & 0xFF;
      pixel[2] = (colour >> 16) & 0xFF;
    }
  std::vector<png_bytep> pointers(height);
  // libpng keeps these pointers rather than copying the rows, so both vectors must live until
  // png_write_png returns.
  for (png_uint_32 y = 0; y < height; ++y) pointers[y] = &rows[static_cast<size_t>(y) * width * 3];

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // One branch serves both failures, as png_destroy_write_struct accepts null structures.
  if (!png || !info) {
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
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_rows(png, info, pointers.data());
  // Writes header, rows and end in one call; the output is complete only after it.
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

std::string Base64(const std::vector<std::uint8_t> &bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // Four characters for each started group of three bytes: 4 bytes need (4 + 2) / 3 * 4 = 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // Missing bytes count as zero and their characters become '='. The single byte 0x4D gives the
    // digits 19 and 16, so "TQ==".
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

std::vector<std::uint8_t> FromBase64(std::string_view text) {
  std::vector<std::uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  // The lowest count bits are still waiting to form a byte. For "TQ==", 19 and 16 make 12 bits,
  // the value 1232; shifting by 4 yields 0x4D, and the 4 bits left over are dropped at the '='.
  unsigned bits = 0, count = 0;
  for (const char c : text) {
    if (c == '=') break;
    int digit = c >= 'A' && c <= 'Z'   ? c - 'A'
                : c >= 'a' && c <= 'z' ? c - 'a' + 26
                : c >= '0' && c <= '9' ? c - '0' + 52
                : c == '+'             ? 62
                : c == '/'             ? 63
                                       : -1;
    // Line breaks and spaces are refused too; missing padding is not.
    if (digit < 0) throw std::runtime_error("not a base64 text");
    bits = (bits << 6) | static_cast<unsigned>(digit);
    if ((count += 6) >= 8) {
      count -= 8;
      out.push_back(static_cast<std::uint8_t>((bits >> count) & 0xFF));
    }
  }
  return out;
}

qx::host::render::Picture DecodePng(const std::vector<std::uint8_t> &file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size()))
    throw std::runtime_error(std::string("libpng cannot read the picture: ") + image.message);
  // Asks libpng to convert whatever the file holds to 8-bit RGB. It must be set before
  // PNG_IMAGE_SIZE, which depends on it.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    // The message is an array inside image, so it is still readable after png_image_free.
    throw std::runtime_error(std::string("libpng cannot read the picture: ") + image.message);
  }
  const auto width = static_cast<std::int32_t>(image.width), height = static_cast<std::int32_t>(image.height);
  qx::host::render::Picture picture(width, height, 0);
  for (std::int32_t y = 0; y < height; ++y)
    for (std::int32_t x = 0; x < width; ++x) {
      // Matches the row stride of 0 above, meaning packed rows: in a picture 10 wide, pixel (2, 1)
      // starts at byte 36.
      const png_byte *pixel =
          &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3];
      picture.Fill({x, y, x + 1, y + 1}, qx::host::render::Rgb(pixel[0], pixel[1], pixel[2]));
    }
  return picture;
}

}  // namespace qx::host::report
