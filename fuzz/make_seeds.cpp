// Writes the seed corpora of the fuzz targets. For set_check_fuzz: real sets diced by the dicing
// engine (plain and sealed with the fuzz password, two to four members), each packed as one fuzz
// input. For recovery_fuzz: the recovery data the program makes for the set that target works
// beside, index and volumes in one file, worth one, two and three diced files.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include <stdlib.h>

#include "format/diced_set.h"
#include "fuzz_input.h"
#include "recovery/recovery_creator.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int SetSeeds(const std::string& scratch, const std::filesystem::path& corpus) {
    constexpr int32_t kDiceSize = 32768;
    int written = 0;
    uint32_t seed = 20261217;
    for (const int32_t size : {kDiceSize + 1, 2 * kDiceSize, 3 * kDiceSize - 271, 3 * kDiceSize + 100}) {
        for (const std::string password : {"", "fuzz password"}) {
            const std::vector<std::string> members = quarvel::fuzz::DiceForFuzz(scratch, size, ++seed, password);
            if (members.empty()) return -1;
            std::ofstream(corpus / ("set-" + std::to_string(++written)), std::ios::binary)
                << quarvel::fuzz::PackMembers(members);
        }
    }
    return written;
}

int RecoverySeeds(const std::string& scratch, const std::filesystem::path& corpus) {
    using namespace quarvel;
    const std::vector<std::string> members =
        fuzz::DiceForFuzz(scratch, fuzz::kRecoverySetSize, fuzz::kRecoverySetSeed);
    if (members.empty()) return -1;
    const std::string base = scratch + "/set.bin";
    for (size_t k = 0; k < members.size(); ++k)
        std::ofstream(MakeDicedName(base, static_cast<int>(k + 1)), std::ios::binary) << members[k];
    int written = 0;
    for (int32_t worth = 1; worth <= 3; ++worth) {
        recovery::RecoveryPlan plan =
            recovery::PlanForDicedSet(base, static_cast<int32_t>(members.size()), 32768, worth);
        plan.sync = false;
        std::string all;
        for (const std::string& path : recovery::CreateRecoveryFiles(plan)) {
            all += ReadAll(path);
            std::filesystem::remove(path);
        }
        std::ofstream(corpus / ("recovery-" + std::to_string(++written)), std::ios::binary) << all;
    }
    for (size_t k = 0; k < members.size(); ++k) std::filesystem::remove(MakeDicedName(base, static_cast<int>(k + 1)));
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_seeds SET_CORPUS RECOVERY_CORPUS\n";
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    std::filesystem::create_directories(argv[2]);
    std::string scratch = (std::filesystem::temp_directory_path() / "quarvel-seeds-XXXXXX").string();
    if (mkdtemp(scratch.data()) == nullptr) return 1;
    const int sets = SetSeeds(scratch, argv[1]);
    const int recoveries = sets < 0 ? -1 : RecoverySeeds(scratch, argv[2]);
    std::filesystem::remove_all(scratch);
    if (recoveries < 0) return 1;
    std::cout << "make_seeds: " << sets << " sets in " << argv[1] << ", " << recoveries << " recovery files in "
              << argv[2] << '\n';
    return 0;
}
