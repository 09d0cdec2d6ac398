// What only Windows asks of the file layer: exclusive opens by share mode, names beyond the
// ANSI code page and beyond the classic length limit, drive roots.
#include <filesystem>

#include <gtest/gtest.h>

#include <windows.h>

#include "files/disk_space.h"
#include "common/path_text.h"
#include "files/wide_path.h"
#include "files/disk_file.h"
#include "files/partial_file.h"
#include "format/crc32_file.h"
#include "files/disk_open.h"
#include "support/platform_files.h"
#include "support/test_files.h"

namespace quarvel {
namespace {

using testing::BytesOf;
using testing::TempFolder;

bool OpensElsewhere(const std::string& path) {
    const HANDLE other = CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (other == INVALID_HANDLE_VALUE) return false;
    CloseHandle(other);
    return true;
}

// The scrambler's open shares nothing: not while anyone else has the file open, and nobody
// else gets it while it is open here (error 32, a sharing violation).
TEST(WindowsFiles, TheExclusiveOpenSharesNothing) {
    TempFolder folder;
    const std::string file = folder.file("member-01.qvl");
    testing::WriteFileBytes(file, BytesOf("payload"));
    {
        const testing::OtherOpener reader(file, false);
        ASSERT_TRUE(reader.isOpen());
        EXPECT_FALSE(OpenLockedFile(file).isOpen());
    }
    const FileDescriptor mine = OpenLockedFile(file);
    ASSERT_TRUE(mine.isOpen());
    EXPECT_FALSE(OpensElsewhere(file));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
}

// A file at the root of a drive has the root, with its backslash, as its folder; the root
// answers for its free space like any folder.
TEST(WindowsFiles, ADriveRootKeepsItsBackslash) {
    const struct {
        const char* path;
        const char* folder;
    } cases[] = {{"C:\\data.bin", "C:\\"}, {"C:\\Sets\\data.bin", "C:\\Sets"}, {"D:data.bin", "D:"}};
    for (const auto& c : cases) EXPECT_EQ(FolderPart(c.path), c.folder) << c.path;
    EXPECT_GT(FreeSpace("C:\\"), 0);
    EXPECT_EQ(FreeSpace("Q:\\no such drive\\"), -1);
}

// A symbolic link (a reparse point) is never followed nor written through, in any mode.
TEST(WindowsFiles, AReparsePointIsNeverFollowed) {
    TempFolder folder;
    const std::string target = folder.file("target.bin"), link = folder.file("link.bin");
    testing::WriteFileBytes(target, BytesOf("content"));
    if (testing::RunningUnderWine()) GTEST_SKIP() << "Wine makes a symbolic link a Linux one, which its file calls follow";
    if (!testing::MakeLink(target, link)) GTEST_SKIP() << "this system does not let us make a symbolic link";
    EXPECT_EQ(LookAt(link).kind, EntryKind::Link);
    for (OpenMode mode : {OpenMode::OpenRead, OpenMode::OpenWrite, OpenMode::OpenCreate}) {
        const DiskFile file = OpenDiskFile(link, mode);
        EXPECT_FALSE(file.valid());
        EXPECT_EQ(file.error(), kErrorIsLink);
    }
    EXPECT_FALSE(OpenLockedFile(link).isOpen());
    int64_t count = 0;
    uint16_t openResult = 0;
    EXPECT_EQ(FileCrc(link, 0, count, openResult), 0u);
    EXPECT_NE(openResult, 0);
    EXPECT_EQ(testing::ReadFileBytes(target), BytesOf("content"));
}

// Writes, commits, looks at and checksums one file at path; names the step that failed.
void RoundTripAt(const std::string& path) {
    PartialFile partial(path, NewFileMode());
    ASSERT_TRUE(partial.valid()) << FileErrorText(partial.error());
    ASSERT_EQ(partial.file().write("123456789", 9), 9);
    ASSERT_TRUE(partial.finishWriting(true));
    ASSERT_TRUE(partial.commit(false)) << FileErrorText(partial.error());

    const Entry entry = LookAt(path);
    EXPECT_EQ(entry.kind, EntryKind::Regular);
    EXPECT_EQ(entry.size, 9);
    EXPECT_EQ(FileCrc(path, 0), 0xCBF43926u);  // the CRC-32 check value of "123456789"
    DiskFile read = OpenDiskFile(path, OpenMode::OpenRead);
    char back[9] = {};
    EXPECT_EQ(read.read(back, sizeof back), 9);
    EXPECT_EQ(std::string(back, 9), "123456789");
    EXPECT_GT(FreeSpace(path), 0);
}

// The UTF-8 name inside is the UTF-16 name on disk, letter for letter.
TEST(WindowsFiles, NamesBeyondTheCodePageKeepEveryLetter) {
    TempFolder folder;
    const std::string name = "Gr\xC3\xBC\xC3\x9F" "e \xCE\xA9mega \xE6\x97\xA5\xE6\x9C\xAC.bin";  // Grüße Ωmega 日本
    const std::string path = folder.path().string() + "\\" + name;
    RoundTripAt(path);
    const std::wstring wide = WidePath(folder.path().string()) + L"\\Gr\u00FC\u00DFe \u03A9mega \u65E5\u672C.bin";
    EXPECT_NE(GetFileAttributesW(wide.c_str()), INVALID_FILE_ATTRIBUTES);
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename().wstring(), L"Gr\u00FC\u00DFe \u03A9mega \u65E5\u672C.bin");
}

// Deep folders take the path past 260 characters, where only the \\?\ form reaches.
TEST(WindowsFiles, PathsLongerThanTheClassicLimitWork) {
    TempFolder folder;
    std::string path = folder.path().string();
    const std::string part(60, 'x');
    for (int depth = 0; depth < 5; ++depth) {
        path += "\\" + part;
        ASSERT_TRUE(CreateDirectoryW(WidePath(path).c_str(), nullptr)) << GetLastError();
    }
    path += "\\long-file.bin";
    ASSERT_GT(path.size(), 300u);
    RoundTripAt(path);
    EXPECT_TRUE(DeleteFileW(WidePath(path).c_str()));
    for (int depth = 0; depth < 5; ++depth) {
        path = FolderPart(path);
        RemoveDirectoryW(WidePath(path).c_str());
    }
}

}  // namespace
}  // namespace quarvel
