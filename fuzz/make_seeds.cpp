// Writes the seed corpus of set_check_fuzz: real sets diced by the dicing engine (plain and
// sealed with the fuzz password, two to four members), each packed as one fuzz input.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>

#include <stdlib.h>

#include "dicer/dice_engine.h"
#include "dicer/diced_name.h"
#include "fuzz_input.h"
#include "support/quiet_dialogue.h"
#include "planning/dice_count.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

int main(int argc, char** argv) {
    using namespace quarvel;
    if (argc != 2) {
        std::cerr << "usage: make_seeds CORPUS_FOLDER\n";
        return 2;
    }
    const std::filesystem::path corpus = argv[1];
    std::filesystem::create_directories(corpus);
    std::string scratch = (std::filesystem::temp_directory_path() / "quarvel-seeds-XXXXXX").string();
    if (mkdtemp(scratch.data()) == nullptr) return 1;

    constexpr int32_t kDiceSize = 32768;
    std::mt19937 random(20261217);
    int written = 0;
    for (const int32_t size : {kDiceSize + 1, 2 * kDiceSize, 3 * kDiceSize - 271, 3 * kDiceSize + 100}) {
        for (const std::string password : {"", "fuzz password"}) {
            const std::string source = scratch + "/set.bin";
            {
                std::ofstream out(source, std::ios::binary);
                for (int32_t i = 0; i < size; ++i) out.put(static_cast<char>(random()));
            }
            JobState state;
            state.DiceSize = kDiceSize;
            state.SourceFile = source;
            state.SourceSize = size;
            const DiceCount count = CountDicedFiles(size, kDiceSize);
            state.DicedCount = count.count;
            state.LastDicedSize = count.lastSize;
            state.IncludePassword = !password.empty();
            state.FlushToDevice = false;
            quarvel::testing::QuietDialogue ui(std::nullopt, quarvel::MessageAnswer::No);
            const std::string folder = scratch + "/set";
            std::filesystem::create_directories(folder);
            state.SourceFile = source;
            state.TargetFolder = folder;
            state.CurrentPassword = password;
            if (DiceFile(state, ui) != JobOutcome::Done) return 1;
            std::vector<std::string> members;
            for (int k = 1; k <= state.DicedCount; ++k) members.push_back(ReadAll(MakeDicedName(folder + "/set.bin", k)));
            std::ofstream(corpus / ("set-" + std::to_string(++written)), std::ios::binary) << fuzz::PackMembers(members);
            std::filesystem::remove_all(folder);
        }
    }
    std::filesystem::remove_all(scratch);
    std::cout << "make_seeds: " << written << " sets in " << corpus.string() << '\n';
    return 0;
}
