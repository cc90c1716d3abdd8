/*
 * Builds an executable image in memory around a version resource and writes it to disk, replacing
 * a file already there.
 */
#include "host/browsers/program_file.h"

#include <fstream>
#include <stdexcept>

#include "pe_image.h"

namespace qx::host::browsers {

void WriteProgramFile(const std::filesystem::path &file, const FileVersion &version) {
  qx::pe_writer::VersionDescription description;
  const std::uint16_t parts[4] = {version.major, version.minor, version.build, version.patch};
  // File and product version get the same four parts, so a reader of either sees the same number.
  std::copy(std::begin(parts), std::end(parts), description.fileVersion);
  std::copy(std::begin(parts), std::end(parts), description.productVersion);
  qx::pe_writer::ImageDescription image;
  image.resources.push_back({16, 1, description.language, qx::pe_writer::BuildVersionResource(description)});
  const std::vector<std::uint8_t> bytes = qx::pe_writer::BuildImage(image);

  std::error_code error;
  // The error is not examined here: if the folder is missing, the open below fails and the stream
  // test reports it.
  std::filesystem::create_directories(file.parent_path(), error);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write the program file " + file.string());
}

}  // namespace qx::host::browsers
