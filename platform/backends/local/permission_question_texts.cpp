/*
 * The wording of the permission question is looked up by device language in a fixed table. The
 * code is tried as given, then normalised and split at its first '-', and the language part
 * decides, with special cases for Chinese and Norwegian. What is returned refers to the static
 * table, so it stays valid for the whole run.
 */
#include "platform/backends/local/permission_question_texts.h"

#include <array>
#include <cctype>
#include <string>

namespace pf {

namespace {

// The question as Android's own permission dialogs put it: the app by name, then allow and deny.
constexpr std::array<PermissionQuestionTexts, 18> kTable = {{
    {"en", "Allow Cooking to save your pictures to the gallery?", "Allow", "Don't allow"},
    {"fr", "Autoriser Cooking à enregistrer vos images dans la galerie ?", "Autoriser", "Ne pas autoriser"},
    {"es", "¿Permitir que Cooking guarde tus imágenes en la galería?", "Permitir", "No permitir"},
    {"de", "Cooking erlauben, deine Bilder in der Galerie zu speichern?", "Zulassen", "Nicht zulassen"},
    {"it", "Consentire a Cooking di salvare le tue immagini nella galleria?", "Consenti", "Non consentire"},
    {"pt", "Permitir que o Cooking salve suas imagens na galeria?", "Permitir", "Não permitir"},
    {"da", "Vil du tillade, at Cooking gemmer dine billeder i galleriet?", "Tillad", "Tillad ikke"},
    {"nl", "Cooking toestaan je afbeeldingen in de galerij op te slaan?", "Toestaan", "Niet toestaan"},
    {"fi", "Sallitaanko Cookingin tallentaa kuvasi galleriaan?", "Salli", "Älä salli"},
    {"no", "Vil du la Cooking lagre bildene dine i galleriet?", "Tillat", "Ikke tillat"},
    {"sv", "Vill du tillåta att Cooking sparar dina bilder i galleriet?", "Tillåt", "Tillåt inte"},
    {"tr", "Cooking uygulamasının resimlerinizi galeriye kaydetmesine izin verilsin mi?", "İzin ver",
     "İzin verme"},
    {"ru", "Разрешить приложению Cooking сохранять ваши изображения в галерее?", "Разрешить", "Запретить"},
    {"ko", "Cooking에서 갤러리에 사진을 저장하도록 허용하시겠습니까?", "허용", "허용 안함"},
    {"ja", "Cooking にギャラリーへの画像の保存を許可しますか？", "許可", "許可しない"},
    {"zh", "允许 Cooking 将您的图片保存到图库吗？", "允许", "不允许"},
    {"zh-CN", "允许 Cooking 将您的图片保存到图库吗？", "允许", "不允许"},
    {"zh-TW", "要允許 Cooking 將您的圖片儲存到相簿嗎？", "允許", "不允許"},
}};

// Compares case and all, so a lower-cased "zh-tw" does not find the "zh-TW" row.
const PermissionQuestionTexts* find(std::string_view code) {
  for (const auto& row : kTable)
    if (row.language == code) return &row;
  return nullptr;
}

// "zh_hk" and "ZH-hk" alike: lower case, '-' between the parts.
std::string normalised(std::string_view code) {
  // The cast to unsigned char matters, as std::tolower is undefined for negative values.
  std::string out(code);
  for (char& c : out) c = c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::span<const PermissionQuestionTexts> permissionQuestionTable() {
  return kTable;
}

const PermissionQuestionTexts& permissionQuestionTexts(std::string_view deviceLanguage) {
  // Has to use the code as given, before normalising changes the case of "zh-TW".
  if (const auto* exact = find(deviceLanguage)) return *exact;
  const std::string code = normalised(deviceLanguage);
  // "pt_BR" becomes "pt-br" and splits into "pt" and "br". Without a '-' the whole code is the
  // primary part and rest stays empty.
  const std::string primary = code.substr(0, code.find('-'));
  const std::string rest = code.size() > primary.size() ? code.substr(primary.size() + 1) : std::string();
  if (primary == "zh") {
    // Prefixes are enough, as more parts may follow: "zh-Hant-HK" leaves "hant-hk", which is
    // Traditional. In "zh-Hans-HK" the script comes first, so it is Simplified.
    bool isTraditional = rest.starts_with("hant") || rest.starts_with("tw") || rest.starts_with("hk") ||
                         rest.starts_with("mo");
    // Dereferenced unchecked, so these three rows must stay in the table; so must "no" below.
    return *find(isTraditional ? "zh-TW" : rest.empty() ? "zh" : "zh-CN");
  }
  if (primary == "nb" || primary == "nn") return *find("no");
  if (const auto* bare = find(primary)) return *bare;
  // The fallback is the first row, so English must stay at the front.
  return kTable.front();
}

}  // namespace pf
