// libFuzzer target: the header decoder, and the set check and verify of a restore, on hostile
// sets. Each input becomes the members of one set in a scratch folder (fuzz_input.h); the set is
// checked and verified with a fixed password, as `quarvel-cli verify` would. Nothing may crash,
// hang, read out of bounds or write into the set.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <stdlib.h>
#include <unistd.h>

#include "format/job_state.h"
#include "format/diced_header.h"
#include "format/diced_set.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quarvel;
    // The decoder and the judge of both kinds of header alone, on the raw bytes.
    const DicedHeader decoded = DecodeDicedHeader(data, size);
    (void)HasSmallSetMark(decoded);
    (void)JudgeDicedHeader(data, size);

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
    if (result.outcome != JobOutcome::Refused) {
        (void)MemberDamagedByLength(MemberLengths(base, state.DicedCount), state.Header.TotalSize);
    }
    return 0;
}
