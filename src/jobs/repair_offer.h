#pragma once
#include <string>

#include "common/job_questions.h"
#include "common/message.h"
#include "jobs/repair_and_check.h"
#include "recovery/recovery_findings.h"

namespace quarvel {

// The caption of the window's questions and notes about rebuilding a set.
constexpr const char* kRecoveryCaption = QV_TEXT("Quarvel", "Recovery Data");

// What the recovery data found beside a set offers it: nothing (none there, none that can be
// used, or the set whole), a rebuild of the diced files missing or damaged, or too little to
// bring them back. The window asks before a restore, the command line names the repair after one.
enum class RepairOffer { None, Rebuild, BeyondRepair };
RepairOffer RepairOfferFor(const recovery::RecoveryFindings& findings);

// Before a restore: rebuild the set's missing and damaged diced files? Each is named with what
// is wrong with it, so the user knows what will be written.
Message RebuildQuestion(const recovery::SetCheck& check);

// Offers the rebuild (RebuildQuestion). True on Yes.
bool ConfirmRebuild(JobQuestions& questions, const recovery::SetCheck& check);

// After a rebuild that stands: the diced files written anew, and those put back under their own
// names.
Message RebuiltNote(const recovery::RepairResult& result);

// Why a rebuilt set was put back as it was: its check failed, or could not judge it.
std::string PutBackText(recovery::RebuiltSetCheck check);

}  // namespace quarvel
