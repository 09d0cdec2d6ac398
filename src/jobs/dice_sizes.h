#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace quarvel {

constexpr int32_t kKilobyteStep = 32768;    // 32 KB
constexpr int32_t kMegabyteStep = 1048576;  // 1 MB
constexpr int32_t kLargestKilobyteSize = 31 * kKilobyteStep;

// The 63 sizes a diced file may have: the default, 31 steps of 32 KB, 31 steps of 1 MB.
std::array<int32_t, 63> AllDiceSizes();
bool IsDiceSize(int64_t bytes);

}  // namespace quarvel
