// The built-in engine: pages parsed with gumbo, laid out by our own small
// layout, answering input on the clock. Deterministic: the same page, view
// and input give the same state and the same pixels.
#pragma once
#include "host/engine/engine.h"

namespace qx::host::engine::builtin {

class BuiltinEngine : public Engine {
 public:
  std::unique_ptr<Page> LoadFile(const std::filesystem::path &file, const PageOptions &options) override;
  std::unique_ptr<Page> LoadHtml(std::string_view utf8, const PageOptions &options) override;

 private:
  // `folder` is where the page's "src" scripts may come from; `name` what
  // its scripts' errors name; `address` its location.
  static std::unique_ptr<Page> Load(std::string_view utf8, const PageOptions &options,
                                    const std::filesystem::path *folder, const qx::com::WString &name,
                                    const qx::com::WString &address);
};

}  // namespace qx::host::engine::builtin
