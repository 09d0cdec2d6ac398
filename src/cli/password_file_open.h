#pragma once
#include <string>

namespace quarvel::cli {

// Opens a password file for reading: a regular file, or a pipe or socket a script hands over,
// never a folder or a device. Returns a descriptor, or -1 with error set (errno, or
// kErrorNotRegular); readableByOthers tells whether a regular file may be read by other users.
int OpenPasswordFile(const std::string& path, int& error, bool& readableByOthers);

}  // namespace quarvel::cli
