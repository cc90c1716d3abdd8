// The function and variable records of one type info.
#pragma once
#include "typelib/msft_type_decoder.h"

namespace qx::platform::typelib {

// Reads the member block of one type info into the TypeModel given to Read, keeping references to
// the file, decoder and model, which must outlive it; parameter defaults go into the model.
class MsftMemberReader {
 public:
  MsftMemberReader(const MsftFile &file, MsftTypeDecoder &decoder, LibraryModel &model)
      : file_(file), decoder_(decoder), model_(model) {}

  void Read(const ByteView &typeRecord, TypeModel &type);

 private:
  void ReadFunction(const ByteView &record, FuncModel &func);
  void ReadVariable(const ByteView &record, VarModel &var);

  const MsftFile &file_;
  MsftTypeDecoder &decoder_;
  LibraryModel &model_;
};

}  // namespace qx::platform::typelib
