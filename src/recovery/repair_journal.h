#pragma once
#include <string>
#include <vector>

namespace quarvel::recovery {

// A damaged diced file a repair moved out of the way: its own path, and the hidden one it lies at.
struct KeptCopy {
    std::string original;
    std::string aside;
};

// Every change a repair makes in a set's folder, in order, so that it can be undone: a repair
// that fails, is cancelled or whose result fails the set's own check leaves the folder as it
// found it. Dropped without keep() or undo(), it undoes.
class RepairJournal {
public:
    RepairJournal() = default;
    ~RepairJournal();
    RepairJournal(const RepairJournal&) = delete;
    RepairJournal& operator=(const RepairJournal&) = delete;

    void moved(const std::string& from, const std::string& to);
    void created(const std::string& path);
    // A damaged file moved out of the way to aside, to be removed once the repair stands.
    void keptAside(const std::string& path, const std::string& aside);

    // The repair stands. With dropAside (the set passed its own check) the damaged files kept
    // aside are removed; else they stay for the user.
    void keep(bool dropAside);
    // Puts every file back as it was, the last change first; the files it could not put back.
    std::vector<std::string> undo();

    const std::vector<KeptCopy>& aside() const { return aside_; }
    bool empty() const { return changes_.empty(); }

private:
    struct Change {
        std::string from;
        std::string to;  // empty: from was created
    };
    std::vector<Change> changes_;
    std::vector<KeptCopy> aside_;
};

}  // namespace quarvel::recovery
