#pragma once
// The installed files of an Android build: the assets inside its APK, read through SDL's RWops.
// On Android SDL_RWFromFile opens a relative name through the asset manager, where every name
// is an ordinary file of a known size (the APK lists each asset's length); its size is checked
// against the reader's cap before a byte is read. Given a folder as `root` (the desktop, where the
// same code is tested), it reads that folder's files, refusing anything there but an ordinary file
// before SDL opens it.
#include <string>

#include "platform/files/asset_source.h"

namespace pf {

// `root` empty: the APK's assets. Otherwise a folder whose files stand in for them.
Assets apkAssets(std::string root = {});

}  // namespace pf
