#pragma once
#include <cstdlib>
#include <string>

#include <sys/wait.h>

namespace quarvel::testing {

// Runs Debian's par2 (par2cmdline), the outside judge of our recovery files, in folder; returns
// its exit status. Its output goes to a log beside the files, shown by the test on failure.
inline int RunPar2(const std::string& folder, const std::string& arguments) {
    const std::string command = "cd '" + folder + "' && par2 " + arguments + " > par2.log 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace quarvel::testing
