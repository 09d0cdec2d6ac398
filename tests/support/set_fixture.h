#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "format/job_state.h"
#include "jobs/dice_engine.h"
#include "format/diced_set.h"
#include "jobs/dice_plan.h"
#include "support/platform_files.h"
#include "support/scripted_dialogue.h"
#include "support/test_files.h"

// Small diced sets for the engine tests: 32 KB diced files keep every case fast.
namespace quarvel::testing {

constexpr int32_t kSmallDice = 32768;

// The job state of a dice plan for a source of size bytes.
inline JobState PlanFor(const std::string& source, int32_t size, const std::string& target,
                        int32_t diceSize = kSmallDice) {
    JobState state;
    state.DiceSize = diceSize;
    state.SourceFile = source;
    state.SourceSize = size;
    state.TargetFolder = target;
    const DiceCount dice = CountDicedFiles(size, diceSize);
    state.DicedCount = dice.count;
    state.LastDicedSize = dice.lastSize;
    return state;
}

// A source of random bytes in a folder of its own, and the folder its set goes to.
struct SourceAndSet {
    TempFolder folder;
    std::string source;
    std::string setFolder;
    Bytes data;

    explicit SourceAndSet(size_t size, uint32_t seed = 7) {
        source = folder.file("data.bin");
        setFolder = folder.file("set");
        std::filesystem::create_directory(setFolder);
        data = RandomBytes(size, seed);
        WriteFileBytes(source, data);
    }
    std::string member(int number) const { return MakeDicedName(setFolder + kSeparator + "data.bin", number); }
    std::string base() const { return setFolder + kSeparator + "data.bin"; }

    // Dices the source with the dialogue answering No to "Open Target Folder?".
    JobState dice(const std::string& password = "", int32_t diceSize = kSmallDice) const {
        JobState state = PlanFor(source, static_cast<int32_t>(data.size()), setFolder, diceSize);
        state.IncludePassword = !password.empty();
        state.CurrentPassword = password;
        ScriptedDialogue ui;
        ui.answers.push_back(MessageAnswer::No);
        DiceFile(state, ui);
        return state;
    }
};

// The job state of the restore plan of the set whose member the user chose.
inline JobState RestorePlanFor(const std::string& chosenMember) {
    JobState state;
    state.DicedBase = DicedBaseOf(chosenMember);
    return state;
}

inline timespec ModificationTime(const std::string& path) { return ModificationTimeOf(path); }
inline timespec AccessTime(const std::string& path) { return AccessTimeOf(path); }

// Fractions Windows keeps as well (it counts in 100 ns).
inline void SetFileTimes(const std::string& path, time_t accessed, time_t modified) {
    SetTimesOf(path, timespec{accessed, 100}, timespec{modified, 200});
}

// Runs onStep at each progress step, to change the world, or fail, in the middle of a job.
class SteppingDialogue : public ScriptedDialogue {
public:
    std::function<void(int position)> onStep;
    void stepProgress() override {
        ScriptedDialogue::stepProgress();
        if (onStep) onStep(progressPosition);
    }
};

// Every entry of a folder with its bytes and modification time, to show a job left it alone.
struct FolderSnapshot {
    std::vector<std::string> names;
    std::vector<Bytes> contents;
    std::vector<timespec> modified;

    explicit FolderSnapshot(const std::string& folder) {
        std::vector<std::filesystem::path> paths;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) paths.push_back(entry.path());
        std::sort(paths.begin(), paths.end());
        for (const auto& path : paths) {
            const bool isFolder = std::filesystem::is_directory(path);
            names.push_back(path.filename().string() + (isFolder ? "/" : ""));
            contents.push_back(isFolder ? Bytes() : ReadFileBytes(path.string()));
            modified.push_back(ModificationTime(path.string()));
        }
    }
    bool operator==(const FolderSnapshot& other) const {
        if (names != other.names || contents != other.contents) return false;
        for (size_t i = 0; i < modified.size(); ++i)
            if (!SameTime(modified[i], other.modified[i])) return false;
        return true;
    }
};

}  // namespace quarvel::testing
