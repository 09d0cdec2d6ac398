#include "jobs/dice_engine.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <sys/stat.h>

#include "common/job_cancel.h"
#include "format/job_state.h"
#include "common/path_text.h"
#include "common/read_ahead.h"
#include "format/diced_header.h"
#include "format/diced_set.h"
#include "files/disk_file.h"
#include "jobs/done_report.h"
#include "files/file_messages.h"
#include "files/partial_file.h"
#include "jobs/payload_stream.h"
#include "files/source_stamp.h"
#include "format/crc32.h"
#include "protect/payload_protection.h"

namespace quarvel {

namespace {

const Refusal kNoPasswordChosen{"Choose a password before dicing with \"Include Password\" ticked.", "Password"};
const Refusal kNoPassphraseChosen{"Choose a passphrase before dicing with encryption.", "Password"};
const Refusal kDicedIncorrectly{"Files diced incorrectly!\r\nYou may wish to try dicing again.", kDiceFailureCaption,
                                 MessageIcon::Error};

Refusal SourceChanged(const std::string& source) {
    return Refusal{"File changed while it was diced: \"" + source + "\".\r\nYou may wish to try dicing again.",
                   kDiceFailureCaption, MessageIcon::Error};
}

Refusal IsTheSource(const std::string& path) {
    return Refusal{"Can't write \"" + path + "\": It is the file being diced.", kDiceRefusalCaption};
}

Refusal CantWriteDiced(const std::string& path, int error) {
    return CantWriteMessage(path, error, kDiceFailureCaption, MessageIcon::Error);
}

// How a dice ended, and what to tell the user when it did not succeed.
struct DiceEnd {
    JobOutcome outcome = JobOutcome::Done;
    std::optional<Refusal> message;
};

DiceEnd Failure(const Refusal& message) { return DiceEnd{JobOutcome::Failed, message}; }
DiceEnd Refused(const Refusal& message) { return DiceEnd{JobOutcome::Refused, message}; }

// One dicing job: the open source, the diced files being written (under temporary names until
// the whole set is good), the source read ahead into the block on a thread of its own, the CRC-32
// of the source taken on the way, and the counts the final check compares with the plan.
struct DiceJob {
    JobState& state;
    ProgressSink& ui;
    const std::string& sourceFile;
    const std::string& folder;
    WrittenSetObserver* observer;
    DiskFile source;
    SourceStamp stamp;
    std::vector<PartialFile> diced;
    TransferBlock block;
    std::unique_ptr<PayloadProtection> protection;
    // Taken by the reading thread, and looked at once it has ended: the CRC-32 the header's
    // TotalCrc records (of every source byte read, unless the payload is a format of its own).
    Crc32 sourceCrc{};
    int32_t number = 0;    // the diced file being written
    uint64_t read = 0;     // source bytes read into payloads
    int64_t written = 0;   // payload bytes the diced files hold on disk
    // The permission bits of every diced file, asked of the system once rather than per file.
    mode_t fileMode = NewFileMode();
    // Reads the source, payload after payload, while the diced files are written; gone (the
    // thread joined) before the source is closed, and before what it works with: the block, the
    // CRC-32s.
    std::optional<ReadAhead> ahead{};

    bool sealing() const { return protection->kind() == Protection::Scramble; }
    HeaderPlan headerPlan() const {
        const bool encrypted = protection->kind() == Protection::Encrypt;
        return HeaderPlan{state.DicedCount, payloadSize(), sealing(), state.DiceSize, encrypted};
    }
    // The bytes the diced files hold past diced file 1's header.
    int64_t payloadSize() const {
        return static_cast<int64_t>(protection->payloadLength(static_cast<uint64_t>(state.SourceSize)));
    }
    std::string dicedPath(int number) const { return folder + FileNamePart(MakeDicedName(sourceFile, number)); }

    // The payload of diced file k: diced file 1 leaves room for the header.
    int64_t payloadLength(int k) const {
        int64_t length = state.DiceSize;
        if (k == 1) length -= kDicedHeaderSize;
        if (k == state.DicedCount) length = state.LastDicedSize == 0 ? state.DiceSize : state.LastDicedSize;
        return length < 0 ? 0 : length;
    }
    // The chunks a payload moves in: whole steps of the protection (the scrambler's pairs).
    size_t chunkLength(int64_t length) { return ChunkLength(protection->alignment(static_cast<uint64_t>(length))); }
    // Starts reading the source ahead: every payload in turn, each in its own chunks, protected by
    // the reading thread in the same pass as it is read and checksummed, so that no clear byte of
    // a protected set reaches the disk.
    void startReading() {
        std::vector<ReadSegment> segments;
        size_t longest = 1;
        for (int k = 1; k <= state.DicedCount; ++k) {
            const int64_t length = payloadLength(k);
            const auto bytes = static_cast<uint64_t>(length);
            segments.push_back(ReadSegment{bytes, chunkLength(length), protection->protect(k, bytes, sourceCrc)});
            longest = std::max(longest, segments.back().chunkLength);
        }
        const size_t ringBytes = ReadAhead::RingBytes(longest);
        block.reserve(ringBytes);
        ahead.emplace(std::move(segments), protection->payloadReader(FileReader(source)),
                      std::span(block.data(), ringBytes));
    }
};

// Moves one payload from the source, read, checksummed and sealed by the reading thread, into a
// diced file.
StreamResult MovePayload(DiceJob& job, DiskFile& diced, int64_t length) {
    if (length < 0) length = 0;
    const uint64_t total = static_cast<uint64_t>(std::max<int64_t>(job.payloadSize(), 0));
    // Each chunk before it is written: shown to the observer, and counted in the progress.
    ByteProgress progress{job.read, total, 0, static_cast<uint64_t>(length)};
    auto observeAndCount = [&](uint8_t* data, size_t count, uint64_t) {
        if (job.observer) job.observer->payloadWritten(job.number, data, count);
        job.read += count;
        progress.done = job.read;
        progress.stepDone += count;
        job.ui.reportBytes(progress);
    };
    FileSink sink(diced);
    return StreamPayload(*job.ahead, static_cast<uint64_t>(length), observeAndCount, sink);
}

// Refuses, before anything is written, a name the job writes (a diced file's, or one the observer
// writes beside the set) taken by anything but a regular file (a link, a FIFO, a folder is never
// opened) or by the source itself (under another name).
std::optional<Refusal> RefuseTakenNames(const DiceJob& job) {
    std::vector<std::string> paths;
    for (int k = 1; k <= job.state.DicedCount; ++k) paths.push_back(job.dicedPath(k));
    if (job.observer)
        for (std::string& path : job.observer->pathsToWrite()) paths.push_back(std::move(path));
    for (const std::string& path : paths) {
        const Entry entry = LookAt(path);
        if (const int refusal = entry.refusal(); refusal != 0)
            return CantWriteMessage(path, refusal, kDiceRefusalCaption, MessageIcon::Information);
        if (entry.kind == EntryKind::Regular && job.stamp.sameFile(entry.device, entry.inode))
            return IsTheSource(path);
    }
    return std::nullopt;
}

// Writes diced file k under its temporary name. Diced file 1 leaves room for the header, which
// is written last, once the source's CRC-32 is known: so the source is read only once, and a
// job cut short never has a header to leave behind.
std::optional<DiceEnd> WriteDicedFile(DiceJob& job, int k, int64_t payloadLength) {
    const std::string path = job.dicedPath(k);
    job.number = k;
    PartialFile& diced = job.diced.emplace_back(path, job.fileMode);
    if (!diced.valid()) return Failure(CantWriteDiced(path, diced.error()));
    const bool first = k == 1;
    if (first && !diced.file().seek(kDicedHeaderSize)) return Failure(CantWriteDiced(path, diced.error()));
    const StreamResult moved = MovePayload(job, diced.file(), payloadLength);
    if (moved.cancelled) return DiceEnd{JobOutcome::Cancelled, std::nullopt};
    if (diced.error() != 0) return Failure(CantWriteDiced(path, diced.error()));
    if (!moved.complete) {
        // The read came short: the reading thread has stopped, and the source's error is settled.
        if (job.source.error() != 0)
            return Failure(CantReadMessage(job.sourceFile, job.source.error(), kDiceFailureCaption, MessageIcon::Error));
        return Failure(SourceChanged(job.sourceFile));
    }
    job.written += diced.file().size() - (first ? kDicedHeaderSize : 0);
    // The device works on this file while the next one is read: the flush at the end waits less.
    if (job.state.FlushToDevice) diced.file().startWriteback();
    return std::nullopt;
}

// The header of diced file 1 with the source's CRC-32 and, for a sealed set, the password check.
bool WriteFirstHeader(DiceJob& job) {
    DicedHeader& header = job.state.Header;
    header.TotalCrc = job.sourceCrc.value();
    header.PasswordCheck = job.protection->passwordCheck();
    return WriteDicedHeader(job.diced.front().file(), header, job.headerPlan());
}

// Puts every diced file on the device and gives it its name, diced file 1 last, so that a set
// is never found with its header before its other files are in place.
std::optional<DiceEnd> CommitSet(DiceJob& job) {
    const bool sync = job.state.FlushToDevice;
    // A cancel stops the flushing at once: the files are dropped, not waited for.
    for (PartialFile& diced : job.diced) {
        if (JobCancelRequested()) return DiceEnd{JobOutcome::Cancelled, std::nullopt};
        if (!diced.finishWriting(sync)) return Failure(CantWriteDiced(diced.finalPath(), diced.error()));
    }
    if (JobCancelRequested()) return DiceEnd{JobOutcome::Cancelled, std::nullopt};
    for (size_t i = 1; i <= job.diced.size(); ++i) {
        PartialFile& diced = job.diced[i % job.diced.size()];
        if (!diced.commit(true)) return Failure(CantWriteDiced(diced.finalPath(), diced.error()));
    }
    if (!sync) return std::nullopt;
    if (const int error = SyncFolder(job.folder); error != 0) return Failure(CantWriteDiced(job.folder, error));
    return std::nullopt;
}

// Removes the regular files named as diced files of the set beyond its count: members of an
// older, longer set of the same name, whose other members the new set has just replaced.
void RemoveLeftoverMembers(const DiceJob& job) {
    for (int k = job.state.DicedCount + 1; k <= kMaxDicedFiles; ++k) {
        const std::string path = job.dicedPath(k);
        if (LookAt(path).kind == EntryKind::Regular) RemoveFile(path);
    }
}

// Removes the diced files just put in place, diced file 1 first: what remains never passes for a set.
void RemoveCommittedSet(DiceJob& job) {
    for (PartialFile& diced : job.diced) diced.withdraw();
}

// Writes the set, checks it and puts it in place, after the checks of WriteDicedSet.
DiceEnd WriteAndCommit(DiceJob& job, WaitText& wait) {
    JobState& state = job.state;
    const int32_t count = state.DicedCount;
    job.diced.reserve(static_cast<size_t>(count));
    job.startReading();
    for (int k = 1; k <= count; ++k) {
        if (std::optional<DiceEnd> end = WriteDicedFile(job, k, job.payloadLength(k))) return *end;
        if (k < count) job.ui.stepProgress();  // a test may change the world here
    }
    job.ahead.reset();  // every byte read: the reading thread ends
    job.block = TransferBlock{};  // and its ring goes, before an observer's work on the set takes memory
    if (state.LastDicedSize == 0) state.LastDicedSize = state.DiceSize;

    // A source that changed while it was read gives a set of neither its old nor its new bytes.
    const int64_t planned = job.payloadSize();
    if (job.stamp.changedSince(job.source) || job.read != static_cast<uint64_t>(planned))
        return Failure(SourceChanged(job.sourceFile));
    if (job.written != planned) return Failure(kDicedIncorrectly);
    job.stamp.putTimesOn(job.diced.back().file());  // the last diced file carries the source's times
    if (!WriteFirstHeader(job)) return Failure(CantWriteDiced(job.diced.front().finalPath(), job.diced.front().error()));
    job.source.close();
    if (std::optional<DiceEnd> end = CommitSet(job)) return *end;
    if (WrittenSetObserver* observer = job.observer) {
        if (const std::string text = observer->waitText(); !text.empty()) job.ui.showWaitText(text);
        // The observer's work failed, or a cancel came while it worked on the set: the set goes
        // as well, as it would have gone had the trouble come while it was written. A set
        // without the work asked for is not what the user asked for.
        const std::optional<Refusal> trouble = observer->setWritten();
        if (trouble || JobCancelRequested()) {
            observer->setDropped();
            RemoveCommittedSet(job);
            if (trouble) return Failure(*trouble);
            return DiceEnd{JobOutcome::Cancelled, std::nullopt};
        }
    }
    RemoveLeftoverMembers(job);
    job.ui.stepProgress();
    wait.hide();
    return DiceEnd{};
}

// The whole set, under the busy cursor and the wait text.
DiceEnd WriteDicedSet(JobState& state, ProgressSink& ui, const std::string& sourceFile, const std::string& folder,
                      WrittenSetObserver* observer) {
    BusyCursor busy(ui);
    WaitText wait(ui, "Dicing file...please wait...");
    state.Header.PasswordCheck = 0;

    // A source that is gone or no longer the planned size would leave a set that cannot restore;
    // it is refused before any diced file exists.
    DiceJob job{state, ui, sourceFile, folder, observer, OpenDiskFile(sourceFile, OpenMode::OpenRead), {}, {}, {}};
    if (!job.source.valid() && job.source.error() != ENOENT)
        return Refused(CantReadMessage(sourceFile, job.source.error(), kDiceRefusalCaption, MessageIcon::Information));
    if (!job.source.valid() || job.source.size() != int64_t{state.SourceSize}) return Failure(kDicedIncorrectly);
    job.stamp = SourceStamp::Of(job.source);
    if (std::optional<Refusal> refusal = RefuseTakenNames(job)) return Refused(*refusal);
    job.protection = ProtectionForDice(state);  // an encrypted set's key is derived here, before any file exists

    const DiceEnd end = WriteAndCommit(job, wait);
    // A cancelled job drops its files without waiting for the device (files/partial_file.h).
    if (end.outcome == JobOutcome::Cancelled)
        for (PartialFile& diced : job.diced) diced.abandon();
    return end;
}

}  // namespace

JobOutcome DiceFile(JobState& state, UserDialogue& ui, WrittenSetObserver* observer) {
    const Protection protection = ChosenProtection(state);
    if (protection == Protection::Encrypt && (!state.Passphrase || state.Passphrase->empty())) {
        ui.showRefusal(kNoPassphraseChosen);
        return JobOutcome::Refused;
    }
    if (protection == Protection::Scramble && state.CurrentPassword.empty()) {
        ui.showRefusal(kNoPasswordChosen);
        return JobOutcome::Refused;
    }
    ProgressReset progressReset(ui);
    const std::string folder = WithTrailingSeparator(state.TargetFolder);
    const DiceEnd end = WriteDicedSet(state, ui, state.SourceFile, folder, observer);
    if (end.outcome == JobOutcome::Done) return ReportDone(ui, folder);
    if (end.message) ui.showRefusal(*end.message);
    return end.outcome;
}

}  // namespace quarvel
