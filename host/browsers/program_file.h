// A browser's program file: a real executable whose version resource holds
// the browser's version, so that whoever reads it (GetFileVersionInfoW)
// learns the version as from the real program.
#pragma once
#include <cstdint>
#include <filesystem>

namespace qx::host::browsers {

struct FileVersion {
  std::uint16_t major = 0, minor = 0, build = 0, patch = 0;
};

// Writes the file; throws std::runtime_error when it cannot.
void WriteProgramFile(const std::filesystem::path &file, const FileVersion &version);

}  // namespace qx::host::browsers
