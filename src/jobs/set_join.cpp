#include "jobs/set_join.h"

#include <array>
#include <cerrno>
#include <memory>
#include <optional>
#include <string>

#include "common/job_cancel.h"
#include "common/read_ahead.h"

#include "format/diced_set.h"
#include "format/set_layout.h"
#include "files/disk_file.h"
#include "format/crc32.h"
#include "protect/payload_protection.h"

namespace quarvel {

namespace {

// A member as opened, with its length (-1 when it could not be opened).
struct OpenMember {
    std::string name;
    int32_t number = 0;
    DiskFile file;
    int64_t length = -1;
};

void Open(OpenMember& member, const std::string& base, int64_t number) {
    member.number = static_cast<int32_t>(number);
    member.name = FindDicedMember(base, member.number);
    member.file = OpenDiskFile(member.name, OpenMode::OpenRead);
    member.length = member.file.size();
}

class SetJoiner {
public:
    SetJoiner(const JobState& state, ProgressSink& ui, const std::string& password, PayloadSink& sink)
        : state_(state), ui_(ui), protection_(ProtectionForReading(state, password)), sink_(sink) {}

    // Moves the payload of one member; false when it cannot be joined whole. When next is given
    // (the member after, opened already), it is queued behind this one, so that the reading
    // thread goes on into it while this member's last chunks are written: without that, each
    // member's first read would wait for the last write of the member before.
    bool joinMember(OpenMember& member, bool first, OpenMember* next) {
        const bool queued = queuedMember_ == &member;
        queuedMember_ = nullptr;
        const int64_t payload = payloadOf(member, first);
        if (payload < 0 || (first && !member.file.seek(kDicedHeaderSize))) {
            if (queued) ahead_.reset();  // the thread must let go of a member that is not joined
            return false;
        }
        const bool viaThread = queued || next != nullptr || static_cast<uint64_t>(payload) > chunkFor(payload);
        if (!viaThread) {
            const size_t chunk = chunkFor(payload);
            const StreamResult result = StreamPayload(member.file, static_cast<uint64_t>(payload), chunk, block_,
                                                      PayloadSteps{workFor(payload), hookFor(payload)}, sink_);
            cancelled_ = result.cancelled;
            return result.complete;
        }
        startThread();
        if (!queued) queue(member, payload);
        // The next member's checks come before its payload moves; one that fails them is not
        // queued, and is refused again, with its own error, when its turn comes.
        if (next != nullptr) {
            const int64_t nextPayload = payloadOf(*next, false);
            if (nextPayload >= 0) {
                queue(*next, nextPayload);
                queuedMember_ = next;
            }
        }
        const ChunkHook hook = hookFor(payload);
        bool whole = false;
        const auto stopUnlessWhole = [&](void*) {
            if (!whole) {
                ahead_.reset();  // lets go of this member and of the one queued behind it
                queuedMember_ = nullptr;
            }
        };
        const std::unique_ptr<void, decltype(stopUnlessWhole)> guard(this, stopUnlessWhole);
        const StreamResult result = StreamPayload(*ahead_, static_cast<uint64_t>(payload), hook, sink_);
        whole = result.complete;
        cancelled_ = result.cancelled;
        return result.complete;
    }

    // The lengths the members must have, once diced file 1 is open: a small set's D is its length.
    void takeLayout(const OpenMember& first) {
        const int64_t diceSize = HasLargeExtension(state_.Header) ? state_.Header.DiceSize : first.length;
        if (diceSize > 0)
            layout_ = LayoutOf(state_.DicedCount, RecordedSourceSize(state_.Header), static_cast<uint64_t>(diceSize));
    }

    bool cancelled() const { return cancelled_; }

    uint64_t joined() const { return joined_; }
    // The CRC-32 of what was joined; the reading thread, which takes it, ends first.
    uint32_t crc() {
        ahead_.reset();
        queuedMember_ = nullptr;
        return crc_.value();
    }

private:
    // The payload a member holds, or -1 when it cannot be joined: not opened, or of another
    // length than the set's layout gives it as opened (it may have changed since it was judged;
    // and so no more than the header's size is ever read).
    int64_t payloadOf(const OpenMember& member, bool first) const {
        if (!member.file.valid() || !layout_ || member.length < 0) return -1;
        if (static_cast<uint64_t>(member.length) != layout_->lengthOf(member.number)) return -1;
        return first ? member.length - kDicedHeaderSize : member.length;
    }

    size_t chunkFor(int64_t payload) { return ChunkLength(protection_->alignment(static_cast<uint64_t>(payload))); }

    // Each chunk as it is read, on the reading thread: unprotected where a diced file is on its
    // own, and into the CRC-32 the header's TotalCrc covers.
    ChunkWork workFor(int64_t payload) { return protection_->unprotect(static_cast<uint64_t>(payload), crc_); }

    // Each chunk of a member's payload before it goes to the sink: counted, in all and in the member.
    ChunkHook hookFor(int64_t payload) {
        progress_ = ByteProgress{joined_, expected(), 0, static_cast<uint64_t>(payload)};
        return [this](uint8_t*, size_t count, uint64_t) {
            joined_ += count;
            progress_.done = joined_;
            progress_.stepDone += count;
            ui_.reportBytes(progress_);
        };
    }

    // One reading thread serves the whole set, member after member.
    void startThread() {
        if (ahead_) return;
        block_.reserve(ReadAhead::RingBytes(kTransferChunk));
        ahead_.emplace(kTransferChunk, std::span(block_.data(), ReadAhead::RingBytes(kTransferChunk)));
    }

    void queue(OpenMember& member, int64_t payload) {
        ahead_->append(ReadSegment{static_cast<uint64_t>(payload), chunkFor(payload), workFor(payload)},
                       FileReader(member.file));
    }

    uint64_t expected() const { return RecordedSourceSize(state_.Header); }

    const JobState& state_;
    ProgressSink& ui_;
    std::unique_ptr<PayloadProtection> protection_;
    PayloadSink& sink_;
    TransferBlock block_;
    const OpenMember* queuedMember_ = nullptr;  // read by the thread already, behind the one joined
    std::optional<SetLayout> layout_;
    uint64_t joined_ = 0;
    ByteProgress progress_;  // of the member being joined
    Crc32 crc_;  // taken by the reading thread while it runs
    bool cancelled_ = false;
    // Last, so that its thread ends before anything it works with goes: the block it reads into,
    // the CRC-32 it takes.
    std::optional<ReadAhead> ahead_;
};

}  // namespace

JoinReport JoinSet(const JobState& state, ProgressSink& ui, const std::string& password, PayloadSink& sink) {
    JoinReport report;
    // Member k lives in members[k % 2]: the next one is opened while this one is joined, and
    // neither moves while the reading thread may read it.
    std::array<OpenMember, 2> members;
    SetJoiner joiner(state, ui, password, sink);
    if (state.DicedCount >= 1) {
        Open(members[1], state.DicedBase, 1);
        joiner.takeLayout(members[1]);
    }
    for (int64_t k = 1; k <= state.DicedCount; ++k) {
        OpenMember& member = members[static_cast<size_t>(k % 2)];
        OpenMember* next = nullptr;
        if (k < state.DicedCount) {
            next = &members[static_cast<size_t>((k + 1) % 2)];
            Open(*next, state.DicedBase, k + 1);
        }
        report.lengths.push_back(member.length);
        if (!report.faulty && !joiner.joinMember(member, k == 1, next)) {
            report.faulty = true;
            report.faultyMember = member.name;
            // A member that went away is the size check's business; any other reason is told.
            const int error = member.file.error();
            if (error != 0 && error != ENOENT && report.unreadMember.empty()) {
                report.unreadMember = member.name;
                report.readError = error;
            }
        }
        if (joiner.cancelled() || JobCancelRequested()) {
            report.cancelled = true;
            break;
        }
        member.file.close();
        ui.stepProgress();
    }
    report.joined = joiner.joined();
    report.crc = joiner.crc();
    return report;
}

bool JoinIsWhole(const JoinReport& report, const DicedHeader& header) {
    if (report.faulty || static_cast<int64_t>(report.joined) != int64_t{header.TotalSize}) return false;
    return header.TotalCrc == 0 || report.crc == 0 || report.crc == header.TotalCrc;
}

}  // namespace quarvel
