/*
 * Turns argv into a CommandLine, or into the exit status to end with, by means of CLI11.
 * ParseCommandLine builds the whole parser on each call: one function per subcommand hangs its
 * options on it, with small helpers for options that several share. The options write straight
 * into one CommandLine held by reference, and the callback of the subcommand in use records which
 * one it is. The dice size takes a detour as text and becomes a number after the parse. Values are
 * checked for form alone; no file they name is opened here.
 */
#include "cli/cli_options.h"

#include <limits>

#include <CLI/CLI.hpp>

#include "cli/size_arguments.h"
#include "cli/terminal_text.h"
#include "jobs/plan_texts.h"
#include "cli/exit_status.h"

namespace quarvel::cli {

namespace {

// A CLI11 check answers with an empty string for a good value and with the failure text otherwise,
// so a refused size shows the user kDiceSizeRule.
const CLI::Validator kDiceSizeCheck(
    [](std::string& text) { return ParseDiceSize(text) ? std::string() : std::string(kDiceSizeRule); }, "");

// The check runs before the storing function, so only text that ParseMemorySize accepts reaches
// line.memory. Without the option the field stays empty; the default in the help is not worked out
// here.
void AddMemory(CLI::App& command, CommandLine& line) {
    command
        .add_option_function<std::string>(
            "--memory", [&line](const std::string& text) { line.memory = ParseMemorySize(text); },
            "Memory the recovery pass may take at most (default: 256m, or a quarter of the machine's memory "
            "when that is less); more passes over the set when it needs more")
        ->type_name("SIZE")
        ->check(CLI::Validator(
            [](std::string& text) { return ParseMemorySize(text) ? std::string() : std::string(kMemorySizeRule); }, ""));
}

void AddRecoveryFile(CLI::App& command, CommandLine& line) {
    command.add_option("--recovery-file", line.recoveryFile,
                       "The set's recovery data under another name: PATH is its index or any of its volumes "
                       "(default: NAME.par2 and NAME.vol*.par2 beside the set)")
        ->type_name("PATH");
}

// Options shared by the subcommands that read a diced set.
void AddDicedFile(CLI::App& command, CommandLine& line) {
    command.add_option("DICED_FILE", line.file, "Any diced file of the set (NAME-NN.qvl)")->required();
}

// Without the option line.target stays empty: the default folder named in the description is left
// to the code that runs the command.
void AddTarget(CLI::App& command, CommandLine& line, const char* description) {
    command.add_option("--target", line.target, description)->type_name("DIR");
}

// Stores the path only; the password is not read during the parse.
void AddPasswordFile(CLI::App& command, CommandLine& line, const char* description) {
    command.add_option("--password-file", line.passwordFile, description)->type_name("PATH");
}

// With the override disabled, --no-sync=false is a usage error: the flag is given or left out, not
// switched off by a value.
void AddNoSync(CLI::App& command, CommandLine& line) {
    command.add_flag("--no-sync", line.noSync,
                     "Report success without waiting for the files to reach the device (for scripts that "
                     "flush on their own)")
        ->disable_flag_override();
}

void AddQuiet(CLI::App& command, CommandLine& line) {
    command.add_flag("-q,--quiet", line.quiet, "Print nothing but failures, and no progress bar")
        ->disable_flag_override();
}

void AddJson(CLI::App& command, CommandLine& line) {
    command.add_flag("--json", line.json, "Print one JSON object for scripts instead of text")
        ->disable_flag_override();
}

// The size goes to sizeText and not to line, since ParseCommandLine converts it once the parse is
// over. The options keep references to both, so both must live until then.
void AddDice(CLI::App& app, CommandLine& line, std::string& sizeText) {
    CLI::App* dice = app.add_subcommand("dice", "Cut FILE into a set of diced files")->callback([&line] {
        line.subcommand = Subcommand::Dice;
    });
    dice->add_option("FILE", line.file, "The file to dice")->required();
    dice->add_option("--size", sizeText,
                     "Size of each diced file: default (1,400,832 bytes); fat32 (4 GiB - 1), cd (700m), "
                     "dvd (4480m), dvd-dl (8128m); or bytes from 32k to 64 GiB - 1, with k, m, g or t for "
                     "KiB, MiB, GiB or TiB")
        ->type_name("SIZE")
        ->check(kDiceSizeCheck);
    AddTarget(*dice, line, "Folder for the diced files (default: the file's folder)");
    // A flag only: the password itself never appears on a command line, where process lists show it.
    CLI::Option* ask = dice->add_flag("--password", line.askPassword,
                                      "Seal the set with a password typed at the terminal (asked twice, not shown)")
                           ->disable_flag_override();
    // Declared here and not through AddPasswordFile, which returns nothing: the exclusion below
    // needs the option itself.
    CLI::Option* file = dice->add_option("--password-file", line.passwordFile,
                                         "Seal the set with the password on the first line of PATH (- for "
                                         "standard input)")
                            ->type_name("PATH");
    // Giving both is a usage error in either order. Giving neither passes, and leaves askPassword
    // false and passwordFile empty.
    ask->excludes(file);
    dice->add_flag("--encrypt", line.encrypt,
                   "Encrypt the set instead of sealing it: its payload is one age file (scrypt passphrase, 1 to "
                   "1,024 bytes of UTF-8, from --password or --password-file), authenticated end to end")
        ->disable_flag_override();
    dice->add_flag("-f,--force", line.force,
                   "Replace the diced files of a set of the same name in the target folder without asking")
        ->disable_flag_override();
    AddNoSync(*dice, line);
    // Both ends of the range are allowed: 0 and kMaxDicedFiles pass, kMaxDicedFiles + 1 is refused
    // before a job starts.
    dice->add_option("--recovery", line.recovery,
                     "Also write PAR2 recovery data worth N diced files (NAME.par2, NAME.volXX+YY.par2), "
                     "enough to rebuild any N lost or damaged diced files (default 0: none)")
        ->type_name("N")
        ->check(CLI::Range(0, kMaxDicedFiles));
    AddMemory(*dice, line);
    AddQuiet(*dice, line);
    dice->footer(std::string("A FILE of 2 GiB or more makes a large set: the command prints \"") + kLargeSetText +
                 "\" before it starts. A SIZE that needs more than 99 diced files is refused with the smallest "
                 "size that fits.");
}

void AddRestore(CLI::App& app, CommandLine& line) {
    CLI::App* restore = app.add_subcommand("restore", "Join a set of diced files back into its file")
                            ->callback([&line] { line.subcommand = Subcommand::Restore; });
    AddDicedFile(*restore, line);
    AddTarget(*restore, line, "Folder for the restored file (default: the set's folder)");
    AddPasswordFile(*restore, line,
                    "Password of a sealed set or passphrase of an encrypted set, on the first line of PATH (- for standard input; else it is asked at "
                    "the terminal)");
    restore->add_flag("-f,--force", line.force, "Replace an existing restored file without asking")
        ->disable_flag_override();
    AddNoSync(*restore, line);
    AddQuiet(*restore, line);
}

// A check writes no files, so --target, --force and --no-sync are not offered; CLI11 refuses them
// here as unknown arguments.
void AddVerify(CLI::App& app, CommandLine& line) {
    CLI::App* verify = app.add_subcommand("verify",
                                          "Check a set as a restore would, and against its recovery data when "
                                          "there is some, writing nothing")
                           ->callback([&line] { line.subcommand = Subcommand::Verify; });
    AddDicedFile(*verify, line);
    AddPasswordFile(*verify, line,
                    "Password of a sealed set or passphrase of an encrypted set, on the first line of PATH (- for standard input; else it is asked at "
                    "the terminal)");
    AddRecoveryFile(*verify, line);
    AddJson(*verify, line);
}

void AddRepair(CLI::App& app, CommandLine& line) {
    CLI::App* repair = app.add_subcommand("repair", "Rebuild missing and damaged diced files from the set's recovery data")
                           ->callback([&line] { line.subcommand = Subcommand::Repair; });
    AddDicedFile(*repair, line);
    AddPasswordFile(*repair, line,
                    "Password of a sealed set or passphrase of an encrypted set, for the check of the rebuilt set (without it a sealed set is rebuilt "
                    "and checked against its recovery data only; a restore checks the rest)");
    AddRecoveryFile(*repair, line);
    AddMemory(*repair, line);
    AddNoSync(*repair, line);
    AddQuiet(*repair, line);
}

void AddInfo(CLI::App& app, CommandLine& line) {
    CLI::App* info = app.add_subcommand("info", "Show the header of a set and its diced files")
                         ->callback([&line] { line.subcommand = Subcommand::Info; });
    AddDicedFile(*info, line);
    AddJson(*info, line);
}

// The offset's bounds are both int64_t because CLI::Range takes one type for the two, and because
// 1 shifted by 62 does not fit a 32-bit int.
void AddCrc(CLI::App& app, CommandLine& line) {
    CLI::App* crc = app.add_subcommand("crc", "Print the CRC-32 of FILE")->callback([&line] {
        line.subcommand = Subcommand::Crc;
    });
    crc->add_option("FILE", line.file, "The file to check")->required();
    // 2^62 is past any file, and below the largest 64-bit number, which a number too long
    // for 64 bits would be read as.
    crc->add_option("--offset", line.offset, "Start at byte N")
        ->type_name("N")
        ->check(CLI::Range(int64_t{0}, int64_t{1} << 62));
}

// The parser's words quote the arguments as given: their controls are escaped, as a file
// name's are, so that an argument cannot send the terminal commands.
std::string FailureText(const CLI::App* app, const CLI::Error& error) {
    (void)app;
    // CLI11 uses this text for nonzero exit codes only, so help and version output carry neither
    // the prefix nor the hint. Only the parser's words are escaped; the line ends added here must
    // stay real ones.
    return std::string(kErrorPrefix) + EscapeControls(error.what()) + "\nRun with --help for more information.\n";
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    // Declared before app, whose options and callbacks refer to line and sizeText, so that both
    // outlive it.
    CommandLine line;
    // The check runs only on a size that was given; this initial text goes straight to the
    // conversion after the parse.
    std::string sizeText = "default";

    CLI::App app("Cuts a file into a numbered set of diced files and joins such a set back.", "quarvel-cli");
    app.set_version_flag("--version", std::string("quarvel-cli ") + QUARVEL_VERSION);
    // Exactly one subcommand must be given. Without this a bare command line would pass and run as
    // Info, the initial value of line.subcommand.
    app.require_subcommand(1);
    app.failure_message(FailureText);
    AddDice(app, line, sizeText);
    AddRestore(app, line);
    AddVerify(app, line);
    AddRepair(app, line);
    AddInfo(app, line);
    AddCrc(app, line);
    // Set after the subcommands are added: CLI11 copies a parent's footer into a subcommand at its
    // creation, so set earlier it would also end the help of those without a footer of their own.
    app.footer(std::string("Diced files are 32k to 64 GiB - 1 in size, or fat32, cd, dvd, dvd-dl (see dice --help). "
                           "A FILE of 2 GiB or more makes a large set: \"") + kLargeSetText + "\".");

    try {
        // Help and version requests leave the parse as exceptions too, derived from ParseError but
        // with exit code 0.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Prints the help or version to out, or the failure to err. CLI11 has its own code for
        // each kind of error, folded into one here: a missing FILE gives 106, which becomes
        // kExitUsage.
        const int status = app.exit(error, out, err);
        return ParsedCommandLine{std::nullopt, status == 0 ? kExitDone : kExitUsage};
    }
    // Runs for every subcommand, though only dice has --size; for the others sizeText is still the
    // initial text. A size given by the user has passed the same parser in kDiceSizeCheck, so a
    // bad one ends above and does not turn into the default here.
    line.diceSize = ParseDiceSize(sizeText).value_or(kDefaultDiceSize);
    return ParsedCommandLine{line, kExitDone};
}

}  // namespace quarvel::cli
