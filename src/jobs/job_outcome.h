#pragma once

namespace quarvel {

// How a job ended; the window looks at none of it, the command-line tool turns it into its exit status.
enum class JobOutcome {
    Done,     // the result passed its checks and success was reported
    Failed,   // the job ran and its result failed the checks (reported)
    Refused,  // stopped before writing anything, after saying why
    Declined,  // stopped before writing anything after the user's No to a question; nothing was said
    Cancelled,  // asked to stop (common/job_cancel.h); what it had made is gone, nothing was said
};

}  // namespace quarvel
