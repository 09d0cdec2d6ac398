#pragma once
#include <string>
#include <utility>

namespace quarvel {

enum class MessageIcon { Information, Warning, Error, Question };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// What a message box is about. Front ends and tests switch on the kind, never on the words, so
// that rewording a message changes nothing a script or a console user relies on.
enum class MessageKind {
    Note,              // a result, refusal or failure: OK only
    Done,              // a job succeeded; Yes opens the target folder
    ConfirmOverwrite,  // an existing restored file would be replaced
    ConfirmDice,       // dice with the password shown in the question
    ConfirmQuit,       // a job is still running; stop it and quit
    ConfirmRepair,     // rebuild a damaged set from its recovery data
};

// One message box. Texts use "\r\n" as the line break; each front end shows it as its medium needs.
struct Message {
    std::string text;
    std::string caption;
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::Ok;
    MessageAnswer defaultAnswer = MessageAnswer::Ok;
    MessageKind kind = MessageKind::Note;
    // A question's answer No in words, for a front end that cannot ask and must say why the job
    // stopped ("File: NAME already exists."); empty when No needs no word.
    std::string declined;
};

// A message with only OK.
inline Message Note(std::string text, std::string caption, MessageIcon icon = MessageIcon::Information) {
    return Message{std::move(text), std::move(caption), icon, MessageButtons::Ok, MessageAnswer::Ok,
                   MessageKind::Note, {}};
}

// A question with Yes and No; defaultAnswer is the button Enter presses.
inline Message Question(MessageKind kind, std::string text, std::string caption,
                        MessageIcon icon = MessageIcon::Question, MessageAnswer defaultAnswer = MessageAnswer::Yes) {
    return Message{std::move(text), std::move(caption), icon, MessageButtons::YesNo, defaultAnswer, kind, {}};
}

// What an input box asks for; the console hides a password whatever echo the caller asked for.
enum class TextKind {
    RestorePassword,  // the password of a sealed set
    NewPassword,      // a password chosen for dicing
};

}  // namespace quarvel
