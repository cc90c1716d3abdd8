# cmake -DIDL=<file.idl> -DOUT=<file_impl.h> -P interface_impl.cmake
# Writes, for each interface of the IDL file, IqxNameImpl<Impl>: the
# interface with its ReservedN placeholders answered through
# Impl::NotImplemented(interface name, N), and the entry protocol of the COM
# toolkit, so that an object lists IqxNameImpl<Object> among its interfaces.
get_filename_component(name ${IDL} NAME_WE)
file(STRINGS ${IDL} lines)
set(body "")
set(interface "")
foreach(line IN LISTS lines)
  if(line MATCHES "^interface ([A-Za-z0-9_]+) : [A-Za-z0-9_]+ {")
    set(interface ${CMAKE_MATCH_1})
    string(APPEND body
      "\ntemplate <typename Impl>\n"
      "struct ${interface}Impl : ${interface} {\n"
      "  using Primary = ${interface};\n"
      "  static void *Find(${interface}Impl *self, REFIID iid) noexcept {\n"
      "    return iid == __uuidof(${interface}) ? static_cast<${interface} *>(self) : nullptr;\n"
      "  }\n")
  elseif(interface AND line MATCHES "HRESULT Reserved([0-9]+)\\(\\);")
    string(APPEND body
      "  HRESULT STDMETHODCALLTYPE Reserved${CMAKE_MATCH_1}() override {\n"
      "    return static_cast<Impl *>(this)->NotImplemented(\"${interface}\", ${CMAKE_MATCH_1});\n"
      "  }\n")
  elseif(interface AND line MATCHES "^}")
    string(APPEND body "};\n")
    set(interface "")
  endif()
endforeach()
file(WRITE ${OUT}.tmp
  "// Generated from ${name}.idl by host/cmake/interface_impl.cmake.\n"
  "#pragma once\n#include <${name}.h>\n\nnamespace qx::host {\n${body}\n}  // namespace qx::host\n")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
