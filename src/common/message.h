#pragma once
#include <string>
#include <utility>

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
};

// A message with only OK.
inline Message Note(std::string text, std::string caption, MessageIcon icon = MessageIcon::Information) {
    return Message{std::move(text), std::move(caption), icon, MessageButtons::Ok, MessageAnswer::Ok,
                   {}};
}

// A question with Yes and No; defaultAnswer is the button Enter presses.
inline Message Question(std::string text, std::string caption,
                        MessageIcon icon = MessageIcon::Question, MessageAnswer defaultAnswer = MessageAnswer::Yes) {
    return Message{std::move(text), std::move(caption), icon, MessageButtons::YesNo, defaultAnswer, {}};
}

}  // namespace quarvel
