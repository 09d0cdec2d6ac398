#pragma once
#include <ctime>
#include <string>

namespace quarvel {

// The times a file carries, kept between calls of CopyFileTimes. Linux keeps no settable
// creation time, so access and modification times are carried, to the nanosecond.
struct SavedFileTimes {
    timespec lastAccess{};
    timespec lastWrite{};
};

// With fromFile set, saves its times; with toFile set, puts the saved times on it. Either name
// may be empty. Failures leave the saved times or the file as they were.
void CopyFileTimes(const std::string& fromFile, const std::string& toFile, SavedFileTimes& saved);

}  // namespace quarvel
