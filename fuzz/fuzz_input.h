#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// How a fuzz input carries a diced set: one byte with the number of members (1 to 4), then each
// member as a 4-byte little-endian length and its bytes. Missing bytes read as empty members, so
// every input is a set of some kind.
namespace quarvel::fuzz {

constexpr size_t kMaxMembers = 4;

std::vector<std::string> UnpackMembers(const uint8_t* data, size_t size);
std::string PackMembers(const std::vector<std::string>& members);

// The diced files of a source of sourceSize bytes (the same bytes for the same size and seed),
// diced at 32 KB by the dicing engine in scratch, sealed when a password is given. scratch is
// left as it was.
std::vector<std::string> DiceForFuzz(const std::string& scratch, int32_t sourceSize, uint32_t seed,
                                     const std::string& password = "");

// The set the recovery target works beside: three diced files, named set.bin-NN.qvl.
constexpr int32_t kRecoverySetSize = 80000;
constexpr uint32_t kRecoverySetSeed = 20;

}  // namespace quarvel::fuzz
