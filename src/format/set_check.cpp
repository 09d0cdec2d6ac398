/*
 * Decides whether a diced set can be restored, and words the refusals and questions shown around
 * restoring and dicing. The set check goes from diced file 1 through its header to the other
 * members and stops at the first problem, so one refusal at most is shown. It fills the header in
 * the job state, which the layout check then relies on. The questions about existing files are
 * built apart from the calls that ask them.
 */
#include "format/set_check.h"

#include <optional>

#include "common/path_text.h"
#include "format/diced_header.h"
#include "format/diced_set.h"
#include "format/set_layout.h"
#include "files/disk_file.h"
#include "files/file_messages.h"

namespace quarvel {

namespace {

// Serves both a member refused by its kind and a header whose reading failed; error is the code
// from either.
Refusal Unreadable(const std::string& name, int error) {
    return CantReadMessage(name, error, kRestoreRefusalCaption, MessageIcon::Information);
}

Refusal NoRestoredName(const std::string& first) {
    return RefusalOf(Said(QV_TEXT("Quarvel", "No file name to restore to: \"%1\"."), {Verbatim(first)}),
                     kRestoreRefusalCaption);
}

// Why a member cannot take part: missing, or anything but a regular file (a link, a FIFO, a
// folder), which is never opened. Nothing when it is a regular file.
std::optional<Refusal> MemberRefusal(const std::string& name) {
    // Missing is tested first because it has a message of its own; the other kinds are reported
    // through their refusal code.
    const Entry entry = LookAt(name);
    if (entry.kind == EntryKind::Missing) return MissingFileMessage(name, kRestoreRefusalCaption);
    if (const int refusal = entry.refusal(); refusal != 0) return Unreadable(name, refusal);
    return std::nullopt;
}

}  // namespace

// DamagedMemberPhrase leaves its sentence open, so the period after %1 closes it: Damaged diced
// file: "SCAN.TIF-01.qvl". The reason follows on a second line.
Refusal DamagedHeader(const std::string& first) {
    return RefusalOf(Said(QV_TEXT("Quarvel", "%1.\r\nIts header is damaged."), {DamagedMemberPhrase(first)}),
                     kRestoreRefusalCaption);
}

// Carries the failure caption and a warning icon, unlike DamagedHeader, so LayoutRefusal can
// return either style.
Refusal DamagedLength(const std::string& member) {
    return RefusalOf(Said(QV_TEXT("Quarvel", "%1.\r\nIts length does not fit the set."), {DamagedMemberPhrase(member)}),
                     kRestoreFailureCaption, MessageIcon::Warning);
}

Refusal DamagedChunk(const std::string& member) {
    return RefusalOf(Said(QV_TEXT("Quarvel", "%1.\r\nIts encrypted bytes fail authentication."),
                          {DamagedMemberPhrase(member)}),
                     kRestoreFailureCaption, MessageIcon::Warning);
}

// Needs DicedBase and a Header already read, as CheckDicedSet leaves them. A damaged header is
// reported before any member's length. damagedMember counts from 1, and 0 means none.
std::optional<Refusal> LayoutRefusal(const JobState& state) {
    const LayoutFinding finding = JudgeSetLayout(state.DicedBase, state.Header);
    if (finding.headerDamaged) return DamagedHeader(FindDicedMember(state.DicedBase, 1));
    if (finding.damagedMember > 0) return DamagedLength(FindDicedMember(state.DicedBase, finding.damagedMember));
    return std::nullopt;
}

// On failure state.Header may already be overwritten, but DicedCount changes only on success.
bool CheckDicedSet(JobState& state, JobQuestions& ui) {
    const std::string first = FindDicedMember(state.DicedBase, 1);
    // Comes before the header is read, since opening a FIFO could wait for a writer.
    if (const std::optional<Refusal> refusal = MemberRefusal(first)) {
        ui.showRefusal(*refusal);
        return false;
    }
    int readError = 0;
    const HeaderVerdict verdict = ExamineDicedHeader(first, state.Header, &readError);
    // Must precede the verdict: an unreadable file decodes as zeros and would be reported as not
    // being a diced file.
    if (readError != 0) {
        ui.showRefusal(Unreadable(first, readError));
        return false;
    }
    if (verdict == HeaderVerdict::Damaged) {
        ui.showRefusal(DamagedHeader(first));
        return false;
    }
    if (verdict != HeaderVerdict::DicedFileOne) {
        ui.showRefusal(NotDicedFileMessage());
        return false;
    }
    // A set named "-01.qvl" would restore into a file without a name.
    if (FileNamePart(state.DicedBase).empty()) {
        ui.showRefusal(NoRestoredName(first));
        return false;
    }
    // Member 1 has been checked already. The 64-bit counter can pass a FileCount of 2147483647,
    // where a 32-bit one would overflow.
    for (int64_t k = 2; k <= state.Header.FileCount; ++k) {
        if (const std::optional<Refusal> refusal = MemberRefusal(FindDicedMember(state.DicedBase, static_cast<int>(k)))) {
            ui.showRefusal(*refusal);
            return false;
        }
    }
    state.DicedCount = state.Header.FileCount;
    return true;
}

Message OverwriteQuestion(const std::string& path) {
    const Phrase exists = Said(QV_TEXT("Quarvel", "File: \r\n%1\r\nalready exists."), {Verbatim(path)});
    Message question =
        Question(Lines({exists, Said(QV_TEXT("Quarvel", "Overwrite?"))}), QV_TEXT("Quarvel", "File Exists"));
    // Holds the statement alone, in English, without "Overwrite?".
    question.declined = exists.english();
    return question;
}

bool ConfirmOverwrite(JobQuestions& ui, const std::string& path) {
    return ui.confirmOverwrite(OverwriteQuestion(path));
}

// Tries all 99 numbers rather than stopping at a gap, so a set with only members 1, 2 and 5 left
// counts 3. Entries that are not regular files do not count.
int32_t CountSetMembers(const std::string& base) {
    int32_t count = 0;
    for (int k = 1; k <= kMaxDicedFiles; ++k)
        if (LookAt(FindDicedMember(base, k)).kind == EntryKind::Regular) ++count;
    return count;
}

// Expects a count of at least 1; one file has its own wording in both sentences, as %2 would not
// fit the singular.
Message ReplaceSetQuestion(const std::string& base, int32_t count) {
    const Phrase exists =
        count == 1 ? Said(QV_TEXT("Quarvel", "Set: \r\n%1\r\nalready has 1 diced file in this folder."), {Verbatim(base)})
                   : Said(QV_TEXT("Quarvel", "Set: \r\n%1\r\nalready has %2 diced files in this folder."),
                          {Verbatim(base), Count(count)});
    const Phrase replace =
        count == 1 ? Said(QV_TEXT("Quarvel", "Replace it?")) : Said(QV_TEXT("Quarvel", "Replace them?"));
    Message question = Question(Lines({exists, replace}), QV_TEXT("Quarvel", "Diced Files Exist"), MessageIcon::Warning,
                                MessageAnswer::No);
    question.declined = exists.english();
    return question;
}

bool ConfirmReplaceSet(JobQuestions& ui, const JobState& plan) {
    // The set's name comes from the target folder and the source's file name: "/out" and
    // "/in/scan.tif" give "/out/scan.tif", whose first member is "/out/scan.tif-01.qvl".
    const std::string base = WithTrailingSeparator(plan.TargetFolder) + FileNamePart(plan.SourceFile);
    const int32_t count = CountSetMembers(base);
    // With no members found the answer is yes and nothing is asked.
    return count == 0 || ui.confirmReplaceSet(ReplaceSetQuestion(base, count));
}

}  // namespace quarvel
