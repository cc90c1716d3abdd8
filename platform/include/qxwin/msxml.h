// The document object model of XML Core Services as the SDK declares it in
// msxml2.h; the interfaces come from our IDL. The document class is served
// by the module "msxml4.dll" of this platform, loaded in-process.
#pragma once
#include "qxmsxml.h"
#include "qxwin/base.h"
#include "qxwin/oleauto.h"
