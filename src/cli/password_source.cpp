#include "cli/password_source.h"

#include "dicer/disk_file.h"

namespace quarvel::cli {

namespace {
// Far more than any password; a file without line ends is not read whole.
constexpr size_t kLongestLine = 4096;
}  // namespace

std::optional<std::string> ReadPasswordFile(const std::string& path) {
    DiskFile file = OpenDiskFile(path, OpenMode::OpenRead);
    std::string line(kLongestLine, '\0');
    const int64_t count = file.read(line.data(), line.size());
    if (count < 0) return std::nullopt;  // also a file that cannot be opened
    line.resize(static_cast<size_t>(count));
    const size_t end = line.find('\n');
    if (end != std::string::npos) line.resize(end);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::string PasswordFileRefusal(const std::string& path) { return "Can't read password file: \"" + path + "\"."; }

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
