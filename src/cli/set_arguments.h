#pragma once
#include <optional>
#include <string>

#include "cli/cli_options.h"
#include "cli/console_dialogue.h"
#include "format/job_state.h"

namespace quarvel::cli {

// Takes the set of the named diced file into the job state (DicedBase) and the password file's
// first line, when one is given, into password (the engines then ask no password). False after
// saying why when the named file or the password file cannot be used.
bool TakeDicedSet(const CommandLine& line, ConsoleDialogue& ui, JobState& state, std::optional<std::string>& password);

// The password of a --password-file, with a warning when others may read the file; nothing
// after saying why when it cannot be read.
std::optional<std::string> TakePasswordFile(const std::string& path, ConsoleDialogue& ui);

}  // namespace quarvel::cli
