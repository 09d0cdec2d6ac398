#pragma once
#include <string>

#include "common/user_dialogue.h"
#include "files/disk_file.h"
#include "format/job_state.h"
#include "jobs/job_outcome.h"
#include "format/written_set_observer.h"

namespace quarvel {

// Writes the diced set of the plan in state and reports the result to the user; each payload is
// sealed in memory when the password is included. The plan goes one way: the engine reads
// SourceFile, TargetFolder, CurrentPassword, IncludePassword, DiceSize, SourceSize, DicedCount,
// LastDicedSize and FlushToDevice, and writes back only Header (the header of diced file 1 as
// written) and LastDicedSize (0 is made DiceSize). An observer sees every payload byte written and finishes
// its work on the set before the user is told the job is done.
JobOutcome DiceFile(JobState& state, UserDialogue& ui, WrittenSetObserver* observer = nullptr);

// The same for a source of unknown length, read from stream (a pipe, or a file redirected in) as
// it comes: the payloads are planned as they are come to, and where the stream ends settles the
// plan, written back into SourceSize, DicedCount, LastDicedSize and Header (the set's kind, f1 or
// f2, follows from that size). Reads SourceFile (its name names the set), TargetFolder,
// CurrentPassword, IncludePassword, DiceSize and FlushToDevice. Diced file 1 stays under its
// hidden name until the end, when its header is written; a stream too small for a set, or too long
// for kMaxDicedFiles diced files (said as soon as it shows, with the smallest size that would
// have fitted what came), keeps nothing. streamName names the source in messages; the last diced
// file gets the time the dice ended.
JobOutcome DiceStream(JobState& state, UserDialogue& ui, DiskFile stream, const std::string& streamName);

}  // namespace quarvel
