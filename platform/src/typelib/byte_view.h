// Bounds-checked little-endian reads over the bytes of a type library. Every
// read that would leave the bytes throws ReadFailure, so the reader never
// touches memory outside the file, however the file lies about its offsets.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include <oleauto.h>

namespace qx::platform::typelib {

struct ReadFailure {
  HRESULT result;
};

[[noreturn]] inline void FailRead(HRESULT result = TYPE_E_INVDATAREAD) { throw ReadFailure{result}; }
inline void Require(bool condition, HRESULT result = TYPE_E_INVDATAREAD) {
  if (!condition) FailRead(result);
}

class ByteView {
 public:
  ByteView() = default;
  ByteView(const BYTE *data, std::size_t size) : data_(data), size_(size) {}

  std::size_t Size() const { return size_; }
  bool Contains(std::int64_t offset, std::int64_t length) const {
    return offset >= 0 && length >= 0 && static_cast<std::uint64_t>(offset) <= size_ &&
           static_cast<std::uint64_t>(length) <= size_ - static_cast<std::uint64_t>(offset);
  }
  // The bytes [offset, offset + length), which must lie inside this view.
  ByteView Sub(std::int64_t offset, std::int64_t length) const {
    Require(Contains(offset, length));
    return ByteView(data_ + offset, static_cast<std::size_t>(length));
  }
  const BYTE *Bytes(std::int64_t offset, std::int64_t length) const { return Sub(offset, length).data_; }

  std::int32_t I32(std::int64_t offset) const { return Read<std::int32_t>(offset); }
  std::int16_t I16(std::int64_t offset) const { return Read<std::int16_t>(offset); }
  std::uint16_t U16(std::int64_t offset) const { return Read<std::uint16_t>(offset); }
  std::int64_t I64(std::int64_t offset) const { return Read<std::int64_t>(offset); }
  GUID Guid(std::int64_t offset) const { return Read<GUID>(offset); }

 private:
  template <typename T>
  T Read(std::int64_t offset) const {
    T value;
    std::memcpy(&value, Bytes(offset, sizeof(T)), sizeof(T));
    return value;
  }

  const BYTE *data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace qx::platform::typelib
