#pragma once
#include <string>

#include "files/disk_file.h"
#include "files/file_descriptor.h"

// Every way a file is opened, never through a link at the last step: for DiskFile (with how it
// meets the system where Linux and Windows differ: looking at an entry, LookAt, declared with
// DiskFile, and putting data on the device), shared for reading, and under a lock.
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

// Opens what lies at path for reading only, sharing it with other readers and writers. It never
// follows a link at the last step of the name and never waits on a FIFO or a device. Returns a
// descriptor, or -1 with errno set (ELOOP for a link).
int OpenForReading(const std::string& path);

// Opens an existing file for reading and writing under an exclusive lock, so that no other
// cooperating opener reads or writes it meanwhile. The result is closed when the file is
// missing, a link or anything but a regular file, cannot be opened for writing, carries no write
// permission at all (read-only, even for the superuser) or is locked by someone else.
FileDescriptor OpenLockedFile(const std::string& name);

}  // namespace quarvel
