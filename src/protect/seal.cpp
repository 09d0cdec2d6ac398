#include "protect/seal.h"

#include "format/crc32_file.h"
#include "format/diced_header.h"
#include "protect/file_passes.h"
#include "protect/scrambler.h"
#include "files/disk_open.h"

namespace quarvel {

// The three passes run under one lock, so that no other opener finds the file half sealed.
uint32_t SealFile(const std::string& file, const std::string& password, bool firstFile) {
    const int32_t start = firstFile ? kDicedHeaderSize : 0;
    const uint32_t check = firstFile ? FileCrc(file, kDicedHeaderSize) : 0;
    const FileDescriptor locked = OpenLockedFile(file);
    if (locked.isOpen()) {
        XorRegion(locked.get(), ExpandKey(password), start);
        SwapRegion(locked.get(), start);
        XorRegion(locked.get(), ExpandKey(RaisedCopy(password)), start);
    }
    return check;
}

uint32_t UnsealFile(const std::string& file, const std::string& password, bool firstFile) {
    const int32_t start = firstFile ? kDicedHeaderSize : 0;
    {
        const FileDescriptor locked = OpenLockedFile(file);
        if (locked.isOpen()) {
            XorRegion(locked.get(), ExpandKey(RaisedCopy(password)), start);
            SwapRegion(locked.get(), start);
            XorRegion(locked.get(), ExpandKey(password), start);
        }
    }
    return firstFile ? FileCrc(file, kDicedHeaderSize) : 0;
}

// Sealing undoes unsealing for any password, so a wrong guess is put back exactly.
bool CheckPassword(const std::string& password, const std::string& dicedFileOne, uint32_t storedCheck) {
    if (UnsealFile(dicedFileOne, password, true) == storedCheck) return true;
    SealFile(dicedFileOne, password, true);
    return false;
}

}  // namespace quarvel
