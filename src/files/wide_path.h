#pragma once
// Windows only: the bridge between the UTF-8 names used everywhere inside the program and the
// UTF-16 names of the system's calls.
#include <string>

namespace quarvel {

// The UTF-16 form of a UTF-8 path for a system call; a path too long for the classic limit is
// made absolute and given the \\?\ prefix, which lifts that limit.
std::wstring WidePath(const std::string& path);
std::wstring WideText(const std::string& text);
std::string Utf8Text(const std::wstring& text);
// The C library's error number (errno) closest to a system error code, for messages that name
// the system's reason the same way on every platform.
int ErrnoOf(unsigned long systemError);
// The error number of the calling thread's last system error.
int LastErrno();

}  // namespace quarvel
