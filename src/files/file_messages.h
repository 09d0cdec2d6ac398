#pragma once
#include <string>

#include "common/refusal.h"

namespace quarvel {

// What stops a job at a file, as the note it shows. A file a job could not read or write, named
// with the reason (FileErrorText of the error):
// Can't write "/media/usb/x.bin-03.qvl": No space left on device.
// The caption and icon are those of the job's own failure messages.
Refusal CantReadMessage(const std::string& path, int error, const std::string& caption, MessageIcon icon);
Refusal CantWriteMessage(const std::string& path, int error, const std::string& caption, MessageIcon icon);

// Can't find file: "/d/x-02.qvl".
Refusal MissingFileMessage(const std::string& path, const std::string& caption);
// A file whose header is not that of a diced file 1.
Refusal NotDicedFileMessage();
// A restore whose result failed its size or CRC-32 check.
Refusal RestoredCorruptedMessage();
// A check of a set without restoring it (verify) that failed the same checks, or its layout.
Refusal CorruptedSetMessage();

// The captions and icons of the engines' messages: a refusal before anything is written, and a
// job that failed on its way.
extern const char* const kDiceRefusalCaption;    // "Can't copy diced files."
extern const char* const kDiceFailureCaption;    // "Warning!" (with the error icon)
extern const char* const kRestoreRefusalCaption; // "Can't restore file."
extern const char* const kRestoreFailureCaption; // "Error" (with the warning icon)

}  // namespace quarvel
