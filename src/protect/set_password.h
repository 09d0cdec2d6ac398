#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "format/job_state.h"
#include "common/user_dialogue.h"

namespace quarvel {

// The password that unseals the checked set of state: "" for a set without one; the given text
// or else the user's answer when it is sealed, checked against the set. Nothing after saying why
// it is refused.
std::optional<std::string> TakeSetPassword(const JobState& state, UserDialogue& ui,
                                           const std::optional<std::string>& given);

// Before the password of a sealed set is tried: the payload bytes diced file 1 holds; nothing,
// after saying so, when the lengths of the set's members are off its layout (a wrong length is
// damage, not a wrong password).
std::optional<uint64_t> SealedPayloadBound(const JobState& state, JobQuestions& ui);

}  // namespace quarvel
