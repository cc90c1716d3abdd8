// The version of a browser's main file as its process node answers it, and
// how the host reads it from the file's version resource.
#pragma once
#include <windows.h>

#include <optional>

#include "host/callrecord/recorded_object.h"
#include "host_windows_impl.h"
#include "qxcom/object.h"
#include "qxcom/wstring.h"

namespace qx::host::webnodes {

struct VersionNumber {
  WORD major = 0, minor = 0, build = 0, revision = 0;
  friend bool operator==(const VersionNumber &, const VersionNumber &) = default;
};

// The file version of the fixed part of the file's version resource; none
// when the file has no such resource.
std::optional<VersionNumber> ReadFileVersion(qx::com::WStringView path);

class FileVersion : public qx::com::ComObject<qx::com::MultiThreaded, IqxFileVersionImpl<FileVersion>>,
                    public RecordedObject {
 public:
  FileVersion(std::shared_ptr<CallRecorder> recorder, std::string process, VersionNumber version)
      : RecordedObject(std::move(recorder), "FileVersion", std::move(process)), version_(version) {}

  HRESULT STDMETHODCALLTYPE GetMajorVersion(LONG *major) override;

 private:
  const VersionNumber version_;
};

}  // namespace qx::host::webnodes
