#pragma once
#include <string>

#include "files/file_times.h"
#include "files/partial_file.h"
#include "jobs/payload_stream.h"

namespace quarvel {

// Where a restore writes: always a new file of its own, under a temporary name in the target
// folder, which takes the restored name only at the end, after its last byte is on the device.
// So a crash, a signal or a failed write never leaves a partial file under the restored name,
// and an existing file there is replaced (a new file in its place), never written through.
class RestoreTarget {
public:
    // replacing: a regular file has the restored name now (its permission bits are kept, less
    // setuid, setgid and sticky).
    RestoreTarget(const std::string& restoredPath, bool replacing);

    bool valid() const { return file_.valid(); }
    int error() const { return file_.error() != 0 ? file_.error() : folderError_; }
    DiskFile& file() { return file_.file(); }

    // Ends a join that wrote everything. A result that passed its checks takes the restored name
    // with the given times; one that failed them replaces nothing, but with no file there before
    // it is kept under the name, for the user to look at (who is told it is corrupted). sync puts
    // the file and the folder's new entry on the device first. Returns whether the restored name
    // now holds the result; false with error() when something failed on the way.
    bool finish(bool whole, bool sync, const SavedFileTimes& times);
    // Lets the temporary file go: a write error or a cancel keeps nothing.
    void discard() { file_.discard(); }
    // The same after a cancel, without waiting for the device (files/partial_file.h).
    void abandon() { file_.abandon(); }

private:
    std::string restoredPath_;
    bool replacing_;
    PartialFile file_;
    int folderError_ = 0;
};

// Where a restore writes instead, when it is told to: a stream already open (standard output). The
// bytes go out as they are joined and checked, so what a reader of the stream got is vouched for
// only by the restore's outcome; nothing is left to take back or remove.
class RestoreStream final : public PayloadSink {
public:
    // name: how messages name the stream.
    RestoreStream(int descriptor, std::string name) : descriptor_(descriptor), name_(std::move(name)) {}
    bool take(const uint8_t* data, size_t length) override;
    const std::string& name() const { return name_; }
    int error() const { return error_; }
    // The reader went away (EPIPE): nobody is left to tell, and the job ends at once.
    bool readerGone() const;

private:
    int descriptor_;
    std::string name_;
    int error_ = 0;
};

}  // namespace quarvel
