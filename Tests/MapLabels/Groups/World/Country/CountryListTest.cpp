// The built-in country table: its two lists in order with their kinds and label lines, and the names by code.
#include "Map/Source/Map/Groups/World/Country/CountryList.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <stdexcept>
#include <string>

namespace
{
// Searches the country list first, then the ocean list, and returns the first match. A code
// without a record throws instead of yielding a default, which NamesByCode relies on. The
// reference points into the global list itself, not a copy.
const CCountryIso& Record(const std::string& code)
{
    for (const std::vector<CCountryIso>* list : {&gCountryNames, &gOceanNames})
        for (const CCountryIso& record : *list)
            if (record.m_strIso == code.c_str())
                return record;
    throw std::out_of_range(code);
}

TEST(CountryListTest, TheListsInOrderWithTheirKinds)
{
    ASSERT_EQ(gCountryNames.size(), 187u);
    ASSERT_EQ(gOceanNames.size(), 20u);
    EXPECT_EQ(gCountryNames.front().m_strIso, "AND");
    EXPECT_EQ(gCountryNames.back().m_strIso, "NZL");
    EXPECT_EQ(gOceanNames.front().m_strIso, "OME");
    EXPECT_EQ(gOceanNames.back().m_strIso, "OAR");
    // There are more names than the 187 + 20 records, because the name table also holds codes that
    // have no record, such as CHN.
    EXPECT_EQ(gLangNamesEng.size(), 339u);

    // The US states and territories, from "UAK" to "UVI", and Mexico are states; all other places countries.
    bool inStates = false;
    size_t states = 0;
    for (const CCountryIso& record : gCountryNames)
    {
        SCOPED_TRACE(record.m_strIso.GetBuffer());
        // The flag is set before the kind is judged and cleared only after it, so both ends of the
        // run, UAK and UVI, count as states themselves. This makes the check depend on the order
        // of the list.
        inStates = inStates || record.m_strIso == "UAK";
        const bool state = inStates || record.m_strIso == "MEX";
        EXPECT_EQ(record.m_eType, state ? CCountryIso::ItState : CCountryIso::ItCountry);
        states += state ? 1u : 0u;
        inStates = inStates && !(record.m_strIso == "UVI");
    }
    // The loop derives the expected kind from the position in the list, so a state added inside
    // the run would pass there; the fixed total notices it.
    EXPECT_EQ(states, 54u);
    for (const CCountryIso& record : gOceanNames)
        EXPECT_EQ(record.m_eType, CCountryIso::ItOcean) << record.m_strIso.GetBuffer();
}

// Every code of the lists has three upper-case letters, occurs once and has a name; every label line lies on the
// globe, and runs west to east at one latitude but for the named exceptions.
TEST(CountryListTest, EveryRecordHasANameAndALine)
{
    const std::set<std::string> slanted{"CNU", "CNL", "CPE", "CNT", "CYT"};
    // OBE runs from 17824218 to -16532227, across the 180 degree meridian, so its left end has the
    // larger number. OSO stays in western longitudes and really runs westward.
    const std::set<std::string> eastToWest{"OBE", "OSO"};
    std::set<std::string> codes;
    for (const std::vector<CCountryIso>* list : {&gCountryNames, &gOceanNames})
    {
        for (const CCountryIso& record : *list)
        {
            const std::string code = record.m_strIso.GetBuffer();
            SCOPED_TRACE(code);
            // The set spans both lists, so a country and an ocean cannot share a code either;
            // Record would find only the first of the two.
            EXPECT_TRUE(codes.insert(code).second);
            ASSERT_EQ(code.size(), 3u);
            // The cast matters because std::isupper is undefined for negative char values.
            for (const char letter : code)
                EXPECT_TRUE(std::isupper(static_cast<unsigned char>(letter)));
            EXPECT_FALSE(gLangNamesEng.at(record.m_strIso).IsEmpty());
            for (const Library::LONGPOSITION& end : {record.m_posLeft, record.m_posRight})
            {
                // Positions are in 1/100000 degree: 18000000 is 180 degrees of longitude, 9000000
                // is 90 of latitude.
                EXPECT_LE(std::abs(end.lX), 18000000);
                EXPECT_LE(std::abs(end.lY), 9000000);
            }
            // Comparing two truth values checks both directions: an exception that no longer
            // deviates fails just like an unlisted line that does.
            EXPECT_EQ(record.m_posLeft.lY == record.m_posRight.lY, slanted.count(code) == 0);
            EXPECT_EQ(record.m_posLeft.lX < record.m_posRight.lX, eastToWest.count(code) == 0);
        }
    }
    EXPECT_EQ(codes.size(), 207u);
}

TEST(CountryListTest, TellingRows)
{
    const struct
    {
        const char* code;
        Library::LONGPOSITION first;
        Library::LONGPOSITION second;
    } rows[] = {
        {"AND", {147216, 4253588}, {168914, 4253588}},
        {"AUS", {11830078, -2615528}, {14660156, -2615528}},
        {"MYT", {4510608, -1280750}, {4519432, -1280750}},
        {"CNU", {-10580955, 6527391}, {-9016488, 6618103}},
        {"OBE", {17824218, 5668036}, {-16532227, 5668036}},
        {"OSO", {-2671875, -6570143}, {-11882813, -6570143}},
        {"OAR", {-15644532, 8373449}, {6785156, 8373449}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.code);
        const CCountryIso& record = Record(row.code);
        EXPECT_EQ(record.m_posLeft, row.first);
        EXPECT_EQ(record.m_posRight, row.second);
    }
}

TEST(CountryListTest, NamesByCode)
{
    // Names need not be unique, as Georgia and Puerto Rico show, and keys of this table need not
    // be three letters like the record codes: NZ and I34 are valid here.
    const struct
    {
        const char* code;
        const char* name;
    } names[] = {
        {"GEO", "Georgia"},
        {"UGA", "Georgia"},
        {"PRI", "Puerto Rico"},
        {"UPR", "Puerto Rico"},
        {"NZ", "New Zealand"},
        {"I34", "Lakshadweep"},
        {"BLM", "Saint Barthélemy"},
        {"CIV", "Côte d'Ivoire"},
        {"MCO", "Monaco"},
        {"OAR", "Arctic Ocean"},
        // Named, but without a record: labelled by their parts, or not at all.
        {"CHN", "China"},
        {"USA", "United States"},
        {"CAN", "Canada"},
        {"JPN", "Japan"},
    };
    for (const auto& entry : names)
    {
        SCOPED_TRACE(entry.code);
        EXPECT_EQ(gLangNamesEng.at(entry.code), entry.name);
    }
    for (const char* code : {"CHN", "USA", "CAN", "JPN"})
        EXPECT_THROW(Record(code), std::out_of_range) << code;
    // The lookup is case-sensitive: CHN has a name, chn throws.
    EXPECT_THROW(gLangNamesEng.at("chn"), std::out_of_range);
}
}  // namespace
