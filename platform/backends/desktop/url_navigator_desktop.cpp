/*
 * Checks a link, hands it to the launcher only if it passes, reports a refusal or a failed launch,
 * and posts the outcome to the runtime's queue.
 */
#include "platform/backends/desktop/url_navigator_desktop.h"

#include <SDL.h>

#include "platform/runtime/runtime.h"

namespace pf {

namespace {

ServiceStatus openInSystemBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0)
    return ServiceStatus::failure(std::string("no browser started: ") + SDL_GetError());
  return ServiceStatus::ok();
}

}  // namespace

DesktopUrlNavigator::DesktopUrlNavigator(Runtime& runtime)
    : runtime_(runtime), launcher_(openInSystemBrowser) {}

void DesktopUrlNavigator::open(const std::string& url, Done done) {
  ServiceStatus status = checkWebUrl(url);
  if (status) status = launcher_(url);
  if (!status) reportUnopenedUrl(url, status);
  // A refused link takes this path too, so the callback hears of failures as well.
  if (done) runtime_.post([done = std::move(done), status = std::move(status)] { done(status); });
}

}  // namespace pf
