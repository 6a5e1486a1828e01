/*
 * Reads names out of a search pack, picking one variant where a name exists in several languages.
 * The constructor loads the pack's language table and refuses a pack whose table does not fit;
 * later name lookups take a fresh reader and answer with an empty name when nothing can be read. A
 * reference either carries a single name's position, told by IsMultilangOffset, or points to a
 * variant table that GetMultilangNameEntries loads. The language indices in those variants are
 * positions in m_languages.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CMultilangNameCache.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CSearchPack.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchPackError.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/Utils/ShortString.h"

#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace Search
{
namespace
{
constexpr uint32_t kVariantSize = 5;
// The indices of 255 languages run from 0 to 254, which leaves 255 free for getLanguageIndex to
// mean not found.
constexpr uint32_t kMaxLanguages = 255;
// The bytes a name's first read takes: its length byte and the whole text of most names.
constexpr uint32_t kNameWindow = 64;

// readShortString at the offset, its length and the start of its text in one read: nothing reads on after a name.
bool ReadNameAt(CSearchBundle::Reader& reader, uint32_t offset, Root::CString& name)
{
    std::array<char, kNameWindow> window;
    if (!reader.seekNames(offset))
        return false;
    const uint32_t size = std::min(kNameWindow, reader.remaining());
    // Bytes past the name that the file cannot give do not fail it: it is read again by its length alone.
    if (size == 0 || !reader.read(window.data(), size))
        return reader.seekNames(offset) && reader.readShortString(name);
    const uint32_t length = static_cast<uint8_t>(window[0]);
    // A length byte of 100 with a full window gives 63 bytes here; the other 37 are read below
    // from where the window ended. A name of 10 bytes is complete already, and the rest of the
    // window is ignored.
    const uint32_t inWindow = std::min(length, size - 1);
    std::string text(window.data() + 1, inWindow);
    text.resize(length);
    // When the window was cut short by the section's end, nothing remains to read, so a name that
    // claims to run past the section fails here.
    if (inWindow < length && !reader.read(text.data() + inWindow, length - inWindow))
        return false;
    StreamUtils::KeepValidUtf8(text);
    name = Root::CString(std::move(text));
    return true;
}
}  // namespace

std::vector<MultilangNameEntry> GetMultilangNameEntries(CSearchBundle& bundle, uint32_t reference)
{
    std::vector<MultilangNameEntry> entries;
    if (IsMultilangOffset(reference))
        return entries;
    auto reader = bundle.getReader();
    uint32_t count = 0;
    // The product is taken in 64 bits: a count of 0x33333334 times 5 would wrap to 4 in 32 bits
    // and pass the check, and the entries would then be sized by that count.
    if (!reader || !reader->seekMultilang(reference) || !reader->readValue(count) ||
        uint64_t(count) * kVariantSize > reader->remaining())
        return entries;
    entries.resize(count);
    for (MultilangNameEntry& entry : entries)
    {
        if (!reader->readValue(entry.m_name) || !reader->readValue(entry.m_language))
            return {};
    }
    return entries;
}

CMultilangNameCache::CMultilangNameCache(CSearchPack& pack) : m_bundle(pack)
{
    auto reader = pack.getReader();
    // An empty section has to be caught here, since seeking to position 0 of it fails and would
    // refuse the pack.
    if (!reader || pack.GetSectionSize(ESearchPackSection::Multilang) == 0)
        return;
    uint32_t count = 0;
    uint8_t defaults = 0;
    if (!reader->seekMultilang(0) || !reader->readValue(count) || !reader->readValue(defaults))
        RefusePack(pack.GetIso(), "the language table cannot be read");
    if (count > kMaxLanguages || uint64_t(count) * 4 > reader->remaining())
        RefusePack(pack.GetIso(), "a language table of " + std::to_string(count) + " languages in a section of " +
                                      std::to_string(pack.GetSectionSize(ESearchPackSection::Multilang)) + " bytes");
    // The defaults are the first entries of the table, as getName tests them by index, so they
    // cannot outnumber it.
    if (defaults > count)
        RefusePack(pack.GetIso(), std::to_string(defaults) + " default languages of " + std::to_string(count));
    // All positions are collected before any code text is read, because ReadNameAt moves this
    // reader to the names section.
    std::vector<uint32_t> codes(count);
    for (uint32_t& code : codes)
    {
        if (!reader->readValue(code))
            RefusePack(pack.GetIso(), "the language table cannot be read");
    }
    for (const uint32_t code : codes)
    {
        Root::CString text;
        if (!ReadNameAt(*reader, code, text))
            RefusePack(pack.GetIso(), "the language code at name position " + std::to_string(code) + " cannot be read");
        try
        {
            const Library::CIso language(text.GetBuffer());
            m_languages.push_back({language, LanguageUtils::GetLanguageKeyboardId(language)});
        }
        catch (const std::invalid_argument&)
        {
            RefusePack(pack.GetIso(), "the language code '" + std::string(text.GetBuffer()) + "' is no map language");
        }
    }
    m_nDefaultLanguages = defaults;
}

Root::CString CMultilangNameCache::getName(uint32_t offset)
{
    if (offset == kNone)
        return {};
    auto reader = m_bundle.getReader();
    Root::CString name;
    if (!reader || !ReadNameAt(*reader, offset, name))
        return {};
    return name;
}

Root::CString CMultilangNameCache::getName(uint32_t reference, uint8_t languageIndex)
{
    if (IsMultilangOffset(reference))
        return getName(CleanMultilangFlag(reference));
    const std::vector<MultilangNameEntry> entries = GetMultilangNameEntries(m_bundle, reference);
    for (const MultilangNameEntry& entry : entries)
    {
        if (entry.m_language == languageIndex)
            return getName(entry.m_name);
    }
    MORVA_LOG(Error) << "No name alternative for language " << getLanguageIso(languageIndex).GetText();
    return entries.empty() ? Root::CString() : getName(entries.front().m_name);
}

Root::CString CMultilangNameCache::getName(uint32_t reference, const Library::CIso& language)
{
    return getName(reference, getLanguageIndex(language), LanguageUtils::GetLanguageKeyboardId(language));
}

// Prefers the variant in the asked language, then one of a default language with the same
// keyboard, then the first variant. Take two defaults and variants in languages 0, 2 and 1, none
// of them the asked one, where only 2 and 1 have the asked keyboard: the keyboard loop stops at 2,
// which is no default, and the variant of language 0 is returned.
Root::CString CMultilangNameCache::getName(uint32_t reference, uint8_t languageIndex,
                                           LanguageUtils::KeyboardId keyboardId)
{
    if (IsMultilangOffset(reference))
        return getName(CleanMultilangFlag(reference));
    const std::vector<MultilangNameEntry> entries = GetMultilangNameEntries(m_bundle, reference);
    if (entries.empty())
        return {};
    for (const MultilangNameEntry& entry : entries)
    {
        if (entry.m_language == languageIndex)
            return getName(entry.m_name);
    }
    for (const MultilangNameEntry& entry : entries)
    {
        if (GetKeyboardId(entry.m_language) == keyboardId)
        {
            // Only a default language's variant stands in; the search does not look further.
            if (entry.m_language < m_nDefaultLanguages)
                return getName(entry.m_name);
            break;
        }
    }
    return getName(entries.front().m_name);
}

uint32_t CMultilangNameCache::getMultilangNameOffset(uint32_t reference, uint8_t variantIndex)
{
    if (IsMultilangOffset(reference))
        return CleanMultilangFlag(reference);
    const std::vector<MultilangNameEntry> entries = GetMultilangNameEntries(m_bundle, reference);
    if (entries.empty())
        return kNone;
    // variantIndex counts the table's entries and is no language index; one past the end, such as
    // 3 in a table of 2, takes the first.
    return entries[variantIndex < entries.size() ? variantIndex : 0].m_name;
}

uint8_t CMultilangNameCache::getLanguageIndex(const Library::CIso& language) const
{
    for (size_t i = 0; i < m_languages.size(); ++i)
    {
        if (m_languages[i].m_language == language)
            return static_cast<uint8_t>(i);
    }
    return 255;
}

LanguageUtils::KeyboardId CMultilangNameCache::GetKeyboardId(uint8_t languageIndex) const
{
    return languageIndex < m_languages.size() ? m_languages[languageIndex].m_keyboard : LanguageUtils::kUnknownKeyboard;
}

Library::CIso CMultilangNameCache::getLanguageIso(uint8_t languageIndex) const
{
    return languageIndex < m_languages.size() ? m_languages[languageIndex].m_language : Library::CIso();
}
}  // namespace Search
