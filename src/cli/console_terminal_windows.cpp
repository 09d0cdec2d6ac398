#include "cli/console_terminal.h"

#include <cstdio>
#include <string>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "cli/input_line.h"
#include "common/job_cancel.h"
#include "files/wide_path.h"

namespace quarvel::cli {

namespace {


HANDLE Input() { return GetStdHandle(STD_INPUT_HANDLE); }

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

// The console mode to put back if Ctrl-C ends the program while echo is off.
DWORD gSavedMode = 0;
volatile LONG gEchoIsOff = 0;

BOOL WINAPI RestoreEcho(DWORD) {
    if (InterlockedExchange(&gEchoIsOff, 0) != 0) SetConsoleMode(Input(), gSavedMode);
    return FALSE;  // the handlers installed before this one decide what happens next
}

// Echo off for as long as it lives.
class EchoOff {
public:
    EchoOff() {
        if (!GetConsoleMode(Input(), &gSavedMode)) return;
        SetConsoleCtrlHandler(RestoreEcho, TRUE);
        gEchoIsOff = 1;
        active_ = SetConsoleMode(Input(), gSavedMode & ~static_cast<DWORD>(ENABLE_ECHO_INPUT)) != 0;
        if (!active_) gEchoIsOff = 0;
    }
    ~EchoOff() {
        if (InterlockedExchange(&gEchoIsOff, 0) != 0) SetConsoleMode(Input(), gSavedMode);
        SetConsoleCtrlHandler(RestoreEcho, FALSE);
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;
    bool active() const { return active_; }

private:
    bool active_ = false;
};

// One line typed at the console, read as UTF-16 and handed on as UTF-8; nothing when the input
// ends (or Ctrl-C stops the job) before any character.
std::optional<std::string> ReadConsoleLine() {
    std::wstring line;
    bool gotAny = false;
    for (;;) {
        wchar_t c = 0;
        DWORD count = 0;
        if (!ReadConsoleW(Input(), &c, 1, &count, nullptr) || count == 0 || JobCancelRequested()) {
            if (!gotAny || JobCancelRequested()) return std::nullopt;
            break;
        }
        if (c == 0x1A && line.empty()) return std::nullopt;  // Ctrl-Z: end of input
        gotAny = true;
        if (c == L'\n') break;
        if (line.size() < kLongestLine) line += c;
    }
    if (!line.empty() && line.back() == L'\r') line.pop_back();
    return Utf8Text(line);
}

// One line from redirected input, as bytes.
std::optional<std::string> ReadInputLine() {
    return GatherInputLine([](char& c) { return _read(0, &c, 1) > 0; });
}

}  // namespace

// A console, not merely a character device: NUL is one of those too.
bool ConsoleTerminal::interactive() const { return IsConsole(Input()); }

std::optional<std::string> ConsoleTerminal::readLine(const std::string& prompt, InputEcho echo) {
    if (!IsConsole(Input())) {
        ShowPrompt(prompt);
        return ReadInputLine();
    }
    if (echo == InputEcho::Normal) {
        ShowPrompt(prompt);
        return ReadConsoleLine();
    }
    EchoOff hidden;
    ShowPrompt(prompt);
    std::optional<std::string> line = ReadConsoleLine();
    // The line end typed was not echoed either: the cursor moves on here.
    if (hidden.active()) std::fputc('\n', stderr);
    return line;
}

void PrepareConsoleOutput() { SetConsoleOutputCP(CP_UTF8); }

bool ErrorIsConsole() { return IsConsole(GetStdHandle(STD_ERROR_HANDLE)); }

bool OutputIsConsole() { return IsConsole(GetStdHandle(STD_OUTPUT_HANDLE)); }

DiskFile StandardInputStream() {
    _setmode(0, _O_BINARY);
    const int copy = _dup(0);
    return DiskFile(copy, copy < 0 ? errno : 0);
}

int StandardOutputStream() {
    _setmode(1, _O_BINARY);
    return 1;
}

}  // namespace quarvel::cli
