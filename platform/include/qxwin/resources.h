// Placeholder: filled in by the work on this part of the platform layer.
#pragma once
#include "qxwin/base.h"
