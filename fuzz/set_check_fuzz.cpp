// libFuzzer target: the header decoder, the layout check, and the set check and verify of a
// restore, on hostile sets. Each input becomes the members of one set in a scratch folder
// (fuzz_input.h); the set is checked and verified with a fixed password, as `quarvel-cli verify`
// would. Nothing may crash, hang, read out of bounds or write into the set; the layout check
// never passes lengths that do not add up to the header's size, and a set that verifies fits it.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <stdlib.h>
#include <unistd.h>

#include "format/job_state.h"
#include "format/diced_header.h"
#include "format/diced_set.h"
#include "format/set_layout.h"
#include "jobs/verify_set.h"
#include "fuzz_input.h"
#include "support/quiet_dialogue.h"

namespace {

// Made once in QUARVEL_FUZZ_SCRATCH (else /dev/shm or /tmp) and removed at a normal exit; a
// crash leaves it, which is why scripts/fuzz gives a folder it removes itself. The string is
// never destroyed, so that the exit handler may still use it.
const std::string& ScratchFolder() {
    static const std::string* folder = [] {
        const char* given = std::getenv("QUARVEL_FUZZ_SCRATCH");
        const char* shm = given            ? given
                          : std::filesystem::is_directory("/dev/shm") ? "/dev/shm"
                                                                     : "/tmp";
        auto* made = new std::string(std::string(shm) + "/quarvel-fuzz-XXXXXX");
        if (mkdtemp(made->data()) == nullptr) std::abort();
        std::atexit([] { std::filesystem::remove_all(ScratchFolder()); });
        return made;
    }();
    return *folder;
}

// Whether lengths make the set the header describes: diced files 1 to N-1 of one length D, past
// the header, the last of 1 to D bytes, their payloads adding up to the size. Said plainly, so
// that the judge's shortcuts are held against it.
bool MakesTheSet(const quarvel::DicedHeader& header, const std::vector<int64_t>& lengths) {
    const auto count = static_cast<size_t>(header.FileCount);
    if (header.FileCount < 2 || header.FileCount > quarvel::kMaxDicedFiles || lengths.size() < count) return false;
    const int64_t dice = lengths[0];
    if (dice <= quarvel::kDicedHeaderSize || (quarvel::IsLargeSet(header) && dice != header.DiceSize)) return false;
    unsigned __int128 payload = 0;
    for (size_t k = 0; k < count; ++k) {
        if (lengths[k] <= 0 || lengths[k] > dice || (k + 1 < count && lengths[k] != dice)) return false;
        payload += static_cast<uint64_t>(lengths[k]);
    }
    return payload - quarvel::kDicedHeaderSize == quarvel::RecordedSourceSize(header);
}

// The layout check alone, on lengths of up to 2^63 that the input gives after the header: each
// 8 bytes one length.
void JudgeLengths(const quarvel::DicedHeader& header, const uint8_t* data, size_t size) {
    std::vector<int64_t> lengths;
    for (size_t at = quarvel::kDicedHeaderSize; at + 8 <= size && lengths.size() <= quarvel::kMaxDicedFiles; at += 8) {
        uint64_t length = 0;
        for (size_t i = 0; i < 8; ++i) length |= static_cast<uint64_t>(data[at + i]) << (8 * i);
        lengths.push_back(static_cast<int64_t>(length));
    }
    const quarvel::LayoutFinding finding = quarvel::JudgeLayout(header, lengths);
    if (finding.fits() != MakesTheSet(header, lengths)) std::abort();
    if (finding.damagedMember < 0 || finding.damagedMember > std::max(header.FileCount, 0)) std::abort();
    if (finding.headerDamaged && finding.damagedMember != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quarvel;
    // The decoder and the judge of both kinds of header alone, on the raw bytes.
    const DicedHeader decoded = DecodeDicedHeader(data, size);
    (void)HasSmallSetMark(decoded);
    if (JudgeDicedHeader(data, size) == HeaderVerdict::DicedFileOne) JudgeLengths(decoded, data, size);

    const std::vector<std::string> members = fuzz::UnpackMembers(data, size);
    const std::string base = ScratchFolder() + "/set.bin";
    for (size_t k = 1; k <= fuzz::kMaxMembers; ++k) std::filesystem::remove(MakeDicedName(base, static_cast<int>(k)));
    for (size_t k = 0; k < members.size(); ++k) {
        std::ofstream out(MakeDicedName(base, static_cast<int>(k + 1)), std::ios::binary);
        out.write(members[k].data(), static_cast<std::streamsize>(members[k].size()));
    }

    JobState state;
    state.DicedBase = base;
    quarvel::testing::QuietDialogue ui("fuzz password", std::nullopt);
    const VerifyResult result = VerifySet(state, ui);
    if (result.outcome == JobOutcome::Done && !JudgeSetLayout(base, state.Header).fits()) std::abort();
    return 0;
}
