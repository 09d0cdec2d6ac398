#pragma once
#include <string>

namespace quarvel::cli {

// Text as it may safely reach a terminal: control characters (and the C1 controls of UTF-8,
// which some terminals obey) become backslash escapes, as GNU ls -b shows them ("\n", "\t",
// "\033"), and a backslash itself becomes "\\" (not on Windows, where it only separates
// folders), so that a file name cannot carry terminal commands nor pass for another name.
// Other bytes, UTF-8 letters among them, stay as they are.
std::string EscapeControls(const std::string& text);

}  // namespace quarvel::cli
