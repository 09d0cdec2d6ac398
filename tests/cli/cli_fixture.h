#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/cli_run.h"
#include "files/partial_file.h"
#include "support/test_files.h"

namespace quarvel::testing {

// A folder holding data.bin, 100,000 random bytes: four diced files of 32 KB, the last 1,967 bytes.
struct CliFixture : ::testing::Test {
    static constexpr size_t kSourceSize = 100000;

    TempFolder folder;
    const Bytes data = RandomBytes(kSourceSize, 7);
    const std::string source = folder.file("data.bin");

    CliFixture() { WriteFileBytes(source, data); }

    std::string member(int k, const std::string& in = "") const {
        const std::string base = in.empty() ? source : in + "/data.bin";
        return base + "-0" + std::to_string(k) + ".qvl";
    }
    std::string subfolder(const std::string& name) const {
        std::filesystem::create_directory(folder.path() / name);
        return folder.file(name);
    }
    std::string passwordFile(const std::string& content, const std::string& name = "pw.txt") const {
        WriteFileBytes(folder.file(name), BytesOf(content));
        // Kept to its owner, as a password file should be (others would get a warning).
        std::filesystem::permissions(folder.file(name), std::filesystem::perms(0600));
        return folder.file(name);
    }
    // Dices data.bin at 32 KB with the extra arguments and expects it to succeed; a set diced
    // before in the fixture's folder (by an earlier row of a table) is replaced without a question.
    void diceSource(std::vector<std::string> extra = {}) const {
        std::vector<std::string> args{"dice", source, "--size", "32k", "--force"};
        args.insert(args.end(), extra.begin(), extra.end());
        const CliRun run = RunCli(args);
        ASSERT_EQ(run.status, 0) << run.err;
    }
};

inline bool Exists(const std::string& path) { return std::filesystem::exists(path); }

// The damaged copies a repair left in folder, under the hidden names it gives them.
inline std::vector<std::string> KeptCopiesIn(const std::string& folder) {
    std::vector<std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(kDamagedCopyMark) != std::string::npos) copies.push_back(entry.path().string());
    return copies;
}

}  // namespace quarvel::testing
