#pragma once

// The vector instructions this processor has, asked once. The fast paths of the scrambler and of
// the recovery arithmetic are chosen by these when the program starts.
namespace quarvel::processor {

bool HasSsse3();
bool HasAvx2();
bool HasAvx512Bw();  // AVX-512 with its byte and word operations (F and BW)

}  // namespace quarvel::processor
