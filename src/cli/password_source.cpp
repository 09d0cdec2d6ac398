#include "cli/password_source.h"

#include <algorithm>
#include <cerrno>

#include <unistd.h>

#include "cli/password_file_open.h"
#include "files/file_descriptor.h"
#include "files/disk_file.h"

namespace quarvel::cli {

namespace {

// Far more than any password; a file without line ends is not read whole.
constexpr size_t kLongestLine = 4096;

// Reads until the first line end, the end of input or kLongestLine bytes, whichever comes
// first, so that a pipe kept open by its writer does not make us wait for more.
PasswordFileText ReadFirstLine(int fd) {
    std::string line;
    char buffer[512];
    while (line.size() < kLongestLine && line.find('\n') == std::string::npos) {
        const ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, kLongestLine - line.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return PasswordFileText{std::nullopt, errno, false};
        if (got == 0) break;
        line.append(buffer, static_cast<size_t>(got));
    }
    const size_t end = line.find('\n');
    if (end != std::string::npos) line.resize(end);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return PasswordFileText{line, 0, false};
}

}  // namespace

PasswordFileText ReadPasswordFile(const std::string& path) {
    if (path == "-") return ReadFirstLine(STDIN_FILENO);
    int error = 0;
    bool readableByOthers = false;
    const FileDescriptor file(OpenPasswordFile(path, error, readableByOthers));
    if (!file.isOpen()) return PasswordFileText{std::nullopt, error, false};
    PasswordFileText result = ReadFirstLine(file.get());
    result.readableByOthers = readableByOthers;
    return result;
}

std::string PasswordFileRefusal(const std::string& path, int error) {
    return "Can't read password file \"" + path + "\": " + FileErrorText(error) + ".";
}

std::string PasswordFileWarning(const std::string& path) {
    return "warning: others may read the password file \"" + path + "\" (chmod 600 keeps it yours).";
}

TypedPassword AskNewPassword(Terminal& terminal) {
    if (!terminal.interactive())
        return TypedPassword{false, "", "--password needs a terminal; use --password-file in scripts."};
    const std::optional<std::string> first = terminal.readLine("Password: ", InputEcho::Hidden);
    if (!first) return TypedPassword{false, "", "No Password."};
    const std::optional<std::string> second = terminal.readLine("Repeat password: ", InputEcho::Hidden);
    if (!second) return TypedPassword{false, "", "No Password."};
    if (*first != *second) return TypedPassword{false, "", "Passwords do not match."};
    return TypedPassword{true, *first, ""};
}

}  // namespace quarvel::cli
