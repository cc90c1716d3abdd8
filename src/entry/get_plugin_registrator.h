// The library's one export, through which the host receives the registrator.
#pragma once
#include "qxregistrator.h"

QX_DLLEXPORT HRESULT STDAPICALLTYPE GetPluginRegistrator(IrzExtensionRegistrator **out);

// Its type, for a host that finds it with GetProcAddress.
typedef HRESULT(STDAPICALLTYPE *GetPluginRegistratorFunction)(IrzExtensionRegistrator **out);
