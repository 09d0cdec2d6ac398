#include "protect/set_password.h"

#include <vector>

#include "format/diced_header.h"
#include "format/diced_set.h"
#include "format/set_check.h"
#include "protect/restore_password.h"

namespace quarvel {

std::optional<uint64_t> SealedPayloadBound(const JobState& state, JobQuestions& ui) {
    if (const std::optional<Refusal> refusal = LayoutRefusal(state)) {
        ui.showRefusal(*refusal);
        return std::nullopt;
    }
    const std::vector<int64_t> lengths = MemberLengths(state.DicedBase, 1);
    return static_cast<uint64_t>(lengths.front() - kDicedHeaderSize);
}

std::optional<std::string> TakeSetPassword(const JobState& state, UserDialogue& ui,
                                           const std::optional<std::string>& given) {
    if (!state.Header.HasPassword) return std::string();
    // A diced file 1 of the wrong length is damage, not a wrong password; and the check reads no
    // more than the payload the set leaves room for.
    const std::optional<uint64_t> bound = SealedPayloadBound(state, ui);
    if (!bound) return std::nullopt;
    const std::string first = FindDicedMember(state.DicedBase, 1);
    const RestorePassword checked =
        given ? CheckRestorePassword(ui, *given, first, state.Header.PasswordCheck, *bound)
              : AskRestorePassword(ui, first, state.Header.PasswordCheck, *bound);
    if (!checked.accepted) return std::nullopt;
    return checked.password;
}

}  // namespace quarvel
