#include <memory>
#include <variant>

#include "common/path_text.h"
#include "cli/console_terminal.h"
#include "cli/exit_status.h"
#include "cli/interrupt_cleanup.h"
#include "cli/password_source.h"
#include "cli/set_arguments.h"
#include "cli/subcommands.h"
#include "cli/target_folder_check.h"
#include "cli/terminal_text.h"
#include "jobs/dice_engine.h"
#include "format/diced_set.h"
#include "format/set_check.h"
#include "files/disk_file.h"
#include "files/file_messages.h"
#include "jobs/dice_plan.h"
#include "jobs/native_plan_environment.h"
#include "jobs/plan_texts.h"
#include "protect/new_password.h"
#include "protect/set_passphrase.h"
#include "recovery/recovery_in_job.h"
#include "recovery/recovery_layout.h"

namespace quarvel::cli {

namespace {

constexpr const char* kEncryptNeedsPassphraseText = "--encrypt needs a passphrase: give --password or --password-file.";
constexpr const char* kPassphraseLengthText = "Bad Password: a passphrase is 1 to 1,024 bytes.";

// The plan for the source at the chosen size, with the target folder of the command line.
bool PlanDice(const CommandLine& line, CliContext& context, JobState& state) {
    const std::string source = AbsolutePath(line.file);
    const Entry entry = LookAt(source);
    if (entry.kind == EntryKind::Missing) {
        context.ui.showRefusal(MissingFileMessage(source, kDiceRefusalCaption));
        return false;
    }
    // A link, a FIFO or a device is never read as a source.
    if (const int refusal = entry.refusal(); refusal != 0) {
        context.ui.showRefusal(CantReadMessage(source, refusal, kDiceRefusalCaption, MessageIcon::Information));
        return false;
    }
    const std::variant<DicePlan, Refusal> planned = MakeDicePlan(source, state, NativePlanEnvironment());
    if (const auto* refusal = std::get_if<Refusal>(&planned)) {
        context.ui.showNote(refusal->note());
        return false;
    }
    CommitDicePlan(std::get<DicePlan>(planned), state);

    // The plan's own folder is checked as a named one is: a job must be able to write there.
    const std::string folder = line.target ? AbsolutePath(*line.target) : state.TargetFolder;
    if (const std::optional<Refusal> refusal = TargetFolderRefusal(folder, state.SourceSize)) {
        context.ui.showNote(refusal->note());
        return false;
    }
    state.TargetFolder = folder;
    return true;
}

// An encrypted set's passphrase, taken as given (typed twice, or the file's first line) into
// locked memory; the text it came in is wiped.
bool ChoosePassphrase(std::string& typed, CliContext& context, JobState& state) {
    const bool fits = PassphraseFits(typed);
    if (fits) state.Passphrase = std::make_shared<const SecretBytes>(std::string_view(typed));
    if (!typed.empty()) WipeSecret(typed.data(), typed.size());
    if (!fits) {
        const std::string refusal = typed.empty() ? "No Password." : kPassphraseLengthText;
        context.ui.showNote(Note(refusal, kBadPasswordCaption, MessageIcon::Warning));
    }
    return fits;
}

// The password of the command line, by the rules of the window's manual password, or an
// encrypted set's passphrase.
bool ChoosePassword(const CommandLine& line, CliContext& context, JobState& state) {
    if (line.encrypt && !line.askPassword && !line.passwordFile) {
        context.ui.reportError(kEncryptNeedsPassphraseText);
        return false;
    }
    if (!line.askPassword && !line.passwordFile) return true;
    std::string typed;
    if (line.passwordFile) {
        const std::optional<std::string> text = TakePasswordFile(*line.passwordFile, context.ui);
        if (!text) return false;
        typed = *text;
    } else {
        const TypedPassword asked = AskNewPassword(context.terminal);
        if (!asked.accepted) {
            context.ui.reportError(asked.refusal);
            return false;
        }
        typed = asked.text;
    }
    if (line.encrypt) return ChoosePassphrase(typed, context, state);
    const NewPassword chosen = ChooseNewPassword(typed);
    if (chosen.verdict != NewPasswordVerdict::Chosen) {
        // Asking for a seal and giving no password is a mistake at the console, not a way to clear it.
        const std::string refusal = chosen.verdict == NewPasswordVerdict::Empty ? "No Password." : chosen.refusal;
        context.ui.showNote(Note(refusal, kBadPasswordCaption, MessageIcon::Warning));
        return false;
    }
    state.CurrentPassword = chosen.bytes;
    state.IncludePassword = true;
    return true;
}

void PrintDicedNames(const JobState& state, std::ostream& out) {
    const std::string folder = WithTrailingSeparator(state.TargetFolder);
    for (int32_t k = 1; k <= state.DicedCount; ++k)
        out << EscapeControls(folder + FileNamePart(MakeDicedName(state.SourceFile, k))) << '\n';
}

// Recovery data is counted in diced files and cannot outnumber them; its slices must fit the
// memory cap. Both are known before anything is written.
bool RecoveryFits(const CommandLine& line, CliContext& context, const JobState& state) {
    if (line.recovery > state.DicedCount) {
        context.ui.reportError("Recovery data can be worth at most " + std::to_string(state.DicedCount) +
                               " diced files: the set has " + std::to_string(state.DicedCount) + ".");
        return false;
    }
    const uint64_t least = recovery::SmallestMemoryCap(recovery::SliceSizeFor(state.DiceSize));
    if (line.recovery > 0 && line.memory && *line.memory < least) {
        context.ui.reportError(recovery::MemoryCapTooSmall(*line.memory, least));
        return false;
    }
    return true;
}

// The recovery data the command line asks for, made inside the dice job. With none asked for,
// the job still removes the set's old recovery files, which describe diced files it replaces.
std::unique_ptr<recovery::RecoveryInJob> RecoveryFor(const CommandLine& line, const JobState& state) {
    const std::string base = WithTrailingSeparator(state.TargetFolder) + FileNamePart(state.SourceFile);
    recovery::RecoveryPlan plan = recovery::PlanForDicedSet(base, state.DicedCount, state.DiceSize, line.recovery);
    plan.sync = !line.noSync;
    if (line.memory) plan.memoryCap = static_cast<size_t>(*line.memory);
    return std::make_unique<recovery::RecoveryInJob>(std::move(plan));
}

// How messages name the source of dice -.
constexpr const char* kStandardInputName = "standard input";

// The plan of dice -: the set named by --name in the target folder (the current one by default),
// checked as a file's is, but for free space, which a stream of unknown length cannot be held to.
bool PlanStreamDice(const CommandLine& line, CliContext& context, JobState& state) {
    state.SourceFile = *line.name;
    state.TargetFolder = AbsolutePath(line.target.value_or("."));
    if (const std::optional<Refusal> refusal = TargetFolderRefusal(state.TargetFolder, 0)) {
        context.ui.showNote(refusal->note());
        return false;
    }
    return true;
}

// dice -: standard input diced as it comes. A terminal is no stream to dice.
int RunDiceStream(const CommandLine& line, CliContext& context) {
    if (context.terminal.interactive()) {
        context.ui.reportError("dice - reads the file from standard input, which is a terminal: pipe or redirect it.");
        return kExitUsage;
    }
    JobState state;
    state.DiceSize = line.diceSize;
    if (line.encrypt) state.DiceProtection = Protection::Encrypt;
    if (!PlanStreamDice(line, context, state) || (!line.force && !ConfirmReplaceSet(context.ui, state)) ||
        !ChoosePassword(line, context, state))
        return kExitFailed;
    state.FlushToDevice = !line.noSync;
    JobOutcome outcome = JobOutcome::Failed;
    {
        InterruptCleanup cleanup;
        outcome = DiceStream(state, context.ui, StandardInputStream(), kStandardInputName);
        if (outcome != JobOutcome::Done && InterruptCleanup::ExitStatus() != 0) return InterruptCleanup::ExitStatus();
    }
    if (outcome != JobOutcome::Done) return kExitFailed;
    if (line.quiet) return kExitDone;
    // Known only now: the stream's end settled the set's kind.
    if (const char* line = ReadersLine(ChosenProtection(state) == Protection::Encrypt, state.SourceSize))
        context.out << line << '\n';
    PrintDicedNames(state, context.out);
    return kExitDone;
}

}  // namespace

int RunDice(const CommandLine& line, CliContext& context) {
    if (line.file == kStandardStream) return RunDiceStream(line, context);
    JobState state;
    state.DiceSize = line.diceSize;
    if (line.encrypt) state.DiceProtection = Protection::Encrypt;  // the plan counts the age file's bytes
    // An older set of the same name is replaced only with --force or a Yes at the terminal, as a
    // restored file is; asked before the password, which would be typed for nothing.
    if (!PlanDice(line, context, state) || !RecoveryFits(line, context, state) ||
        (!line.force && !ConfirmReplaceSet(context.ui, state)) || !ChoosePassword(line, context, state))
        return kExitFailed;
    state.FlushToDevice = !line.noSync;
    // Said before the job, as the window's plan says it: whoever restores the set needs to know.
    if (const char* readers = ReadersLine(ChosenProtection(state) == Protection::Encrypt, state.SourceSize);
        readers && !line.quiet)
        context.out << readers << '\n' << std::flush;
    JobOutcome outcome = JobOutcome::Failed;
    const std::unique_ptr<recovery::RecoveryInJob> recovery = RecoveryFor(line, state);
    {
        InterruptCleanup cleanup;
        outcome = DiceFile(state, context.ui, recovery.get());
        if (outcome != JobOutcome::Done && InterruptCleanup::ExitStatus() != 0) return InterruptCleanup::ExitStatus();
    }
    if (outcome != JobOutcome::Done) return kExitFailed;
    if (!line.quiet) PrintDicedNames(state, context.out);
    if (!line.quiet)
        for (const std::string& path : recovery->written()) context.out << EscapeControls(path) << '\n';
    return kExitDone;
}

}  // namespace quarvel::cli
