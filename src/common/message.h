#pragma once
#include <string>
#include <utility>

#include "common/phrase.h"

namespace quarvel {

enum class MessageIcon { Information, Warning, Error, Question };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// One message box. Texts use "\r\n" as the line break; each front end shows it as its medium needs.
struct Message {
    std::string text;
    std::string caption;
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::Ok;
    MessageAnswer defaultAnswer = MessageAnswer::Ok;
    // A question's answer No in words, for a front end that cannot ask and must say why the job
    // stopped ("File: NAME already exists."); empty when No needs no word.
    std::string declined;
    // The text as its template and arguments, for the window to translate; empty when the text is
    // fixed, the text then being its own template.
    Phrase said = {};
};

// A message with only OK.
inline Message Note(std::string text, std::string caption, MessageIcon icon = MessageIcon::Information) {
    return Message{std::move(text), std::move(caption), icon, MessageButtons::Ok, MessageAnswer::Ok,
                   {}, {}};
}

// A note whose text has arguments.
inline Message Note(Phrase said, std::string caption, MessageIcon icon = MessageIcon::Information) {
    Message note = Note(said.english(), std::move(caption), icon);
    note.said = std::move(said);
    return note;
}

// A question with Yes and No; defaultAnswer is the button Enter presses.
inline Message Question(std::string text, std::string caption,
                        MessageIcon icon = MessageIcon::Question, MessageAnswer defaultAnswer = MessageAnswer::Yes) {
    return Message{std::move(text), std::move(caption), icon, MessageButtons::YesNo, defaultAnswer, {}, {}};
}

// A question whose text has arguments.
inline Message Question(Phrase said, std::string caption, MessageIcon icon = MessageIcon::Question,
                        MessageAnswer defaultAnswer = MessageAnswer::Yes) {
    Message question = Question(said.english(), std::move(caption), icon, defaultAnswer);
    question.said = std::move(said);
    return question;
}

}  // namespace quarvel
