#include "files/file_entries.h"

#include <cerrno>
#include <random>

#include <fcntl.h>
#include <windows.h>

#include "files/wide_path.h"
#include "files/windows_file.h"

namespace quarvel {

namespace {

// Six characters that make the name unlikely to be taken; a taken one is tried again.
std::string RandomSuffix(std::mt19937_64& random) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string suffix;
    for (int i = 0; i < 6; ++i) suffix += kLetters[random() % (sizeof kLetters - 1)];
    return suffix;
}

}  // namespace

// Windows knows only one permission bit, read-only, given after the last write: mode is not used.
int CreateNewFile(const std::string& prefix, std::string& path, mode_t) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = prefix + RandomSuffix(random);
        const int fd = OpenWindowsFile(path, {GENERIC_WRITE, FILE_SHARE_READ, CREATE_NEW}, _O_WRONLY);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Write-through: the new name is on the device on return.
int RenameOver(const std::string& from, const std::string& to) {
    const DWORD flags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    return MoveFileExW(WidePath(from).c_str(), WidePath(to).c_str(), flags) ? 0 : LastErrno();
}

// Without the replace flag the move fails when the name is taken.
int RenameIfFree(const std::string& from, const std::string& to) {
    return MoveFileExW(WidePath(from).c_str(), WidePath(to).c_str(), MOVEFILE_WRITE_THROUGH) ? 0 : LastErrno();
}

void RemoveFile(const std::string& path) { DeleteFileW(WidePath(path).c_str()); }

// An open file cannot be deleted here, and a deleted file's blocks are freed without waiting:
// it is closed first, and nothing is left to close later.
void AbandonFile(DiskFile& file, const std::string& path) {
    file.close();
    RemoveFile(path);
}

void WaitForBackgroundClosesForTesting() {}

// A rename moves with write-through, which already puts the folder's entry on the device.
int SyncFolder(const std::string&) { return 0; }

mode_t NewFileMode() { return 0666; }

}  // namespace quarvel
