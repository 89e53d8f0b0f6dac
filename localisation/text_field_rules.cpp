/*
 * Resolves dotted instance-name paths to display objects and applies the font rule to text fields.
 * Both typed lookups cast the result of one shared walk, so nullptr can mean a missing part or an
 * object of another type. The font rule changes only the field it is given and can be applied
 * again at any time.
 */
#include "localisation/text_field_rules.h"

#include <iostream>
#include <string>

#include "localisation/language.h"

namespace app {

namespace {

pf::Ref<> findPath(const pf::Container& root, std::string_view path) {
  const pf::Container* within = &root;
  pf::Ref<> found;
  // For "a.b" the first pass looks up "a" and leaves "b", and the second looks up "b" below it and
  // leaves nothing. An empty path runs no pass and gives nullptr.
  while (!path.empty()) {
    size_t dot = path.find('.');
    std::string name(path.substr(0, dot));
    path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    if (!within) return nullptr;
    found = within->findDescendant(name);
    if (!found) return nullptr;
    // A part that is not a container makes this null, which ends the search only if another name
    // follows; the last part may be a plain field.
    within = dynamic_cast<const pf::Container*>(found.get());
  }
  return found;
}

}  // namespace

pf::Ref<pf::TextField> findTextField(const pf::Container& root, std::string_view path) {
  return std::dynamic_pointer_cast<pf::TextField>(findPath(root, path));
}

pf::Ref<pf::Container> findContainer(const pf::Container& root, std::string_view path) {
  return std::dynamic_pointer_cast<pf::Container>(findPath(root, path));
}

pf::Ref<pf::TextField> requireTextField(const pf::Container& root, std::string_view path,
                                        std::string_view owner) {
  auto field = findTextField(root, path);
  if (!field)
    std::cerr << "localisation: no text field '" << path << "' in '" << owner
              << "'; its text is left as it is\n";
  return field;
}

void applyScriptFonts(pf::TextField& field, std::string_view lang) {
  if (usesDeviceFonts(lang)) {
    field.setFontMode(pf::FontMode::Device);
    field.setLanguage(std::string(lang));
  } else {
    field.setFontMode(pf::FontMode::Embedded);
  }
}

void styleComposerLabel(pf::TextField& field, std::string_view lang) {
  field.setSelectable(false);
  field.setRotation(0);
  applyScriptFonts(field, lang);
}

}  // namespace app
