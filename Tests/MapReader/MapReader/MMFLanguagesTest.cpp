/*
 * Checks the lookups between language codes, ids and keyboard ids in the shared table
 * CMMFLanguages::m_Langs, and the separate lookup for name records. Several ids can carry the same
 * code, and a lookup by code gives the first: id 45 is ara, but ara leads back to id 1. Unknown
 * input gives a marker value and no exception.
 */
#include "MapReader/Source/MapReader/MMFLanguages.h"

#include <gtest/gtest.h>

namespace
{
TEST(MMFLanguagesTest, CodesToIdsIgnoreCaseAndRepeatedCodesKeepTheirFirstId)
{
    // 255 means that the code is unknown, which includes the empty code.
    const struct
    {
        const char* code;
        unsigned id;
    } cases[] = {{"eng", 7}, {"ENG", 7}, {"eNg", 7}, {"ara", 1}, {"scr", 3}, {"rum", 20},
                 {"und", 0}, {"smc", 139}, {"xyz", 255}, {"", 255}, {"hin", 255}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(CMMFLanguages::m_Langs.GetLangID(c.code), c.id);
    }
}

TEST(MMFLanguagesTest, IdsToCodesAndKeyboards)
{
    const CMMFLanguages& langs = CMMFLanguages::m_Langs;
    EXPECT_EQ(langs.GetIDLang(45, false), "ara");
    EXPECT_EQ(langs.GetIDLang(46, false), "scr");
    EXPECT_EQ(langs.GetIDLang(52, false), "rum");
    // With true as second argument the code comes back in capitals.
    EXPECT_EQ(langs.GetIDLang(0, true), "UND");
    EXPECT_EQ(langs.GetIDLang(139, false), "smc");
    EXPECT_EQ(langs.GetIDLang(140, true), "");
    EXPECT_EQ(langs.GetIDLang(255, false), "");
    EXPECT_EQ(langs.GetLangID(langs.GetIDLang(45, false)), 1);

    // Id 140 lies past the table's last id, 139, and gets keyboard 0.
    const struct
    {
        uint8_t id;
        unsigned keyboard;
    } keyboards[] = {{45, 4}, {112, 1}, {113, 1}, {0, 1}, {140, 0}, {21, 2}, {139, 2},
                     {54, 3}, {133, 4}, {12, 5}, {32, 6}, {100, 7}, {102, 8}, {124, 1}};
    for (const auto& k : keyboards)
    {
        SCOPED_TRACE(static_cast<int>(k.id));
        EXPECT_EQ(langs.GetIDKeyboardID(k.id), k.keyboard);
    }
}

TEST(MMFLanguagesTest, NameRecordLanguagesReachOneFurther)
{
    // Name records know one more id, 140 for hin, which the table above does not have; beyond it
    // the result is null, so callers must check before using it.
    EXPECT_STREQ(MapReader::GetNameLanguageCode(0), "und");
    EXPECT_STREQ(MapReader::GetNameLanguageCode(7), "eng");
    EXPECT_STREQ(MapReader::GetNameLanguageCode(140), "hin");
    EXPECT_EQ(MapReader::GetNameLanguageCode(141), nullptr);
}
}  // namespace
