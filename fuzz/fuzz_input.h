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

}  // namespace quarvel::fuzz
