#pragma once
// What the file tests do to files beside the code under test, the same on Linux and Windows.
#include <cstdint>
#include <ctime>
#include <string>

#include "common/path_text.h"

namespace quarvel::testing {

#ifdef _WIN32
constexpr bool kOnWindows = true;
#else
constexpr bool kOnWindows = false;
#endif

// The separator the engines put between a folder and a name.
inline const std::string kSeparator(1, NativePaths().separator);

timespec ModificationTimeOf(const std::string& path);
timespec AccessTimeOf(const std::string& path);
// Windows only; {} elsewhere.
timespec CreationTimeOf(const std::string& path);
// Sets both times, and the creation time on Windows (to the access time).
void SetTimesOf(const std::string& path, timespec access, timespec modified);
inline bool SameTime(timespec a, timespec b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool RunningAsSuperuser();
// Wine stands in for Windows here; a few of its answers differ from Windows' own.
bool RunningUnderWine();
// Makes a FIFO; false on a system without them.
bool TryMakeFifo(const std::string& path);
// Makes a symbolic link to target; false where the system (or the user) cannot.
bool MakeLink(const std::string& target, const std::string& path);

// Another program's open of a file, for reading and writing, held until it goes away. Locked:
// it also keeps others from the file, as a cooperating opener does (flock on Linux); unlocked,
// it shares the file with everyone.
class OtherOpener {
public:
    OtherOpener(const std::string& path, bool locked);
    ~OtherOpener();
    OtherOpener(const OtherOpener&) = delete;
    OtherOpener& operator=(const OtherOpener&) = delete;
    bool isOpen() const;
    bool writeAt(const void* data, size_t count, int64_t position);

private:
    intptr_t handle_;
};

}  // namespace quarvel::testing
