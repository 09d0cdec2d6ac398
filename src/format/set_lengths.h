#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace quarvel {

// The length of each member of the set named by base, 1 to count, in order, looked at without
// opening anything; -1 for a member that is not a regular file.
std::vector<int64_t> MemberLengths(const std::string& base, int32_t count);

// The member (from 1) whose length shows that it is damaged, 0 when the lengths do not tell.
// Every member before the last is as long as the diced file size, which more than two members
// tell by their majority (diced file 1 is as long as diced file 2 when there are just two of
// them before the last); diced file 1 must hold more than its header, no member more payload
// than the set's total size, and the last member the rest of it.
int32_t MemberDamagedByLength(const std::vector<int64_t>& lengths, int32_t totalSize);

}  // namespace quarvel
