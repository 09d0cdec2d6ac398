#pragma once
#include <ctime>
#include <string>

namespace quarvel {

// The times a file carries, kept between calls of CopyFileTimes, to the nanosecond. Linux keeps
// no settable creation time, so there only access and modification times are carried.
struct SavedFileTimes {
    timespec lastAccess{};
    timespec lastWrite{};
    timespec creation{};  // Windows only
};

// With fromFile set, saves its times; with toFile set, puts the saved times on it. Either name
// may be empty. Failures leave the saved times or the file as they were.
void CopyFileTimes(const std::string& fromFile, const std::string& toFile, SavedFileTimes& saved);
// Puts saved times on a file open for writing; a failure leaves its times as they were.
void PutFileTimes(int descriptor, const SavedFileTimes& saved);

}  // namespace quarvel
