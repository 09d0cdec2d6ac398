#pragma once
#include "cli/terminal.h"
#include "files/disk_file.h"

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
// Whether standard output goes to a terminal, where the bytes of a restored file do not belong.
bool OutputIsConsole();
// Standard input as a stream of bytes for a job to read (binary on Windows): a copy of its
// descriptor, closed with the file.
DiskFile StandardInputStream();
// Standard output as a stream of bytes for a job to write (binary on Windows): its descriptor.
int StandardOutputStream();

}  // namespace quarvel::cli
