#pragma once

namespace quarvel::cli {

// What scripts see: 0 the job is done, 1 it failed or was refused (said why on standard error),
// 2 the command line itself was wrong.
constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// Put in front of every line the tool writes about a failure.
constexpr const char* kErrorPrefix = "quarvel-cli: ";

}  // namespace quarvel::cli
