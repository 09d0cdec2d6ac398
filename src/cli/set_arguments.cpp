#include "cli/set_arguments.h"

#include "cli/diced_set_path.h"
#include "cli/password_source.h"
#include "dicer/disk_file.h"

namespace quarvel::cli {

Message MissingFileMessage(const std::string& path) {
    return Message{"Can't find file: \"" + path + "\".", "Can't restore file.", MessageIcon::Information,
                   MessageButtons::Ok, MessageAnswer::Ok};
}

std::optional<std::string> TakePasswordFile(const std::string& path, ConsoleDialogue& ui) {
    const PasswordFileText read = ReadPasswordFile(path);
    if (!read.text) {
        ui.reportError(PasswordFileRefusal(path, read.error));
        return std::nullopt;
    }
    if (read.readableByOthers) ui.reportError(PasswordFileWarning(path));
    return read.text;
}

bool TakeDicedSet(const CommandLine& line, ConsoleDialogue& ui, JobState& state) {
    const std::string named = AbsolutePath(line.file);
    // Only the name matters here; what the set's members are is the set check's business.
    if (LookAt(named).kind == EntryKind::Missing) {
        ui.showMessage(MissingFileMessage(named));
        return false;
    }
    state.DicedBase = DicedBaseOf(named);
    if (line.passwordFile) {
        const std::optional<std::string> text = TakePasswordFile(*line.passwordFile, ui);
        if (!text) return false;
        ui.setPasswordAnswer(*text);
    }
    return true;
}

}  // namespace quarvel::cli
