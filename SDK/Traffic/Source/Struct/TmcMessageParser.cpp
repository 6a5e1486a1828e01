/*
 * Turns TMC event codes into info types, show and avoid flags, finds the country behind a location
 * table, and fills traffic entries from received messages. Public questions that need the tables
 * call Load first, while the private _GetEventInfo relies on its caller having done so. An event's
 * text is cut into phrases, which _GetEventCodes decodes and _GetInfoType and _GetShowType
 * classify. The composite id functions are plain bit packing and need no table.
 */
#include "Traffic/Source/Struct/TmcMessageParser.h"

#include "Traffic/Source/Struct/TrafficData.h"
#include "Traffic/Source/Struct/TrafficEntry.h"

namespace Traffic
{
namespace
{
// The next phrase code of the text, cut off it: the part before the first "."; the whole text when there is no "."
// or it stands first.
std::string TakePhrase(std::string& text)
{
    const size_t dot = text.find('.');
    if (dot == std::string::npos || dot == 0)
        return std::exchange(text, std::string());
    std::string phrase = text.substr(0, dot);
    text.erase(0, dot + 1);
    return phrase;
}
}  // namespace

CTmcMessageParser::CTmcMessageParser() : CTmcMessageParser("data/tmce.xml") {}

CTmcMessageParser::CTmcMessageParser(const Root::CString& file)
    : m_strFile(file), m_setRotatedEvents{494, 735, 799, 938, 943, 945, 947, 949, 956, 957, 961, 965,
                         969, 993, 995, 1485, 1527, 1541, 1555, 1559, 1563, 1567, 1580}
{
    m_mapSpecialEvents.max_load_factor(1.0f);
    m_mapCountryCodes.max_load_factor(1.0f);
}

// Threads that arrive during the first read wait in call_once until it has returned, so they don't
// look into half-filled tables. The result code is dropped, so a read that returns a failure still
// counts as done and is not repeated.
void CTmcMessageParser::Load() const
{
    // The parser is made non-const (a singleton or a member); the tables are filled once, before any question.
    std::call_once(m_loaded, [this] { const_cast<CTmcMessageParser*>(this)->_SetTMCDefFile(m_strFile); });
}

// The mask of appended types starts empty here, so repeats are left out within this call; types
// the caller already had in infoTypes may come again.
int CTmcMessageParser::GetEventInfo(uint16_t eventCode, std::vector<int>& infoTypes, bool& show, bool& avoid) const
{
    Load();
    uint64_t appended = 0;
    return _GetEventInfo(eventCode, infoTypes, show, avoid, appended);
}

// Needs loaded tables. An unreadable phrase ends the call, but avoid and the types of the phrases
// before it have been written by then.
int CTmcMessageParser::_GetEventInfo(uint16_t eventCode, std::vector<int>& infoTypes, bool& show, bool& avoid,
                                     uint64_t& appended) const
{
    const auto found = m_mapSpecialEvents.find(eventCode);
    if (found == m_mapSpecialEvents.end())
        return EventUnknown;
    std::string text = found->second.m_strREntry.GetBuffer();
    if (text.empty())
        return EventWithoutPhrases;
    // "A1.B2.C3" becomes "B2.C3.A1". The order matters because infoTypes keeps the order in which
    // types first turn up.
    if (const size_t dot = text.find('.'); m_setRotatedEvents.contains(eventCode) && dot != std::string::npos &&
                                           dot != 0)
        text = text.substr(dot + 1) + "." + text.substr(0, dot);
    avoid = found->second.m_bAvoid;
    while (!text.empty())
    {
        const std::string phrase = TakePhrase(text);
        if (phrase.empty())
            break;
        PhraseCode code;
        if (!_GetEventCodes(phrase, code))
            return EventPhraseUnreadable;
        const int info = _GetInfoType(code);
        // _GetInfoType yields 1 to 44, so each type has a bit of its own. A type of 64 or more
        // would share a bit with a smaller one and could be dropped as a repeat.
        const uint64_t bit = uint64_t{1} << (info % 64);
        if ((appended & bit) == 0)
        {
            appended |= bit;
            infoTypes.push_back(info);
        }
        // show is set but not cleared, so a true passed in by the caller survives.
        if (_GetShowType(code) == 2)
            show = true;
    }
    return EventFound;
}

// Direction 1, country 13, table 1 and location 12345 give 0x1D013039. The country code must stay
// within 15, or it would spill into the direction bit.
uint32_t CTmcMessageParser::MakeCompositeId(const CTmcMessage& message)
{
    return (uint32_t{message.m_nDirection} << 28) | (uint32_t{message.m_nCountryCode} << 24) |
           (uint32_t{message.m_nTableNumber} << 16) | message.m_nLocationCode;
}

// One bit is read for the direction and bits 29 to 31 are ignored; the other fields of the message
// stay as they are.
void CTmcMessageParser::SetLocation(CTmcMessage& message, uint32_t compositeId)
{
    message.m_nDirection = static_cast<uint8_t>((compositeId >> 28) & 1);
    message.m_nCountryCode = static_cast<uint8_t>((compositeId >> 24) & 0xF);
    message.m_nTableNumber = static_cast<uint8_t>((compositeId >> 16) & 0xFF);
    message.m_nLocationCode = static_cast<uint16_t>(compositeId & 0xFFFF);
}

const Library::CIso& CTmcMessageParser::GetCountryISOCodeFromFile(uint8_t countryCode, uint8_t tableNumber) const
{
    Load();
    // Static, because a reference to it is returned and must outlive the call.
    static const Library::CIso invalid;
    const auto country = m_mapCountryCodes.find(countryCode);
    if (country == m_mapCountryCodes.end())
        return invalid;
    const auto table = country->second.find(tableNumber);
    return table == country->second.end() ? invalid : table->second;
}

// Event information is written straight into the entry before the country is checked, so on false
// the entry may be partly filled. The provider and the valid flag are left to the caller.
bool CTmcMessageParser::ParseTmcEntry(const std::shared_ptr<CTrafficEntry>& entry,
                                      const std::shared_ptr<CTmcMessage>& message) const
{
    // Checked before Load, so a message without an event does not cause the file to be read.
    if (message->m_nEventCode == 0)
        return false;
    Load();
    uint64_t appended = 0;
    // EventFound is the one positive result; the failures are negative.
    if (_GetEventInfo(message->m_nEventCode, entry->m_vecInfoTypes, entry->m_bShow, entry->m_bAutoAvoid, appended) <
        1)
        return false;
    if (message->GetIso().IsEmpty())
        return false;
    const Library::CIso& iso = GetCountryISOCodeFromFile(message->m_nCountryCode, message->m_nTableNumber);
    if (iso.IsEmpty())
        return false;
    // The country comes from the location table, not from the message, whose own code merely has
    // to be present.
    entry->m_iso = iso;
    entry->m_nId = MakeCompositeId(*message);
    entry->m_nExtent = message->m_nExtent;
    entry->m_dDelay = message->m_dDelay;
    entry->GetStyle().m_eJamFactor = message->m_eJamFactor;
    entry->m_nUpdateTime = message->m_nUpdateTick;
    entry->m_bFlow = message->m_bFlow;
    entry->m_nEventCode = message->m_nEventCode;
    entry->m_nStartOffset = message->m_nStartOffset;
    entry->m_nEndOffset = message->m_nEndOffset;
    return true;
}
}  // namespace Traffic
