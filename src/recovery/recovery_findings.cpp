/*
 * Gathers the recovery files for a diced set and settles in one RecoveryFindings whether they can
 * be used. The steps run in a fixed order: find the files, read the recovery set, check the diced
 * files against it, then bind it to this set. Each step needs the result of the one before, so a
 * refusal, damage or a cancel returns early with later fields left at their defaults.
 */
#include "recovery/recovery_findings.h"

#include <utility>
#include <vector>

#include "files/disk_file.h"
#include "recovery/recovery_names.h"

namespace quarvel::recovery {
namespace {

std::string CantRead(const std::string& path, int error) {
    return "Can't read \"" + path + "\": " + FileErrorText(error) + ".";
}

std::string LeftAlone(const std::string& name) {
    return "The recovery data also lists \"" + name + "\", which is not part of this set: it is left alone.";
}

// The recovery files of the set, or those of the name of the one given (it first).
RecoveryFiles FilesFor(const std::string& dicedBase, const std::string& recoveryFile) {
    if (recoveryFile.empty()) return FindRecoveryFiles(dicedBase);
    RecoveryFiles found;
    const std::string base = RecoveryBaseOf(recoveryFile);
    if (!base.empty()) found = FindRecoveryFiles(base);
    // The given file is taken out of both lists and looked at afresh, so it appears once at most,
    // and first. When its name yields no base, it is the only candidate.
    std::erase(found.usable, recoveryFile);
    std::erase_if(found.refused, [&](const RecoveryFiles::Refused& refused) { return refused.path == recoveryFile; });
    const Entry entry = LookAt(recoveryFile);
    // A path that is neither refused nor a regular file enters neither list; if nothing else is
    // found, the state stays None.
    if (entry.refusal() != 0) found.refused.insert(found.refused.begin(), RecoveryFiles::Refused{recoveryFile, entry.refusal()});
    else if (entry.kind == EntryKind::Regular) found.usable.insert(found.usable.begin(), recoveryFile);
    return found;
}

}  // namespace

RecoveryFindings FindRecovery(const std::string& dicedBase, const std::string& recoveryFile,
                              const RecoveryProgress& progress, const OwnCheck& ownCheck) {
    RecoveryFindings findings;
    const RecoveryFiles found = FilesFor(dicedBase, recoveryFile);
    // Refused files are noted even when others are usable; they decide the state only when no
    // usable file remains.
    for (const RecoveryFiles::Refused& refused : found.refused) findings.notes.push_back(CantRead(refused.path, refused.reason));
    findings.files = found.usable;
    if (found.usable.empty()) {
        if (found.refused.empty()) return findings;
        findings.state = RecoveryState::Refused;
        // The first refusal becomes the problem and leaves the notes, so it is not told twice: two
        // refused files give one problem and one note.
        findings.problem = findings.notes.front();
        findings.notes.erase(findings.notes.begin());
        return findings;
    }
    findings.set = ReadRecoverySet(found.usable);
    if (!findings.set.complete()) {
        findings.state = RecoveryState::Damaged;
        findings.problem = "The recovery data beside this set is damaged or incomplete: \"" + found.usable.front() + "\".";
        return findings;
    }
    findings.check = CheckAgainstRecovery(findings.set, dicedBase, progress);
    // A cancelled check is partial, so it is not held against the set and binding stays empty.
    if (findings.check.cancelled) {
        findings.state = RecoveryState::Cancelled;
        return findings;
    }
    findings.binding = HoldAgainstSet(findings.set, findings.check, dicedBase);
    // Data that does not fit, or finds every file whole, skips the costly second read. Without an
    // ownCheck the word is CannotTell, which is still weighed.
    if (findings.binding.verdict == BindingVerdict::Fits && !findings.check.whole()) {
        // The set's own check is a read of the whole set: only when the data finds damage.
        const OwnWord word = ownCheck ? ownCheck() : OwnWord::CannotTell;
        if (word == OwnWord::Cancelled) {
            findings.state = RecoveryState::Cancelled;
            return findings;
        }
        // Must come before the switch: the state follows the binding as it stands after the set's
        // own word is weighed.
        findings.binding = WeighOwnWord(findings.set, findings.check, std::move(findings.binding), word);
    }
    switch (findings.binding.verdict) {
        case BindingVerdict::NotThisSet: findings.state = RecoveryState::NotThisSet; break;
        case BindingVerdict::AnotherSet: findings.state = RecoveryState::AnotherSet; break;
        case BindingVerdict::Fits: findings.state = RecoveryState::Usable; break;
    }
    findings.problem = findings.binding.reason;
    for (const std::string& name : findings.binding.foreign) findings.notes.push_back(LeftAlone(name));
    return findings;
}

}  // namespace quarvel::recovery
