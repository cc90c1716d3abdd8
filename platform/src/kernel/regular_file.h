// Files that the platform layer reads itself (type libraries, module
// headers and resources): only regular files, opened without waiting, so a
// folder or a FIFO in their place is refused instead of read or waited on.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qx::platform {

enum class FileStatus { kRead, kMissing, kAccessDenied, kNotRegular, kTooLarge, kReadFailed };

class RegularFile {
 public:
  // Check status() before reading.
  explicit RegularFile(const std::string &posixPath);
  ~RegularFile();
  RegularFile(const RegularFile &) = delete;
  RegularFile &operator=(const RegularFile &) = delete;

  FileStatus status() const { return status_; }
  std::uint64_t size() const { return size_; }
  // Exactly count bytes at offset, which must lie within the file.
  bool Read(std::uint64_t offset, void *data, std::uint64_t count) const;

 private:
  int fd_ = -1;
  FileStatus status_ = FileStatus::kMissing;
  std::uint64_t size_ = 0;
};

// The whole file, when it is a regular file of at most maxSize bytes.
FileStatus ReadRegularFile(const std::string &posixPath, std::uint64_t maxSize,
                           std::vector<std::uint8_t> *bytes);

}  // namespace qx::platform
