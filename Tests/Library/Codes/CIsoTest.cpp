/*
 * Checks how CIso parses, packs, compares, hashes and prints map codes of three characters with an
 * optional two-digit subdivision. Text is stored in lower case, and malformed text throws
 * std::invalid_argument. Packing loses the difference between subdivision "00" and none, so
 * equality and hashing are tested separately for that pair.
 */
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Codes/PackedIso.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <unordered_map>

using Library::CIso;

namespace
{
// Text that is accepted by mistake comes back as "accepted as ...", so the failed comparison shows
// what was stored instead of only a missing exception.
std::string InvalidMessage(const char* text)
{
    try
    {
        CIso iso(text);
        return "accepted as " + std::string(iso.GetText());
    }
    catch (const std::invalid_argument& e)
    {
        return e.what();
    }
}
}  // namespace

TEST(CIso, ParsesCountryAndSubdivisionCodes)
{
    struct Case
    {
        const char* text;
        const char* stored;
    };
    const Case cases[] = {
        {"usa", "usa"},   {"USA", "usa"},     {"DeU", "deu"},     {"i05", "i05"},      {"123", "123"},
        {"deu05", "deu05"}, {"USA12", "usa12"}, {"usa12xyz", "usa12"},  // bytes after the fifth are not read
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_STREQ(CIso(c.text).GetText(), c.stored);
    }
}

TEST(CIso, RejectsMalformedTextWithItsFirstFiveBytes)
{
    struct Case
    {
        const char* text;
        const char* message;
    };
    // Four characters are never a valid length here, and the fourth and fifth must be digits. The
    // message quotes at most five bytes, so "usa-12" is reported as 'usa-1'.
    const Case cases[] = {
        {"", "INVALID ISO ''"},
        {"us", "INVALID ISO 'us'"},
        {"us-", "INVALID ISO 'us-'"},
        {"u a", "INVALID ISO 'u a'"},
        {"usa1", "INVALID ISO 'usa1'"},
        {"usa1x", "INVALID ISO 'usa1x'"},
        {"usaxx", "INVALID ISO 'usaxx'"},
        {"usa-12", "INVALID ISO 'usa-1'"},
        {"\xC3\xA9sa", "INVALID ISO '\xC3\xA9sa'"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(InvalidMessage(c.text), c.message);
    }
    // A null pointer is reported by the word nullptr, which keeps it apart from the empty text.
    EXPECT_EQ(InvalidMessage(nullptr), "INVALID ISO 'nullptr'");
}

TEST(CIso, PacksCharactersAndSubdivisionNumber)
{
    // The first character sits in the lowest byte: 'u' 0x75, 's' 0x73, 'a' 0x61. The top byte is
    // the subdivision as a number, so 12 gives 0x0C and 99 gives 0x63.
    EXPECT_EQ(CIso("usa").GetPacked(), 0x00617375u);
    EXPECT_EQ(CIso("usa12").GetPacked(), 0x0C617375u);
    EXPECT_EQ(CIso("usa99").GetPacked(), 0x63617375u);
    for (const char* code : {"usa", "usa12", "usa99", "wcl"})
        EXPECT_EQ(Library::IsoFromPacked(CIso(code).GetPacked()), CIso(code)) << code;
    EXPECT_EQ(Library::IsoFromPacked(0x64617375u), CIso("usa"));  // 100 is no subdivision
    // The middle byte 0x21 is '!', so unpacking applies the character rules too.
    EXPECT_THROW(Library::IsoFromPacked(0x00612175u), std::invalid_argument);
    EXPECT_EQ(CIso().GetPacked(), 0u);
    EXPECT_EQ(std::hash<CIso>()(CIso("can")), CIso("can").GetPacked());
}

TEST(CIso, EqualityTakesCaseFromStorageAndSubdivisionIntoAccount)
{
    EXPECT_EQ(CIso("USA"), CIso("usa"));
    EXPECT_NE(CIso("usa"), CIso("can"));
    EXPECT_NE(CIso("usa01"), CIso("usa"));
    EXPECT_NE(CIso("usa01"), CIso("usa02"));
    // Subdivision "00" packs like none, yet it is another code.
    EXPECT_NE(CIso("usa00"), CIso("usa"));
    EXPECT_EQ(CIso::GetInvalid(), CIso());
    EXPECT_TRUE(CIso().IsEmpty());
    EXPECT_STREQ(CIso().GetText(), "");
}

TEST(CIso, ServesAsHashMapKey)
{
    // "usa" and "usa00" share a packed value and therefore a hash; only equality keeps them as two
    // keys. "USA" and "usa" are one key, counted twice.
    std::unordered_map<CIso, int> counts;
    ++counts[CIso("USA")];
    ++counts[CIso("usa")];
    ++counts[CIso("usa00")];
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts[CIso("usa")], 2);
}

TEST(CIso, PrintsAsTheMapNameOfLogLines)
{
    std::ostringstream text;
    text << CIso("DEU05") << CIso();
    EXPECT_EQ("[iso=deu05][iso=]", text.str());
}
