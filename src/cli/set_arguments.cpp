#include "cli/set_arguments.h"

#include "cli/diced_set_path.h"
#include "cli/password_source.h"
#include "dicer/disk_file.h"

namespace quarvel::cli {

Message MissingFileMessage(const std::string& path) {
    return Message{"Can't find file: \"" + path + "\".", "Can't restore file.", MessageIcon::Information,
                   MessageButtons::Ok, MessageAnswer::Ok};
}

bool TakeDicedSet(const CommandLine& line, ConsoleDialogue& ui, JobState& state) {
    const std::string named = AbsolutePath(line.file);
    if (!FileExists(named)) {
        ui.showMessage(MissingFileMessage(named));
        return false;
    }
    state.DicedBase = DicedBaseOf(named);
    if (line.passwordFile) {
        const std::optional<std::string> text = ReadPasswordFile(*line.passwordFile);
        if (!text) {
            ui.reportError(PasswordFileRefusal(*line.passwordFile));
            return false;
        }
        ui.setPasswordAnswer(*text);
    }
    return true;
}

}  // namespace quarvel::cli
