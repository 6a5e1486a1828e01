#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Root/Source/String/CFilePath.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>
#include <vector>

namespace Traffic
{
class CTrafficEntry;
class CTmcMessage;

// One event of the TMC event table.
struct CTmcEvent
{
    uint16_t m_wID = 0;
    Root::CString m_strREntry;  // phrase codes joined by "."
    bool m_bAvoid = false;      // routes avoid the event by themselves
    uint16_t m_wRow = 0;
    uint8_t m_cbC = 0;  // TMC update class
    Root::CString m_strDesc;
};

// The TMC event table of "data/tmce.xml" in the resources folder: what an event code means (its info types, whether
// it is shown and avoided) and which map holds a TMC location table. Read once, at the first question, read-only
// afterwards, so any thread may ask it: an engine that meets no TMC event never needs the file, and is told it is
// missing only when it does.
//
//   const Traffic::CTmcMessageParser& table = Root::CSingleton<Traffic::CTmcMessageParser>::ref();
//   std::vector<int> infoTypes;
//   bool show = false, avoid = false;
//   if (table.GetEventInfo(101, infoTypes, show, avoid) > 0) ...
class CTmcMessageParser
{
public:
    // GetEventInfo results.
    enum EEventInfo : int
    {
        EventFound = 1,
        EventUnknown = -2,
        EventWithoutPhrases = -4,
        EventPhraseUnreadable = -6,
    };
    // _SetTMCDefFile results.
    enum EFileLoad : int
    {
        FileRead = 1,
        FileNotOpened = -1,
        FileNotLoaded = -2,
    };

    // Of "data/tmce.xml" in the resources folder.
    CTmcMessageParser();
    // Of the given file, a path relative to the resources folder.
    explicit CTmcMessageParser(const Root::CString& file);

    // Appends the event's info types not yet appended by this call, sets avoid and, when a phrase has show type 2,
    // show. Changes nothing for EventUnknown and EventWithoutPhrases.
    int GetEventInfo(uint16_t eventCode, std::vector<int>& infoTypes, bool& show, bool& avoid) const;
    // Fills a new entry from a message: id, country, event, delay, jam factor, offsets. False, with only the event
    // fields filled, for an event or location table the file does not know.
    bool ParseTmcEntry(const std::shared_ptr<CTrafficEntry>& entry, const std::shared_ptr<CTmcMessage>& message) const;
    // Bit 28 direction, bits 24-27 TMC country code, bits 16-23 table number, bits 0-15 location code.
    static uint32_t MakeCompositeId(const CTmcMessage& message);
    // The other way: the message's direction, country code, table and location from a composite id.
    static void SetLocation(CTmcMessage& message, uint32_t compositeId);
    // The invalid code when the file maps no country to the table.
    const Library::CIso& GetCountryISOCodeFromFile(uint8_t countryCode, uint8_t tableNumber) const;

    int _SetTMCDefFile(const Root::CString& file);

    // A phrase code split up: "A9(30)" is class 'A', number 9, sub-number 30, form 2.
    struct PhraseCode
    {
        char cls = 0;
        uint8_t number = 0;
        uint8_t sub = 0;
        uint8_t form = 0;
    };
    static bool _GetEventCodes(const std::string& phrase, PhraseCode& code);
    static int _GetInfoType(const PhraseCode& code);
    static int _GetShowType(const PhraseCode& code);

private:
    using CountryTables = std::unordered_map<uint16_t, Library::CIso>;  // table number to country

    // The file read into the tables the first time.
    void Load() const;
    int _GetEventInfo(uint16_t eventCode, std::vector<int>& infoTypes, bool& show, bool& avoid,
                      uint64_t& appended) const;

    Root::CString m_strFile;
    mutable std::once_flag m_loaded;
    std::set<uint16_t> m_setRotatedEvents;  // their first phrase code moves to the end
    std::unordered_map<uint16_t, CTmcEvent> m_mapSpecialEvents;
    std::unordered_map<uint16_t, CountryTables> m_mapCountryCodes;

    friend class CTmcEventFile;
};
}  // namespace Traffic
