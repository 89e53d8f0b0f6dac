#pragma once
// Finding the named text fields of an artwork clip and the font rule every filler applies.
#include <string_view>

#include "platform/display/container.h"
#include "platform/display/text_field.h"

namespace app {

// The field at a dot-separated path of instance names, e.g. "BckdownAlertBox.btndialogno.No": the
// first name is looked for anywhere below `root`, each next one below the one before. nullptr when
// a part is missing or is not a text field.
pf::Ref<pf::TextField> findTextField(const pf::Container& root, std::string_view path);

// The same for a container part; nullptr when missing.
pf::Ref<pf::Container> findContainer(const pf::Container& root, std::string_view path);

// findTextField that also writes one line to stderr when the field is missing, naming `owner`
// (the clip's instance name), so a fault in the artwork shows without stopping the app.
pf::Ref<pf::TextField> requireTextField(const pf::Container& root, std::string_view path,
                                        std::string_view owner);

// Device fonts for the device-font languages (face chosen for `lang`), embedded glyphs otherwise.
void applyScriptFonts(pf::TextField& field, std::string_view lang);

// The rule of the composer's own labels (category buttons, clear buttons): not selectable,
// upright, fonts by script.
void styleComposerLabel(pf::TextField& field, std::string_view lang);

}  // namespace app
