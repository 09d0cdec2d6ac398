#pragma once
#include <string>

#include "common/message.h"

namespace quarvel {

// Why a plan or a job will not go on, in the user's words: shown as a note with OK, the icon
// telling its kind.
struct Refusal {
    std::string text;
    std::string caption;
    MessageIcon icon = MessageIcon::Information;
    Phrase said = {};  // as Message::said

    // The note every front end shows for it.
    Message note() const {
        Message shown = Note(text, caption, icon);
        shown.said = said;
        return shown;
    }
};

// A refusal whose text has arguments.
inline Refusal RefusalOf(Phrase said, std::string caption, MessageIcon icon = MessageIcon::Information) {
    std::string text = said.english();
    return Refusal{std::move(text), std::move(caption), icon, std::move(said)};
}

}  // namespace quarvel
