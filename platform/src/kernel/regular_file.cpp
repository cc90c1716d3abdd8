/*
 * Opens a file once and serves bounded reads from that descriptor, so the type and size that were
 * checked belong to the very file being read. The constructor settles status and size, Read
 * depends on both, and ReadRegularFile adds a size limit on top.
 */
#include "kernel/regular_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qx::platform {

RegularFile::RegularFile(const std::string &posixPath) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  fd_ = posixPath.empty() ? -1 : open(posixPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) {
    status_ = errno == EACCES || errno == EPERM ? FileStatus::kAccessDenied : FileStatus::kMissing;
    return;
  }
  struct stat info;
  if (fstat(fd_, &info) != 0) {
    status_ = FileStatus::kReadFailed;
  } else if (!S_ISREG(info.st_mode)) {
    status_ = FileStatus::kNotRegular;
  } else {
    status_ = FileStatus::kRead;
    size_ = static_cast<std::uint64_t>(info.st_size);
  }
}

RegularFile::~RegularFile() {
  if (fd_ >= 0) close(fd_);
}

bool RegularFile::Read(std::uint64_t offset, void *data, std::uint64_t count) const {
  // The offset is tested first, so that the subtraction cannot wrap.
  if (status_ != FileStatus::kRead || offset > size_ || count > size_ - offset) return false;
  auto *out = static_cast<char *>(data);
  while (count > 0) {
    // One call may deliver less than was asked for, so the loop moves on by what arrived until
    // nothing is left.
    const ssize_t got = pread(fd_, out, count, static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;  // shorter than it was: cut while being read
    out += got;
    offset += static_cast<std::uint64_t>(got);
    count -= static_cast<std::uint64_t>(got);
  }
  return true;
}

FileStatus ReadRegularFile(const std::string &posixPath, std::uint64_t maxSize,
                           std::vector<std::uint8_t> *bytes) {
  const RegularFile file(posixPath);
  if (file.status() != FileStatus::kRead) return file.status();
  // Tested before the resize, so a file over the limit costs no memory and leaves bytes as it was.
  if (file.size() > maxSize) return FileStatus::kTooLarge;
  bytes->resize(file.size());
  return file.Read(0, bytes->data(), bytes->size()) ? FileStatus::kRead : FileStatus::kReadFailed;
}

}  // namespace qx::platform
