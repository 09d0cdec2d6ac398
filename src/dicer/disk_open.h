#pragma once
// How DiskFile meets the system where Linux and Windows differ: opening, looking at an entry
// (LookAt and OpenDiskFile, declared with DiskFile) and putting data on the device.

namespace quarvel {

// Puts the file's written data on the device; 0 or the reason (errno) it failed.
int SyncFileData(int descriptor);
// Starts writing the file's data to the device without waiting; a hint that may do nothing.
void StartFileWriteback(int descriptor);

}  // namespace quarvel
