// Writes small Windows executables: headers, one section and a resource
// table, enough for the system to read their resources as it reads any
// program's. Portable C++: the build machine writes them for either build.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace qx::pe_writer {

struct Resource {
  std::uint16_t type = 0;
  std::uint16_t name = 0;
  std::uint16_t language = 0x0409;
  std::vector<std::uint8_t> data;
};

struct ImageDescription {
  bool pe32plus = false;  // a 64-bit image (PE32+) rather than a 32-bit one
  std::vector<Resource> resources;
};

std::vector<std::uint8_t> BuildImage(const ImageDescription &image);

// A version resource (type 16, name 1): the fixed file information and one
// string table with its translation entry.
struct VersionDescription {
  std::uint16_t fileVersion[4] = {};
  std::uint16_t productVersion[4] = {};
  std::uint16_t language = 0x0409;
  std::uint16_t codePage = 0x04B0;
  std::uint32_t fileType = 1;  // an application
  // Name and value, in order; FileVersion and ProductVersion are added from
  // the numbers unless given here.
  std::vector<std::pair<std::u16string, std::u16string>> strings;
};

std::vector<std::uint8_t> BuildVersionResource(const VersionDescription &version);

}  // namespace qx::pe_writer
