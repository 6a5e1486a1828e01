/*
 * Settles the language code a search uses and maps such codes to keyboard numbers. A request's tag
 * is converted first; when that yields nothing, the current tag is used, which is the one set last
 * or, while that is empty, the device's. The set tag is shared between threads behind a mutex,
 * while its converted code is kept per thread.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/Utils/LanguageUtils.h"

#include "Library/Source/Codes/LanguageCodes.h"

#include "PAL/Device/CLowDevice.h"

#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Search::LanguageUtils
{
namespace
{
// The languages of each keyboard, three-letter map language codes separated by spaces.
struct KeyboardGroup
{
    KeyboardId keyboard;
    // Exactly one space must stand between codes, also where two literals join, since the table is
    // cut at fixed steps.
    std::string_view languages;
};

// clang-format off
const KeyboardGroup kKeyboardGroups[] = {
    {1, "und scr cze dan dut eng fin fre ger hun ita nor pol por bra rum scc slo slv spa swe tur lav may "
        "ind thl alb cat bun bos bet rul roh baq glg val est gle gla lit mlt chl grl wel srd spx spy enc "
        "enu ptb spm spr frc bat bre cel ukl bur fao fry gem ice khm lao lat ltz map mat mol myn oci paa "
        "roa scl sco scy sla smi vie wen but grt mne sct ena idn bex box bux crx czx esx grx hux kor kox "
        "lax lix max mlx mnx mox pox pyn rmx rst rux scx six slx srx the tux ukt ukx are hex kax vix sml"},
    {2, "bul rus bel mac ukr srb kaz smc"},
    {3, "gre grc"},
    {4, "ara kur"},
    {5, "heb"},
    {6, "tha"},
    {7, "jpn"},
    {8, "chi cht"},
};
// clang-format on

const std::unordered_map<Library::CIso, KeyboardId>& KeyboardTable()
{
    static const std::unordered_map<Library::CIso, KeyboardId> table = []
    {
        std::unordered_map<Library::CIso, KeyboardId> built;
        for (const KeyboardGroup& group : kKeyboardGroups)
        {
            // Three letters and a space make a step of 4: "bul rus" gives offsets 0 and 4. A code
            // listed under two keyboards keeps the first, as emplace does not overwrite.
            for (size_t at = 0; at < group.languages.size(); at += 4)
                built.emplace(Library::CIso(std::string(group.languages.substr(at, 3)).c_str()), group.keyboard);
        }
        return built;
    }();
    return table;
}

// The process's language, set by the search module; reads come from every search thread.
struct CurrentTag
{
    std::mutex mutex;
    Root::CString tag;
};

CurrentTag& Current()
{
    static CurrentTag current;
    return current;
}

Root::CString DeviceLanguageTag()
{
    std::string language;
    CLowDevice::DeviceGetSystemLanguage(language);
    // A device string "a;de_DE" becomes "de_DE" here and "de-DE" after the loop.
    if (const size_t semicolon = language.find(';'); semicolon != std::string::npos)
        language.erase(0, semicolon + 1);
    for (char& c : language)
    {
        if (c == '_')
            c = '-';
    }
    return Root::CString(language);
}
}  // namespace

Root::CString GetCurrentLanguageTag()
{
    {
        // The tag is copied out under the lock, and the lock is released before the device is
        // asked.
        CurrentTag& current = Current();
        std::lock_guard lock(current.mutex);
        if (!current.tag.IsEmpty())
            return current.tag;
    }
    return DeviceLanguageTag();
}

Library::CIso GetCurrentLanguageIso()
{
    // Every search asks for the code of the same tag: each thread keeps the last tag it converted with its code.
    thread_local Root::CString t_convertedTag;
    thread_local Library::CIso t_converted;
    Root::CString tag = GetCurrentLanguageTag();
    // Comparing tags lets each thread notice a newly set language at its next call, with no signal
    // between threads.
    if (tag != t_convertedTag)
    {
        // Converted before the tag is moved away below.
        t_converted = Library::IsoUtils::ConvertLanguageTagToIso(Library::CLangTag(tag));
        t_convertedTag = std::move(tag);
    }
    return t_converted;
}

void SetCurrentLanguageTag(const Root::CString& tag)
{
    CurrentTag& current = Current();
    std::lock_guard lock(current.mutex);
    // Setting an empty tag returns to the device's language.
    current.tag = tag;
}

Library::CIso GetIsoFromLanguageTag(const Root::CString& tag)
{
    // Most requests name no language: nothing to look up.
    if (tag.IsEmpty())
        return GetCurrentLanguageIso();
    const Library::CIso iso = Library::IsoUtils::ConvertLanguageTagToIso(Library::CLangTag(tag));
    return iso.IsEmpty() ? GetCurrentLanguageIso() : iso;
}

KeyboardId GetLanguageKeyboardId(const Library::CIso& language)
{
    if (language.IsEmpty())
        return kUnknownKeyboard;
    // Needs no lock: the table is built once, on first use, and only read afterwards.
    const auto& table = KeyboardTable();
    const auto found = table.find(language);
    return found == table.end() ? kUnknownKeyboard : found->second;
}
}  // namespace Search::LanguageUtils
