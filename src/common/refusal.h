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

    // The note every front end shows for it.
    Message note() const { return Note(text, caption, icon); }
};

}  // namespace quarvel
