#pragma once
// AdMob's id forms, 38 characters each: "ca-app-pub-", the 16-digit publisher number, then "~" and
// a 10-digit number for an application id, or "/" and a 10-digit number for an ad unit.
#include <string_view>

#include "platform/services/service_status.h"

namespace pf {

enum class AdMobIdKind { Application, AdUnit };

// The failure message says which part is wrong.
ServiceStatus checkAdMobId(std::string_view id, AdMobIdKind kind);

}  // namespace pf
