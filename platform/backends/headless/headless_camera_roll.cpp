/*
 * Answers the gallery question for the script, refusing when none is pending.
 */
#include "platform/backends/headless/headless_camera_roll.h"

namespace pf {

bool HeadlessCameraRoll::answerPendingRequest(bool isAllowed) {
  if (!isRequestPending()) return false;
  answerQuestion(isAllowed);
  return true;
}

}  // namespace pf
