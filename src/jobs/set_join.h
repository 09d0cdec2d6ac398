#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "format/job_state.h"
#include "common/progress_sink.h"
#include "jobs/payload_stream.h"

namespace quarvel {

// What joining a set's payloads found.
struct JoinReport {
    uint64_t joined = 0;            // payload bytes the sink took
    uint32_t crc = 0;               // their CRC-32, in clear
    bool faulty = false;            // a member could not be read whole, or cannot belong to the set
    bool cancelled = false;         // the job was asked to stop before the end
    std::vector<int64_t> lengths;   // each member's length; -1 when it could not be opened
    std::string faultyMember;       // the member the join stopped at, when one could not be joined
    std::string unreadMember;       // a member the system would not read (not merely missing),
    int readError = 0;              // and why
};

// Joins the payloads of the set that state names (DicedBase, DicedCount, Header) into sink, in
// member order, unsealing them in memory with password when the set is sealed; the set itself is
// only read. Steps the progress once per member (the wait text is the caller's, for the whole
// join). Once a fault shows, no more payload moves, but every member's length is still taken.
// Members are opened as regular files only, never through a link.
JoinReport JoinSet(const JobState& state, ProgressSink& ui, const std::string& password, PayloadSink& sink);

// The checks of the whole result: every member read, the size of the header's TotalSize, and
// the CRC-32 of its TotalCrc (a stored 0 skips that test, and so does a computed 0).
bool JoinIsWhole(const JoinReport& report, const DicedHeader& header);

}  // namespace quarvel
