// The library's one export, through which the host receives the registrator;
// its function type is the contract's (GetPluginRegistratorFunction).
#pragma once
#include "qxregistrator.h"

QX_DLLEXPORT HRESULT STDAPICALLTYPE GetPluginRegistrator(IrzExtensionRegistrator **out);
