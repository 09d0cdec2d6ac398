// libFuzzer target: the reader of recovery data, the check of a set against it and the repair's
// plan and rebuild, on hostile .par2 files. Each input is the one recovery file beside a fixed
// set of three diced files (fuzz_input.h) of which the second is missing and the third damaged,
// as `quarvel-cli repair` would meet them; a repair the data allows is made and undone. The same
// file is then held against the set intact, which no data may find damaged. Nothing
// may crash, hang, read out of bounds, throw anything but a RecoveryError, or cost more than a
// few passes over the input (the run's -timeout and -rss_limit_mb hold it to that).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <stdlib.h>

#include "format/diced_set.h"
#include "fuzz_input.h"
#include "jobs/set_recovery.h"
#include "recovery/recovery_file_io.h"
#include "recovery/recovery_findings.h"
#include "recovery/recovery_repair.h"

namespace {

struct Fixture {
    std::string folder;
    std::string base;
    std::vector<std::string> intact;   // the set as diced
    std::vector<std::string> members;  // as the set lies: the second gone, the third damaged
};

// Made once in QUARVEL_FUZZ_SCRATCH (else /dev/shm or /tmp) and removed at a normal exit.
const Fixture& TheFixture() {
    static const Fixture* fixture = [] {
        const char* given = std::getenv("QUARVEL_FUZZ_SCRATCH");
        const char* root = given ? given : std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        auto* made = new Fixture;
        made->folder = std::string(root) + "/quarvel-recovery-fuzz-XXXXXX";
        if (mkdtemp(made->folder.data()) == nullptr) std::abort();
        made->base = made->folder + "/set.bin";
        made->intact = quarvel::fuzz::DiceForFuzz(made->folder, quarvel::fuzz::kRecoverySetSize,
                                                  quarvel::fuzz::kRecoverySetSeed);
        if (made->intact.size() != 3) std::abort();
        made->members = made->intact;
        made->members[1].clear();
        made->members[2][1000] ^= 0x5A;
        std::atexit([] { std::filesystem::remove_all(TheFixture().folder); });
        return made;
    }();
    return *fixture;
}

// The folder as every input meets it: the set's members and the recovery file, nothing else.
void LaySet(const Fixture& fixture, const std::vector<std::string>& members, const uint8_t* data, size_t size) {
    for (const auto& entry : std::filesystem::directory_iterator(fixture.folder)) std::filesystem::remove_all(entry.path());
    for (size_t k = 0; k < members.size(); ++k) {
        if (members[k].empty()) continue;
        std::ofstream(quarvel::MakeDicedName(fixture.base, static_cast<int>(k + 1)), std::ios::binary) << members[k];
    }
    std::ofstream(fixture.base + ".par2", std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// The set intact: whatever the data says, it passes its own check and is never the data's to mend.
void HoldAgainstIntactSet(const Fixture& fixture, const uint8_t* data, size_t size) {
    LaySet(fixture, fixture.intact, data, size);
    try {
        const quarvel::recovery::RecoveryFindings findings = quarvel::FindSetRecovery(fixture.base);
        if (findings.usable() && !findings.check.whole()) std::abort();
    } catch (const quarvel::recovery::RecoveryError&) {
        // A file the data names that cannot be read: said, not a fault.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quarvel::recovery;
    const Fixture& fixture = TheFixture();
    LaySet(fixture, fixture.members, data, size);
    try {
        const RecoveryFindings findings = quarvel::FindSetRecovery(fixture.base);
        if (!findings.usable() || findings.check.whole() || !findings.check.repairable()) return 0;
        RepairJournal journal;  // undoes the repair when it goes
        RepairSet(findings.set, findings.check, journal, RepairSettings{size_t{1} << 20, false});
    } catch (const RecoveryError&) {
        // A file the data names that cannot be read, or a rebuild that does not match: said, not a fault.
    }
    HoldAgainstIntactSet(fixture, data, size);
    return 0;
}
