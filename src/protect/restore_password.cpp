#include "protect/restore_password.h"

#include <optional>
#include <utility>

#include "common/path_text.h"
#include "protect/password.h"
#include "protect/password_fits.h"

namespace quarvel {

namespace {

constexpr const char* kRefusalCaption = QV_TEXT("Quarvel", "Can't Restore File");

RestorePassword Refuse(JobQuestions& ui, const std::string& text, std::string password) {
    ui.showNote(Note(text, kRefusalCaption));
    return RestorePassword{false, std::move(password)};
}

}  // namespace

// One attempt per restore. The check works on a copy of the payload in memory, so the set on
// disk stays sealed whatever the answer.
RestorePassword AskRestorePassword(UserDialogue& ui, const std::string& dicedFileOne, uint32_t storedCheck,
                                   uint64_t payloadBound) {
    return CheckRestorePassword(ui, AskRestorePasswordText(ui), dicedFileOne, storedCheck, payloadBound);
}

std::string AskRestorePasswordText(UserDialogue& ui) {
    const std::string typed = ui.askRestorePassword(
        TextPrompt{QV_TEXT("Quarvel", "Enter Password"), QV_TEXT("Quarvel", "Password:"), "", InputEcho::Hidden});
    ui.settleAfterInput();
    return typed;
}

RestorePassword CheckRestorePassword(UserDialogue& ui, const std::string& given, const std::string& dicedFileOne,
                                     uint32_t storedCheck, uint64_t payloadBound) {
    const std::string trimmed = TrimControl(given);
    if (trimmed.empty()) return Refuse(ui, QV_TEXT("Quarvel", "No Password."), "");

    // Lengths count the bytes of the code page, not those of the typed text.
    const std::optional<std::string> password = PasswordFromText(trimmed);
    if (!password) return Refuse(ui, kPasswordCharsetMessage, "");
    if (!PasswordLengthFits(*password)) return Refuse(ui, QV_TEXT("Quarvel", "Bad Password."), *password);

    bool fits = false;
    {
        const BusyCursor busy(ui);
        fits = PasswordFits(*password, dicedFileOne, storedCheck, payloadBound);
    }
    if (!fits) return Refuse(ui, QV_TEXT("Quarvel", "Bad Password."), *password);
    return RestorePassword{true, *password};
}

}  // namespace quarvel
