#include "host/browsers/browsers.h"

#include <string>

#include "host/browsers/program_file.h"
#include "host/desktop/install_desktop.h"
#include "host/loader/product_folder.h"

namespace qx::host::browsers {
namespace {

// Process identifiers as the system hands them out: multiples of four.
constexpr DWORD kFirstProcessId = 0x1000;

// Each unit is cut to a char, so only ASCII text survives; the module names in the profiles are
// ASCII.
std::string NarrowText(const WCHAR *text) {
  std::string narrow;
  for (; *text; ++text) narrow.push_back(static_cast<char>(*text));
  return narrow;
}

// The folder of the system's temporary folder where this host writes the
// program files of its browsers that were given no folder.
std::filesystem::path OwnProgramFolders() {
  return std::filesystem::temp_directory_path() / "qxhost-browsers" / std::to_string(GetCurrentProcessId());
}

// The process's modules: the program's folder is where its file was written,
// or the kind's installation folder.
ProcessSetup ProcessOf(const BrowserSetup &setup, int majorVersion, DWORD processId,
                       std::vector<std::filesystem::path> &written) {
  const BrowserProfile &profile = ProfileOf(setup.kind);
  qx::com::WString folder = profile.installFolder;
  if (profile.writesProgramFile) {
    std::filesystem::path programFolder = setup.programFolder;
    if (programFolder.empty()) {
      programFolder = OwnProgramFolders() / std::to_string(processId);
      written.push_back(programFolder);
    }
    WriteProgramFile(programFolder / NarrowText(profile.modules.front()),
                     {static_cast<std::uint16_t>(majorVersion), profile.minor, profile.build, profile.patch});
    folder = WindowsPathOf(programFolder);
  }
  ProcessSetup process;
  process.name = NarrowText(profile.modules.front()) + " " + std::to_string(processId);
  for (const WCHAR *module : profile.modules) process.modules.push_back({module, folder});
  return process;
}

}  // namespace

Browsers::Browsers(Host &host, qx::host::engine::Engine &engine)
    : engine_(engine),
      input_(InstallInputService(host)),
      processes_(InstallProcesses(host)),
      desktop_(qx::host::desktop::InstallDesktop(host, input_)) {}

Browsers::~Browsers() {
  browsers_.clear();
  std::error_code ignored;
  for (const std::filesystem::path &folder : programFolders_) std::filesystem::remove_all(folder, ignored);
  // Gone once no other host of the process has browsers there; the folder
  // above is shared with other processes, and stays.
  std::filesystem::remove(OwnProgramFolders(), ignored);
}

Browser &Browsers::Open(const BrowserSetup &setup) {
  const DWORD processId = kFirstProcessId + 4 * static_cast<DWORD>(browsers_.size());
  const int majorVersion =
      setup.majorVersion ? setup.majorVersion : ProfileOf(setup.kind).defaultMajorVersion;
  ProcessObject &process = processes_.AddProcess(ProcessOf(setup, majorVersion, processId, programFolders_));
  BrowserSetup own = setup;
  own.majorVersion = majorVersion;
  browsers_.push_back(std::make_unique<Browser>(own, processId, process, engine_, desktop_));
  browsers_.back()->Activate();
  return *browsers_.back();
}

}  // namespace qx::host::browsers
