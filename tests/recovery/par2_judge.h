#pragma once
#include <cstdlib>
#include <string>

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace quarvel::testing {

#ifdef _WIN32
// Debian's par2 is a Linux program; the Windows build checks its recovery files by itself only.
inline bool Par2Available() { return false; }
inline int RunPar2(const std::string&, const std::string&) { return -1; }
#else
inline bool Par2Available() { return true; }

// Runs Debian's par2 (par2cmdline), the outside judge of our recovery files, in folder; returns
// its exit status. Its output goes to a log beside the files, shown by the test on failure.
inline int RunPar2(const std::string& folder, const std::string& arguments) {
    const std::string command = "cd '" + folder + "' && par2 " + arguments + " > par2.log 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
#endif

}  // namespace quarvel::testing
