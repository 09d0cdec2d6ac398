#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace quarvel::cli {

constexpr size_t kLongestLine = 4096;  // the rest of a longer line is read and dropped

// One line of input, a byte at a time from readByte (false at the end of input): up to its line
// end and without a closing carriage return; nothing when the input ends before any byte.
std::optional<std::string> GatherInputLine(const std::function<bool(char&)>& readByte);

// A question's prompt on standard error, shown at once.
void ShowPrompt(const std::string& prompt);

}  // namespace quarvel::cli
