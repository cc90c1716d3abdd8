// What an automation call costs through IDispatch, against the baseline of a
// real virtual call (a property get through the vtable) in the same run:
// Invoke by DISPID of a property get and of a method taking a VARIANT and a
// long, beside the same method called through the vtable; GetIDsOfNames of
// names of three lengths on an interface of fifty members, and from them
// what a character of the name costs.
#include <cstdio>

#include "bench_objects.h"
#include "call_cases.h"

namespace {

using callbench::CallLoop;
using callbench::Keep;

constexpr const char *kBaseline = "VirtualCall";

void PropertyGetThroughTheVtable(CallLoop &loop) {
  const auto target = qxbench::MakeBenchTarget();
  IBenchTarget *object = target.Get();
  loop.Run([object] {
    LONG count = 0;
    Keep(object->get_Count(&count));
    Keep(count);
  });
}

void PropertyGetInvoke(CallLoop &loop) {
  const auto target = qxbench::MakeBenchTarget();
  IBenchTarget *object = target.Get();
  DISPPARAMS none{};
  loop.Run([object, &none] {
    VARIANT result;
    Keep(object->Invoke(1, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &result, nullptr,
                        nullptr));
    Keep(result);
  });
}

VARIANT Long(LONG value) {
  VARIANT v;
  v.vt = VT_I4;
  v.lVal = value;
  return v;
}

void MethodThroughTheVtable(CallLoop &loop) {
  const auto target = qxbench::MakeBenchTarget();
  IBenchTarget *object = target.Get();
  const VARIANT item = Long(3);
  loop.Run([object, &item] {
    LONG combined = 0;
    Keep(object->Combine(item, 5, &combined));
    Keep(combined);
  });
}

void MethodInvoke(CallLoop &loop) {
  const auto target = qxbench::MakeBenchTarget();
  IBenchTarget *object = target.Get();
  VARIANT args[] = {Long(5), Long(3)};  // last argument first
  DISPPARAMS params{args, nullptr, 2, 0};
  loop.Run([object, &params] {
    VARIANT result;
    Keep(object->Invoke(2, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, &result, nullptr,
                        nullptr));
    Keep(result);
  });
}

// The last three members of the catalog; the forty-seven before them have
// names of six characters.
const OLECHAR *const kNames[] = {OLESTR("Captions"), OLESTR("CaptionOfTheItem"),
                                 OLESTR("CaptionOfTheItemInTheFirstColumn")};

std::size_t LengthOf(const OLECHAR *name) {
  std::size_t length = 0;
  while (name[length]) ++length;
  return length;
}

std::string LookupName(std::size_t which) {
  return "GetIDsOfNames/" + std::to_string(LengthOf(kNames[which])) + " characters";
}

template <std::size_t Which>
void NameLookup(CallLoop &loop) {
  const auto catalog = qxbench::MakeCatalog();
  IDispatch *object = catalog.Get();
  LPOLESTR names[] = {const_cast<LPOLESTR>(kNames[Which])};
  loop.Run([object, &names] {
    DISPID id = 0;
    Keep(object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id));
    Keep(id);
  });
}

}  // namespace

std::vector<callbench::CallCase> callbench::CallCases() {
  return {
      {kBaseline, PropertyGetThroughTheVtable},
      {"PropertyGet/Invoke", PropertyGetInvoke},
      {"Method/VirtualCall", MethodThroughTheVtable},
      {"Method/Invoke", MethodInvoke},
      {LookupName(0), NameLookup<0>},
      {LookupName(1), NameLookup<1>},
      {LookupName(2), NameLookup<2>},
  };
}

void callbench::ReportTimings(const Timings &timings) {
  PrintRatios(timings, kBaseline);
  const std::vector<double> *shortest = timings.Of(LookupName(0)), *longest = timings.Of(LookupName(2));
  const std::vector<double> *baseline = timings.Of(kBaseline);
  if (!shortest || !longest || !baseline) return;
  const double characters = static_cast<double>(LengthOf(kNames[2]) - LengthOf(kNames[0]));
  const double perCharacter = (Median(*longest) - Median(*shortest)) / characters;
  std::printf(
      "\nGetIDsOfNames on fifty members: %.2f ns per character of the name (%.2fx the baseline), "
      "from the medians of the shortest and longest names\n",
      perCharacter, perCharacter / Median(*baseline));
}
