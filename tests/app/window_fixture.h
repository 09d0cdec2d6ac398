#pragma once
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QTest>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/frm_main.h"
#include "format/job_state.h"
#include "app/scripted_window.h"
#include "support/test_files.h"

namespace quarvel::testing {

// The scripted user, who also notes what the real progress bar and wait label showed each time
// a message box came up, and where the bar was painted each time byte counts reached the window.
class WindowScript : public ScriptedWindow {
public:
    SteppedProgressBar* bar = nullptr;
    QLabel* waitLabel = nullptr;
    std::vector<int> barAtMessage;
    std::vector<bool> waitAtMessage;
    std::vector<double> barAtBytes;  // in steps, as painted

    void reportBytes(const ByteProgress&) override { barAtBytes.push_back(bar ? bar->shownSteps() : -1.0); }

protected:
    void messageComing() override;
};

// The main window with a scripted user and volumes whose free space the test decides. File
// sizes come from the disk unless the test gives one.
class WindowFixture {
public:
    explicit WindowFixture(PathRules rules = NativePaths());
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

    JobState state;
    WindowScript ui;
    int64_t freeSpace = int64_t{1} << 40;         // of every path not listed below
    std::map<std::string, int64_t> freeByPath;    // exact paths
    std::map<std::string, int64_t> sizeByPath;    // files that need not exist
    std::string tempFolder = "/tmp/quarvel-temp/";
    std::vector<std::string> spaceQueries;        // the paths whose free space was asked
    std::string failingPath;                      // its size cannot be read: an exception
    std::map<std::string, std::string> unwritable;  // folders that take no files, and why

    TFrmMain& window() { return *window_; }

    template <typename T>
    T* find(const char* name) const {
        return window_->findChild<T*>(QString::fromLatin1(name));
    }
    QString text(const char* labelName) const;

    // The New and Open commands with the file the user picks ("" cancels the dialog).
    void newFile(const std::string& path);
    void openFile(const std::string& path);
    void changeFolder(const std::string& folder);

private:
    std::unique_ptr<TFrmMain> window_;
};

// A diced set made by the core alone, for the window to open: the source is written into its
// own folder and diced there.
struct DicedSetOnDisk {
    DicedSetOnDisk(const std::string& name, size_t size, int32_t diceSize, const std::string& password = "");
    TempFolder folder;
    std::string source;
    Bytes bytes;
    std::string member(int number) const;  // the path of diced file number
};

// The command state shown: "idle", "dice" or "restore"; anything else names the mix found.
std::string CommandState(TFrmMain& window);

// Everything a failed plan or a cancelled dialog must leave as it was, as text: the command
// state, the panel's captions and rows, ChkPassword's tick, the progress bar and the job state.
// (A dice plan sets ChkPassword's enabled flag even when it fails.)
QStringList Snapshot(WindowFixture& f);

}  // namespace quarvel::testing
