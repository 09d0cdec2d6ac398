#include "dicer/diced_name.h"

namespace quarvel {

std::string MakeDicedName(const std::string& base, int number) {
    const std::string digits = std::to_string(number);
    return base + (digits.size() < 2 ? "-0" : "-") + digits + ".qvl";
}

}  // namespace quarvel
