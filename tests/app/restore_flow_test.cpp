// The window's restore goes one way: what was checked when the set was opened is not checked or
// read again by Restore while the set is as it was, and is checked again once it changed.
#include <QTest>
#include <chrono>
#include <filesystem>
#include <map>
#include <utility>

#include "files/disk_file.h"
#include "files/file_io.h"
#include "format/diced_set.h"
#include "jobs/restore_engine.h"
#include "recovery/recovery_creator.h"
#include "support/read_count.h"
#include "support/seam_reset.h"
#include "window_fixture.h"

using namespace quarvel;
using namespace quarvel::testing;

namespace {

const std::string kDone = "Done!\r\nOpen Target Folder?";
const std::string kPassword = "open sesame";
constexpr int kMembers = 4;
constexpr int32_t kDiceSize = 32768;

// The bytes read from each diced file of set while run runs.
template <typename Run>
std::vector<uint64_t> ReadsOfMembers(const DicedSetOnDisk& set, Run run) {
    std::vector<std::string> members;
    for (int k = 1; k <= kMembers; ++k) members.push_back(set.member(k));
    return BytesReadFrom(members, run);
}

// One diced file's worth of recovery data beside the set of source.
void AddRecoveryData(const std::string& source) {
    recovery::RecoveryPlan plan = recovery::PlanForDicedSet(source, kMembers, kDiceSize, 1);
    plan.sync = false;
    recovery::CreateRecoveryFiles(plan);
}

// Every file of folder by name, with its bytes.
std::map<std::string, Bytes> Contents(const TempFolder& folder) {
    std::map<std::string, Bytes> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        contents[entry.path().filename().string()] = ReadFileBytes(entry.path().string());
    return contents;
}

// A set of four diced files, sealed or not, with one diced file's worth of recovery data or none.
struct Bench {
    DicedSetOnDisk set;
    TempFolder cliFolder;
    TempFolder windowFolder;

    Bench(bool sealed, bool recovery) : set("movie.mkv", 100000, kDiceSize, sealed ? kPassword : "") {
        if (recovery) AddRecoveryData(set.source);
    }
    std::string restored(const TempFolder& folder) const { return folder.file("movie.mkv"); }
};

// Pushes a file's last write a second on, as a change the clock would tell apart.
void Touch(const std::string& path) {
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(1));
}

}  // namespace

class RestoreFlowTest : public QObject {
    Q_OBJECT

private slots:
    void readsNoMoreThanTheCommandLine_data() {
        QTest::addColumn<bool>("sealed");
        QTest::addColumn<bool>("recovery");
        QTest::newRow("plain") << false << false;
        QTest::newRow("sealed") << true << false;
        QTest::newRow("plain, recovery data beside") << false << true;
        QTest::newRow("sealed, recovery data beside") << true << true;
    }

    // The command line's restore (quarvel-cli restore, a password file for a sealed set) against
    // the window's Restore of the set it opened: no diced file is read more often by the window.
    void readsNoMoreThanTheCommandLine() {
#ifdef _WIN32
        QSKIP("files are told apart by their inode number");
#endif
        QFETCH(bool, sealed);
        QFETCH(bool, recovery);
        Bench bench(sealed, recovery);

        const std::vector<uint64_t> cli = ReadsOfMembers(bench.set, [&] {
            JobState state;
            state.DicedBase = bench.set.source;
            state.FlushToDevice = false;
            RestoreAnswers answers;
            if (sealed) answers.password = kPassword;
            ScriptedDialogue console;
            QCOMPARE(RestoreFile(state, console, bench.cliFolder.path().string(), answers), JobOutcome::Done);
        });

        WindowFixture f;
        f.state.FlushToDevice = false;
        f.openFile(bench.set.member(2));
        QVERIFY(f.ui.messages.empty());
        f.changeFolder(bench.windowFolder.path().string());
        const std::vector<uint64_t> window = ReadsOfMembers(bench.set, [&] {
            if (sealed) f.ui.texts.push_back(kPassword);
            f.ui.answers = {MessageAnswer::No};
            f.window().MnuRestoreClick();
        });
        QCOMPARE(f.ui.messageTexts(), std::vector<std::string>{kDone});
        QVERIFY(ReadFileBytes(bench.restored(bench.windowFolder)) == bench.set.bytes);

        for (int k = 0; k < kMembers; ++k) {
            QVERIFY2(cli[k] > 0, qPrintable(QString("diced file %1 is read by the command line").arg(k + 1)));
            QVERIFY2(window[k] <= cli[k], qPrintable(QString("diced file %1: %2 bytes read by the window, %3 by the "
                                                             "command line").arg(k + 1).arg(window[k]).arg(cli[k])));
        }
    }

    // A member gone since the set was opened: Restore checks the set again and says so.
    void aMemberGoneSinceOpeningIsFound() {
        Bench bench(false, false);
        WindowFixture f;
        f.openFile(bench.set.member(1));
        f.changeFolder(bench.windowFolder.path().string());
        std::filesystem::remove(bench.set.member(3));
        f.window().MnuRestoreClick();
        QCOMPARE(f.ui.messageTexts(), std::vector<std::string>{"Can't find file: \"" + bench.set.member(3) + "\"."});
        QVERIFY(!std::filesystem::exists(bench.restored(bench.windowFolder)));
    }

    // A member damaged since the set was opened whole: Restore checks it against its recovery
    // data again, and offers the rebuild the check at opening had no cause to.
    void aMemberDamagedSinceOpeningIsOfferedForRebuild() {
        Bench bench(false, true);
        WindowFixture f;
        f.openFile(bench.set.member(1));
        QVERIFY(f.ui.messages.empty());
        f.changeFolder(bench.windowFolder.path().string());
        Bytes damaged = ReadFileBytes(bench.set.member(2));
        damaged[777] ^= 1;
        WriteFileBytes(bench.set.member(2), damaged);
        Touch(bench.set.member(2));

        f.ui.answers = {MessageAnswer::Yes, MessageAnswer::No};  // rebuild, then leave the folder closed
        f.window().MnuRestoreClick();
        QCOMPARE(f.ui.messageTexts(),
                 std::vector<std::string>({bench.set.member(2) + " is damaged.\r\nRebuild it from the recovery data?",
                                           "Rebuilt from the recovery data:\r\n" + bench.set.member(2), kDone}));
        QVERIFY(ReadFileBytes(bench.restored(bench.windowFolder)) == bench.set.bytes);
    }

    // A rebuilt set whose own check stops before it can judge (here diced file 1 is not one of
    // ours) is not kept as if rebuilt: everything is put back, as the command line does, and the
    // set is refused as it was.
    void aRebuiltSetThatCannotBeJudgedIsPutBack() {
        Bench bench(false, false);
        Bytes first = ReadFileBytes(bench.set.member(1));
        first[0] ^= 0xFF;  // the signature
        WriteFileBytes(bench.set.member(1), first);
        AddRecoveryData(bench.set.source);
        std::filesystem::remove(bench.set.member(1));
        std::filesystem::remove(bench.set.source);
        const std::map<std::string, Bytes> before = Contents(bench.set.folder);

        WindowFixture f;
        f.ui.answers = {MessageAnswer::Yes};
        f.openFile(bench.set.member(2));
        const std::vector<std::string> texts = f.ui.messageTexts();
        QCOMPARE(texts.size(), size_t{4});
        QCOMPARE(texts[0], bench.set.member(1) + " is missing.\r\nRebuild it from the recovery data?");
        QCOMPARE(f.ui.messages[1].caption, std::string("Wrong File Format"));
        QCOMPARE(texts[2], std::string("The rebuilt set was not checked: every file was put back as it was."));
        QCOMPARE(texts[3], "Can't find file: \"" + bench.set.member(1) + "\".");
        QVERIFY(Contents(bench.set.folder) == before);
        QCOMPARE(CommandState(f.window()), std::string("idle"));
    }
};

QTEST_MAIN(RestoreFlowTest)
#include "restore_flow_test.moc"
