/*
 * Does the stamp's work on Windows, where one helper turns a descriptor into its handle and reads
 * identity, size and times from two system queries. Taking a stamp, checking it and copying times
 * each call that helper afresh, so they work on current values. The stamp borrows the source's
 * descriptor, which must stay open until its times have been copied.
 */
#include "files/source_stamp.h"

#include <windows.h>

#include "files/windows_file.h"

namespace quarvel {

namespace {

struct HandleState {
    bool known = false;
    uint64_t device = 0;
    uint64_t index = 0;
    int64_t size = 0;
    FILETIME creation{}, access{}, write{};
    LARGE_INTEGER changed{};
};

// Gives a state with known false if either query fails, so callers never see a half-filled one.
HandleState StateOf(int descriptor) {
    HandleState state;
    const auto handle = reinterpret_cast<HANDLE>(HandleOf(descriptor));
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO basic{};
    if (!GetFileInformationByHandle(handle, &info) ||
        !GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic))
        return state;
    state.known = true;
    state.device = info.dwVolumeSerialNumber;
    // The halves join into 64 bits: high 1 and low 5 give 4294967301.
    state.index = (uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
    state.size = static_cast<int64_t>((uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow);
    state.creation = info.ftCreationTime;
    state.access = info.ftLastAccessTime;
    state.write = info.ftLastWriteTime;
    // The change time comes from the second query because the first structure has none.
    state.changed = basic.ChangeTime;
    return state;
}

uint64_t Ticks(const FILETIME& time) { return (uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime; }

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

}  // namespace

SourceStamp SourceStamp::Of(const DiskFile& source) {
    SourceStamp stamp;
    if (!source.valid()) return stamp;
    const HandleState state = StateOf(source.descriptor());
    // An unknown state leaves size_ at -1, so a later changedSince reports a change.
    if (!state.known) return stamp;
    stamp.fd_ = source.descriptor();
    stamp.device_ = state.device;
    stamp.inode_ = state.index;
    stamp.size_ = state.size;
    stamp.modified_ = TimeOfFiletime(Ticks(state.write));
    stamp.changed_ = TimeOfFiletime(static_cast<uint64_t>(state.changed.QuadPart));
    return stamp;
}

bool SourceStamp::changedSince(const DiskFile& source) const {
    if (!source.valid()) return true;
    const HandleState state = StateOf(source.descriptor());
    return !state.known || state.size != size_ || !SameTime(TimeOfFiletime(Ticks(state.write)), modified_) ||
           !SameTime(TimeOfFiletime(static_cast<uint64_t>(state.changed.QuadPart)), changed_);
}

// Windows carries a creation time as well; the diced files get the source's.
void SourceStamp::putTimesOn(const DiskFile& file) const {
    if (fd_ < 0 || !file.valid()) return;
    const HandleState state = StateOf(fd_);
    if (!state.known) return;
    SetFileTime(reinterpret_cast<HANDLE>(HandleOf(file.descriptor())), &state.creation, &state.access, &state.write);
}

}  // namespace quarvel
