#include "jobs/dice_engine.h"

#include <algorithm>
#include <chrono>
#include <ctime>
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
#include "jobs/dice_plan.h"
#include "jobs/done_report.h"
#include "files/file_messages.h"
#include "files/file_io.h"
#include "files/file_times.h"
#include "files/partial_file.h"
#include "jobs/last_payload_seal.h"
#include "jobs/payload_stream.h"
#include "files/source_stamp.h"
#include "format/crc32.h"
#include "protect/payload_protection.h"

namespace quarvel {

namespace {

const Refusal kNoPasswordChosen{QV_TEXT("Quarvel", "Choose a password before dicing with \"Include Password\" ticked."),
                                 QV_TEXT("Quarvel", "Password")};
const Refusal kNoPassphraseChosen{QV_TEXT("Quarvel", "Choose a passphrase before dicing with encryption."),
                                   QV_TEXT("Quarvel", "Password")};
const Refusal kDicedIncorrectly{QV_TEXT("Quarvel", "Files diced incorrectly!\r\nYou may wish to try dicing again."),
                                 kDiceFailureCaption, MessageIcon::Error};

Refusal SourceChanged(const std::string& source) {
    return RefusalOf(
        Said(QV_TEXT("Quarvel", "File changed while it was diced: \"%1\".\r\nYou may wish to try dicing again."),
             {Verbatim(source)}),
        kDiceFailureCaption, MessageIcon::Error);
}

Refusal IsTheSource(const std::string& path) {
    return RefusalOf(Said(QV_TEXT("Quarvel", "Can't write \"%1\": It is the file being diced."), {Verbatim(path)}),
                     kDiceRefusalCaption);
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
    const std::string& sourceFile;  // names the set
    const std::string& sourceName;  // names the source in messages
    // A source of unknown length (a stream): its payloads are planned as they come, the set's
    // count, size and kind settled where it ends.
    bool stream;
    const std::string& folder;
    WrittenSetObserver* observer;
    DiskFile source;
    SourceStamp stamp;
    std::vector<PartialFile> diced;
    TransferBlock block;
    std::unique_ptr<PayloadProtection> protection{};
    // Taken by the reading thread, and looked at once it has ended: the CRC-32 the header's
    // TotalCrc records (of every source byte read, unless the payload is a format of its own).
    Crc32 sourceCrc{};
    int streamError = 0;   // why the stream's read failed
    int32_t number = 0;    // the diced file being written
    uint64_t read = 0;     // source bytes read into payloads
    int64_t written = 0;   // payload bytes the diced files hold on disk
    int32_t queued = 0;    // the payloads handed to the reading thread so far
    ReadAhead::Reader payload{};  // the payload's bytes, made of the source's by the protection
    bool ended = false;    // the stream ended: the diced file written last is the set's last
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
    // The last payload the reading thread is given: the plan's last; for a stream, one byte past
    // the most diced files a set may have, which tells a stream too long.
    int32_t lastPayload() const { return stream ? kMaxDicedFiles + 1 : state.DicedCount; }
    ReadAhead::Reader sourceReader() {
        if (!stream) return FileReader(source);
        return [this](uint8_t* data, size_t count) {
            const int64_t got = ReadStream(source.descriptor(), data, count);
            if (got < 0) streamError = errno;
            return got;
        };
    }
    // Starts reading the source ahead, payload after payload as the diced files are come to, each
    // chunk protected by the reading thread in the same pass as it is read and checksummed, so that
    // no clear byte of a protected set reaches the disk.
    void startReading() {
        payload = protection->payloadReader(sourceReader());
        const auto slotBytes = static_cast<size_t>(std::min<int64_t>(kTransferChunk, std::max<int64_t>(state.DiceSize, 1)));
        const size_t ringBytes = ReadAhead::RingBytes(slotBytes);
        block.reserve(ringBytes);
        ahead.emplace(slotBytes, std::span(block.data(), ringBytes));
    }
    // Queues the payloads up to diced file k, each in its own chunks: a few ahead of the one
    // written, so that the ring is never short of work between diced files.
    void queueThrough(int32_t k) {
        while (queued < std::min(k, lastPayload())) {
            ++queued;
            if (queued > kMaxDicedFiles) {
                ahead->append(ReadSegment{1, 1, {}}, payload);
                continue;
            }
            const int64_t length = payloadLength(queued);
            const auto bytes = static_cast<uint64_t>(length);
            ahead->append(ReadSegment{bytes, chunkLength(length), protection->protect(queued, bytes, sourceCrc)}, payload);
        }
    }
};

// Moves one payload from the source, read, checksummed and sealed by the reading thread, into a
// diced file.
StreamResult MovePayload(DiceJob& job, DiskFile& diced, int64_t length, ReadAhead::Chunk& cutShort) {
    if (length < 0) length = 0;
    const uint64_t total = static_cast<uint64_t>(std::max<int64_t>(job.payloadSize(), 0));
    // Each chunk before it is written: shown to the observer, and counted in the progress.
    ByteProgress progress{job.read, total, 0, static_cast<uint64_t>(length)};
    auto observeAndCount = [&](uint8_t* data, size_t count, uint64_t) {
        if (job.observer) job.observer->payloadWritten(job.number, data, count);
        job.read += count;
        progress.done = job.read;
        progress.stepDone += count;
        if (!job.stream) job.ui.reportBytes(progress);  // a stream has no whole to count against
    };
    FileSink sink(diced);
    return StreamPayload(*job.ahead, static_cast<uint64_t>(length), observeAndCount, sink,
                         job.stream ? &cutShort : nullptr);
}

// Refuses, before anything is written, a name the job writes (a diced file's, or one the observer
// writes beside the set) taken by anything but a regular file (a link, a FIFO, a folder is never
// opened) or by the source itself (under another name).
std::optional<Refusal> RefuseTakenNames(const DiceJob& job) {
    std::vector<std::string> paths;
    for (int k = 1; k <= std::min(job.lastPayload(), kMaxDicedFiles); ++k) paths.push_back(job.dicedPath(k));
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

// A stream's read that failed: a cancel that stopped the wait for bytes, or the system's reason.
DiceEnd StreamReadFailed(const DiceJob& job) {
    if (JobCancelRequested()) return DiceEnd{JobOutcome::Cancelled, std::nullopt};
    return Failure(CantReadMessage(job.sourceName, job.streamError, kDiceFailureCaption, MessageIcon::Error));
}

// The stream ended within diced file k's payload, after moved bytes of it and the chunk cut short:
// the diced file is finished with that chunk's bytes (sealed again at its true length), or let go
// when the stream ended right before it. A stream that ends within diced file 1 is too small for a
// set, which the plan settled at its end says: nothing of it is written.
std::optional<DiceEnd> EndStream(DiceJob& job, PartialFile& diced, int k, uint64_t moved, const ReadAhead::Chunk& cut) {
    if (cut.got < 0) return StreamReadFailed(job);
    job.ended = true;
    const std::span<const uint8_t> tail(cut.data, static_cast<size_t>(cut.got));
    // The reading thread has stopped at the short chunk: what it took is settled.
    job.sourceCrc.update(tail.data(), tail.size());
    job.read += tail.size();
    if (k == 1) return std::nullopt;
    if (moved == 0 && tail.empty()) {
        job.diced.pop_back();
        return std::nullopt;
    }
    const bool finished = FinishCutPayload(diced.file(), moved, tail, *job.protection, k,
                                           static_cast<uint64_t>(job.payloadLength(k)));
    if (!finished) return Failure(CantWriteDiced(diced.finalPath(), diced.error()));
    return std::nullopt;
}

// Past the most diced files a set may have, a stream that has one more byte is too long: refused
// with the smallest size that would have fitted what it gave so far.
std::optional<DiceEnd> RefuseLongStream(DiceJob& job) {
    ReadAhead::Chunk chunk;
    if (!job.ahead->next(chunk) || chunk.got < 0) return StreamReadFailed(job);
    job.ended = true;
    if (chunk.got == 0) return std::nullopt;
    return Failure(DiceSizeFaultRefusal(DiceSizeFault::TooManyFiles, static_cast<int64_t>(job.read) + chunk.got));
}

// Writes diced file k under its temporary name. Diced file 1 leaves room for the header, which
// is written last, once the source's CRC-32 is known: so the source is read only once, and a
// job cut short never has a header to leave behind.
std::optional<DiceEnd> WriteDicedFile(DiceJob& job, int k, int64_t payloadLength) {
    if (k > kMaxDicedFiles) return RefuseLongStream(job);
    const std::string path = job.dicedPath(k);
    job.number = k;
    PartialFile& diced = job.diced.emplace_back(path, job.fileMode);
    if (!diced.valid()) return Failure(CantWriteDiced(path, diced.error()));
    const bool first = k == 1;
    if (first && !diced.file().seek(kDicedHeaderSize)) return Failure(CantWriteDiced(path, diced.error()));
    ReadAhead::Chunk cut{nullptr, 0, -1};
    const StreamResult moved = MovePayload(job, diced.file(), payloadLength, cut);
    if (moved.cancelled) return DiceEnd{JobOutcome::Cancelled, std::nullopt};
    if (diced.error() != 0) return Failure(CantWriteDiced(path, diced.error()));
    if (!moved.complete && job.stream) {
        if (std::optional<DiceEnd> end = EndStream(job, diced, k, moved.moved, cut)) return end;
        if (job.diced.size() < static_cast<size_t>(k)) return std::nullopt;  // let go: nothing came for it
    } else if (!moved.complete) {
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
    header.PasswordCheck = job.protection->passwordCheck(MakesLargeSet(job.state.SourceSize));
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
// The plan of a stream, settled where it ended: its size, count and last diced file, or the
// refusal a file of that size gets.
std::optional<DiceEnd> SettleStreamPlan(DiceJob& job) {
    JobState& state = job.state;
    // The diced files are counted by the payload's length, the header by the source's.
    const auto size = static_cast<int64_t>(job.read);
    const std::variant<DiceCount, Refusal> plan = ResizeDicePlan(size, state.DiceSize);
    if (const Refusal* refusal = std::get_if<Refusal>(&plan)) return Refused(*refusal);
    const DiceCount& dice = std::get<DiceCount>(plan);
    if (job.diced.size() != static_cast<size_t>(dice.count)) return Failure(kDicedIncorrectly);
    state.SourceSize = static_cast<int64_t>(job.protection->sourceLength(job.read));
    state.DicedCount = dice.count;
    state.LastDicedSize = dice.lastSize;
    return std::nullopt;
}

// The last diced file carries the source's times; a stream has none, so the time the dice ended.
void PutSourceTimes(DiceJob& job) {
    if (!job.stream) return job.stamp.putTimesOn(job.diced.back().file());
    SavedFileTimes now;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch);
    now.lastWrite.tv_sec = static_cast<time_t>(seconds.count());
    now.lastWrite.tv_nsec = static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch - seconds).count());
    now.lastAccess = now.creation = now.lastWrite;
    PutFileTimes(job.diced.back().file().descriptor(), now);
}

// Writes every diced file, as far as the plan goes or, for a stream, to where it ends.
std::optional<DiceEnd> WriteDicedFiles(DiceJob& job) {
    job.diced.reserve(static_cast<size_t>(std::min(job.lastPayload(), kMaxDicedFiles)));
    job.startReading();
    for (int k = 1; k <= job.lastPayload() && !job.ended; ++k) {
        job.queueThrough(k + static_cast<int32_t>(kReadAheadSlots));
        if (std::optional<DiceEnd> end = WriteDicedFile(job, k, job.payloadLength(k))) return end;
        if (k < job.state.DicedCount && !job.ended) job.ui.stepProgress();  // a test may change the world here
    }
    job.ahead.reset();  // every byte read: the reading thread ends
    job.block = TransferBlock{};  // and its ring goes, before an observer's work on the set takes memory
    return job.stream ? SettleStreamPlan(job) : std::nullopt;
}

DiceEnd WriteAndCommit(DiceJob& job, WaitText& wait) {
    JobState& state = job.state;
    if (std::optional<DiceEnd> end = WriteDicedFiles(job)) return *end;
    if (state.LastDicedSize == 0) state.LastDicedSize = state.DiceSize;

    // A source that changed while it was read gives a set of neither its old nor its new bytes.
    const int64_t planned = job.payloadSize();
    if ((!job.stream && job.stamp.changedSince(job.source)) || job.read != static_cast<uint64_t>(planned))
        return Failure(SourceChanged(job.sourceFile));
    if (job.written != planned) return Failure(kDicedIncorrectly);
    PutSourceTimes(job);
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

// The set of the job's open source, once its names are free; a cancelled job drops its files
// without waiting for the device (files/partial_file.h).
DiceEnd RunDiceJob(DiceJob& job, WaitText& wait) {
    job.stamp = SourceStamp::Of(job.source);
    if (std::optional<Refusal> refusal = RefuseTakenNames(job)) return Refused(*refusal);
    // An encrypted set's key is derived here, before any file exists; a stream's length is the
    // one its end settles.
    job.protection = ProtectionForDice(job.state, job.stream);
    const DiceEnd end = WriteAndCommit(job, wait);
    if (end.outcome == JobOutcome::Cancelled)
        for (PartialFile& diced : job.diced) diced.abandon();
    return end;
}

// The whole set, under the busy cursor and the wait text.
DiceEnd WriteDicedSet(JobState& state, ProgressSink& ui, const std::string& sourceFile, const std::string& folder,
                      WrittenSetObserver* observer) {
    BusyCursor busy(ui);
    WaitText wait(ui, QV_TEXT("Quarvel", "Dicing file...please wait..."));
    state.Header.PasswordCheck = 0;

    // A source that is gone or no longer the planned size would leave a set that cannot restore;
    // it is refused before any diced file exists.
    DiceJob job{state, ui, sourceFile, sourceFile, false, folder, observer, OpenDiskFile(sourceFile, OpenMode::OpenRead),
                {}, {}, {}};
    if (!job.source.valid() && job.source.error() != ENOENT)
        return Refused(CantReadMessage(sourceFile, job.source.error(), kDiceRefusalCaption, MessageIcon::Information));
    if (!job.source.valid() || job.source.size() != int64_t{state.SourceSize}) return Failure(kDicedIncorrectly);
    return RunDiceJob(job, wait);
}

// The whole set of a stream, planned as one of the most diced files a set may have until it ends.
DiceEnd WriteStreamSet(JobState& state, ProgressSink& ui, DiskFile stream, const std::string& streamName,
                       const std::string& folder) {
    BusyCursor busy(ui);
    WaitText wait(ui, QV_TEXT("Quarvel", "Dicing file...please wait..."));
    state.Header.PasswordCheck = 0;
    state.SourceSize = 0;
    state.DicedCount = kMaxDicedFiles;
    state.LastDicedSize = 0;
    DiceJob job{state, ui, state.SourceFile, streamName, true, folder, nullptr, std::move(stream), {}, {}, {}};
    return RunDiceJob(job, wait);
}

// Tells the user how the job ended.
JobOutcome ReportEnd(UserDialogue& ui, const DiceEnd& end, const std::string& folder) {
    if (end.outcome == JobOutcome::Done) return ReportDone(ui, folder);
    if (end.message) ui.showRefusal(*end.message);
    return end.outcome;
}

// Refuses a protected dice with no password or passphrase chosen.
bool RefuseNoPassword(const JobState& state, UserDialogue& ui) {
    const Protection protection = ChosenProtection(state);
    if (protection == Protection::Encrypt && (!state.Passphrase || state.Passphrase->empty())) {
        ui.showRefusal(kNoPassphraseChosen);
        return true;
    }
    if (protection == Protection::Scramble && state.CurrentPassword.empty()) {
        ui.showRefusal(kNoPasswordChosen);
        return true;
    }
    return false;
}

}  // namespace

JobOutcome DiceFile(JobState& state, UserDialogue& ui, WrittenSetObserver* observer) {
    if (RefuseNoPassword(state, ui)) return JobOutcome::Refused;
    ProgressReset progressReset(ui);
    const std::string folder = WithTrailingSeparator(state.TargetFolder);
    return ReportEnd(ui, WriteDicedSet(state, ui, state.SourceFile, folder, observer), folder);
}

JobOutcome DiceStream(JobState& state, UserDialogue& ui, DiskFile stream, const std::string& streamName) {
    if (RefuseNoPassword(state, ui)) return JobOutcome::Refused;
    ProgressReset progressReset(ui);
    const std::string folder = WithTrailingSeparator(state.TargetFolder);
    return ReportEnd(ui, WriteStreamSet(state, ui, std::move(stream), streamName, folder), folder);
}

}  // namespace quarvel
