#include "dicer/dice_engine.h"

#include "common/path_text.h"
#include "dicer/diced_header_io.h"
#include "dicer/diced_name.h"
#include "dicer/disk_file.h"
#include "dicer/done_report.h"
#include "dicer/file_times.h"
#include "dicer/payload_stream.h"
#include "dicer/scrambler_slot.h"
#include "protect/crc32.h"
#include "protect/seal.h"

namespace quarvel {

namespace {

const Message kNoPasswordChosen{"Choose a password before dicing with \"Include Password\" ticked.", "Password",
                                MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok};
const Message kDicedIncorrectly{"Files diced incorrectly!\r\nYou may wish to try dicing again.", "Warning!",
                                MessageIcon::Error, MessageButtons::Ok, MessageAnswer::Ok};

// One dicing job: the open source, the block every payload passes through, the CRC-32 of the
// source taken on the way, and the counts the final check compares with the plan.
struct DiceJob {
    JobState& state;
    UserDialogue& ui;
    const std::string& sourceFile;
    const std::string& folder;
    const std::string& password;
    DiskFile source;
    TransferBlock block;
    ScramblerSlot scrambler{password};
    uint32_t sourceCrc = 0xFFFFFFFFu;  // running CRC-32 of every source byte read
    uint32_t firstCrc = 0;             // CRC-32 of diced file 1's payload in clear
    uint64_t read = 0;     // source bytes read into payloads
    int64_t written = 0;   // payload bytes the diced files hold on disk
    bool whole = true;     // every header and payload went out in full

    bool sealing() const { return state.IncludePassword; }
    HeaderPlan headerPlan() const { return HeaderPlan{state.DicedCount, state.SourceSize, state.IncludePassword}; }
    std::string dicedPath(int number) const { return folder + FileNamePart(MakeDicedName(sourceFile, number)); }
};

// Moves one payload from the source into a diced file, sealed in memory when the set has a
// password, so that no clear byte of a sealed set reaches the disk. Every byte read goes into the
// source's CRC-32 on its way; with takeCrc the payload's own CRC-32 in clear is kept as well,
// which is the password check of diced file 1.
uint32_t MovePayload(DiceJob& job, DiskFile& diced, int64_t length, bool takeCrc = false) {
    if (length < 0) length = 0;
    const PayloadScrambler* scrambler =
        job.sealing() ? &job.scrambler.forLength(static_cast<uint64_t>(length)) : nullptr;
    const size_t chunk = scrambler ? ChunkLength(scrambler->alignment()) : kTransferChunk;
    uint32_t crc = 0xFFFFFFFFu;
    const uint64_t total = static_cast<uint64_t>(job.state.SourceSize > 0 ? job.state.SourceSize : 0);
    auto seal = [&](uint8_t* data, size_t count, uint64_t regionOffset) {
        job.sourceCrc = UpdateCrc(job.sourceCrc, data, count);
        if (takeCrc) crc = UpdateCrc(crc, data, count);
        if (scrambler) scrambler->seal(data, count, regionOffset);
        job.read += count;
        job.ui.reportBytes(job.read, total);
    };
    FileSink sink(diced);
    const StreamResult result =
        StreamPayload(job.source, static_cast<uint64_t>(length), chunk, job.block, seal, sink);
    if (!result.complete) job.whole = false;
    return crc ^ 0xFFFFFFFFu;
}

// The payload after room for the header, which is written last, once the source's CRC-32 is
// known: so the source is read only once, and a job cut short leaves no diced file 1 that passes
// for a whole set.
void WriteFirstDicedFile(DiceJob& job, const std::string& path) {
    DiskFile diced = OpenDiskFile(path, OpenMode::OpenCreate);
    diced.seek(kDicedHeaderSize);
    job.firstCrc = MovePayload(job, diced, int64_t{job.state.DiceSize} - kDicedHeaderSize, job.sealing());
    job.written += diced.size() - kDicedHeaderSize;
}

// The header of diced file 1 with the source's CRC-32 and, for a sealed set, the password check.
void WriteFirstHeader(DiceJob& job, const std::string& path) {
    DicedHeader& header = job.state.Header;
    header.TotalCrc = job.sourceCrc ^ 0xFFFFFFFFu;
    if (job.sealing()) header.PasswordCheck = job.firstCrc;
    if (!WriteDicedHeader(path, OpenMode::OpenWrite, header, job.headerPlan())) job.whole = false;
}

void WriteLaterDicedFile(DiceJob& job, const std::string& path, int64_t length) {
    DiskFile diced = OpenDiskFile(path, OpenMode::OpenCreate);
    MovePayload(job, diced, length);
    job.written += diced.size();
}

// The whole set, under the busy cursor and the wait text. Returns whether it matches the plan.
bool WriteDicedSet(JobState& state, UserDialogue& ui, const std::string& sourceFile, const std::string& folder,
                   const std::string& password) {
    BusyCursor busy(ui);
    WaitText wait(ui, "Dicing file...please wait...");
    state.Header.PasswordCheck = 0;

    // A source that is gone or no longer the planned size would leave a set that cannot restore;
    // it is refused before any diced file exists.
    DiceJob job{state, ui, sourceFile, folder, password, OpenDiskFile(sourceFile, OpenMode::OpenRead), {}};
    if (!job.source.valid() || job.source.size() != int64_t{state.SourceSize}) return false;
    const int32_t count = state.DicedCount;
    for (int k = 1; k < count; ++k) {
        if (k == 1)
            WriteFirstDicedFile(job, job.dicedPath(k));
        else
            WriteLaterDicedFile(job, job.dicedPath(k), state.DiceSize);
        ui.stepProgress();
    }
    if (state.LastDicedSize == 0) state.LastDicedSize = state.DiceSize;
    const std::string lastPath = job.dicedPath(count);
    WriteLaterDicedFile(job, lastPath, state.LastDicedSize);
    job.source.close();
    WriteFirstHeader(job, job.dicedPath(1));
    ui.stepProgress();
    wait.hide();

    SavedFileTimes times;
    CopyFileTimes(sourceFile, lastPath, times);
    const int64_t planned = state.Header.TotalSize;
    return job.whole && job.written == planned && job.read == static_cast<uint64_t>(planned);
}

}  // namespace

JobOutcome DiceFile(JobState& state, UserDialogue& ui, const std::string& sourceFile, const std::string& targetFolder,
                    const std::string& password) {
    if (state.IncludePassword && password.empty()) {
        ui.showMessage(kNoPasswordChosen);
        return JobOutcome::Refused;
    }
    ProgressReset progressReset(ui);
    const std::string folder = WithTrailingSeparator(targetFolder);
    if (WriteDicedSet(state, ui, sourceFile, folder, password)) return ReportDone(ui, folder);
    ui.showMessage(kDicedIncorrectly);
    return JobOutcome::Failed;
}

}  // namespace quarvel
