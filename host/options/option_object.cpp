/*
 * Answers questions about one option from the object's own copy, so later changes to the store
 * don't reach an object already handed out. OpenOption looks up the id and builds the object; the
 * getters then only read option_, so they take no lock. A table goes out either whole, as nested
 * arrays, or cell by cell, and in both cases short rows count as filled up with empty cells to the
 * width of the widest row.
 */
#include "host/options/option_object.h"

#include <algorithm>

#include "qxcom/result.h"

namespace qx::host {

OptionObject::OptionObject(std::shared_ptr<CallRecorder> recorder, const GUID &id, OptionValue option)
    : RecordedObject(std::move(recorder), "Option", GuidText(id)), option_(std::move(option)) {}

void *OptionObject::FindInterface(REFIID iid) noexcept {
  if (iid == __uuidof(IqxOptionTable) && option_.kind != OptionKind::kTable) return nullptr;
  return ComObject::FindInterface(iid);
}

LONG OptionObject::ColumnCount() const noexcept {
  size_t columns = 0;
  // The widest row sets the count: rows of 1 and 3 cells give 3, and a table without rows gives 0.
  for (const auto &row : option_.table) columns = std::max(columns, row.size());
  return static_cast<LONG>(columns);
}

HRESULT OptionObject::GetKind(LONG *kind) {
  Record(10);
  QX_RETURN_E_POINTER_IF_NULL(kind);
  *kind = static_cast<LONG>(option_.kind);
  return S_OK;
}

HRESULT OptionObject::GetValue(VARIANT *value) {
  Record(23);
  QX_RETURN_E_POINTER_IF_NULL(value);
  // VariantCopy clears its target first, so memory the caller left uninitialised has to become a
  // valid empty value before it.
  VariantInit(value);
  return option_.kind == OptionKind::kTable ? TableAsArray(value) : VariantCopy(value, &option_.value);
}

namespace {

// A one-dimensional array of values, lower bound 0, handed to the value.
HRESULT VectorOf(const std::vector<VARIANT> &elements, VARIANT *value) {
  SAFEARRAY *array = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(elements.size()));
  if (!array) return E_OUTOFMEMORY;
  for (LONG index = 0; index < static_cast<LONG>(elements.size()); ++index) {
    // SafeArrayPutElement stores a copy, so the const_cast changes nothing and the elements stay
    // with the caller.
    const HRESULT put = SafeArrayPutElement(array, &index, const_cast<VARIANT *>(&elements[index]));
    if (FAILED(put)) {
      (void)SafeArrayDestroy(array);
      return put;
    }
  }
  // The value is written only once the array is complete; after a failure above it is left as it
  // was.
  value->vt = VT_ARRAY | VT_VARIANT;
  value->parray = array;
  return S_OK;
}

}  // namespace

HRESULT OptionObject::TableAsArray(VARIANT *value) const {
  const VARIANT empty{};
  std::vector<qx::com::Variant> rows(option_.table.size());
  for (size_t row = 0; row < rows.size(); ++row) {
    // These plain VARIANTs are shallow copies that own nothing; VectorOf makes the real copies. In
    // a table 3 wide, a row of 1 cell becomes that cell and two empty ones.
    std::vector<VARIANT> cells(ColumnCount(), empty);
    std::copy(option_.table[row].begin(), option_.table[row].end(), cells.begin());
    QX_RETURN_IF_FAILED(VectorOf(cells, rows[row].Out()));
  }
  return VectorOf(std::vector<VARIANT>(rows.begin(), rows.end()), value);
}

HRESULT OptionObject::GetCell(LONG column, LONG row, VARIANT *value) {
  Record(32, column, row);
  QX_RETURN_E_POINTER_IF_NULL(value);
  VariantInit(value);
  if (row < 0 || row >= static_cast<LONG>(option_.table.size()) || column < 0 || column >= ColumnCount())
    return E_INVALIDARG;
  const auto &cells = option_.table[row];
  // A column inside the table's width but past the end of a short row succeeds with the empty
  // value set above: with rows of 1 and 3 cells, column 2 of the first row is S_OK and empty.
  return column < static_cast<LONG>(cells.size()) ? VariantCopy(value, &cells[column]) : S_OK;
}

HRESULT OptionObject::GetColumnCount(LONG *count) {
  Record(34);
  QX_RETURN_E_POINTER_IF_NULL(count);
  *count = ColumnCount();
  return S_OK;
}

HRESULT OptionObject::GetRowCount(LONG *count) {
  Record(36);
  QX_RETURN_E_POINTER_IF_NULL(count);
  *count = static_cast<LONG>(option_.table.size());
  return S_OK;
}

HRESULT OpenOption(const std::shared_ptr<CallRecorder> &recorder, const OptionStore &store, const GUID &id,
                   IqxOption **option) {
  QX_RETURN_E_POINTER_IF_NULL(option);
  *option = nullptr;
  // Find returns a copy, so moving from it below leaves the store's own entry intact.
  auto found = store.Find(id);
  if (!found) return E_INVALIDARG;
  *option = qx::com::MakeObject<OptionObject>(recorder, id, std::move(*found)).Detach();
  return *option ? S_OK : E_OUTOFMEMORY;
}

}  // namespace qx::host
