#include "files/file_messages.h"

#include "files/disk_file.h"

namespace quarvel {

const char* const kDiceRefusalCaption = "Can't copy diced files.";
const char* const kDiceFailureCaption = "Warning!";
const char* const kRestoreRefusalCaption = "Can't restore file.";
const char* const kRestoreFailureCaption = "Error";

namespace {

Message FileMessage(const std::string& verb, const std::string& path, int error, const std::string& caption,
                    MessageIcon icon) {
    return Note(verb + " \"" + path + "\": " + FileErrorText(error) + ".", caption, icon);
}

}  // namespace

Message CantReadMessage(const std::string& path, int error, const std::string& caption, MessageIcon icon) {
    return FileMessage("Can't read", path, error, caption, icon);
}

Message MissingFileMessage(const std::string& path, const std::string& caption) {
    return Note("Can't find file: \"" + path + "\".", caption);
}

Message NotDicedFileMessage() { return Note("Not a Quarvel File.", "Wrong File Format"); }

Message RestoredCorruptedMessage() {
    return Note("Warning!\r\nRestored file is corrupted.You may wish to try restoring file again.",
                kRestoreFailureCaption, MessageIcon::Warning);
}

Message CantWriteMessage(const std::string& path, int error, const std::string& caption, MessageIcon icon) {
    return FileMessage("Can't write", path, error, caption, icon);
}

}  // namespace quarvel
