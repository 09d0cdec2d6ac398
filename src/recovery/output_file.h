#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/partial_file.h"

namespace quarvel::recovery {

// A new file of recovery data or a rebuilt diced file: written under the hidden name every new
// file of ours has (".NAME.quarvel-partial-XXXXXX", files/partial_file.h) and put in place by a
// commit, after its bytes (with sync) are on the device. Dropped without commit, the temporary
// file goes away, so a failed or cancelled job leaves nothing that passes for whole. The caller
// puts the folder's new entries on the device (SyncFolder) once all its files are in place.
class OutputFile {
public:
    OutputFile(const std::string& finalPath, bool sync);  // throws RecoveryError
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void write(const uint8_t* data, size_t count);  // throws RecoveryError
    // Replaces whatever lies at the final path (a link there is replaced, not followed).
    void commit();
    // Puts the file in place only when nothing lies at the final path; false (and the temporary
    // file removed) when something does.
    bool commitIfAbsent();

private:
    void finish();
    PartialFile file_;
    bool sync_;
};

// Renames from to to only when nothing lies at to; false when something does. Throws
// RecoveryError on other failures.
bool RenameIfAbsent(const std::string& from, const std::string& to);

// Puts the folder's new entries on the device; throws RecoveryError naming it when it cannot.
void SyncRecoveryFolder(const std::string& folder);

}  // namespace quarvel::recovery
