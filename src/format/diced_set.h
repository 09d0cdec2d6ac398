#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/phrase.h"

namespace quarvel {

constexpr int kDicedSuffixLength = 7;  // "-NN.qvl"

// base + "-" + the number with at least two digits + ".qvl".
std::string MakeDicedName(const std::string& base, int number);

// The number k when fileName (a name, no folder) is exactly MakeDicedName(setName, k) for a k of
// 1 to kMaxDicedFiles; else 0.
int DicedNumberOf(const std::string& fileName, const std::string& setName);

// The name of a diced set (DicedBase) from any of its files: the path less its last seven
// characters ("-NN.qvl"), whatever they are; "" when it is shorter. Characters, not bytes, since
// paths are UTF-8.
std::string DicedBaseOf(const std::string& dicedFile);

// The path of diced file `number` of the set named by base. The exact name (MakeDicedName) when
// an entry of that name exists; else an entry of the same name whose ".qvl" differs only in
// letter case, as sets copied from FAT media or made where names ignore case are spelt
// ("SCAN.TIF-01.QVL"); else the exact name, so that a message about a missing member names what
// was looked for. Of several case variants the first in byte order is taken.
std::string FindDicedMember(const std::string& base, int number);

// The length of each member of the set named by base, 1 to count, in order, looked at without
// opening anything; -1 for a member that is not a regular file.
std::vector<int64_t> MemberLengths(const std::string& base, int32_t count);

// How every message names a member found damaged: Damaged diced file: "PATH". The caller ends the
// sentence, with what shows the damage where it knows.
Phrase DamagedMemberPhrase(const std::string& member);
std::string DamagedMemberText(const std::string& member);  // its English

}  // namespace quarvel
