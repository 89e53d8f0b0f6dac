/*
 * Writes the texts of one language into named fields of the panel and the exit dialog. Dialog
 * labels and the tag share one route: find the field, set its fonts and rotation, then set its
 * text. The title blocks get text only, and their visibility is switched by the block named in the
 * language's logo row. A field that is not found is skipped, so the remaining ones are still
 * filled.
 */
#include "localisation/panel_texts.h"

#include <iostream>
#include <string>

#include "localisation/interface_texts.h"
#include "localisation/language.h"
#include "localisation/text_field_rules.h"

namespace app {

namespace {

// Device-font languages also stand upright; the others keep the designed rotation.
void applyPanelFonts(pf::TextField& field, std::string_view lang) {
  applyScriptFonts(field, lang);
  if (usesDeviceFonts(lang)) field.setRotation(0);
}

void writeText(const pf::Container& root, std::string_view path, std::string_view owner,
               std::string_view lang, std::string_view text) {
  if (auto field = requireTextField(root, path, owner)) {
    applyPanelFonts(*field, lang);
    field->setText(std::string(text));
  }
}

void fillLogo(const pf::Container& block, std::string_view owner, const LogoTexts& texts) {
  // The title blocks keep their designed fonts: the language picks the block instead.
  if (auto title = requireTextField(block, "logoTxt.dressup", owner))
    title->setText(std::string(texts.title));
  if (auto subtitle = requireTextField(block, "logoTxt.girls", owner))
    subtitle->setText(std::string(texts.subtitle));
}

}  // namespace

void fillExitDialogTexts(std::string_view lang, pf::Container& dialog) {
  const ExitDialogTexts& texts = exitDialogTexts(lang);
  constexpr std::string_view owner = "containerMoreApp1";
  writeText(dialog, "BckdownAlertBox.downloadtxt", owner, lang, texts.question);
  writeText(dialog, "BckdownAlertBox.btndialogno.No", owner, lang, texts.noLabel);
  writeText(dialog, "BckdownAlertBox.btndialogyes.Yes", owner, lang, texts.yesLabel);
}

void fillPanelTagText(std::string_view lang, pf::Container& panel) {
  writeText(panel, "moreAppTag.txt", "containerMoreApp", lang, panelTagText(lang));
}

void fillPanelTitleBlocks(std::string_view lang, pf::Container& panel) {
  // Only fonts and rotation are set here; the tag's text is left as fillPanelTagText wrote it.
  if (auto tag = requireTextField(panel, "moreAppTag.txt", "containerMoreApp")) applyPanelFonts(*tag, lang);

  auto first = findContainer(panel, "appName1");
  auto second = findContainer(panel, "appName2");
  const LogoTexts& texts = logoTexts(lang);
  bool showsSecond = texts.panelBlock == TitleBlock::Second;
  // The first block is filled even while hidden, whereas the second is filled only when it shows.
  if (first) {
    first->setVisible(!showsSecond);
    fillLogo(*first, "appName1", texts);
  }
  if (second) {
    second->setVisible(showsSecond);
    if (showsSecond) fillLogo(*second, "appName2", texts);
  }
  // A missing first block is always reported, a missing second one only when this language's row
  // picks it. The check comes after the filling, so whichever block exists has already been
  // handled.
  if (!first || (showsSecond && !second))
    std::cerr << "localisation: the panel lacks a title block (appName1, appName2)\n";
}

}  // namespace app
