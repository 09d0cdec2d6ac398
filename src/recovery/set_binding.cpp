#include "recovery/set_binding.h"

#include <algorithm>

#include "format/job_state.h"
#include "common/path_text.h"
#include "format/diced_header.h"
#include "format/diced_set.h"
#include "format/set_layout.h"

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

// Diced file 1's header where it lies (or where it was found), when it reads as one of a set.
std::optional<DicedHeader> HeaderOnDisk(const PieceCheck* first, const std::string& dicedBase) {
    std::string path = MakeDicedName(dicedBase, 1);
    if (first != nullptr && first->state == PieceState::Missing) return std::nullopt;
    if (first != nullptr && first->state == PieceState::Renamed) path = first->foundAt;
    DicedHeader header;
    if (!ReadDicedHeader(path, header) || header.FileCount < 2 || header.FileCount > kMaxDicedFiles) return std::nullopt;
    return header;
}

// The lengths the data gives diced files 1 to count; nullopt when it does not list one of them.
std::optional<std::vector<uint64_t>> ListedLengths(const RecoverySet& set, const std::vector<const PieceCheck*>& byNumber,
                                                   int32_t count) {
    std::vector<uint64_t> lengths;
    for (int32_t k = 1; k <= count; ++k) {
        if (byNumber[k] == nullptr) return std::nullopt;
        lengths.push_back(set.files.at(byNumber[k]->fileId).length);
    }
    return lengths;
}

// The pieces by the number of the diced file they are, and the names of the others.
struct Listing {
    std::vector<const PieceCheck*> byNumber = std::vector<const PieceCheck*>(kMaxDicedFiles + 1, nullptr);
    std::vector<std::string> foreign;
    int32_t listed = 0;  // the highest number listed
    std::string twice;   // a diced file listed twice, when one is
};

Listing ListPieces(const SetCheck& check) {
    Listing listing;
    for (const PieceCheck& piece : check.pieces) {
        if (!piece.member()) {
            listing.foreign.push_back(piece.name);
            continue;
        }
        if (listing.byNumber[piece.number] != nullptr) listing.twice = piece.name;
        listing.byNumber[piece.number] = &piece;
        listing.listed = std::max(listing.listed, piece.number);
    }
    return listing;
}

// Whether most of what the data says of the set's diced files where they lie holds: of the
// slices of those at their names with the length it gives them, more than half intact. A file
// of another length is damaged by the set's own word, and tells nothing of the data.
bool MostAgree(const RecoverySet& set, const SetCheck& check) {
    uint64_t good = 0;
    uint64_t total = 0;
    for (const PieceCheck& piece : check.pieces) {
        if (!piece.member() || !piece.inPlace || piece.sizeInPlace != set.files.at(piece.fileId).length) continue;
        total += piece.slices;
        good += piece.state == PieceState::Whole
                    ? piece.slices
                    : static_cast<uint64_t>(std::count(piece.goodSlices.begin(), piece.goodSlices.end(), true));
    }
    return total == 0 || good * 2 > total;
}

// Diced file 1's header as it stands against the data: none when data of others says its bytes
// are damaged, or when data of ours records another set than the header does. The record stands
// beside the header, not above it: when most of the set agrees with the data, the header is the
// damaged part and the record stands in; else, when the data's diced files fit the header, true
// in anotherSet: the data was made for another set.
std::optional<DicedHeader> HeaderAgainstData(const RecoverySet& set, const SetCheck& check, const Listing& listing,
                                             const std::string& dicedBase, bool& anotherSet) {
    std::optional<DicedHeader> header = HeaderOnDisk(listing.byNumber[1], dicedBase);
    if (!header) return header;
    if (!set.dicedSet) {
        const PieceCheck* first = listing.byNumber[1];
        return first != nullptr && !HeaderSlicesIntact(*first, set.sliceSize) ? std::nullopt : header;
    }
    if (DicedSetFieldsOf(*header) == *set.dicedSet) return header;
    const std::optional<std::vector<uint64_t>> lengths = ListedLengths(set, listing.byNumber, header->FileCount);
    anotherSet = listing.listed == header->FileCount && lengths &&
                 LengthsMakeSet(*lengths, RecordedSourceSize(*header)) && !MostAgree(set, check);
    return std::nullopt;
}

// What the set is: the count and the size of its source, from diced file 1's header, else from
// our own record in the data, else from the names the data lists.
struct Shape {
    int32_t count = 0;
    std::optional<uint64_t> totalSize;
};

Shape ShapeOf(const RecoverySet& set, const Listing& listing, const std::optional<DicedHeader>& header) {
    if (header) return Shape{header->FileCount, RecordedSourceSize(*header)};
    if (set.dicedSet && set.dicedSet->fileCount <= static_cast<uint32_t>(kMaxDicedFiles))
        return Shape{static_cast<int32_t>(set.dicedSet->fileCount), set.dicedSet->totalSize};
    return Shape{listing.listed, std::nullopt};
}

// Why the data's diced files are not the set's, or "" when they are.
std::string Mismatch(const RecoverySet& set, const Listing& listing, const Shape& shape, const std::string& dicedBase) {
    auto name = [&](int32_t k) { return Quoted(FileNamePart(MakeDicedName(dicedBase, k))); };
    if (!listing.twice.empty()) return "it lists " + Quoted(listing.twice) + " twice.";
    if (shape.count < 2) return "it lists no diced files of it.";
    if (listing.listed > shape.count)
        return "it lists " + name(listing.listed) + ", the set has " + std::to_string(shape.count) + " diced files.";
    for (int32_t k = 1; k <= shape.count; ++k)
        if (listing.byNumber[k] == nullptr) return "it does not list " + name(k) + ".";
    if (!LengthsMakeSet(*ListedLengths(set, listing.byNumber, shape.count), shape.totalSize))
        return "the sizes it gives the diced files are not the set's.";
    return {};
}

// The first of the set's diced files the data finds not whole, by its name.
std::string FirstNotWhole(const SetCheck& check) {
    for (const PieceCheck& piece : check.pieces)
        if (piece.member() && piece.state != PieceState::Whole) return Quoted(piece.name);
    return {};
}

}  // namespace

SetBinding HoldAgainstSet(const RecoverySet& set, const SetCheck& check, const std::string& dicedBase) {
    Listing listing = ListPieces(check);
    bool anotherSet = false;
    const std::optional<DicedHeader> header = HeaderAgainstData(set, check, listing, dicedBase, anotherSet);
    if (anotherSet) return Refusal(BindingVerdict::AnotherSet, kAnotherSet);
    const Shape shape = ShapeOf(set, listing, header);
    if (const std::string mismatch = Mismatch(set, listing, shape, dicedBase); !mismatch.empty())
        return Refusal(BindingVerdict::NotThisSet, kNotThisSet + mismatch);
    if (check.membersKnown * 2 < check.membersInPlace) return Refusal(BindingVerdict::AnotherSet, kAnotherSet);
    SetBinding binding;
    binding.count = shape.count;
    binding.header = header;
    binding.foreign = std::move(listing.foreign);
    return binding;
}

SetBinding WeighOwnWord(const RecoverySet& set, const SetCheck& check, SetBinding binding, OwnWord word) {
    if (binding.verdict != BindingVerdict::Fits || check.whole()) return binding;
    // An intact set whose header is not the one our record names: the data is another set's.
    if (word == OwnWord::Passes && set.dicedSet && !binding.header) return Refusal(BindingVerdict::AnotherSet, kAnotherSet);
    if (word == OwnWord::Passes)
        return Refusal(BindingVerdict::NotThisSet,
                       kNotThisSet + std::string("the set passes its own check (size and CRC-32), yet the data takes ") +
                           FirstNotWhole(check) + " for damaged.");
    if (word == OwnWord::CannotTell && !MostAgree(set, check))
        return Refusal(BindingVerdict::NotThisSet,
                       kNotThisSet + std::string("most of the set's diced files do not hold what it says."));
    return binding;
}

}  // namespace quarvel::recovery
