/*
 * Collects a line from a caller's byte source and shows prompts on standard error, apart from the
 * command's results.
 */
#include "cli/input_line.h"

#include <cstdio>

namespace quarvel::cli {

std::optional<std::string> GatherInputLine(const std::function<bool(char&)>& readByte) {
    std::string line;
    bool gotAny = false;
    for (;;) {
        char c = 0;
        if (!readByte(c)) return gotAny ? std::optional<std::string>(line) : std::nullopt;
        gotAny = true;
        if (c == '\n') break;
        // Bytes past the cap are still consumed, so they cannot become the next answer.
        if (line.size() < kLongestLine) line += c;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

void ShowPrompt(const std::string& prompt) {
    std::fputs(prompt.c_str(), stderr);
    std::fflush(stderr);
}

}  // namespace quarvel::cli
