#pragma once
// How DiskFile meets the system where Linux and Windows differ: opening, looking at an entry
// (LookAt, declared with DiskFile) and putting data on the device.
#include <string>

#include "files/disk_file.h"

namespace quarvel {

// Opens name in mode without following a link at the last step and without waiting, and keeps
// it only when it is a regular file, whatever took the name since it was looked at. Returns the
// descriptor, or -1 with error set: ELOOP for a link, EISDIR for a folder, ENODEV for anything
// else that is no file, or the system's reason.
int OpenRegularFile(const std::string& name, OpenMode mode, int& error);

// Puts the file's written data on the device; 0 or the reason (errno) it failed.
int SyncFileData(int descriptor);
// Starts writing the file's data to the device without waiting; a hint that may do nothing.
void StartFileWriteback(int descriptor);

}  // namespace quarvel
