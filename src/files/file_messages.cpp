#include "files/file_messages.h"

#include "files/disk_file.h"

namespace quarvel {

const char* const kDiceRefusalCaption = "Can't copy diced files.";
const char* const kDiceFailureCaption = "Warning!";
const char* const kRestoreRefusalCaption = "Can't restore file.";
const char* const kRestoreFailureCaption = "Error";

namespace {

Refusal FileMessage(const std::string& verb, const std::string& path, int error, const std::string& caption,
                    MessageIcon icon) {
    return Refusal{verb + " \"" + path + "\": " + FileErrorText(error) + ".", caption, icon};
}

}  // namespace

Refusal CantReadMessage(const std::string& path, int error, const std::string& caption, MessageIcon icon) {
    return FileMessage("Can't read", path, error, caption, icon);
}

Refusal MissingFileMessage(const std::string& path, const std::string& caption) {
    return Refusal{"Can't find file: \"" + path + "\".", caption};
}

Refusal NotDicedFileMessage() { return Refusal{"Not a Quarvel File.", "Wrong File Format"}; }

Refusal RestoredCorruptedMessage() {
    return Refusal{"Warning!\r\nRestored file is corrupted.You may wish to try restoring file again.",
                   kRestoreFailureCaption, MessageIcon::Warning};
}

Refusal CorruptedSetMessage() {
    return Refusal{"Warning!\r\nThe set is corrupted: it does not give back the file it was diced from.",
                   kRestoreFailureCaption, MessageIcon::Warning};
}

Refusal CantWriteMessage(const std::string& path, int error, const std::string& caption, MessageIcon icon) {
    return FileMessage("Can't write", path, error, caption, icon);
}

}  // namespace quarvel
