#pragma once
#include "common/job_questions.h"
#include "common/progress_sink.h"

namespace quarvel {

// A front end's whole side of a job: its questions and its progress, for a front end that
// answers both through one object (the window, the console, the scripted user of the tests).
class UserDialogue : public JobQuestions, public ProgressSink {};

}  // namespace quarvel
