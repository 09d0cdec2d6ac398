#include "fuzz_input.h"

#include <algorithm>

namespace quarvel::fuzz {

std::vector<std::string> UnpackMembers(const uint8_t* data, size_t size) {
    std::vector<std::string> members;
    if (size == 0) return members;
    const size_t count = 1 + data[0] % kMaxMembers;
    size_t at = 1;
    for (size_t k = 0; k < count; ++k) {
        uint32_t length = 0;
        for (size_t i = 0; i < 4 && at < size; ++i, ++at) length |= uint32_t{data[at]} << (8 * i);
        const size_t taken = std::min<size_t>(length, size - at);
        members.emplace_back(reinterpret_cast<const char*>(data + at), taken);
        at += taken;
    }
    return members;
}

std::string PackMembers(const std::vector<std::string>& members) {
    std::string packed(1, static_cast<char>(members.size() - 1));
    for (const std::string& member : members) {
        const auto length = static_cast<uint32_t>(member.size());
        for (int i = 0; i < 4; ++i) packed += static_cast<char>(length >> (8 * i));
        packed += member;
    }
    return packed;
}

}  // namespace quarvel::fuzz
