// Reading of "data/tmce.xml": a root element holding one "object" named "Traffic::CTmcMessageParser" with the maps
// "special_events" (event code to the six event fields) and "country_codes" (TMC country code to "nr_to_iso",
// location table number to country code). A map is a list of "data" elements, each with a "key" and a "value"
// whose attribute "value" holds the text; an optional attribute "size" must match the entries read. Reading stops
// at the first thing it cannot take: what was read before stays.

#include "Library/Source/App/CStorageFolders.h"
#include "Library/Source/File/CFile.h"
#include "Root/Source/Log/Log.h"
#include "Traffic/Source/Struct/TmcMessageParser.h"

#include <tinyxml2.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace Traffic
{
namespace
{
using tinyxml2::XMLElement;

// Reads a whole decimal number up to the limit: with 65535 as limit, "70000" is refused, and so
// are "12a" and an empty text. A leading minus is refused beforehand because strtoul would accept
// it and wrap the value.
std::optional<unsigned long> Unsigned(const char* text, unsigned long limit)
{
    if (!text || !*text || *text == '-' || *text == '+')
        return std::nullopt;
    char* end = nullptr;
    // strtoul sets errno on overflow but does not clear it on success, so an old error would make
    // a good number fail.
    errno = 0;
    const unsigned long value = std::strtoul(text, &end, 10);
    if (*end != 0 || errno != 0 || value > limit)
        return std::nullopt;
    return value;
}

// A missing parent, child or attribute all end as null, so callers need just one check.
const char* ValueOf(const XMLElement* parent, const char* child)
{
    const XMLElement* element = parent ? parent->FirstChildElement(child) : nullptr;
    return element ? element->Attribute("value") : nullptr;
}

// Reads the map's entries with readEntry(key, value element); false when an entry or the size cannot be taken.
bool ReadMap(const XMLElement* map, const std::function<bool(uint16_t, const XMLElement&)>& readEntry)
{
    if (!map)
        return false;
    size_t count = 0;
    for (const XMLElement* data = map->FirstChildElement("data"); data; data = data->NextSiblingElement("data"))
    {
        const XMLElement* key = data->FirstChildElement("key");
        const XMLElement* value = data->FirstChildElement("value");
        // An incomplete entry is skipped and not counted, so a "size" that includes it makes the
        // map fail at the end.
        if (!key || !value)
            continue;
        const std::optional<unsigned long> number = Unsigned(key->Attribute("value"), 0xFFFF);
        if (!number || !readEntry(static_cast<uint16_t>(*number), *value))
            return false;
        // Counts entries read, not entries stored: a repeated key counts again although the first
        // entry is kept.
        ++count;
    }
    const char* size = map->Attribute("size");
    // A size that is no number yields an empty optional, which equals no count, so it fails like a
    // wrong one. Entries already handed to readEntry stay.
    return !size || Unsigned(size, ~0ul) == count;
}

// All six fields are required. The event is assigned only after every number has been parsed, so a
// failure leaves it as it was.
bool ReadEvent(const XMLElement& value, CTmcEvent& event)
{
    const char* id = ValueOf(&value, "id");
    const char* phrases = ValueOf(&value, "phrase_codes");
    const char* avoid = ValueOf(&value, "avoid");
    const char* row = ValueOf(&value, "row");
    const char* updateClass = ValueOf(&value, "update_class");
    const char* description = ValueOf(&value, "description");
    if (!id || !phrases || !avoid || !row || !updateClass || !description)
        return false;
    // The limits match the field widths, so the narrowing casts below lose nothing.
    const std::optional<unsigned long> idValue = Unsigned(id, 0xFFFF);
    const std::optional<unsigned long> rowValue = Unsigned(row, 0xFFFF);
    const std::optional<unsigned long> classValue = Unsigned(updateClass, 0xFF);
    if (!idValue || !rowValue || !classValue)
        return false;
    // The values follow the order of the members of CTmcEvent. Any avoid text other than "true",
    // in whatever case, counts as false.
    event = {static_cast<uint16_t>(*idValue), Root::CString(phrases), Root::CString(avoid).CompareNoCase("true") == 0,
             static_cast<uint16_t>(*rowValue), static_cast<uint8_t>(*classValue), Root::CString(description)};
    return true;
}

// Tells an empty text from an unusable one: empty gives a default code and the entry is kept,
// while a missing text, one outside 3 to 5 characters or one the constructor throws on gives no
// value and stops the map.
std::optional<Library::CIso> Country(const char* text)
{
    if (!text)
        return std::nullopt;
    if (!*text)
        return Library::CIso();
    const size_t length = std::strlen(text);
    if (length < 3 || length > 5)
        return std::nullopt;
    try
    {
        return Library::CIso(text);
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}
}  // namespace

// Fills the parser's maps directly and does not clear them first, so on a second call entries
// already present win over those in the file.
int CTmcMessageParser::_SetTMCDefFile(const Root::CString& relative)
{
    const Root::CFilePath path =
        Library::CStorageFolders::GetPath(Library::CStorageFolders::EPathType::PathResources, Root::CFilePath(relative));
    Library::CFile file;
    if (!file.Open(path, Library::CFile::EAccessMode::Read).IsSuccess())
    {
        MORVA_LOG(Warn) << "TMC event table " << path.GetBuffer() << " not found";
        return FileNotOpened;
    }
    std::vector<char> text(file.GetLength());
    unsigned int got = 0;
    // An empty file counts as read but then fails to parse, so it ends as FileNotLoaded and not as
    // FileNotOpened.
    const bool read = text.empty() || (file.Read(text.data(), text.size(), &got).IsSuccess() && got == text.size());
    // Owns all the elements, so it has to outlive object and the reading of both maps.
    tinyxml2::XMLDocument document;
    const XMLElement* object = nullptr;
    if (read && document.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS && document.FirstChildElement())
    {
        for (object = document.FirstChildElement()->FirstChildElement("object"); object;
             object = object->NextSiblingElement("object"))
        {
            const char* name = object->Attribute("name");
            // An object without a name is accepted as well; one with a different name is passed
            // over.
            if (!name || !*name || std::strcmp(name, "Traffic::CTmcMessageParser") == 0)
                break;
        }
    }
    const auto readEvent = [this](uint16_t code, const XMLElement& value)
    {
        CTmcEvent event;
        if (!ReadEvent(value, event))
            return false;
        m_mapSpecialEvents.emplace(code, std::move(event));  // a repeated key keeps the first entry
        return true;
    };
    const auto readCountry = [this](uint16_t countryCode, const XMLElement& value)
    {
        // Collected apart and stored only when the whole inner map was read, so a country is not
        // kept with half its tables. The events, in contrast, are stored one by one.
        CountryTables tables;
        const bool read = ReadMap(value.FirstChildElement("nr_to_iso"),
                                  [&tables](uint16_t table, const XMLElement& country)
                                  {
                                      const std::optional<Library::CIso> iso = Country(country.Attribute("value"));
                                      if (iso)
                                          tables.emplace(table, *iso);
                                      return iso.has_value();
                                  });
        if (read)
            m_mapCountryCodes.emplace(countryCode, std::move(tables));
        return read;
    };
    // The order matters on failure: if the events cannot be read in full, the country codes are
    // not tried, and the events stored so far remain even though FileNotLoaded is returned.
    if (!object || !ReadMap(object->FirstChildElement("special_events"), readEvent) ||
        !ReadMap(object->FirstChildElement("country_codes"), readCountry))
    {
        MORVA_LOG(Error) << "TMC event table " << path.GetBuffer() << " did not load";
        return FileNotLoaded;
    }
    return FileRead;
}
}  // namespace Traffic
