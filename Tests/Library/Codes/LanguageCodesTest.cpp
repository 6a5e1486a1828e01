/*
 * Checks the conversion between language tags and three-letter language codes in both directions,
 * first with chosen cases and then with each row of the tables behind it. The string functions and
 * their IsoUtils counterparts are held to the same answers. The two directions are not inverses,
 * because several tags share one code and a code gives back a single tag.
 */
#include "Library/Source/Codes/LanguageCodes.h"

#include "Library/Source/Codes/Internal/LanguageTableRows.h"

#include "Root/Source/String/CStringTokenizer.h"

#include <gtest/gtest.h>

using Library::CIso;

TEST(LanguageCodes, TagToCode)
{
    struct Case
    {
        const char* tag;
        const char* code;  // "" for the empty code
    };
    // A full tag is looked up before its primary subtag: "RO-MD" has a value of its own, while
    // "en-NO" falls back to "en". Case does not matter for tags, but it does for language file
    // names. "NL" belongs to both abw and dut and gives abw, the first in the alphabet. An
    // underscore is no separator, so "en_US" finds nothing.
    const Case cases[] = {
        {"af-za", "afr"},
        {"Af-Za", "afr"},
        {"AF-ZA", "afr"},
        {"EN-AG", "atg"},  // the alphabetically first of its values counts
        {"EN-KN", "eng"},
        {"EN-LC", "eng"},
        {"ES-SV", "slv"},
        {"ZH-TW", "chl"},
        {"ZH-HK", "cht"},
        {"TH-TH", "tha"},
        {"RO-MD", "mol"},
        {"RO-RO", "rum"},
        {"NL", "abw"},
        {"NL-AW", "abw"},
        {"NL-SR", "dut"},
        {"CA-ES-VALENCIA", "val"},
        {"sr-Cyrl-XK", "scy"},
        {"QUZ-BO", "que"},
        // Falls back to the primary subtag.
        {"en-NO", "eng"},
        {"sr-Latn-RS", "srb"},
        {"az-Cyrl-AZ", "tra"},
        {"zh-CN", "chi"},
        // Language file names match exactly.
        {"english.lang", "eng"},
        {"portuguese_br.lang", "por"},
        {"croatian.lang", "scr"},
        {"English.lang", ""},
        {"ENGLISH.LANG", ""},
        // Nothing.
        {"xx-US", ""},
        {"", ""},
        {"-", ""},
        {"-EN", ""},
        {"en_US", ""},
        {"eng", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tag);
        EXPECT_STREQ(ConvertLanguageTagStringToIso(c.tag).GetText(), c.code);
        EXPECT_STREQ(Library::IsoUtils::ConvertLanguageTagToIso(Library::CLangTag(c.tag)).GetText(), c.code);
    }
}

TEST(LanguageCodes, CodeToTag)
{
    struct Case
    {
        const char* code;
        const char* tag;
    };
    // A code without an entry gives the empty string. That includes "deu", since German is listed
    // as "ger", and "eng01", whose subdivision makes it another code.
    const Case cases[] = {
        {"eng", "EN"},  {"ger", "DE"},    {"chi", "BO"},     {"slv", "ES-SV"}, {"tra", "AZ"},
        {"fre", "FR"},  {"dut", "NL-AW"}, {"nor", "NN"},     {"kna", "EN-KN"}, {"thl", "TH-TH"},
        {"srp", "SR-CYRL-XK"}, {"val", "CA-ES-VALENCIA"}, {"zul", "ZU"},
        {"brb", ""},    {"usa", ""},      {"deu", ""},       {"eng01", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ConvertIsoToLanguageTagString(CIso(c.code)), c.tag);
        EXPECT_EQ(Library::IsoUtils::ConvertIsoToLanguageTag(CIso(c.code)), c.tag);
    }
    EXPECT_EQ(ConvertIsoToLanguageTagString(CIso()), "");
}

TEST(LanguageCodes, RoundTripNeedNotGiveTheTagBack)
{
    EXPECT_EQ(ConvertIsoToLanguageTagString(ConvertLanguageTagStringToIso("DE-AT")), "DE");
}

TEST(LanguageCodes, EveryTableRowConverts)
{
    int tags = 0;
    for (const auto& row : Library::LanguageTableRows::LangToIso)
    {
        // One row lists several tags separated by spaces, and each of them must lead to the row's
        // code.
        Root::CStringTokenizer tokens(row.szTags, /*keepDelimiter=*/false, " ");
        while (tokens.HasMoreTokens())
        {
            const Root::CString tag = tokens.NextToken();
            SCOPED_TRACE(tag.GetBuffer());
            EXPECT_EQ(ConvertLanguageTagStringToIso(tag), CIso(row.szCode));
            ++tags;
        }
    }
    // The exact count shows that the loop really ran over the full table and that no row was lost.
    // Adding or removing tags means changing this number, as with the table sizes below.
    EXPECT_EQ(tags, 396);

    EXPECT_EQ(Library::LanguageTableRows::IsoToLang.size(), 137u);
    for (const auto& row : Library::LanguageTableRows::IsoToLang)
        EXPECT_EQ(ConvertIsoToLanguageTagString(CIso(row.szKey)), row.szValue);

    EXPECT_EQ(Library::LanguageTableRows::LangFileToIso.size(), 30u);
    for (const auto& row : Library::LanguageTableRows::LangFileToIso)
        EXPECT_EQ(ConvertLanguageTagStringToIso(row.szKey), CIso(row.szValue)) << row.szKey;
}
