// The test log as JSON lines: one object per entry with its kind, text,
// additional text, format (plain or HTML), priority and folder.
#pragma once
#include <ostream>
#include <span>
#include <string>

#include "host/log/log_entry.h"

namespace qx::host {

std::string JsonLine(const LogEntry &entry);
void WriteJsonLines(std::ostream &out, std::span<const LogEntry> entries);

}  // namespace qx::host
