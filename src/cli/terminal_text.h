#pragma once
#include <cstddef>
#include <string>

namespace quarvel::cli {

// Text as it may safely reach a terminal: control characters (and the C1 controls of UTF-8,
// which some terminals obey) become backslash escapes, as GNU ls -b shows them ("\n", "\t",
// "\033"), and a backslash itself becomes "\\" (not on Windows, where it only separates
// folders), so that a file name cannot carry terminal commands nor pass for another name.
// Other bytes, UTF-8 letters among them, stay as they are.
std::string EscapeControls(const std::string& text);

// The one rule of what a control character is: the length in bytes of the one that starts at
// text[at], 1 for a C0 control or DEL, 2 for a C1 control (U+0080 to U+009F, the bytes C2 80 to
// C2 9F in UTF-8); 0 when none starts there.
size_t ControlLengthAt(const std::string& text, size_t at);

}  // namespace quarvel::cli
