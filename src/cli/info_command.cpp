/*
 * Reports on a diced set from the header of its diced file 1 and from what the disk says about the
 * other members. RunInfo reduces the named path to the set's base, finds diced file 1 from that
 * base and examines its header. Every refusal goes to context.ui and ends the command before
 * anything reaches context.out. Past those checks the command succeeds even when members are
 * missing, since their state is part of the report.
 */
#include <algorithm>
#include <cstdint>

#include "cli/crc_text.h"
#include "common/path_text.h"
#include "cli/exit_status.h"
#include "cli/json_report.h"
#include "cli/set_arguments.h"
#include "cli/subcommands.h"
#include "cli/terminal_text.h"
#include "format/diced_set.h"
#include "format/diced_header.h"
#include "format/set_check.h"
#include "files/disk_file.h"
#include "files/file_messages.h"
#include "protect/set_passphrase.h"

namespace quarvel::cli {

namespace {

// What a member is on disk: its size, or why there is none (a link or a FIFO is not opened).
std::string MemberState(const std::string& path) {
    // The entry is judged before its size is asked for, so a refused one gets its reason and not a
    // size.
    const Entry entry = LookAt(path);
    if (entry.kind == EntryKind::Missing) return "missing";
    if (const int refusal = entry.refusal(); refusal != 0) return "not used: " + FileErrorText(refusal);
    const int64_t size = FileSizeOf(path);
    return size < 0 ? std::string("unreadable") : std::to_string(size) + " bytes";
}

void PrintHeader(const DicedHeader& header, const std::string& dicedFileOne, std::ostream& out) {
    // A stored 0 means the set has no CRC-32: a restore cannot check its content.
    const std::string crc = header.TotalCrc == 0 ? "none stored (content not checked)" : CrcHex(header.TotalCrc);
    out << "File count: " << header.FileCount << '\n'
        << "Total size: " << RecordedSourceSize(header) << " bytes\n"
        << "CRC-32: " << crc << '\n'
        << "Password: " << (ProtectionOf(header) != Protection::None ? "yes" : "no") << '\n';
    if (IsEncryptedSet(header)) out << "Protection: " << ProtectionDescription(header, dicedFileOne) << '\n';
}

// Every member the header counts; a foreign count beyond what a set can hold is not walked.
void PrintMembers(const std::string& base, int32_t fileCount, std::ostream& out) {
    // A count of 0 or less still lists diced file 1, whose header supplied the count.
    const int32_t listed = std::clamp(fileCount, 1, kMaxDicedFiles);
    for (int32_t k = 1; k <= listed; ++k) {
        const std::string path = FindDicedMember(base, k);
        out << "Diced file " << k << ": " << EscapeControls(path) << ", " << MemberState(path) << '\n';
    }
    // Compares the header's own count, so one that was raised to 1 by the clamp adds no line here.
    if (fileCount > listed) out << "Diced files " << listed + 1 << " to " << fileCount << ": not listed\n";
}

}  // namespace

int RunInfo(const CommandLine& line, CliContext& context) {
    const std::string named = AbsolutePath(line.file);
    if (LookAt(named).kind == EntryKind::Missing) {
        context.ui.showRefusal(MissingFileMessage(named, kRestoreRefusalCaption));
        return kExitFailed;
    }
    const std::string base = DicedBaseOf(named);
    // The named path may exist while diced file 1 does not, so the file found here gets its own
    // check for being missing.
    const std::string first = FindDicedMember(base, 1);
    const Entry entry = LookAt(first);
    if (entry.kind == EntryKind::Missing) {
        context.ui.showRefusal(MissingFileMessage(first, kRestoreRefusalCaption));
        return kExitFailed;
    }
    DicedHeader header;
    // Starts as the entry's refusal, so a file that must not be opened skips the header
    // examination and is reported below with that reason.
    int readError = entry.refusal();
    HeaderVerdict verdict = HeaderVerdict::NotDicedFileOne;
    if (readError == 0) verdict = ExamineDicedHeader(first, header, &readError);
    // Tested before the verdict: after a failed read the verdict says nothing about the content,
    // and the user should see the read error.
    if (readError != 0) {
        context.ui.showRefusal(CantReadMessage(first, readError, kRestoreRefusalCaption, MessageIcon::Information));
        return kExitFailed;
    }
    if (verdict == HeaderVerdict::Damaged) {
        context.ui.showRefusal(DamagedHeader(first));
        return kExitFailed;
    }
    if (verdict != HeaderVerdict::DicedFileOne) {
        context.ui.showRefusal(NotDicedFileMessage());
        return kExitFailed;
    }
    if (line.json) {
        context.out << InfoJson(header, base);
        return kExitDone;
    }
    PrintHeader(header, first, context.out);
    PrintMembers(base, header.FileCount, context.out);
    return kExitDone;
}

}  // namespace quarvel::cli
