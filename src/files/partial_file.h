#pragma once
#include <string>

#include <sys/types.h>

#include "files/disk_file.h"
#include "files/file_entries.h"

namespace quarvel {

// Where a hidden name of ours says what its file is: ".quarvel-partial-", ".quarvel-damaged-".
extern const char* const kPartialMark;
extern const char* const kDamagedCopyMark;

// A file this program makes itself: created new (exclusively, never through a link) under a
// hidden name beside its final one, ".NAME.quarvel-partial-XXXXXX", so that nobody else's file
// is written and no half-written file ever carries the final name. It takes the final name only
// through commit(); otherwise it is removed when its owner lets it go (a SIGKILL still leaves it,
// under a name that says what it is).
class PartialFile {
public:
    // What the hidden name says the file is: one being written, or the damaged copy of a diced
    // file a repair moved out of the way (".NAME.quarvel-damaged-XXXXXX", see adopt).
    enum class Kind { Partial, DamagedCopy };

    PartialFile() = default;
    // mode: the permission bits the file gets. error() when it cannot be created. Where the final
    // name is too long to carry the mark, the hidden name is the mark alone (".quarvel-partial-XXXXXX").
    PartialFile(const std::string& finalPath, mode_t mode, Kind kind = Kind::Partial);
    PartialFile(PartialFile&& other) noexcept;
    PartialFile& operator=(PartialFile&& other) noexcept;
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;
    ~PartialFile();

    bool valid() const { return file_.valid(); }
    DiskFile& file() { return file_; }
    const std::string& finalPath() const { return finalPath_; }
    const std::string& temporaryPath() const { return temporaryPath_; }
    // The first failure of anything done to the file; 0 when all went well.
    int error() const { return error_ != 0 ? error_ : file_.error(); }

    // Puts the file's bytes on the device when sync is set, then closes it; false on failure.
    bool finishWriting(bool sync);
    // Gives the file its final name: over an existing file there when replace is set, else only
    // when the name is still free. False, with error(), when it cannot.
    bool commit(bool replace);
    // Removes the temporary file, if it is still there.
    void discard();
    // The same for a cancelled job, which must not wait: the name goes at once, and the file is
    // closed on a thread of its own. Closing a removed file frees its blocks, and waits first for
    // any writes the device was already given; nothing of it is left to find meanwhile.
    void abandon();
    // Removes the file from its final name again, after commit: a job cancelled later keeps nothing.
    void withdraw();
    // Moves the file at from onto the temporary file, in its place: an existing file of ours goes
    // under a hidden name that nothing else has, on its way to another name. Returns that name,
    // which the caller owns from then on, or "" with error().
    std::string adopt(const std::string& from);

private:
    std::string finalPath_;
    std::string temporaryPath_;  // empty once committed or discarded
    DiskFile file_;
    int error_ = 0;
};

}  // namespace quarvel
