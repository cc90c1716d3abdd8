#include "host/webnodes/node_keys.h"

#include <atomic>

namespace qx::host::webnodes {
namespace {

// The bytes every browser node key starts its last part with:
// {00328156-B4D0-4D84-9BAC-FF3C63C23C67}.
constexpr BYTE kKeyMark[4] = {0x9B, 0xAC, 0xFF, 0x3C};

DWORD NextSerial() {
  static std::atomic<DWORD> serial{0};
  return ++serial;
}

}  // namespace

NodeKeys::NodeKeys() : serial_(NextSerial()) {}

GUID NodeKeys::Key(NodeKind kind, engine::ElementId index) const {
  const auto value = static_cast<DWORD>(index);
  return {serial_,
          static_cast<WORD>(kind),
          0x4D84,
          {kKeyMark[0], kKeyMark[1], kKeyMark[2], kKeyMark[3], static_cast<BYTE>(value >> 24),
           static_cast<BYTE>(value >> 16), static_cast<BYTE>(value >> 8), static_cast<BYTE>(value)}};
}

}  // namespace qx::host::webnodes
