#include "dicer/set_join.h"

#include <cerrno>
#include <memory>
#include <optional>

#include "common/job_cancel.h"
#include "common/read_ahead.h"

#include "dicer/member_lookup.h"
#include "dicer/disk_file.h"
#include "dicer/scrambler_slot.h"
#include "protect/crc32.h"
#include "protect/payload_scrambler.h"

namespace quarvel {

namespace {

class SetJoiner {
public:
    SetJoiner(const JobState& state, UserDialogue& ui, const std::string& password, PayloadSink& sink)
        : state_(state), ui_(ui), password_(password), sink_(sink) {}

    // Moves the payload of one member; false when it cannot be joined whole.
    bool joinMember(DiskFile& member, int64_t length, bool first) {
        const int64_t payload = first ? length - kDicedHeaderSize : length;
        if (!member.valid() || payload < 0) return false;
        // A member longer than what the header leaves room for cannot belong to the set.
        if (payload > int64_t{state_.Header.TotalSize} - static_cast<int64_t>(joined_)) return false;
        if (first && !member.seek(kDicedHeaderSize)) return false;

        const PayloadScrambler* scrambler =
            state_.Header.HasPassword ? &scrambler_.forLength(static_cast<uint64_t>(payload)) : nullptr;
        const size_t chunk = scrambler ? ChunkLength(scrambler->alignment()) : kTransferChunk;
        // Each chunk read, before it goes to the sink: unsealed, into the CRC-32, counted.
        auto unsealChecksumAndCount = [&](uint8_t* data, size_t count, uint64_t regionOffset) {
            if (scrambler) scrambler->unseal(data, count, regionOffset);
            crc_.update(data, count);
            joined_ += count;
            ui_.reportBytes(joined_, expected());
        };
        const StreamResult result = stream(member, static_cast<uint64_t>(payload), chunk, unsealChecksumAndCount);
        cancelled_ = result.cancelled;
        return result.complete;
    }

    bool cancelled() const { return cancelled_; }

    uint64_t joined() const { return joined_; }
    uint32_t crc() const { return crc_.value(); }

private:
    // Moves one payload: a single chunk on this thread, more through the reading thread, which
    // serves member after member. It lets go of the member before this returns: every chunk of
    // it was handed over, or the thread is stopped (a fault, a cancel, an exception).
    StreamResult stream(DiskFile& member, uint64_t payload, size_t chunk, const ChunkHook& hook) {
        if (payload <= chunk) return StreamPayload(member, payload, chunk, block_, hook, sink_);
        if (!ahead_) {
            block_.reserve(ReadAhead::RingBytes(kTransferChunk));
            ahead_.emplace(kTransferChunk, std::span(block_.data(), ReadAhead::RingBytes(kTransferChunk)));
        }
        bool whole = false;
        const auto stopUnlessWhole = [&](void*) {
            if (!whole) ahead_.reset();
        };
        const std::unique_ptr<void, decltype(stopUnlessWhole)> guard(this, stopUnlessWhole);
        ahead_->append(ReadSegment{payload, chunk}, FileReader(member));
        const StreamResult result = StreamPayload(*ahead_, payload, hook, sink_);
        whole = result.complete;
        return result;
    }

    uint64_t expected() const { return static_cast<uint32_t>(state_.Header.TotalSize); }

    const JobState& state_;
    UserDialogue& ui_;
    const std::string& password_;
    PayloadSink& sink_;
    TransferBlock block_;
    std::optional<ReadAhead> ahead_;  // after block_, whose memory it reads into
    ScramblerSlot scrambler_{password_};
    uint64_t joined_ = 0;
    Crc32 crc_;
    bool cancelled_ = false;
};

}  // namespace

JoinReport JoinSet(const JobState& state, UserDialogue& ui, const std::string& password, PayloadSink& sink,
                   WaitText* wait) {
    JoinReport report;
    SetJoiner joiner(state, ui, password, sink);
    for (int64_t k = 1; k <= state.DicedCount; ++k) {
        const std::string name = FindDicedMember(state.DicedBase, static_cast<int>(k));
        DiskFile member = OpenDiskFile(name, OpenMode::OpenRead);
        const int64_t length = member.size();
        report.lengths.push_back(length);
        if (!report.faulty && !joiner.joinMember(member, length, k == 1)) {
            report.faulty = true;
            // A member that went away is the size check's business; any other reason is told.
            if (member.error() != 0 && member.error() != ENOENT && report.unreadMember.empty()) {
                report.unreadMember = name;
                report.readError = member.error();
            }
        }
        if (joiner.cancelled() || JobCancelRequested()) {
            report.cancelled = true;
            break;
        }
        member.close();
        ui.stepProgress();
        if (k == 1 && wait != nullptr) wait->hide();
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
