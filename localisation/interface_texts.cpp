/*
 * Keeps the translated logo, panel and exit dialog texts in constant tables with one row per
 * language code. The public functions all find their row through rowFor, which falls back to the
 * first row, English, for a code it does not know. Nothing is allocated, and the results refer to
 * static data, so they stay valid for the whole run.
 */
#include "localisation/interface_texts.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace app {

namespace {

// The array size must follow the number of rows. Too many rows do not compile, but too few leave
// blank rows at the end, and an empty code would then match one of those instead of falling back
// to English. TitleBlock::Second marks the rows whose titles are not in Latin letters.
constexpr std::array<LogoTexts, 18> kLogoTexts = {{
    {"en", "COOKING", "For Girls", TitleBlock::First},
    {"fr", "CUISINE", "Pour les Filles", TitleBlock::First},
    {"es", "COCCIÓN", "Para las Niñas", TitleBlock::First},
    {"de", "KOCHEN", "Für Mädchen", TitleBlock::First},
    {"it", "COTTURA", "Per le Ragazze", TitleBlock::First},
    {"pt", "COZINHAR", "Para as Meninas", TitleBlock::First},
    {"da", "MADLAVNING", "For Piger", TitleBlock::First},
    {"nl", "KOKEN", "Voor meisjes", TitleBlock::First},
    {"fi", "RUOANLAITTO", "Tyttöjen", TitleBlock::First},
    {"no", "MATLAGING", "For jenter", TitleBlock::First},
    {"sv", "MATLAGNING", "För flickor", TitleBlock::First},
    {"tr", "PİŞİRME", "kızlar için", TitleBlock::First},
    {"ru", "ПРИГОТОВЛЕНИЕ", "для девочек", TitleBlock::Second},
    {"ko", "조리", "여자에 대 한", TitleBlock::Second},
    {"ja", "料理", "女の子のため", TitleBlock::Second},
    {"zh", "烹饪", "为女孩", TitleBlock::Second},
    {"zh-CN", "烹饪", "为女孩", TitleBlock::Second},
    {"zh-TW", "烹飪", "女孩", TitleBlock::Second},
}};

// rowFor finds rows through a member called code, so the row type of each table needs one.
struct PanelTag {
  std::string_view code;
  std::string_view text;
};

// "zh-CN" carries the traditional spelling, as the translation was delivered.
constexpr std::array<PanelTag, 18> kPanelTags = {{
    {"en", "Play New Games"},
    {"fr", "plus d'applications"},
    {"es", "más aplicaciones"},
    {"de", "mehr Apps"},
    {"it", "più applicazioni"},
    {"pt", "mais aplicativos"},
    {"da", "flere apps"},
    {"nl", "meer apps"},
    {"fi", "muut sovellukset"},
    {"no", "Flere apper"},
    {"sv", "Fler appar"},
    {"tr", "Daha fazla uygulama"},
    {"ru", "больше приложений"},
    {"ko", "더 많은 애플 리케이션"},
    {"ja", "より多くのアプリケーション"},
    {"zh", "更多应用程序"},
    {"zh-CN", "更多應用程序"},
    {"zh-TW", "更多應用程序"},
}};

// After the code come the question, the answer that stays and the answer that exits. All are plain
// strings, so two swapped answers would still compile.
constexpr std::array<ExitDialogTexts, 18> kExitDialogTexts = {{
    {"en", "There are other food items you can prepare. Do you really want to exit?", "No", "Yes"},
    {"fr", "Il y a des autres aliments, que vous pouvez préparer. Voulez-vous vraiment quitter?", "Non",
     "Oui"},
    {"es", "Hay otros alimentos que usted puede preparar. ¿Realmente desea salir?", "No", "Sí"},
    {"de", "Es gibt andere Nahrungsmittel, die Sie vorbereiten können. Möchten Sie wirklich beenden?", "Nein",
     "Ja"},
    {"it", "Ci sono altri elementi di cibo che si può preparare. Vuoi davvero uscire?", "No", "Sì"},
    {"pt", "Existem outros alimentos que você pode se preparar. Você realmente quer sair?", "Não", "Sim"},
    {"da", "Der er andre fødevarer, du kan forberede. Vil du afslutte?", "Ingen", "Ja"},
    {"nl", "Er zijn andere voedingsmiddelen die u kunt bereiden. Wil je echt om af te sluiten?", "Nee", "Ja"},
    {"fi", "On olemassa muita elintarvikkeita voit valmistaa. Haluatko poistua?", "Ei", "Kyllä"},
    {"no", "Det er andre matvarer du kan forberede. Vil du virkelig avslutte?", "nei", "ja"},
    {"sv", "Det finns andra matvaror som du kan förbereda. Vill du verkligen avsluta?", "Nej", "Ja"},
    {"tr", "Sen hazırlayabilirsiniz diğer besin öğeleri vardır. Gerçekten çıkmak istiyor musunuz?", "Hayır",
     "Evet"},
    {"ru", "Есть другие одеваются игры, которую вы все еще можете играть. Вы действительно хотите выйти?",
     "Нет", "Да"},
    {"ko", "다른 식품을 준비할 수 있다. 종료 하 시겠습니까?", "없음", "그래"},
    {"ja", "他の食品を準備することができますがあります。終了してもよろしいですか。", "いいえ", "はい"},
    {"zh", "有你可以准备其他食品。确实要退出吗？", "没", "是"},
    {"zh-CN", "有你可以准备其他食品。确实要退出吗？", "没", "是"},
    {"zh-TW", "有你可以準備其他食品。確實要退出嗎？", "沒", "是"},
}};

// Row 0 of every table is English, the fallback.
template <class Row, size_t N>
const Row& rowFor(const std::array<Row, N>& table, std::string_view code) {
  // Matches the whole code, case included: "zh-TW" finds its own row, but "zh-HK" or "FR" ends up
  // with English. Regional device codes therefore have to be resolved before they get here.
  auto it = std::ranges::find(table, code, &Row::code);
  // The fallback goes by position, so a different row placed first would be shown for every
  // unknown code. Builds with assertions on catch that at the first lookup.
  assert(table.front().code == "en");
  return it != table.end() ? *it : table.front();
}

}  // namespace

const LogoTexts& logoTexts(std::string_view code) {
  return rowFor(kLogoTexts, code);
}

std::string_view panelTagText(std::string_view code) {
  return rowFor(kPanelTags, code).text;
}

const ExitDialogTexts& exitDialogTexts(std::string_view code) {
  return rowFor(kExitDialogTexts, code);
}

std::string_view panelTitleBlockName(std::string_view code) {
  // The block follows the logo row, so the two cannot disagree: "ru" gives appName2, "tr" gives
  // appName1, and an unknown code gives appName1 through the English row.
  return logoTexts(code).panelBlock == TitleBlock::Second ? "appName2" : "appName1";
}

}  // namespace app
