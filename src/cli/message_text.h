#pragma once
#include <string>

namespace quarvel::cli {

// A message box text on one console line: the "\r\n" breaks between its pieces become single
// spaces ("File: \r\nx\r\nalready exists." reads "File: x already exists.").
std::string MessageLine(const std::string& text);

}  // namespace quarvel::cli
