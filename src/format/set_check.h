#pragma once
#include <optional>
#include <string>

#include "format/job_state.h"
#include "common/job_questions.h"

namespace quarvel {

// Vouches for the set named by state.DicedBase: reads the header of diced file 1 into
// state.Header and, when every member exists, sets state.DicedCount. Says why when it fails.
bool CheckDicedSet(JobState& state, JobQuestions& ui);

// A large set's header whose sizes cannot be trusted: a damaged file, never a size to act on.
Refusal DamagedHeader(const std::string& first);
// A member whose length does not fit its set.
Refusal DamagedLength(const std::string& member);
// A member of an encrypted set that holds a chunk failing authentication.
Refusal DamagedChunk(const std::string& member);
// The refusal of the checked set of state whose diced files' lengths are off the layout its header
// gives (format/set_layout.h), naming the damaged header or diced file; nothing when they fit.
// Looks at the members' lengths only, so that a forged header costs nothing to refuse.
std::optional<Refusal> LayoutRefusal(const JobState& state);

// The question before the existing file at path is replaced.
Message OverwriteQuestion(const std::string& path);
// Asks it; true exactly on Yes.
bool ConfirmOverwrite(JobQuestions& ui, const std::string& path);

// How many regular files are named as diced files of the set named by base (in any letter case).
int32_t CountSetMembers(const std::string& base);
// The question before a dice replaces the count diced files of the set named by base; its No is
// the safe answer, and Enter's.
Message ReplaceSetQuestion(const std::string& base, int32_t count);
// Asks it when the set a dice plan writes (its source's name in its target folder) has diced
// files already; true when it has none or on Yes.
bool ConfirmReplaceSet(JobQuestions& ui, const JobState& plan);

}  // namespace quarvel
