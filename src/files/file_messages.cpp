#include "files/file_messages.h"

#include "files/disk_file.h"

namespace quarvel {

const char* const kDiceRefusalCaption = QV_TEXT("Quarvel", "Can't copy diced files.");
const char* const kDiceFailureCaption = QV_TEXT("Quarvel", "Warning!");
const char* const kRestoreRefusalCaption = QV_TEXT("Quarvel", "Can't restore file.");
const char* const kRestoreFailureCaption = QV_TEXT("Quarvel", "Error");

namespace {

Refusal FileMessage(const char* pattern, const std::string& path, int error, const std::string& caption,
                    MessageIcon icon) {
    return RefusalOf(Said(pattern, {Verbatim(path), Verbatim(FileErrorText(error))}), caption, icon);
}

}  // namespace

Refusal CantReadMessage(const std::string& path, int error, const std::string& caption, MessageIcon icon) {
    return FileMessage(QV_TEXT("Quarvel", "Can't read \"%1\": %2."), path, error, caption, icon);
}

Refusal MissingFileMessage(const std::string& path, const std::string& caption) {
    return RefusalOf(Said(QV_TEXT("Quarvel", "Can't find file: \"%1\"."), {Verbatim(path)}), caption);
}

Refusal NotDicedFileMessage() {
    return Refusal{QV_TEXT("Quarvel", "Not a Quarvel File."), QV_TEXT("Quarvel", "Wrong File Format")};
}

Refusal RestoredCorruptedMessage() {
    return Refusal{
        QV_TEXT("Quarvel", "Warning!\r\nRestored file is corrupted.You may wish to try restoring file again."),
                   kRestoreFailureCaption, MessageIcon::Warning};
}

Refusal CorruptedSetMessage() {
    return Refusal{
        QV_TEXT("Quarvel", "Warning!\r\nThe set is corrupted: it does not give back the file it was diced from."),
                   kRestoreFailureCaption, MessageIcon::Warning};
}

Refusal CantWriteMessage(const std::string& path, int error, const std::string& caption, MessageIcon icon) {
    return FileMessage(QV_TEXT("Quarvel", "Can't write \"%1\": %2."), path, error, caption, icon);
}

}  // namespace quarvel
