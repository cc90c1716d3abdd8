/*
 * Reads a host option by GUID into a single value and takes table values apart again.
 * ReadHostOption finds the option object through one of two services, then either copies a table
 * cell by cell into nested arrays or takes the plain value. OptionTableRowCount and
 * OptionTableCell rely on that nested layout, with rows outside, cells inside and both counted
 * from zero.
 */
#include "entry/services/option_reader.h"

#include <vector>

#include "entry/services/host_service_cache.h"
#include "host_options.h"
#include "qxcom/com_ptr.h"
#include "qxcontract.h"
#include "qxidentifiers.h"

namespace qxOpenApps {
namespace {

using qx::com::ComPtr;
using qx::com::Variant;

template <typename Service>
ComPtr<Service> ServiceOf(IUnknown *root, REFGUID id) {
  return RequestHostService(root, id).Query<Service>();
}

ComPtr<IqxOption> FindOption(IUnknown *root, REFGUID id) {
  ComPtr<IqxOption> option;
  // The options service below is tried not only when the reader service is absent, but also when
  // it fails or succeeds with no option.
  if (auto reader = ServiceOf<IqxOptionReader>(root, qx::contract::kOptionReaderService);
      reader && SUCCEEDED(reader->GetOption(id, option.ReleaseAndGetAddressOf())) && option) {
    return option;
  }
  if (auto options = ServiceOf<IqxOptions>(root, HostServiceId(HostServiceSlot::Options));
      options && SUCCEEDED(options->GetOption(id, option.ReleaseAndGetAddressOf())) && option) {
    return option;
  }
  return nullptr;
}

// A vector of values, each element copied in.
bool MakeVector(std::vector<Variant> &elements, Variant *value) {
  // With no elements this still makes a valid array, whose upper bound is -1.
  SAFEARRAY *array = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(elements.size()));
  if (!array) return false;
  for (LONG i = 0; i < static_cast<LONG>(elements.size()); ++i) {
    if (FAILED(SafeArrayPutElement(array, &i, &elements[static_cast<size_t>(i)]))) {
      // Destroying the array also frees the elements already copied into it.
      SafeArrayDestroy(array);
      return false;
    }
  }
  // The old content is released only once the new array is complete, so a failure leaves the value
  // untouched. From here the value owns the array.
  value->Clear();
  value->vt = VT_ARRAY | VT_VARIANT;
  value->parray = array;
  return true;
}

// The whole table as a vector of rows, each a vector of cells; false when any
// part of it cannot be read.
bool ReadTable(IqxOption *option, Variant *value) {
  ComPtr<IqxOptionTable> table = ComPtr<IqxOption>(option).Query<IqxOptionTable>();
  LONG rows = 0, columns = 0;
  if (!table || FAILED(table->GetRowCount(&rows)) || FAILED(table->GetColumnCount(&columns)) || rows < 0 ||
      columns < 0) {
    return false;
  }
  std::vector<Variant> rowValues(static_cast<size_t>(rows));
  for (LONG row = 0; row < rows; ++row) {
    std::vector<Variant> cells(static_cast<size_t>(columns));
    for (LONG column = 0; column < columns; ++column) {
      // GetCell takes the column before the row, the reverse of OptionTableCell.
      if (FAILED(table->GetCell(column, row, cells[static_cast<size_t>(column)].Out()))) return false;
    }
    if (!MakeVector(cells, &rowValues[static_cast<size_t>(row)])) return false;
  }
  return MakeVector(rowValues, value);
}

bool IsVector(const VARIANT &value) {
  return value.vt == (VT_ARRAY | VT_VARIANT) && value.parray && SafeArrayGetDim(value.parray) == 1;
}

Variant ElementOf(const VARIANT &vector, LONG index) {
  Variant element;
  if (IsVector(vector) && FAILED(SafeArrayGetElement(vector.parray, &index, element.Out()))) element.Clear();
  return element;
}

}  // namespace

Variant ReadHostOption(IUnknown *root, REFGUID id) {
  Variant value;
  ComPtr<IqxOption> option = FindOption(root, id);
  if (!option) return value;
  LONG kind = 0;
  // A table that cannot be read falls through to the plain value; ReadTable has not written to it
  // in that case.
  if (SUCCEEDED(option->GetKind(&kind)) && kind == okTable && ReadTable(option.Get(), &value)) return value;
  if (FAILED(option->GetValue(value.Out()))) value.Clear();
  return value;
}

LONG OptionTableRowCount(const VARIANT &table) {
  LONG upper = -1;
  if (!IsVector(table) || FAILED(SafeArrayGetUBound(table.parray, 1, &upper))) return 0;
  // Three rows give an upper bound of 2 and a count of 3; an empty table gives -1 and 0.
  return upper + 1;
}

Variant OptionTableCell(const VARIANT &table, LONG row, LONG column) {
  // Asking for row 5 of a three-row table makes the inner call return an empty value. That is not
  // a vector, so the outer call returns empty as well.
  return ElementOf(ElementOf(table, row), column);
}

}  // namespace qxOpenApps
