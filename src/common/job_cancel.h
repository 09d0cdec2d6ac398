#pragma once

namespace quarvel {

// A request to stop the job in progress, made from anywhere (a signal handler of the command
// line, later the window's Cancel) and looked at by the engines between blocks. Setting and
// reading it is safe inside a signal handler. The engines clean up what the job made and end
// with JobOutcome::Cancelled; nothing they leave passes for a whole result.
void RequestJobCancel(int reason);
bool JobCancelRequested();
// What was given to RequestJobCancel (the signal number at the command line); 0 when nothing was.
int JobCancelReason();
// Forgets the request, before a new job starts.
void ClearJobCancel();

}  // namespace quarvel
