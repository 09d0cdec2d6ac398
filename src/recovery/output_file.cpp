/*
 * Turns the failures of a PartialFile and of the rename and folder helpers into RecoveryError
 * exceptions built from the path and error code. Bytes go in through write, and both commits call
 * finish first, so the file takes its final name only after writing has ended without error.
 */
#include "recovery/output_file.h"

#include <cerrno>

#include "recovery/recovery_file_io.h"

namespace quarvel::recovery {

OutputFile::OutputFile(const std::string& finalPath, bool sync) : file_(finalPath, NewFileMode()), sync_(sync) {
    if (!file_.valid()) throw RecoveryError(FileFailure(finalPath, file_.error()));
}

void OutputFile::write(const uint8_t* data, size_t count) {
    if (file_.file().write(data, count) < 0) throw RecoveryError(FileFailure(file_.finalPath(), file_.error()));
}

void OutputFile::finish() {
    if (!file_.finishWriting(sync_)) throw RecoveryError(FileFailure(file_.finalPath(), file_.error()));
}

void OutputFile::commit() {
    finish();
    if (!file_.commit(true)) throw RecoveryError(FileFailure(file_.finalPath(), file_.error()));
}

bool OutputFile::commitIfAbsent() {
    finish();
    if (file_.commit(false)) return true;
    // EEXIST is an answer here, not a failure: the name is taken, so the temporary file is
    // discarded and the caller gets false.
    if (file_.error() != EEXIST) throw RecoveryError(FileFailure(file_.finalPath(), file_.error()));
    file_.discard();
    return false;
}

bool RenameIfAbsent(const std::string& from, const std::string& to) {
    const int error = RenameIfFree(from, to);
    if (error == EEXIST) return false;
    if (error != 0) throw RecoveryError(FileFailure(to, error));
    return true;
}

void SyncRecoveryFolder(const std::string& folder) {
    // An empty folder means the current one.
    if (const int error = SyncFolder(folder.empty() ? "." : folder); error != 0)
        throw RecoveryError(FileFailure(folder, error));
}

}  // namespace quarvel::recovery
