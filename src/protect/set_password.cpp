#include "protect/set_password.h"

#include <algorithm>
#include <vector>

#include "format/diced_header.h"
#include "files/file_messages.h"
#include "format/diced_set.h"
#include "protect/restore_password.h"

namespace quarvel {

std::optional<uint64_t> SealedPayloadBound(const JobState& state, JobQuestions& ui) {
    // Diced file 1 is there even when a hostile header counts no members at all.
    const std::vector<int64_t> lengths = MemberLengths(state.DicedBase, std::max(state.DicedCount, 1));
    if (MemberDamagedByLength(lengths, RecordedSourceSize(state.Header)) == 1) {
        ui.showNote(DamagedMemberMessage(FindDicedMember(state.DicedBase, 1)));
        return std::nullopt;
    }
    return static_cast<uint64_t>(lengths.front() - kDicedHeaderSize);
}

Message DamagedMemberMessage(const std::string& member) {
    return Note(DamagedMemberText(member) + ".\r\nIts length does not fit the set.", kRestoreFailureCaption,
                MessageIcon::Warning);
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
