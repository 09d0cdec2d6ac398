/*
 * Answers from a static set on the first call; builds for processors other than x86-64 answer
 * false.
 */
#include "common/processor_features.h"

namespace quarvel::processor {

#if defined(__x86_64__)

bool HasSsse3() {
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

bool HasAvx512Bw() {
    // The byte and word operations build on the foundation set, so both must be there.
    static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
    return has;
}

#else  // the portable paths everywhere else

bool HasSsse3() { return false; }
bool HasAvx2() { return false; }
bool HasAvx512Bw() { return false; }

#endif

}  // namespace quarvel::processor
