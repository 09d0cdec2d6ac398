#include "files/locked_file.h"

#include <fcntl.h>
#include <windows.h>

#include "files/wide_path.h"
#include "files/windows_file.h"

namespace quarvel {

// Share mode 0: while the file is open here, every other open of it fails, in this process and
// in any other; one already open elsewhere makes this open fail.
FileDescriptor OpenLockedFile(const std::string& name) {
    const DWORD attributes = GetFileAttributesW(WidePath(name).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY)) return FileDescriptor();
    return FileDescriptor(OpenWindowsFile(name, {GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING}, _O_RDWR));
}

}  // namespace quarvel
