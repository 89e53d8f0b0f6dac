#include "localisation/home_logo.h"

#include <iostream>

#include "localisation/interface_texts.h"
#include "localisation/language.h"
#include "localisation/text_field_rules.h"

namespace app {

namespace {

void setFontMode(pf::TextField* field, pf::FontMode mode, std::string_view lang) {
  if (!field) return;
  field->setFontMode(mode);
  if (mode == pf::FontMode::Device) field->setLanguage(std::string(lang));
}

pf::TextFormat sizedAt(double size) {
  pf::TextFormat format;
  format.size = size;
  return format;
}

}  // namespace

void chooseLanguage(std::string& lang, pf::Container* logo, const AnalyticsEventSink& logEvent) {
  if (logEvent) logEvent(std::string(kDeviceLanguageEvent) + lang);

  pf::Ref<pf::TextField> title, subtitle;
  if (logo) {
    title = requireTextField(*logo, "dressup", "logoTxt");
    subtitle = requireTextField(*logo, "girls", "logoTxt");
  } else {
    std::cerr << "localisation: the home screen has no logoTxt; its texts are not set\n";
  }
  for (auto* field : {title.get(), subtitle.get()})
    if (field) field->setSelectable(false);

  lang = resolveLanguage(lang);
  const LogoTexts& texts = logoTexts(lang);
  if (title) title->setText(std::string(texts.title));
  if (subtitle) subtitle->setText(std::string(texts.subtitle));

  // English keeps the size the artwork was designed with; the translations are longer.
  if (lang != kFallbackLanguage && title) title->setTextFormat(sizedAt(kTranslatedTitleSize));

  pf::FontMode mode = pf::FontMode::Embedded;
  if (usesDeviceFonts(lang)) {
    mode = pf::FontMode::Device;
    // Set in a device face the title stands upright; the subtitle keeps its designed rotation.
    if (title) title->setRotation(0);
  } else if (lang == "tr") {
    // Turkish letters such as İ and Ş need a device face. The default format applies to text
    // written later, so it shows from the next home setup on, when the same fields are filled again.
    mode = pf::FontMode::Device;
    pf::TextFormat centred;
    centred.font = std::string(kLogoFont);
    centred.align = pf::TextAlign::Center;
    for (auto* field : {title.get(), subtitle.get()})
      if (field) field->setDefaultFormat(centred);
  }
  setFontMode(title.get(), mode, lang);
  setFontMode(subtitle.get(), mode, lang);
}

}  // namespace app
