/*
 * Logs moves and creations in one list, which undo() walks backwards and keep() forgets. Files
 * moved aside are listed a second time, so that keep() can delete those copies. Either call
 * empties both lists, which leaves the destructor's undo() nothing to do.
 */
#include "recovery/repair_journal.h"

#include "files/partial_file.h"
#include "recovery/recovery_file_io.h"

namespace quarvel::recovery {

RepairJournal::~RepairJournal() { undo(); }

void RepairJournal::moved(const std::string& from, const std::string& to) { changes_.push_back(Change{from, to}); }

void RepairJournal::created(const std::string& path) { changes_.push_back(Change{path, {}}); }

void RepairJournal::keptAside(const std::string& path, const std::string& aside) {
    moved(path, aside);
    aside_.push_back(KeptCopy{path, aside});
}

void RepairJournal::keep(bool dropAside) {
    if (dropAside)
        for (const KeptCopy& copy : aside_) RemoveFile(copy.aside);
    changes_.clear();
    aside_.clear();
}

std::vector<std::string> RepairJournal::undo() {
    std::vector<std::string> stuck;
    // Newest first frees names in time: a rebuilt file is removed before the damaged one it
    // replaced moves back to that name.
    for (auto change = changes_.rbegin(); change != changes_.rend(); ++change) {
        if (change->to.empty()) {
            RemoveFile(change->from);
        } else if (RenameIfFree(change->to, change->from) != 0) {
            stuck.push_back(change->to);  // something took its old name meanwhile: it stays where it is
        }
    }
    changes_.clear();
    aside_.clear();
    return stuck;
}

}  // namespace quarvel::recovery
