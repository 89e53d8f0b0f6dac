/*
 * Gives a sound channel its lower-case name; a value outside the enum counts as "interface".
 */
#include "platform/services/audio.h"

namespace pf {

std::string_view soundChannelName(SoundChannel channel) {
  switch (channel) {
    case SoundChannel::Interface:
      return "interface";
    case SoundChannel::Dish:
      return "dish";
    case SoundChannel::Music:
      return "music";
  }
  return "interface";
}

}  // namespace pf
