// A browser's process node: a top-level node that answers its main file's
// version, read from the file's version resource as a Part of the library
// reads a browser's major version.
#include <gmock/gmock.h>

#include "host/processes/processes_service.h"
#include "host/webnodes/process_node.h"
#include "host_test.h"
#include "host_windows.h"
#include "qxtest/windows_path.h"

namespace qx::host::testing {
namespace {

using webnodes::ReadFileVersion;
using webnodes::VersionNumber;

// QX_BROWSER_FILES is a string literal set by the build, the folder of the sample executables. The
// joined path is turned into a Windows path because ReadFileVersion takes one.
qx::com::WString BrowserFile(const std::string &name) {
  return qxtest::WindowsPathOf(std::string(QX_BROWSER_FILES) + "/" + name);
}

using ProcessNodeTest = HostTest;

TEST_F(ProcessNodeTest, TheVersionOfAFileIsTheFixedFileVersionOfItsResource) {
  // The four numbers stand in the order of a dotted version, so this file is 31.0.1650.63.
  EXPECT_EQ((VersionNumber{31, 0, 1650, 63}), ReadFileVersion(BrowserFile("chrome31/chrome.exe")));
  EXPECT_EQ((VersionNumber{32, 0, 1700, 76}), ReadFileVersion(BrowserFile("chrome32/chrome.exe")));
  // A file without a version resource and a file that does not exist both give nullopt, so a
  // caller cannot tell the two apart from the answer.
  EXPECT_EQ(std::nullopt, ReadFileVersion(BrowserFile("plain.exe"))) << "no version resource";
  EXPECT_EQ(std::nullopt, ReadFileVersion(BrowserFile("missing.exe")));
}

TEST_F(ProcessNodeTest, AProcessNodeIsATopLevelNodeAnsweringItsFilesMajorVersion) {
  ProcessesService &processes = InstallProcesses(host());
  // Two browsers with different major versions go through the same steps, so a node that answered
  // a fixed number would fail in one of the rounds.
  for (const char *folder : {"chrome31", "chrome32"}) {
    ProcessObject &process = processes.AddProcess({.name = folder, .modules = {{OLESTR("chrome.exe"), {}}}});
    const auto version = ReadFileVersion(BrowserFile(std::string(folder) + "/chrome.exe"));
    ASSERT_TRUE(version) << folder;
    ComPtr<IqxNode> node(&webnodes::AddBrowserProcessNode(host(), process, *version));

    GUID type{};
    node->GetNodeType(&type);
    EXPECT_EQ(kTopLevelNodeType, type) << "searched by the library's input preparation";
    ComPtr<IUnknown> parent;
    node->GetParent(parent.ReleaseAndGetAddressOf());
    // The parent is the root itself, compared as IUnknown on both sides because that is the
    // pointer COM keeps equal for one object.
    EXPECT_EQ(ComPtr<IUnknown>(static_cast<IqxNode *>(&host().Tree().Root())), parent.Query<IUnknown>());

    auto processNode = node.Query<IqxProcessNode>();
    ASSERT_TRUE(processNode) << folder;
    ComPtr<IqxFileVersion> fileVersion;
    ASSERT_EQ(S_OK, processNode->GetFileVersion(fileVersion.ReleaseAndGetAddressOf()));
    LONG major = 0;
    EXPECT_EQ(S_OK, fileVersion->GetMajorVersion(&major));
    // The number comes back through two objects, the process node and then its file version, and
    // must equal what was read from the file.
    EXPECT_EQ(version->major, major);

    ComPtr<IUnknown> extension;
    // The process hangs on the node as an extension filed under the interface id of IqxProcess,
    // and it is the very object the processes service gives out.
    ASSERT_EQ(S_OK, node->GetExtension(__uuidof(IqxProcess), extension.ReleaseAndGetAddressOf()));
    EXPECT_EQ(ComPtr<IUnknown>(ProcessesService::AsProcess(process)), extension.Query<IUnknown>());
  }
  EXPECT_FALSE(ComPtr<IqxNode>(&host().AddNode({.name = "plain"})).Query<IqxProcessNode>())
      << "only a node with a file version answers the process-node interface";
}

}  // namespace
}  // namespace qx::host::testing
