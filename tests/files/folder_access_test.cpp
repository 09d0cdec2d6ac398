// Whether this user can create a file in a folder, asked of the system itself, leaving the
// folder as it was.
#include <filesystem>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files/folder_access.h"
#include "support/test_files.h"

namespace quarvel::testing {
namespace {

size_t EntryCount(const std::string& folder) {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
    return count;
}

TEST(FolderAccess, AFolderOfOurOwnTakesFilesAndKeepsNoTrace) {
    TempFolder folder;
    WriteFileBytes(folder.file("kept.txt"), {1, 2});
    EXPECT_EQ(FolderCreateRefusal(folder.path().string()), std::nullopt);
    EXPECT_EQ(EntryCount(folder.path().string()), 1u);
}

TEST(FolderAccess, WhatIsNoFolderGivesTheSystemsReason) {
    TempFolder folder;
    WriteFileBytes(folder.file("file.txt"), {1});
    EXPECT_EQ(FolderCreateRefusal(folder.file("missing")), std::optional<std::string>("No such file or directory"));
    EXPECT_EQ(FolderCreateRefusal(folder.file("file.txt")), std::optional<std::string>("Not a directory"));
}

// A folder of someone else's, without write permission for others. Root may write anywhere, so
// as root the question is asked by a child that has become an ordinary user.
TEST(FolderAccess, SomeoneElsesFolderIsRefused) {
    TempFolder folder;
    const std::string shared = folder.file("shared");
    std::filesystem::create_directory(shared);
    ::chmod(folder.path().c_str(), 0755);
    ::chmod(shared.c_str(), 0555);
    if (::geteuid() != 0) {
        EXPECT_EQ(FolderCreateRefusal(shared), std::optional<std::string>("Permission denied"));
        return;
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool asNobody = ::setgid(65534) == 0 && ::setuid(65534) == 0;
        const auto refusal = FolderCreateRefusal(shared);
        ::_exit(!asNobody ? 2 : refusal == std::optional<std::string>("Permission denied") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: could not become an ordinary user; 1: the folder was not refused";
    // Root itself can: the question is this user's.
    EXPECT_EQ(FolderCreateRefusal(shared), std::nullopt);
}

}  // namespace
}  // namespace quarvel::testing
