/*
 * Opens for reading through OpenWindowsFile, sharing reads and writes and requiring the file to
 * exist.
 */
#include "files/read_only_open.h"

#include <fcntl.h>

#include <windows.h>

#include "files/windows_file.h"

namespace quarvel {

int OpenForReading(const std::string& path) {
    return OpenWindowsFile(path, {GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING}, _O_RDONLY);
}

}  // namespace quarvel
