/*
 * Holds the expected binary layout of the host's COM interfaces in one table: per interface its
 * id, type library, base and kind, and per member its slot, invoke kind and dispid. Each row pairs
 * these handwritten values with what the compiler makes of the C++ declaration, through __uuidof
 * and CppMemberOf, so that the two can be compared. The macros build the rows, the table is built
 * on the first call and then shared, and the lookup by name returns a reference into it. The last
 * function turns a row's library into the file name of its type library.
 */
#include "interface_layouts.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "qxactivator.h"
#include "qxbounds.h"
#include "qxbuttons.h"
#include "qxclickprovider.h"
#include "qxcombobox.h"
#include "qxcontrolbase.h"
#include "qxeditbox.h"
#include "qxlistbox.h"
#include "qxmethodcall.h"
#include "qxnodebuilder.h"
#include "qxobjectdescription.h"
#include "qxopenapptype.h"
#include "qxpagedialogs.h"
#include "qxprojectsettings.h"
#include "qxrecognitionerror.h"
#include "qxregistrator.h"
#include "qxtabledatasource.h"
#include "qxwebselect.h"

// Expands to the first six initialisers of a row without braces of its own; the row supplies those
// and adds the member list after it. The id goes in twice, once as the text written in the row and
// once as the GUID attached to the C++ type, so a wrong digit in either shows up as a difference.
// A misspelled interface does not compile, but `base` is plain text that the compiler does not
// check. The iid must be a string literal, because OLESTR puts a prefix on the token.
#define QX_INTERFACE(I, iid, library, base, kind) \
#I, OLESTR(iid), __uuidof(I), HostLibrary::library, base, InterfaceKind::kind
// One ordinary method. The slot and dispid are the expected values; CppMemberOf adds the slot and
// parameter count the header really gives. For a member in slot 7 with 8-byte pointers, the vtable
// offset is 56, the member pointer holds 57, and (57 - 1) / 8 gives 7 again. Nothing here compares
// the two slots, so a wrong number in a row still compiles, while a misspelled method does not.
// The name must not be overloaded, or the template could not deduce which member is meant.
#define QX_METHOD(I, slot, name, dispid) \
  { slot, #name, INVOKE_FUNC, dispid, CppMemberOf(&I::name) }
// A property getter. The row names the bare property, and the macro adds get_ only for the C++
// member: QX_GET(IqxCtrlBase, 3, ErrorMode, 0x101) stores the name "ErrorMode" but takes the
// address of IqxCtrlBase::get_ErrorMode. The w at the start of names such as wText is part of the
// property name and has to be written in the row.
#define QX_GET(I, slot, name, dispid) \
  { slot, #name, INVOKE_PROPERTYGET, dispid, CppMemberOf(&I::get_##name) }
// A property setter, stored under the same bare name as the getter. Where a property has both, the
// two rows share one dispid and are told apart by invoke kind and slot: ErrorMode is 0x101 twice,
// read in slot 3 and written in slot 4. A search by name or dispid alone can therefore find two
// members. The setter does not have to follow the getter: in IqxGenericEditboxProperties wText is
// written in slot 7 and read in slot 8.
#define QX_PUT(I, slot, name, dispid) \
  { slot, #name, INVOKE_PROPERTYPUT, dispid, CppMemberOf(&I::put_##name) }

// Slots count from 0 with the three IUnknown slots first; the own members of
// a dual interface start at 7, after IDispatch.
const std::vector<InterfaceLayout> &HostInterfaceLayouts() {
  // Rows list only an interface's own members, so the first slot follows from the base: 3 after
  // IUnknown, 7 after IDispatch, 4 after IrzKeyItem, whose GetKey takes slot 3.
  // IqxOpenApplicationActivator2 starts at 6, because its base already fills 4 and 5. A 2 at the
  // end of a name does not imply such a base: IqxOpenApplicationTypeDescription2 derives from
  // IUnknown and starts at 3 again. Reserved members keep their rows, since leaving one out of the
  // C++ interface would move every later slot down. An empty member list, as for IqxModuleHidden,
  // means no member is described.
  static const std::vector<InterfaceLayout> layouts = {
      // Every test object.
      {QX_INTERFACE(IqxCtrlBase, "{8EF9461B-9251-4BAB-8305-EB42313D4112}", kHost, "IUnknown", kAutomation),
       {QX_GET(IqxCtrlBase, 3, ErrorMode, 0x101), QX_PUT(IqxCtrlBase, 4, ErrorMode, 0x101),
        QX_GET(IqxCtrlBase, 5, LogActions, 0x102), QX_PUT(IqxCtrlBase, 6, LogActions, 0x102)}},
      {QX_INTERFACE(IqxControlSyntax, "{410159C9-5543-4A46-8A2E-A77E2438EEBF}", kHost, "IUnknown",
                    kAutomation),
       {QX_METHOD(IqxControlSyntax, 3, GetFullSyntax, 0x201),
        QX_METHOD(IqxControlSyntax, 4, GetOwnSyntax, 0x202)}},
      {QX_INTERFACE(IqxCtrlTableDataSource, "{AD0B3824-1017-46ED-9D95-23FD4A8347E9}", kHost, "IUnknown",
                    kAutomation),
       {QX_METHOD(IqxCtrlTableDataSource, 3, GetRowCount, 0x301),
        QX_METHOD(IqxCtrlTableDataSource, 4, GetColumnCount, 0x302),
        QX_METHOD(IqxCtrlTableDataSource, 5, GetColumnName, 0x303),
        QX_METHOD(IqxCtrlTableDataSource, 6, GetCellValue, 0x304),
        QX_METHOD(IqxCtrlTableDataSource, 7, Reserved7, 0x305),
        QX_METHOD(IqxCtrlTableDataSource, 8, Reserved8, 0x306)}},

      // Combo boxes.
      {QX_INTERFACE(IqxControlDropDown, "{27C9826E-ED5F-4E76-9B5F-523C37DC46E9}", kHost, "IDispatch", kDual),
       {QX_METHOD(IqxControlDropDown, 7, OpenDropDown, 0x401),
        QX_METHOD(IqxControlDropDown, 8, CloseDropDown, 0x402),
        QX_GET(IqxControlDropDown, 9, wIsDropDownOpen, 0x403)}},
      {QX_INTERFACE(IqxControlCombo, "{9E88455C-694E-4FCE-A32C-BF89E98D9CF2}", kHost, "IDispatch", kDual),
       {QX_GET(IqxControlCombo, 7, wText, 0x501)}},
      {QX_INTERFACE(IqxControlComboBox, "{949A834F-E0A1-429C-AA0D-1A281D375080}", kHost, "IDispatch", kDual),
       {QX_METHOD(IqxControlComboBox, 7, SelectItem, 0x601), QX_GET(IqxControlComboBox, 8, wItemCount, 0x602),
        QX_GET(IqxControlComboBox, 9, wItem, 0x603), QX_GET(IqxControlComboBox, 10, wSelectedIndex, 0x604)}},
      {QX_INTERFACE(IqxWebComboBoxControl, "{9F3D9BA5-2526-4D3D-A09F-9CB7BABA6896}", kOpenAppsWeb2,
                    "IDispatch", kDual),
       {QX_GET(IqxWebComboBoxControl, 7, wListSeparator, 0x701),
        QX_PUT(IqxWebComboBoxControl, 8, wListSeparator, 0x701),
        QX_GET(IqxWebComboBoxControl, 9, wItemList, 0x702)}},

      // List boxes.
      {QX_INTERFACE(IqxControlListBoxBase, "{A2723752-9800-4A5E-8F9E-F6A645E1007F}", kHost, "IDispatch",
                    kDual),
       {QX_METHOD(IqxControlListBoxBase, 7, ClickItem, 0x801),
        QX_METHOD(IqxControlListBoxBase, 8, DblClickItem, 0x802),
        QX_METHOD(IqxControlListBoxBase, 9, ClickItemXY, 0x803),
        QX_METHOD(IqxControlListBoxBase, 10, DblClickItemXY, 0x804),
        QX_METHOD(IqxControlListBoxBase, 11, SelectItem, 0x805),
        QX_METHOD(IqxControlListBoxBase, 12, MultiSelect, 0x806),
        QX_GET(IqxControlListBoxBase, 13, wItemCount, 0x807), QX_GET(IqxControlListBoxBase, 14, wItem, 0x808),
        QX_GET(IqxControlListBoxBase, 15, wSelected, 0x809),
        QX_GET(IqxControlListBoxBase, 16, wSelectedIndex, 0x80A)}},
      {QX_INTERFACE(IqxControlListBox, "{A1CBEE24-DAF3-4B84-961A-846AE335D9B0}", kHost, "IDispatch", kDual),
       {QX_METHOD(IqxControlListBox, 7, ClickItemR, 0x901),
        QX_METHOD(IqxControlListBox, 8, DblClickItemR, 0x902),
        QX_METHOD(IqxControlListBox, 9, ClickItemRXY, 0x903),
        QX_METHOD(IqxControlListBox, 10, DblClickItemRXY, 0x904)}},
      {QX_INTERFACE(IqxWebListBoxControl, "{54A099DA-6635-42A8-9169-80348B9894CB}", kOpenAppsWeb2,
                    "IDispatch", kDual),
       {QX_GET(IqxWebListBoxControl, 7, wListSeparator, 0xA01),
        QX_PUT(IqxWebListBoxControl, 8, wListSeparator, 0xA01),
        QX_GET(IqxWebListBoxControl, 9, wItemList, 0xA02),
        QX_GET(IqxWebListBoxControl, 10, wSelectedItems, 0xA03),
        QX_GET(IqxWebListBoxControl, 11, wItemBounds, 0xA04)}},
      {QX_INTERFACE(IqxBounds, "{B0C5EC0C-5FB5-4ADB-A8D2-C529E82ADFE6}", kOpenAppServices, "IDispatch",
                    kDual),
       {QX_GET(IqxBounds, 7, Left, 0xB01), QX_GET(IqxBounds, 8, Top, 0xB02),
        QX_GET(IqxBounds, 9, Right, 0xB03), QX_GET(IqxBounds, 10, Bottom, 0xB04),
        QX_GET(IqxBounds, 11, Width, 0xB05), QX_GET(IqxBounds, 12, Height, 0xB06)}},
      {QX_INTERFACE(IqxWin32CtrlStdActionsWindow, "{E585980A-4BAC-4C78-93E8-4490E4F30DD8}", kOpenAppServices,
                    "IUnknown", kVtable),
       {QX_METHOD(IqxWin32CtrlStdActionsWindow, 3, GetActionWindow, 0x1401),
        QX_METHOD(IqxWin32CtrlStdActionsWindow, 4, GetActionRect, 0x1402),
        QX_METHOD(IqxWin32CtrlStdActionsWindow, 5, IsPointAccessible, 0x1403)}},

      // Buttons, check boxes, radio buttons and text boxes.
      {QX_INTERFACE(IqxControlButton, "{0C03A89B-7E02-4CD1-82A6-010BDF6E56E5}", kHost, "IDispatch", kDual),
       {QX_METHOD(IqxControlButton, 7, ClickButton, 0xC01)}},
      {QX_INTERFACE(IqxWebCheckBox, "{FA7916F3-42FF-4740-9DBC-A4E2863447F3}", kOpenAppsWeb2, "IDispatch",
                    kDual),
       {QX_METHOD(IqxWebCheckBox, 7, ClickChecked, 0xD01)}},
      {QX_INTERFACE(IqxControlRadioButton, "{D1F12A17-74FD-4A3C-9FE5-4ACFD160D256}", kHost, "IDispatch",
                    kDual),
       {QX_METHOD(IqxControlRadioButton, 7, ClickButton, 0xE01),
        QX_GET(IqxControlRadioButton, 8, wChecked, 0xE02)}},
      {QX_INTERFACE(IqxGenericEditboxProperties, "{188B47AA-74EA-465F-AD4D-CD840674E3C8}", kHost, "IDispatch",
                    kDual),
       {QX_PUT(IqxGenericEditboxProperties, 7, wText, 0xF01),
        QX_GET(IqxGenericEditboxProperties, 8, wText, 0xF01)}},
      {QX_INTERFACE(IqxGenericEditboxActions, "{A313F163-332A-4794-B5D8-127CBDB46830}", kHost, "IDispatch",
                    kDual),
       {QX_METHOD(IqxGenericEditboxActions, 7, SetText, 0x1001)}},

      // Page dialogs.
      {QX_INTERFACE(IqxPromptDialogProperties, "{69BD58C0-F81D-4C8E-A513-95D4EC18E85D}", kOpenAppServices,
                    "IUnknown", kAutomation),
       {QX_GET(IqxPromptDialogProperties, 3, wMessage, 0x1101),
        QX_GET(IqxPromptDialogProperties, 4, wValue, 0x1102),
        QX_PUT(IqxPromptDialogProperties, 5, wValue, 0x1102)}},
      {QX_INTERFACE(IqxAuthDialogProperties, "{A91E0CFF-63A4-4B0F-9171-8A1FBCCD800D}", kOpenAppServices,
                    "IUnknown", kAutomation),
       {QX_GET(IqxAuthDialogProperties, 3, wUserName, 0x1201),
        QX_PUT(IqxAuthDialogProperties, 4, wUserName, 0x1201),
        QX_PUT(IqxAuthDialogProperties, 5, wPassword, 0x1202)}},

      // Method-call information.
      {QX_INTERFACE(IqxMethodCallInformation, "{E214076C-FC85-4758-B21A-42A2DFEBC205}", kOpenAppServices,
                    "IUnknown", kAutomation),
       {QX_GET(IqxMethodCallInformation, 3, IsMethod, 0x1301),
        QX_GET(IqxMethodCallInformation, 4, MethodName, 0x1302),
        QX_GET(IqxMethodCallInformation, 5, IsHidden, 0x1303),
        QX_GET(IqxMethodCallInformation, 6, ParameterCount, 0x1304),
        QX_GET(IqxMethodCallInformation, 7, ParameterName, 0x1305)}},

      // The registrator and the plug-in.
      {QX_INTERFACE(IrzKeyItem, "{F3851EB7-0D12-425C-A983-30A86A0A5E64}", kOpenAppServices, "IUnknown",
                    kVtable),
       {QX_METHOD(IrzKeyItem, 3, GetKey, 0x2001)}},
      {QX_INTERFACE(IrzExtensionRegistrator, "{A82D9D30-3CDF-D511-9A51-00D0B749C8FE}", kOpenAppServices,
                    "IrzKeyItem", kVtable),
       {QX_METHOD(IrzExtensionRegistrator, 4, GetName, 0x2201),
        QX_METHOD(IrzExtensionRegistrator, 5, GetNotice, 0x2202),
        QX_METHOD(IrzExtensionRegistrator, 6, GetIdListACount, 0x2203),
        QX_METHOD(IrzExtensionRegistrator, 7, GetIdListAItem, 0x2204),
        QX_METHOD(IrzExtensionRegistrator, 8, GetIdListBCount, 0x2205),
        QX_METHOD(IrzExtensionRegistrator, 9, GetIdListBItem, 0x2206),
        QX_METHOD(IrzExtensionRegistrator, 10, GetPluginCount, 0x2207),
        QX_METHOD(IrzExtensionRegistrator, 11, GetPluginKey, 0x2208),
        QX_METHOD(IrzExtensionRegistrator, 12, GetPluginName, 0x2209),
        QX_METHOD(IrzExtensionRegistrator, 13, GetPluginDescription, 0x220A),
        QX_METHOD(IrzExtensionRegistrator, 14, GetPluginVersion, 0x220B),
        QX_METHOD(IrzExtensionRegistrator, 15, GetPluginFlag, 0x220C),
        QX_METHOD(IrzExtensionRegistrator, 16, GetPluginListACount, 0x220D),
        QX_METHOD(IrzExtensionRegistrator, 17, GetPluginListAItem, 0x220E),
        QX_METHOD(IrzExtensionRegistrator, 18, GetPluginListBCount, 0x220F),
        QX_METHOD(IrzExtensionRegistrator, 19, GetPluginListBItem, 0x2210),
        QX_METHOD(IrzExtensionRegistrator, 20, CreatePlugin, 0x2211)}},
      {QX_INTERFACE(IrzBasePlugin, "{3E6C0AA1-39DF-D511-9A51-00D0B749C8FE}", kOpenAppServices, "IrzKeyItem",
                    kVtable),
       {QX_METHOD(IrzBasePlugin, 4, Initialize, 0x2101), QX_METHOD(IrzBasePlugin, 5, ReleaseServices, 0x2102),
        QX_METHOD(IrzBasePlugin, 6, Finalize, 0x2103), QX_METHOD(IrzBasePlugin, 7, Notify, 0x2104)}},

      // Node builders.
      {QX_INTERFACE(IqxSysNodeBuilder, "{4F9AF2BD-D05C-4344-950F-CAF1404074F6}", kOpenAppServices,
                    "IrzKeyItem", kVtable),
       {QX_METHOD(IqxSysNodeBuilder, 4, GetBuilderType, 0x2301),
        QX_METHOD(IqxSysNodeBuilder, 5, BuildNode, 0x2302),
        QX_METHOD(IqxSysNodeBuilder, 6, ReservedBuild, 0x2303),
        QX_METHOD(IqxSysNodeBuilder, 7, ReservedCheck, 0x2304)}},
      {QX_INTERFACE(IqxSysNodeBuilderFactory, "{69270941-DAAE-43B7-8518-32A5F0C2FC49}", kOpenAppServices,
                    "IrzKeyItem", kVtable),
       {QX_METHOD(IqxSysNodeBuilderFactory, 4, GetNodeBuilderCount, 0x2401),
        QX_METHOD(IqxSysNodeBuilderFactory, 5, GetNodeBuilder, 0x2402),
        QX_METHOD(IqxSysNodeBuilderFactory, 6, ReservedQuery, 0x2403),
        QX_METHOD(IqxSysNodeBuilderFactory, 7, ReservedNotify, 0x2404)}},
      {QX_INTERFACE(IqxModule, "{391909AE-6E09-4913-ACCC-41040E36C2DF}", kOpenAppServices, "IUnknown",
                    kVtable),
       {QX_METHOD(IqxModule, 3, GetKey, 0x2501)}},
      {QX_INTERFACE(IqxModuleHidden, "{A7C3C391-739C-40BE-A713-5D577B2FCF53}", kOpenAppServices, "IUnknown",
                    kVtable),
       {}},

      // Type descriptions.
      {QX_INTERFACE(IqxOpenApplicationTypeDescription, "{9DF8D1E1-28B9-4BC0-886F-E5CBB3F823C2}",
                    kOpenAppServices, "IUnknown", kVtable),
       {QX_METHOD(IqxOpenApplicationTypeDescription, 3, GetTypeId, 0x2601),
        QX_METHOD(IqxOpenApplicationTypeDescription, 4, GetNativeObjectPropertyName, 0x2602),
        QX_METHOD(IqxOpenApplicationTypeDescription, 5, GetTypeFlags, 0x2603),
        QX_METHOD(IqxOpenApplicationTypeDescription, 6, GetTypeSetting, 0x2604),
        QX_METHOD(IqxOpenApplicationTypeDescription, 7, SetTypeSetting, 0x2605),
        QX_METHOD(IqxOpenApplicationTypeDescription, 8, GetTypeIcon, 0x2606)}},
      {QX_INTERFACE(IqxOpenApplicationTypeDescription2, "{7BA6609E-3E97-4D35-A315-E159973B6FA7}",
                    kOpenAppServices, "IUnknown", kVtable),
       {QX_METHOD(IqxOpenApplicationTypeDescription2, 3, GetTypeIconByName, 0x2701)}},
      {QX_INTERFACE(IqxOpenApplicationTypeDescriptionProvider, "{F3CD6545-9165-4E7A-A096-B226A4F9D5C1}",
                    kOpenAppServices, "IUnknown", kVtable),
       {QX_METHOD(IqxOpenApplicationTypeDescriptionProvider, 3, GetTypeDescriptionCount, 0x2801),
        QX_METHOD(IqxOpenApplicationTypeDescriptionProvider, 4, GetTypeDescription, 0x2802)}},

      // Activators.
      {QX_INTERFACE(IqxOpenApplicationActivator, "{F2C7182D-8F3A-40F4-8BF0-FFCEC5E0141B}", kOpenAppServices,
                    "IrzKeyItem", kVtable),
       {QX_METHOD(IqxOpenApplicationActivator, 4, IsOpenApplication, 0x2901),
        QX_METHOD(IqxOpenApplicationActivator, 5, Activate, 0x2902)}},
      {QX_INTERFACE(IqxOpenApplicationActivator2, "{FB4FE999-C13D-4A3E-BA1A-E7FD1654C1FB}", kOpenAppServices,
                    "IqxOpenApplicationActivator", kVtable),
       {QX_METHOD(IqxOpenApplicationActivator2, 6, ActivateEx, 0x2A01),
        QX_METHOD(IqxOpenApplicationActivator2, 7, IsOpenApplicationByModules, 0x2A02)}},
      {QX_INTERFACE(IqxOpenApplicationDependentActivator, "{A4877D78-6836-4631-AB2C-D2DACCC993EF}",
                    kOpenAppServices, "IrzKeyItem", kVtable),
       {QX_METHOD(IqxOpenApplicationDependentActivator, 4, GetDependencyCount, 0x2B01),
        QX_METHOD(IqxOpenApplicationDependentActivator, 5, GetDependency, 0x2B02),
        QX_METHOD(IqxOpenApplicationDependentActivator, 6, Activate, 0x2B03),
        QX_METHOD(IqxOpenApplicationDependentActivator, 7, ActivateEx, 0x2B04)}},
      {QX_INTERFACE(IqxAppSideModuleVerifier, "{4A21E9BD-3181-40A5-B001-15530A92099A}", kOpenAppServices,
                    "IUnknown", kVtable),
       {QX_METHOD(IqxAppSideModuleVerifier, 3, VerifyProcess, 0x2C01)}},

      // Recognition errors, object descriptions and project settings.
      {QX_INTERFACE(IqxRecognitionErrorDescriptor, "{CCFB2483-6CCF-4B26-A0FB-867AD6705D39}", kOpenAppServices,
                    "IUnknown", kVtable),
       {QX_METHOD(IqxRecognitionErrorDescriptor, 3, GetErrorKindCount, 0x2D01),
        QX_METHOD(IqxRecognitionErrorDescriptor, 4, GetErrorKindId, 0x2D02),
        QX_METHOD(IqxRecognitionErrorDescriptor, 5, GetErrorKindCaption, 0x2D03),
        QX_METHOD(IqxRecognitionErrorDescriptor, 6, GetErrorKindDescription, 0x2D04)}},
      {QX_INTERFACE(IqxOpenApplicationObjectDescriptionProvider, "{2C553A36-F31C-435C-9E7F-5F2720A35C17}",
                    kOpenAppServices, "IUnknown", kVtable),
       {QX_METHOD(IqxOpenApplicationObjectDescriptionProvider, 3, GetObjectDescriptions, 0x2E01)}},
      {QX_INTERFACE(IqxProjectNodeSettingsUpdateListener, "{96FD4B95-6248-43D7-9A6A-B50DF48DF6D3}",
                    kOpenAppServices, "IrzKeyItem", kVtable),
       {QX_METHOD(IqxProjectNodeSettingsUpdateListener, 4, Reserved4, 0x2F01),
        QX_METHOD(IqxProjectNodeSettingsUpdateListener, 5, OnSettingChanged, 0x2F02),
        QX_METHOD(IqxProjectNodeSettingsUpdateListener, 6, Reserved6, 0x2F03)}},
      {QX_INTERFACE(IqxProjectNodeSettingsProvider, "{865235D2-417B-4958-8C1C-A68686382078}",
                    kOpenAppServices, "IrzKeyItem", kVtable),
       {QX_METHOD(IqxProjectNodeSettingsProvider, 4, DescribeSettings, 0x3001),
        QX_METHOD(IqxProjectNodeSettingsProvider, 5, Reserved5, 0x3002),
        QX_METHOD(IqxProjectNodeSettingsProvider, 6, AttachProjectNode, 0x3003)}},
  };
  // The static table is built once, on the first call, and is const from then on, so references to
  // it and to its rows stay valid until the program's statics are destroyed.
  return layouts;
}

// Finds a row by the C++ interface name, searching from the top. The name must match in full and
// in case: "IqxWebListBox" does not find IqxWebListBoxControl. `name` must point to a terminated
// string, as strcmp reads it without a null check. The result refers to the shared table, so
// callers need not copy it.
const InterfaceLayout &HostInterfaceLayout(const char *name) {
  // The loop variable has to be a reference, because its target is returned; a copy would be gone
  // once the function ends.
  for (const InterfaceLayout &layout : HostInterfaceLayouts()) {
    // Compares the characters: == on two char pointers would compare addresses, and equal names
    // from different source files need not share one.
    if (std::strcmp(layout.name, name) == 0) return layout;
  }
  // An unknown name throws, because a reference cannot stand for "not found". The std::string is
  // needed for the +, as two char pointers cannot be added; asking for "IqxFoo" gives "no layout
  // for IqxFoo".
  throw std::out_of_range(std::string("no layout for ") + name);
}

// Maps a row's library to a bare file name without a directory; finding the file is up to the
// caller. The results are string literals, so they are never freed and stay valid for the whole
// run.
const char *HostLibraryFileName(HostLibrary library) {
  // There is no default case, so compilers that check switches over enums can warn when an
  // enumerator has no name here.
  switch (library) {
    case HostLibrary::kHost:
      return "qxhost.tlb";
    case HostLibrary::kOpenAppServices:
      return "qxOpenAppServices.tlb";
    case HostLibrary::kOpenAppsWeb2:
      return "qxOpenAppsWeb2.tlb";
    // Differs from the case above only by the 2 in the file name. The web interfaces in the table
    // are listed under kOpenAppsWeb2, so take care which of the two a new row names.
    case HostLibrary::kOpenAppsWeb:
      return "qxOpenAppsWeb.tlb";
  }
  // Reached only by a value that matches none of the cases, such as an integer cast to
  // HostLibrary. Without this return, control would run off the end of a non-void function, which
  // is undefined behaviour. The caller gets a valid, empty string and not a null pointer, and no
  // exception, unlike the lookup by name.
  return "";
}
