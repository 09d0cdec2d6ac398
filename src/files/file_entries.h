#pragma once
// How a new file of ours comes to be and takes its name, where Linux and Windows differ; the
// rules around it (hidden names, commit, removal on failure and on cancel) are PartialFile's.
#include <string>

#include <sys/types.h>

#include "files/disk_file.h"

namespace quarvel {

// Creates a new file, never one that exists and never through a link, at prefix followed by
// six characters of its own choosing, with the permission bits of mode where the system has
// them; others may read it, nobody else writes it. Returns the descriptor and leaves the name
// in path, or -1 with errno set.
int CreateNewFile(const std::string& prefix, std::string& path, mode_t mode);
// Renames from to to, replacing whatever lies at to (a link there is replaced, not followed):
// 0 or the reason it failed.
int RenameOver(const std::string& from, const std::string& to);
// Renames from to to only when nothing lies at to: 0, EEXIST when something does, or the reason
// it failed.
int RenameIfFree(const std::string& from, const std::string& to);
// Removes the entry at path (a file of a set of ours; a link itself, never what it points to);
// nothing when it is gone already.
void RemoveFile(const std::string& path);
// Removes a file a cancelled job was writing without waiting for its writes to end: the name
// goes at once and the file is closed on a thread of its own where closing may wait.
void AbandonFile(DiskFile& file, const std::string& path);
// Test seam: returns once every file given over by AbandonFile is closed.
void WaitForBackgroundClosesForTesting();
// Puts a folder's entries (new names, renames) on the device; 0 or the reason it failed.
int SyncFolder(const std::string& folder);
// The permission bits a new file gets from the process's umask (0666 less it).
mode_t NewFileMode();

}  // namespace quarvel
