#pragma once
#include <string>

namespace quarvel {

// The path of diced file `number` of the set named by base. The exact name (MakeDicedName) when
// an entry of that name exists; else an entry of the same name whose ".qvl" differs only in
// letter case, as sets copied from FAT media or made where names ignore case are spelt
// ("SCAN.TIF-01.QVL"); else the exact name, so that a message about a missing member names what
// was looked for. Of several case variants the first in byte order is taken.
std::string FindDicedMember(const std::string& base, int number);

}  // namespace quarvel
