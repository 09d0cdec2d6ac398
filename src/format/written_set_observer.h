#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/user_dialogue.h"

namespace quarvel {

// Sees the bytes of a diced set as a dice job writes them, so that work on the
// set (its recovery data) rides on the one read of the source instead of
// reading the set again afterwards.
class WrittenSetObserver {
public:
    virtual ~WrittenSetObserver() = default;
    // The files it will write beside the set, so that the job refuses a link, a FIFO or a folder
    // at one of their names before anything is written, as at a diced file's name.
    virtual std::vector<std::string> pathsToWrite() const { return {}; }
    // The next bytes of diced file number's payload, as they go to the disk
    // (sealed when the set has a password). Diced file 1's header is written last
    // and is not seen here.
    virtual void payloadWritten(int32_t number, const uint8_t* data, size_t length) = 0;
    // The set is complete under its names. What to tell the user when the
    // observer's own work failed, having removed what it wrote; the job then
    // removes the set too, as a cancel would.
    virtual std::optional<Refusal> setWritten() = 0;
    // The wait text while setWritten works; empty: the job's own stays.
    virtual std::string waitText() const { return {}; }
    // The job was cancelled (or the observer failed) after the set was written, and the set is
    // being removed: so goes whatever the observer wrote beside it.
    virtual void setDropped() = 0;
};

}  // namespace quarvel
