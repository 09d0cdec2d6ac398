#pragma once
#include <string>

#include "common/job_questions.h"
#include "jobs/job_outcome.h"

namespace quarvel {

// The closing message of a job whose result passed its checks; on Yes the target folder
// (with its trailing separator) opens in the file manager, or the user is told it could not.
JobOutcome ReportDone(JobQuestions& ui, const std::string& folder);

}  // namespace quarvel
