#pragma once
#include <cstdint>
#include <limits>
#include <string>

#include "common/user_dialogue.h"

namespace quarvel {

struct RestorePassword {
    bool accepted = false;
    std::string password;  // the trimmed bytes typed
};

// Asks for the password of a sealed set and checks it against the stored value, saying why when
// it refuses ("No Password.", "Bad Password."). Diced file 1 is only read, and no more than
// payloadBound bytes of its payload (the most the set leaves room for).
RestorePassword AskRestorePassword(UserDialogue& ui, const std::string& dicedFileOne, uint32_t storedCheck,
                                   uint64_t payloadBound = std::numeric_limits<uint64_t>::max());

// Only the question: the text typed, to be checked later with CheckRestorePassword (by a job that
// reads diced file 1 off the window's thread).
std::string AskRestorePasswordText(UserDialogue& ui);

// The same check of a password given before the restore started (a password file, or a prompt
// the window answered already): given is taken as if typed, with the same refusals.
RestorePassword CheckRestorePassword(UserDialogue& ui, const std::string& given, const std::string& dicedFileOne,
                                     uint32_t storedCheck,
                                     uint64_t payloadBound = std::numeric_limits<uint64_t>::max());

}  // namespace quarvel
