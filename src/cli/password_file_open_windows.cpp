#include "cli/password_file_open.h"

#include <cerrno>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "files/wide_path.h"
#include "files/disk_file.h"

namespace quarvel::cli {

// A file or a named pipe; folders and devices are turned away. Windows keeps who may read a
// file in its access list, which is not looked at: no warning is given.
int OpenPasswordFile(const std::string& path, int& error, bool& readableByOthers) {
    readableByOthers = false;
    const HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
        error = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) ? EISDIR : LastErrno();
        return -1;
    }
    const DWORD type = GetFileType(file);
    if (type != FILE_TYPE_DISK && type != FILE_TYPE_PIPE) {
        CloseHandle(file);
        error = kErrorNotRegular;
        return -1;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(file);
        error = EMFILE;
    }
    return fd;
}

}  // namespace quarvel::cli
