#pragma once
#include "cli/terminal.h"

namespace quarvel::cli {

// Questions on standard error, answers from standard input, when standard input is a terminal.
// Hidden input turns the terminal's echo off for the one line and back on afterwards, also when
// the program is interrupted meanwhile.
class ConsoleTerminal final : public Terminal {
public:
    bool interactive() const override;
    std::optional<std::string> readLine(const std::string& prompt, InputEcho echo) override;
};

// Makes the console show the program's UTF-8 text as such (Windows); nothing elsewhere.
void PrepareConsoleOutput();
// Whether standard error goes to a terminal, where a progress bar makes sense.
bool ErrorIsConsole();

}  // namespace quarvel::cli
