#pragma once
// The short effects. Each starts and ends in silence with a soft fade (no click) and keeps its
// energy below about 4 kHz; its level is set afterwards, with the others (sound_set.h).
#include "tools/soundgen/signal.h"

namespace soundgen {

Signal tapPop();                // a small rising bubble
Signal swapPop();               // two quick bubbles, the second higher
Signal blankPop();              // a falling, hollow pop with a puff of air
Signal stackThud(int height);   // a soft wooden landing, a semitone higher for each height above 1
Signal gentleNo();              // two soft tones falling a minor third
Signal whoosh(double seconds);  // air rushing past: band-passed noise rising and falling
Signal cameraShutter();         // two soft mechanical clicks
Signal savedChime();            // a rising arpeggio on the music box
Signal playSweep();             // a rising glide with air behind it

}  // namespace soundgen
