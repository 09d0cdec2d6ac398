#pragma once
#include <string>
#include <utility>
#include <vector>

namespace quarvel::testing {

// A program run on a pseudo-terminal (Linux only), for programs that read a password from the
// terminal itself: whenever the terminal shows the next prompt of the script, its answer is
// typed followed by Enter (an empty prompt: at once, typed ahead).
using TerminalScript = std::vector<std::pair<std::string, std::string>>;
struct TerminalRun {
    int status = -1;     // the exit status, or -1 when it did not exit normally
    std::string shown;   // everything the terminal showed
};
// argv[0] is the program's path.
TerminalRun RunOnTerminal(std::vector<std::string> argv, const TerminalScript& script);

}  // namespace quarvel::testing
