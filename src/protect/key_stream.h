#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace quarvel {

constexpr size_t kKeyStreamLength = 32768;

// The key stream of a password (one or more single-byte characters): exactly length bytes.
std::vector<unsigned char> ExpandKey(const std::string& password, size_t length = kKeyStreamLength);

}  // namespace quarvel
