#include "recovery/set_binding.h"

#include <algorithm>

#include "common/job_state.h"
#include "common/path_text.h"
#include "dicer/diced_header_io.h"
#include "dicer/diced_name.h"

namespace quarvel::recovery {
namespace {

const char* const kNotThisSet = "The recovery data beside this set does not describe it: ";
const char* const kAnotherSet = "The recovery data beside this set belongs to another set.";

SetBinding Refusal(BindingVerdict verdict, const std::string& reason) {
    SetBinding binding;
    binding.verdict = verdict;
    binding.reason = reason;
    return binding;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Whether the slices holding diced file 1's header are intact where it lies.
bool HeaderSlicesIntact(const PieceCheck& first, uint64_t sliceSize) {
    if (first.state != PieceState::Damaged) return true;
    const size_t last = static_cast<size_t>((kDicedHeaderSize - 1) / sliceSize);
    for (size_t k = 0; k <= last; ++k)
        if (k >= first.goodSlices.size() || !first.goodSlices[k]) return false;
    return true;
}

// Diced file 1's header, when there is one to trust: it reads as a header of a set, and the
// recovery data does not say its bytes are damaged.
std::optional<DicedHeader> TrustedHeader(const RecoverySet& set, const PieceCheck* first, const std::string& dicedBase) {
    std::string path = MakeDicedName(dicedBase, 1);
    if (first != nullptr) {
        if (first->state == PieceState::Missing || !HeaderSlicesIntact(*first, set.sliceSize)) return std::nullopt;
        if (first->state == PieceState::Renamed) path = first->foundAt;
    }
    DicedHeader header;
    if (!ReadDicedHeader(path, header) || header.FileCount < 2 || header.FileCount > kMaxDicedFiles) return std::nullopt;
    return header;
}

// The lengths of a set: diced files 1 to N-1 of one size D, the last of 1 to D bytes, and when
// the source's size is known, payloads that add up to it.
bool LengthsFitSet(const std::vector<uint64_t>& lengths, std::optional<uint64_t> totalSize) {
    const size_t count = lengths.size();
    const uint64_t dice = lengths.front();
    if (dice <= static_cast<uint64_t>(kDicedHeaderSize) || lengths.back() == 0 || lengths.back() > dice) return false;
    if (!std::all_of(lengths.begin(), lengths.end() - 1, [dice](uint64_t length) { return length == dice; })) return false;
    return !totalSize || dice * (count - 1) + lengths.back() - kDicedHeaderSize == *totalSize;
}

// The set as diced file 1's header gives it, in the fields our own packet holds.
DicedSetFields FieldsOf(const DicedHeader& header) {
    return DicedSetFields{static_cast<uint32_t>(header.FileCount), static_cast<uint32_t>(header.TotalSize),
                          header.TotalCrc, header.HasPassword != 0};
}

}  // namespace

SetBinding HoldAgainstSet(const RecoverySet& set, const SetCheck& check, const std::string& dicedBase) {
    std::vector<const PieceCheck*> byNumber(kMaxDicedFiles + 1, nullptr);
    std::vector<std::string> foreign;
    for (const PieceCheck& piece : check.pieces) {
        if (!piece.member()) {
            foreign.push_back(piece.name);
            continue;
        }
        if (byNumber[piece.number] != nullptr) return Refusal(BindingVerdict::NotThisSet, kNotThisSet + std::string("it lists ") + Quoted(piece.name) + " twice.");
        byNumber[piece.number] = &piece;
    }
    const std::optional<DicedHeader> header = TrustedHeader(set, byNumber[1], dicedBase);
    // Recovery data of ours says which set it was made for: another one's is refused outright.
    if (header && set.dicedSet && !(FieldsOf(*header) == *set.dicedSet)) return Refusal(BindingVerdict::AnotherSet, kAnotherSet);
    int32_t listed = kMaxDicedFiles;
    while (listed > 0 && byNumber[listed] == nullptr) --listed;
    int32_t count = listed;
    std::optional<uint64_t> totalSize;
    if (header) {
        count = header->FileCount;
        totalSize = static_cast<uint32_t>(header->TotalSize);
    } else if (set.dicedSet && set.dicedSet->fileCount <= static_cast<uint32_t>(kMaxDicedFiles)) {
        count = static_cast<int32_t>(set.dicedSet->fileCount);
        totalSize = set.dicedSet->totalSize;
    }
    if (count < 2) return Refusal(BindingVerdict::NotThisSet, kNotThisSet + std::string("it lists no diced files of it."));
    if (listed > count)
        return Refusal(BindingVerdict::NotThisSet, kNotThisSet + std::string("it lists ") +
                                                       Quoted(FileNamePart(MakeDicedName(dicedBase, listed))) +
                                                       ", the set has " + std::to_string(count) + " diced files.");
    std::vector<uint64_t> lengths;
    for (int32_t k = 1; k <= count; ++k) {
        if (byNumber[k] == nullptr)
            return Refusal(BindingVerdict::NotThisSet, kNotThisSet + std::string("it does not list ") +
                                                           Quoted(FileNamePart(MakeDicedName(dicedBase, k))) + ".");
        lengths.push_back(set.files.at(byNumber[k]->fileId).length);
    }
    if (!LengthsFitSet(lengths, totalSize))
        return Refusal(BindingVerdict::NotThisSet, kNotThisSet + std::string("the sizes it gives the diced files are not the set's."));
    if (check.membersKnown * 2 < check.membersInPlace) return Refusal(BindingVerdict::AnotherSet, kAnotherSet);
    SetBinding binding;
    binding.count = count;
    binding.header = header;
    binding.foreign = std::move(foreign);
    return binding;
}

}  // namespace quarvel::recovery
