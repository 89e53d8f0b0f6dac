// The grown-ups' gate: the card the app shows before it opens a link out of itself. An exported
// symbol of the app's document, created by name wherever a link is asked for.
#pragma once

#include "tools/artgen/package.h"

namespace artgen {

// `grownUpsGate`, its registration point at the card's centre, drawn for a 1080 x 1920 screen: the
// prompt `gatePrompt` (`txt`), the question `gateQuestion`, the answer's two slots `gateSlot0` and
// `gateSlot1` (`digit`), the digit keys `gateKey0`..`gateKey9` (`label`) placed in their order in
// two rows of five cells (the app deals the digits out over the cells) and the close button
// `gateClose` (`label`).
Json grownUpsGateNode(Package& package);

}  // namespace artgen
