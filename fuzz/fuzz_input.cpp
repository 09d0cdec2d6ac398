/*
 * Turns a flat fuzz input into a list of byte strings and back, and makes genuine diced sets to
 * start from. DiceForFuzz returns the files of a set in order, a form PackMembers can join into
 * one input that UnpackMembers splits again. Unpacking accepts any bytes, so mutated inputs still
 * give members.
 */
#include "fuzz_input.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "jobs/dice_engine.h"
#include "format/diced_set.h"
#include "support/set_fixture.h"
#include "support/quiet_dialogue.h"

namespace quarvel::fuzz {

std::vector<std::string> UnpackMembers(const uint8_t* data, size_t size) {
    std::vector<std::string> members;
    if (size == 0) return members;
    const size_t count = 1 + data[0] % kMaxMembers;
    size_t at = 1;
    for (size_t k = 0; k < count; ++k) {
        uint32_t length = 0;
        // Little-endian length; if the input ends inside it, the missing high bytes count as zero.
        for (size_t i = 0; i < 4 && at < size; ++i, ++at) length |= uint32_t{data[at]} << (8 * i);
        // A length beyond the end is cut to what is left: 0xFFFFFFFF with 10 bytes remaining takes
        // those 10, and later members come out empty.
        const size_t taken = std::min<size_t>(length, size - at);
        members.emplace_back(reinterpret_cast<const char*>(data + at), taken);
        at += taken;
    }
    return members;
}

std::string PackMembers(const std::vector<std::string>& members) {
    // Stores the count less one, so 3 members give 2. The list must hold between 1 and kMaxMembers
    // members to survive the round trip.
    std::string packed(1, static_cast<char>(members.size() - 1));
    for (const std::string& member : members) {
        const auto length = static_cast<uint32_t>(member.size());
        for (int i = 0; i < 4; ++i) packed += static_cast<char>(length >> (8 * i));
        packed += member;
    }
    return packed;
}

namespace {

// A file that cannot be opened reads as an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

std::vector<std::string> DiceForFuzz(const std::string& scratch, int32_t sourceSize, uint32_t seed,
                                     const std::string& password) {
    // The names are fixed, so calls running at the same time need separate scratch folders.
    const std::string source = scratch + "/set.bin";
    const std::string folder = scratch + "/set";
    std::mt19937 random(seed);
    {
        // The enclosing block closes the stream, so the source is fully written before DiceFile
        // reads it.
        std::ofstream out(source, std::ios::binary);
        for (int32_t i = 0; i < sourceSize; ++i) out.put(static_cast<char>(random()));
    }
    std::filesystem::create_directories(folder);
    JobState state = quarvel::testing::PlanFor(source, sourceSize, folder);
    state.IncludePassword = !password.empty();
    state.CurrentPassword = password;
    state.FlushToDevice = false;
    quarvel::testing::QuietDialogue ui(std::nullopt, quarvel::MessageAnswer::No);
    std::vector<std::string> members;
    // Any other outcome leaves the list empty; cleanup follows either way.
    if (DiceFile(state, ui) == JobOutcome::Done)
        for (int k = 1; k <= state.DicedCount; ++k) members.push_back(ReadAll(MakeDicedName(folder + "/set.bin", k)));
    std::filesystem::remove_all(folder);
    std::filesystem::remove(source);
    return members;
}

}  // namespace quarvel::fuzz
