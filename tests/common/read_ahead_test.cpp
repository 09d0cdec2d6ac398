// Reading ahead hands every chunk over in order and intact, however the ring wraps; a short or
// failed read ends the stream where it happened; an exception on the reading thread comes out
// on the caller's; and the reading thread is joined whenever the caller stops.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "common/read_ahead.h"
#include "support/test_files.h"

namespace quarvel {
namespace {

using testing::Bytes;

// A stream over bytes in memory, read the way a file is: position moves on with each read.
// failAt: the read that starts at or past this offset gives failWith (a count, or -1) instead.
struct MemoryStream {
    Bytes bytes;
    size_t position = 0;
    size_t failAt = SIZE_MAX;
    int64_t failWith = -1;
    std::atomic<int> reads{0};

    int64_t read(uint8_t* data, size_t count) {
        ++reads;
        if (position >= failAt) return failWith;
        const size_t n = std::min(count, bytes.size() - position);
        std::memcpy(data, bytes.data() + position, n);
        position += n;
        return static_cast<int64_t>(n);
    }
    ReadAhead::Reader reader() {
        return [this](uint8_t* data, size_t count) { return read(data, count); };
    }
};

// Room for a ring of slots chunks, as a job lends it.
struct Ring {
    Bytes memory;
    Ring(size_t chunk, size_t slots) : memory(ReadAhead::RingBytes(chunk, slots)) {}
    std::span<uint8_t> span() { return memory; }
};

// Everything next() hands over, joined; the caller dawdles on every chunk so that the reader
// runs as far ahead as the ring lets it.
Bytes Drain(ReadAhead& ahead, std::vector<ReadAhead::Chunk>* chunks = nullptr) {
    Bytes out;
    for (ReadAhead::Chunk chunk; ahead.next(chunk);) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        if (chunks) chunks->push_back(chunk);
        if (chunk.got > 0) out.insert(out.end(), chunk.data, chunk.data + chunk.got);
    }
    return out;
}

TEST(ReadAheadTest, HandsOverEveryChunkInOrderWhateverTheRing) {
    struct Case {
        const char* what;
        size_t length, chunk, slots;
        size_t ringChunks;  // the chunks the lent memory holds
    };
    const Case cases[] = {
        {"ring of two wraps many times", 10 * 4096, 4096, 2, 2},
        {"ring of three, last chunk short", 7 * 1000 + 333, 1000, 3, 3},
        {"one slot: no overlap, still correct", 5 * 512 + 1, 512, 1, 1},
        {"memory for two of four slots", 9 * 512, 512, 4, 2},
        {"more slots than chunks", 3 * 100, 100, 8, 8},
        {"one chunk shorter than the chunk length", 77, 4096, 4, 4},
        {"odd chunk length", 65537, 4099, 4, 4},
        {"nothing to read", 0, 4096, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryStream stream{testing::RandomBytes(c.length + 50, 3)};  // more in the file than asked for
        std::vector<ReadAhead::Chunk> chunks;
        Bytes got;
        {
            Ring ring(c.chunk, c.ringChunks);
            ReadAhead ahead(c.length, c.chunk, stream.reader(), ring.span(), c.slots);
            got = Drain(ahead, &chunks);
        }
        EXPECT_EQ(got, Bytes(stream.bytes.begin(), stream.bytes.begin() + static_cast<ptrdiff_t>(c.length)));
        EXPECT_EQ(stream.position, c.length);  // not a byte past the stream
        EXPECT_EQ(chunks.size(), (c.length + c.chunk - 1) / c.chunk);
        for (size_t i = 0; i < chunks.size(); ++i) {
            EXPECT_TRUE(chunks[i].whole()) << i;
            EXPECT_EQ(chunks[i].wanted, std::min(c.chunk, c.length - i * c.chunk)) << i;
        }
    }
}

// The chunk the caller holds is never read into, however long the caller takes over it.
TEST(ReadAheadTest, NeverOverwritesTheChunkTheCallerHolds) {
    MemoryStream stream{testing::RandomBytes(64 * 256, 5)};
    Ring ring(256, 2);
    ReadAhead ahead(stream.bytes.size(), 256, stream.reader(), ring.span(), 2);
    size_t at = 0;
    for (ReadAhead::Chunk chunk; ahead.next(chunk); at += chunk.wanted) {
        const Bytes copy(chunk.data, chunk.data + chunk.wanted);
        std::this_thread::sleep_for(std::chrono::microseconds(300));  // the reader fills what it may meanwhile
        ASSERT_EQ(Bytes(chunk.data, chunk.data + chunk.wanted), copy) << "chunk at " << at;
        ASSERT_EQ(copy, Bytes(stream.bytes.begin() + static_cast<ptrdiff_t>(at),
                              stream.bytes.begin() + static_cast<ptrdiff_t>(at + chunk.wanted)));
    }
    EXPECT_EQ(at, stream.bytes.size());
}

// A read that comes short (end of file) or fails is the last chunk: the caller sees it as it
// came, and nothing is read after it.
TEST(ReadAheadTest, AShortOrFailedReadEndsTheStreamThere) {
    struct Case {
        const char* what;
        size_t failAt;
        int64_t failWith;
    };
    const Case cases[] = {
        {"file ends early", 3000, 0},
        {"file ends at an odd place", 2500, -2},  // -2: the stream itself is short (see below)
        {"read fails", 4000, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryStream stream{testing::RandomBytes(10000, 9)};
        if (c.failWith == -2)
            stream.bytes.resize(c.failAt);  // reads run out by themselves
        else {
            stream.failAt = c.failAt;
            stream.failWith = c.failWith;
        }
        std::vector<ReadAhead::Chunk> chunks;
        Ring ring(1000, 3);
        ReadAhead ahead(10000, 1000, stream.reader(), ring.span(), 3);
        const Bytes got = Drain(ahead, &chunks);
        EXPECT_EQ(got, Bytes(stream.bytes.begin(), stream.bytes.begin() + static_cast<ptrdiff_t>(got.size())));
        ASSERT_FALSE(chunks.empty());
        const size_t wholeChunks = c.failAt / 1000;
        ASSERT_EQ(chunks.size(), wholeChunks + 1);
        EXPECT_FALSE(chunks.back().whole());
        EXPECT_EQ(chunks.back().got, c.failWith == -1 ? -1 : static_cast<int64_t>(c.failAt % 1000));
        EXPECT_EQ(stream.reads.load(), static_cast<int>(wholeChunks + 1));
        ReadAhead::Chunk after;
        EXPECT_FALSE(ahead.next(after));
    }
}

// An exception on the reading thread comes out of next() in the place of its chunk, after the
// chunks read before it.
TEST(ReadAheadTest, AnExceptionOnTheReaderComesOutOnTheCallersThread) {
    MemoryStream stream{testing::RandomBytes(8000, 11)};
    int calls = 0;
    Ring ring(1000, 4);
    ReadAhead ahead(8000, 1000, [&](uint8_t* data, size_t count) -> int64_t {
        if (++calls == 4) throw std::runtime_error("cannot read the file");
        return stream.read(data, count);
    }, ring.span(), 4);
    ReadAhead::Chunk chunk;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(ahead.next(chunk)) << i;
    try {
        ahead.next(chunk);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "cannot read the file");
    }
    EXPECT_FALSE(ahead.next(chunk));
}

// A segment's work is done on the reading thread, on each whole chunk before it is handed over,
// with the chunk's place in its own segment; a chunk read short is handed over as it came; and an
// exception from the work comes out of next() in the place of its chunk.
TEST(ReadAheadTest, WorksOnEachWholeChunkOnTheReadingThreadBeforeHandingItOver) {
    MemoryStream stream{testing::RandomBytes(3700, 13)};  // the second segment's last chunk comes short
    std::vector<std::pair<char, uint64_t>> worked;         // which segment, at which offset
    std::atomic<bool> onCallersThread{false};
    const std::thread::id caller = std::this_thread::get_id();
    const auto work = [&](char segment, uint8_t change) {
        return [&, segment, change](uint8_t* data, size_t length, uint64_t offset) {
            if (std::this_thread::get_id() == caller) onCallersThread = true;
            worked.emplace_back(segment, offset);
            for (size_t i = 0; i < length; ++i) data[i] ^= change;
        };
    };
    Bytes got;
    {
        Ring ring(1000, 2);
        ReadAhead ahead({ReadSegment{2500, 1000, work('a', 0xFF)}, ReadSegment{1500, 1000, work('b', 0x0F)}},
                        stream.reader(), ring.span(), 2);
        got = Drain(ahead);
    }
    Bytes expected = stream.bytes;
    for (size_t i = 0; i < 2500; ++i) expected[i] ^= 0xFF;
    for (size_t i = 2500; i < 3500; ++i) expected[i] ^= 0x0F;
    EXPECT_EQ(got, expected);
    EXPECT_FALSE(onCallersThread.load());
    const std::vector<std::pair<char, uint64_t>> wanted{{'a', 0}, {'a', 1000}, {'a', 2000}, {'b', 0}};
    EXPECT_EQ(worked, wanted);

    MemoryStream failing{testing::RandomBytes(5000, 14)};
    int calls = 0;
    Ring ring(1000, 4);
    ReadAhead ahead(5000, 1000, failing.reader(), ring.span(), 4, [&](uint8_t*, size_t, uint64_t) {
        if (++calls == 3) throw std::runtime_error("cannot seal");
    });
    ReadAhead::Chunk chunk;
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(ahead.next(chunk)) << i;
    EXPECT_THROW(ahead.next(chunk), std::runtime_error);
    EXPECT_FALSE(ahead.next(chunk));
}

// One reading thread serves file after file, each appended as the caller comes to it, with a
// chunk length of its own; a file is left alone once all its chunks were handed over.
TEST(ReadAheadTest, ServesPartsAppendedOneAfterAnother) {
    struct Part {
        size_t length, chunk;
    };
    const Part parts[] = {{5 * 300 + 7, 300}, {2 * 1024, 1024}, {999, 1024}, {4 * 512, 512}};
    Ring ring(1024, 2);
    ReadAhead ahead(1024, ring.span(), 2);
    uint32_t seed = 30;
    for (const Part& part : parts) {
        SCOPED_TRACE(part.length);
        MemoryStream stream{testing::RandomBytes(part.length + 10, ++seed)};
        ahead.append(ReadSegment{part.length, part.chunk, {}}, stream.reader());
        Bytes got;
        ReadAhead::Chunk chunk;
        while (got.size() < part.length) {
            ASSERT_TRUE(ahead.next(chunk));
            EXPECT_TRUE(chunk.whole());
            EXPECT_EQ(chunk.wanted, std::min(part.chunk, part.length - got.size()));
            got.insert(got.end(), chunk.data, chunk.data + chunk.got);
        }
        EXPECT_EQ(got, Bytes(stream.bytes.begin(), stream.bytes.begin() + static_cast<ptrdiff_t>(part.length)));
        // Every chunk handed over: the thread is done with this file before it goes away.
        const int reads = stream.reads.load();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(stream.reads.load(), reads);
        EXPECT_EQ(stream.position, part.length);
    }
}

// A caller that stops early (a failed write, a cancelled job) gets the reading thread joined:
// once the ReadAhead is gone, nothing reads any more, also when the reader was blocked on a full
// ring or busy in a slow read.
TEST(ReadAheadTest, StoppingEarlyJoinsTheReader) {
    for (const int slowReadMs : {0, 30}) {
        SCOPED_TRACE(slowReadMs);
        std::atomic<int> reads{0};
        std::atomic<bool> reading{false};
        {
            Ring ring(1000, 3);
            ReadAhead ahead(1 << 20, 1000, [&](uint8_t* data, size_t count) -> int64_t {
                reading = true;
                ++reads;
                std::this_thread::sleep_for(std::chrono::milliseconds(slowReadMs));
                std::memset(data, 1, count);
                reading = false;
                return static_cast<int64_t>(count);
            }, ring.span(), 3);
            ReadAhead::Chunk chunk;
            ASSERT_TRUE(ahead.next(chunk));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            EXPECT_LE(reads.load(), 5);  // the one handed out, three ahead, one in progress at most
        }
        EXPECT_FALSE(reading.load());
        const int readsAtEnd = reads.load();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(reads.load(), readsAtEnd);
    }
}

}  // namespace
}  // namespace quarvel
