#pragma once
#include <string>

#include "recovery/recovery_findings.h"

namespace quarvel {

// The set's own word on dicedBase, from its diced files alone (recovery/set_binding.h): Passes
// when every diced file of the count in diced file 1's header is there and their payloads have
// the header's size and CRC-32, Fails when one is not there or they do not; CannotTell for a
// header that is not sound, a sealed set (its CRC-32 is of the clear bytes, and a check without
// its password is all a repair may do) or no CRC-32 stored. Reads the whole set; shows nothing.
recovery::OwnWord OwnWordOfSet(const std::string& dicedBase);

// The recovery data beside the set (recovery::FindRecovery), held against the set's own word
// whenever it finds damage: what every front end acts on before it rebuilds anything.
recovery::RecoveryFindings FindSetRecovery(const std::string& dicedBase, const std::string& recoveryFile = {},
                                           const recovery::RecoveryProgress& progress = {});

}  // namespace quarvel
