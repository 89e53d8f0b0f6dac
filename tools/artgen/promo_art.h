// The home screen's more-apps panel, its cover and the exit dialog. Each waits parked at
// (-5000, -5000) with its registration point at the panel's centre (panel, cover) or at the middle
// of the dialog's top edge, for the code to place it.
#pragma once

#include "tools/artgen/package.h"

namespace artgen {

// `containerMoreAppCover`: a veil over the home screen while the panel's icons load.
Json moreAppCoverNode(Package& package);
// `containerMoreApp`: six tiles `img0`..`img5` (`txt`), the tag `moreAppTag` (`txt`) and the two
// title blocks `appName1` (embedded fonts) and `appName2` (device fonts, hidden), each with its
// logo `logoTxt` (`dressup`, `girls`) and play button `start`.
Json moreAppPanelNode(Package& package);
// `containerMoreApp1`: `BckdownAlertBox` with the question `downloadtxt` and the buttons
// `btndialogno` (`No`) and `btndialogyes` (`Yes`).
Json exitDialogNode(Package& package);

}  // namespace artgen
