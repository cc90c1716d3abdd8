// Encoded types and values of an MSFT file, turned into the descriptions of
// the library model.
#pragma once
#include <unordered_map>

#include "typelib/library_model.h"
#include "typelib/msft_file.h"

namespace qx::platform::typelib {

class MsftTypeDecoder {
 public:
  MsftTypeDecoder(const MsftFile &file, LibraryModel &model) : file_(file), model_(model) {}

  // An encoded type: a base type inline, or an offset into the type
  // description table.
  TYPEDESC Type(std::int32_t encoded);
  // An encoded value (a default value or a constant): inline, or an offset
  // into the custom data segment. The caller owns the result.
  VARIANT Value(std::int32_t encoded) const;
  // A reference to another type must name a type of this library or an
  // imported one.
  void CheckRef(HREFTYPE ref) const;

 private:
  TYPEDESC TableType(std::int32_t offset, int depth);
  TYPEDESC Decode(std::int32_t encoded, int depth);
  ARRAYDESC *Array(std::int32_t offset, int depth);
  TYPEDESC *Node(std::int32_t encoded, int depth);

  const MsftFile &file_;
  LibraryModel &model_;
  std::unordered_map<std::int32_t, TYPEDESC *> nodes_;  // shared nodes by encoding
};

}  // namespace qx::platform::typelib
