#pragma once
#include <exception>
#include <new>
#include <string>

#include "common/job_questions.h"

namespace quarvel {

constexpr const char* kApplicationTitle = "Quarvel";

// The application's standard error message for a run-time error that ends a command.
inline Message StandardErrorMessage(const std::string& what) {
    return Note(what.empty() ? std::string(QV_TEXT("Quarvel", "An unexpected error occurred.")) : what,
                kApplicationTitle, MessageIcon::Error);
}

// Runs one command; an exception that escapes it ends the command with the standard error
// message. The command's own guards have put the cursor, wait text, progress and files right
// by then. Returns whether the command ran to its end.
template <typename Command>
bool RunCommand(JobQuestions& ui, Command&& command) {
    try {
        command();
        return true;
    } catch (const std::bad_alloc&) {
        ui.showNote(StandardErrorMessage(QV_TEXT("Quarvel", "Out of memory.")));
    } catch (const std::exception& error) {
        ui.showNote(StandardErrorMessage(error.what()));
    }
    return false;
}

}  // namespace quarvel
