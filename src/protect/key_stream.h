#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quarvel {

constexpr size_t kKeyStreamLength = 32768;

// The key stream of a password (one or more single-byte characters): exactly length bytes.
std::vector<unsigned char> ExpandKey(const std::string& password, size_t length = kKeyStreamLength);

// The password with its i-th character (from 1) raised by i, modulo 256: the second key's password.
std::string RaisedCopy(const std::string& password);

// Diced file 1 keeps its header in clear: sealing starts at this byte.
constexpr int32_t kFirstFileStart = 271;

}  // namespace quarvel
