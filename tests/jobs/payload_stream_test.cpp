// Payloads of many chunks move through the reading thread byte for byte, with the hook seeing
// each chunk at its place; a failed read, a failed write or a cancel ends the stream where it
// happened, with the reading thread ended and the failure kept by the file it belongs to. The
// jobs built on it say which file failed, and leave nothing behind.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>

#include <unistd.h>

#include "jobs/payload_stream.h"
#include "jobs/restore_engine.h"
#include "support/file_safety_fixture.h"

namespace quarvel {
namespace {

using testing::Bytes;
using testing::NamesIn;
using testing::ReadFileBytes;
using testing::SourceAndSet;

// Keeps what it takes; refuses from chunk failAt on (counted from 0).
struct MemorySink : PayloadSink {
    Bytes bytes;
    int chunks = 0;
    int failAt = -1;
    bool take(const uint8_t* data, size_t length) override {
        if (chunks++ == failAt) return false;
        bytes.insert(bytes.end(), data, data + length);
        return true;
    }
};

// A file of random bytes, opened for reading at offset.
struct SourceFile {
    testing::TempFolder folder;
    std::string path = folder.file("source.bin");
    Bytes data;
    DiskFile file;
    SourceFile(size_t size, int64_t offset) : data(testing::RandomBytes(size, 21)) {
        testing::WriteFileBytes(path, data);
        file = OpenDiskFile(path, OpenMode::OpenRead);
        file.seek(offset);
    }
    int64_t position() const { return lseek(file.descriptor(), 0, SEEK_CUR); }
    Bytes slice(size_t from, size_t count) const {
        return Bytes(data.begin() + static_cast<ptrdiff_t>(from), data.begin() + static_cast<ptrdiff_t>(from + count));
    }
};

TEST(PayloadStreamTest, MovesEveryChunkInOrderAndReadsNothingPastThePayload) {
    struct Case {
        const char* what;
        uint64_t length;
        size_t chunk;
    };
    const Case cases[] = {
        {"many chunks and a short tail: the ring wraps", 23 * 4096 + 17, 4096},
        {"exactly two chunks", 2 * 1000, 1000},
        {"one chunk, read on the caller's thread", 777, 4096},
        {"nothing", 0, 4096},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SourceFile source(200000, 100);
        MemorySink sink;
        std::vector<uint64_t> offsets;
        const ChunkHook hook = [&](uint8_t* data, size_t length, uint64_t regionOffset) {
            offsets.push_back(regionOffset);
            for (size_t i = 0; i < length; ++i) data[i] ^= 0x5A;  // the sink takes what the hook made
        };
        TransferBlock block;
        const StreamResult result = StreamPayload(source.file, c.length, c.chunk, block, PayloadSteps{{}, hook}, sink);
        EXPECT_TRUE(result.complete);
        EXPECT_FALSE(result.cancelled);
        EXPECT_EQ(result.moved, c.length);
        Bytes expected = source.slice(100, c.length);
        for (uint8_t& b : expected) b ^= 0x5A;
        EXPECT_EQ(sink.bytes, expected);
        EXPECT_EQ(source.position(), static_cast<int64_t>(100 + c.length));
        for (size_t i = 0; i < offsets.size(); ++i) EXPECT_EQ(offsets[i], i * c.chunk);
    }
}

// Each way a stream ends early: what the sink holds, what the file says, where the file stands.
TEST(PayloadStreamTest, AFailedReadAFailedWriteOrACancelEndsTheStreamThere) {
    constexpr size_t kChunk = 4096;
    struct Case {
        const char* what;
        std::function<void(MemorySink&)> arrange;
        int cancelAtChunk;     // the hook asks to cancel at this chunk; -1: never
        size_t chunksTaken;    // by the sink
        int readError;         // what the source file keeps
        bool cancelled;
    };
    const Case cases[] = {
        {"third read fails", [](MemorySink&) { FailReadForTesting(3, EIO); }, -1, 2, EIO, false},
        {"first read fails", [](MemorySink&) { FailReadForTesting(1, EIO); }, -1, 0, EIO, false},
        {"sink refuses the fourth chunk", [](MemorySink& s) { s.failAt = 3; }, -1, 3, 0, false},
        {"cancel during the fifth chunk", [](MemorySink&) {}, 4, 5, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::SeamReset reset;
        SourceFile source(40 * kChunk, 0);
        MemorySink sink;
        c.arrange(sink);
        int chunk = 0;
        const ChunkHook hook = [&](uint8_t*, size_t, uint64_t) {
            if (chunk++ == c.cancelAtChunk) RequestJobCancel(SIGINT);
        };
        TransferBlock block;
        const StreamResult result = StreamPayload(source.file, 40 * kChunk, kChunk, block, PayloadSteps{{}, hook}, sink);
        // The reading thread has ended: the file's error and position stay as they are now.
        const int64_t position = source.position();
        usleep(20000);
        EXPECT_EQ(source.position(), position);
        EXPECT_FALSE(result.complete);
        EXPECT_EQ(result.cancelled, c.cancelled);
        EXPECT_EQ(sink.bytes, source.slice(0, c.chunksTaken * kChunk));
        EXPECT_EQ(result.moved, c.chunksTaken * kChunk);
        EXPECT_EQ(source.file.error(), c.readError);
        EXPECT_LE(position, int64_t{40 * kChunk});
    }
}

// Diced files of three chunks each, so that every payload goes through the reading thread.
constexpr int32_t kLargeDice = 3 * 1000000;
constexpr size_t kLargeSource = 2 * kLargeDice + 123457;

TEST(PayloadStreamTest, SetsOfManyChunksRoundTripSealedOrNot) {
    for (const std::string& password : {std::string(), std::string("open sesame")}) {
        SCOPED_TRACE(password);
        SourceAndSet files(kLargeSource);
        const JobState diced = files.dice(password, kLargeDice);
        ASSERT_EQ(diced.DicedCount, 3);
        const std::string out = files.folder.file("out");
        std::filesystem::create_directory(out);
        JobState plan = testing::RestorePlanFor(files.member(1));
        testing::ScriptedDialogue ui;
        ui.texts.push_back(password);
        ASSERT_EQ(RestoreFile(plan, ui, out), JobOutcome::Done) << ::testing::PrintToString(ui.messageTexts());
        EXPECT_EQ(ReadFileBytes(out + "/data.bin"), files.data);
    }
}

// Asks the job to stop once the bytes joined pass a mark, as a user pressing Cancel would.
class CancelAtBytes : public testing::ScriptedDialogue {
public:
    explicit CancelAtBytes(uint64_t mark) : mark_(mark) {}
    void reportBytes(const ByteProgress& progress) override {
        if (progress.done >= mark_) RequestJobCancel(SIGTERM);
    }

private:
    uint64_t mark_;
};

// A cancel within a diced file, while the one after it is already being read ahead, stops the
// job at the next chunk and leaves nothing: the reading thread lets go of both files.
TEST(PayloadStreamTest, ACancelWithinADicedFileLeavesNothing) {
    for (const std::string& password : {std::string(), std::string("open sesame")}) {
        // Within diced file 1 (the next one queued), and within diced file 2.
        for (uint64_t mark : {uint64_t{1}, uint64_t{kLargeDice + 1000}}) {
            SCOPED_TRACE(password + " at " + std::to_string(mark));
            testing::SeamReset reset;
            SourceAndSet files(kLargeSource);
            files.dice(password, kLargeDice);
            const std::string out = files.folder.file("out");
            std::filesystem::create_directory(out);
            JobState plan = testing::RestorePlanFor(files.member(1));
            CancelAtBytes ui(mark);
            ui.texts.push_back(password);
            EXPECT_EQ(RestoreFile(plan, ui, out), JobOutcome::Cancelled);
            EXPECT_TRUE(NamesIn(out).empty());
            EXPECT_TRUE(ui.messageTexts().empty());
            EXPECT_LT(ui.progressPosition, 3);  // stopped before the last diced file was joined
        }
    }
}

// A read failing on the reading thread is told about the file it was reading, and the job
// leaves nothing that passes for whole.
TEST(PayloadStreamTest, AFailedReadNamesTheFileItWasReading) {
    {
        SCOPED_TRACE("dice: a read of the source in diced file 2");
        testing::SeamReset reset;
        SourceAndSet files(kLargeSource);
        JobState state = testing::PlanFor(files.source, static_cast<int32_t>(kLargeSource), files.setFolder, kLargeDice);
        FailReadForTesting(5, EIO);  // three reads per diced file
        testing::ScriptedDialogue ui;
        EXPECT_EQ(DiceFile(state, ui), JobOutcome::Failed);
        EXPECT_EQ(ui.messageTexts(),
                  std::vector<std::string>{"Can't read \"" + files.source + "\": Input/output error."});
        EXPECT_TRUE(NamesIn(files.setFolder).empty());
    }
    {
        SCOPED_TRACE("restore: a read of diced file 2");
        testing::SeamReset reset;
        SourceAndSet files(kLargeSource);
        files.dice("", kLargeDice);
        const std::string out = files.folder.file("out");
        std::filesystem::create_directory(out);
        JobState plan = testing::RestorePlanFor(files.member(1));
        testing::ScriptedDialogue ui;
        FailReadForTesting(6, EIO);  // the header, diced file 1's three chunks, one of diced file 2
        EXPECT_EQ(RestoreFile(plan, ui, out), JobOutcome::Failed);
        ASSERT_FALSE(ui.messageTexts().empty());
        EXPECT_EQ(ui.messageTexts().back(), "Can't read \"" + files.member(2) + "\": Input/output error.");
        EXPECT_TRUE(NamesIn(out).empty());
    }
}

}  // namespace
}  // namespace quarvel
