/*
 * Turns the file and the password file named on the command line into what a job starts from.
 * TakeDicedSet looks for the named file before it opens the password file, so a missing set is
 * reported first. Both functions report through the dialogue before they return a failure.
 */
#include "cli/set_arguments.h"

#include "common/path_text.h"
#include "cli/password_source.h"
#include "format/diced_set.h"
#include "files/disk_file.h"
#include "files/file_messages.h"

namespace quarvel::cli {

std::optional<std::string> TakePasswordFile(const std::string& path, ConsoleDialogue& ui) {
    const PasswordFileText read = ReadPasswordFile(path);
    if (!read.text) {
        ui.reportError(PasswordFileRefusal(path, read.error));
        return std::nullopt;
    }
    if (read.readableByOthers) ui.reportError(PasswordFileWarning(path));
    return read.text;
}

bool TakeDicedSet(const CommandLine& line, ConsoleDialogue& ui, JobState& state, std::optional<std::string>& password) {
    const std::string named = AbsolutePath(line.file);
    // Only the name matters here; what the set's members are is the set check's business.
    if (LookAt(named).kind == EntryKind::Missing) {
        ui.showRefusal(MissingFileMessage(named, kRestoreRefusalCaption));
        return false;
    }
    state.DicedBase = DicedBaseOf(named);
    // Without a password file, password stays as the caller left it. When reading fails, DicedBase
    // is already set.
    if (line.passwordFile) {
        password = TakePasswordFile(*line.passwordFile, ui);
        if (!password) return false;
    }
    return true;
}

}  // namespace quarvel::cli
