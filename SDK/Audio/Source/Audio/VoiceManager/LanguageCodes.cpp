/*
 * Turns a language tag into a voice code by exact lookup in a table written out below. The first
 * call flattens the rows into one hash map from tag to code; later calls only lowercase the tag
 * and search that map. A tag without an entry gets the code of the "any" row, so a lookup has no
 * failure result to check for.
 */
#include "Audio/Source/Audio/VoiceManager/CVoiceManager.h"

#include <unordered_map>

namespace Audio
{
namespace
{
struct Codes
{
    const char* iso;
    std::vector<const char*> tags;
};

// The voice codes that voice packages carry in "ISO", and the language tags that lead to them: the system's own
// table, not a published code list (some tags lead to another country's voice).
const Codes kCodes[] = {
    {"any", {"any"}},
    {"uae", {"ar", "ar-ae", "ar-bh", "ar-dz", "ar-eg", "ar-iq", "ar-jo", "ar-kw", "ar-lb", "ar-ly", "ar-ma", "ar-om",
             "ar-qa", "ar-sa", "ar-sy", "ar-tn", "ar-ye"}},
    {"aze", {"az", "az-az"}},
    {"bgr", {"bg", "bg-bg"}},
    {"cat", {"ca", "ca-es"}},
    {"cze", {"cs", "cs-cz"}},
    {"gbr", {"cy", "cy-gb", "en", "en-bz", "en-cb", "en-gb", "en-ie", "en-jm", "en-nz", "en-ph", "en-tt", "en-za",
             "en-zw"}},
    {"deu", {"de", "de-at", "de-ch", "de-de", "de-li", "de-lu"}},
    {"grc", {"el", "el-gr"}},
    {"aus", {"en-au"}},
    {"usa", {"en-ca", "en-us"}},
    {"esp", {"es", "es-es", "eu", "eu-es", "gl", "gl-es"}},
    {"col", {"es-ar", "es-bo", "es-cl", "es-co", "es-cr", "es-do", "es-ec", "es-gt", "es-hn", "es-mx", "es-ni", "es-pa",
             "es-pe", "es-pr", "es-py", "es-sv", "es-uy", "es-ve"}},
    {"irn", {"fa", "fa-ir"}},
    {"fin", {"fi", "fi-fi"}},
    {"fra", {"fr", "fr-be", "fr-ca", "fr-ch", "fr-fr", "fr-lu", "fr-mc"}},
    {"ind", {"gu", "gu-in", "hi", "hi-in", "kn", "kn-in", "pa", "pa-in", "ta", "ta-in", "te", "te-in"}},
    {"hrv", {"hr", "hr-ba", "hr-hr"}},
    {"hun", {"hu", "hu-hu"}},
    {"idn", {"id", "id-id"}},
    {"ita", {"it", "it-ch", "it-it"}},
    {"jap", {"ja", "ja-jp"}},
    {"kaz", {"kk", "kk-kz"}},
    {"nor", {"nb", "nb-no", "nn-no"}},
    {"nld", {"nl", "nl-be", "nl-nl"}},
    {"pol", {"pl", "pl-pl"}},
    {"bra", {"pt", "pt-br", "pt-pt"}},
    {"rou", {"ro", "ro-ro"}},
    {"rus", {"ru", "ru-ru"}},
    {"svk", {"sk", "sk-sk"}},
    {"srb", {"sr-ba", "sr-sp"}},
    {"swe", {"sv", "sv-fi", "sv-se"}},
    {"tha", {"th", "th-th"}},
    {"chn", {"zh", "zh-cn", "zh-hk", "zh-mo", "zh-sg", "zh-tw"}},
};
}  // namespace

// The result refers into the function's static map, so it stays valid after the call. There is no
// fallback from a region to its language: "de-AT" is lowered to "de-at" and gives "deu", while
// "en-fr" is not listed and gives "any", although "en" alone would give "gbr".
const Library::CIso& CVoiceManager::LangIsoToIso(const Root::CString& languageTag)
{
    static const std::unordered_map<std::string, Library::CIso> s_table = [] {
        std::unordered_map<std::string, Library::CIso> table;
        for (const Codes& codes : kCodes)
            for (const char* tag : codes.tags)
                table.emplace(tag, Library::CIso(codes.iso));
        return table;
    }();
    // The keys are lower case and the comparison is exact, hence a lowered copy of the argument.
    Root::CString lower = languageTag;
    lower.MakeLower();
    const auto found = s_table.find(lower.GetBuffer());
    // at() throws when its key is absent, so the "any" row has to stay in the table.
    return found == s_table.end() ? s_table.at("any") : found->second;
}
}  // namespace Audio
