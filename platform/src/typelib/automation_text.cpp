/*
 * Copies the wanted texts into temporaries and hands them out only after all copies have
 * succeeded, so a failure part way leaves the caller's arguments unwritten.
 */
#include "typelib/automation_text.h"

#include "qxcom/bstr.h"

namespace qx::platform::typelib {

HRESULT WriteDocumentation(const Documentation &doc, BSTR *name, BSTR *docString, DWORD *helpContext,
                           BSTR *helpFile) {
  qx::com::Bstr texts[3];
  const HRESULT hr[] = {CopyText(doc.name, name ? texts[0].Out() : nullptr),
                        CopyText(doc.docString, docString ? texts[1].Out() : nullptr),
                        CopyText(doc.helpFile, helpFile ? texts[2].Out() : nullptr)};
  for (HRESULT r : hr)
    if (FAILED(r)) return r;
  // Nothing from here on can fail; Detach passes ownership to the caller.
  if (name) *name = texts[0].Detach();
  if (docString) *docString = texts[1].Detach();
  if (helpFile) *helpFile = texts[2].Detach();
  if (helpContext) *helpContext = doc.helpContext;
  return S_OK;
}

}  // namespace qx::platform::typelib
