#pragma once
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "format/job_state.h"

namespace quarvel::cli {

enum class Subcommand { Dice, Restore, Verify, Repair, Info, Crc };

// Stands for standard input (dice, crc) or standard output (restore --output) where a file is named.
constexpr const char* kStandardStream = "-";

// One command line, checked for form; whether the files and folders it names are usable is the
// subcommand's business.
struct CommandLine {
    Subcommand subcommand = Subcommand::Info;
    std::string file;
    int64_t diceSize = kDefaultDiceSize;
    std::optional<std::string> target;
    bool askPassword = false;                 // dice --password: typed at the terminal
    std::optional<std::string> passwordFile;  // its first line is the password
    bool encrypt = false;                     // dice --encrypt: the password is an encrypted set's passphrase
    bool force = false;
    bool quiet = false;
    bool noSync = false;  // dice, restore, repair: leave flushing to the device to the caller
    int64_t offset = 0;
    bool json = false;  // info, verify: one JSON object on standard output instead of text
    int32_t recovery = 0;  // dice --recovery: recovery data worth this many diced files
    std::optional<uint64_t> memory;            // dice, repair: the memory cap of the recovery pass
    std::optional<std::string> recoveryFile;   // verify, repair: recovery data under another name
    std::optional<std::string> name;           // dice -: the name of the source read from standard input
    std::optional<std::string> output;         // restore: the restored file's path, or - for standard output
};

// Either a command to run, or the exit status to end with: 0 after --help or --version (written
// to out), 2 after a usage error (written to err).
struct ParsedCommandLine {
    std::optional<CommandLine> command;
    int exitStatus = 0;
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace quarvel::cli
