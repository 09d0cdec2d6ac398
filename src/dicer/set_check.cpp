/*
 * Checks before a restore that the set is complete, and asks before a file is overwritten.
 * CheckDicedSet reads the header of the first member, which tells how many more to look for, and
 * stops with a message at the first one missing. It looks only at whether the later members exist;
 * their lengths and contents are tested while joining.
 */
#include "dicer/diced_header_io.h"
#include "dicer/member_lookup.h"
#include "dicer/disk_file.h"
#include "dicer/restore_engine.h"

namespace quarvel {

namespace {

Message MissingMember(const std::string& name) {
    return Message{"Can't find file: \"" + name + "\".", "Can't restore file.", MessageIcon::Information,
                   MessageButtons::Ok, MessageAnswer::Ok};
}

const Message kNotOurs{"Not a Quarvel File.", "Wrong File Format", MessageIcon::Information, MessageButtons::Ok,
                       MessageAnswer::Ok};

}  // namespace

bool CheckDicedSet(JobState& state, UserDialogue& ui) {
    const std::string first = FindDicedMember(state.DicedBase, 1);
    if (!FileExists(first)) {
        ui.showMessage(MissingMember(first));
        return false;
    }
    if (!ReadDicedHeader(first, state.Header)) {
        ui.showMessage(kNotOurs);
        return false;
    }
    // The counter is 64 bits wide so that ++k cannot overflow even for a count of 2147483647.
    for (int64_t k = 2; k <= state.Header.FileCount; ++k) {
        const std::string member = FindDicedMember(state.DicedBase, static_cast<int>(k));
        if (!FileExists(member)) {
            ui.showMessage(MissingMember(member));
            return false;
        }
    }
    // Set only once the whole set was found; JoinSet loops up to this count.
    state.DicedCount = state.Header.FileCount;
    return true;
}

bool ConfirmOverwrite(UserDialogue& ui, const std::string& path) {
    const Message question{"File: \r\n" + path + "\r\n" + "already exists." + "\r\n" + "Overwrite?", "File Exists",
                           MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes};
    // Any answer but Yes counts as a refusal.
    return ui.showMessage(question) == MessageAnswer::Yes;
}

}  // namespace quarvel
