#include "recovery/recovery_findings.h"

#include "dicer/disk_file.h"
#include "recovery/recovery_names.h"

namespace quarvel::recovery {
namespace {

std::string CantRead(const std::string& path, int error) {
    return "Can't read \"" + path + "\": " + FileErrorText(error) + ".";
}

std::string LeftAlone(const std::string& name) {
    return "The recovery data also lists \"" + name + "\", which is not part of this set: it is left alone.";
}

}  // namespace

RecoveryFindings FindRecovery(const std::string& dicedBase) {
    RecoveryFindings findings;
    const RecoveryFiles found = FindRecoveryFiles(dicedBase);
    for (const std::string& path : found.refused) findings.notes.push_back(CantRead(path, found.refusal));
    findings.files = found.usable;
    if (found.usable.empty()) {
        if (found.refused.empty()) return findings;
        findings.state = RecoveryState::Refused;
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
    findings.check = CheckAgainstRecovery(findings.set, dicedBase);
    if (findings.check.cancelled) {
        findings.state = RecoveryState::Cancelled;
        return findings;
    }
    findings.binding = HoldAgainstSet(findings.set, findings.check, dicedBase);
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
