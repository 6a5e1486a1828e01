#include "MapReader/Source/MapReader/MMFMap.h"

#include "MapWriter/Package/PakWriter.h"
#include "Support/MapFixtures/MapFolderFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using CountryMapTest = MorvaTest::MapFolderFixture;

TEST(HeaderTokenTest, TokensRunToTheNextSemicolonAndTheLastOneRepeats)
{
    // Each call removes the token it returns, except the last one, which stays and is returned
    // again by the fifth call. Two semicolons in a row give an empty token.
    Root::CString text("deu;L;;K");
    const char* expected[] = {"deu", "L", "", "K", "K"};
    for (const char* token : expected)
        EXPECT_STREQ(MapReader::GetNextHeaderToken(text).GetBuffer(), token);
}

TEST(HeaderTokenTest, TagIsTheQuotedValueInsideTheLanguageElement)
{
    // "name" stands in the map element and is not found, while "open" lacks its closing quote and
    // gives the rest of the text.
    const Root::CString text("<map name=\"x\"><language code=\"deu\" empty=\"\" open=\"rest");
    const struct
    {
        const char* tag;
        const char* value;
    } cases[] = {{"code", "deu"}, {"empty", ""}, {"open", "rest"}, {"name", ""}, {"missing", ""}};
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.tag);
        EXPECT_STREQ(MapReader::CMMFMap::GetTag(text, entry.tag).GetBuffer(), entry.value);
    }
    EXPECT_TRUE(MapReader::CMMFMap::GetTag("<map code=\"deu\">", "code").IsEmpty());
}

TEST_F(CountryMapTest, CopyrightComesFromTheLooseFileElseThePackageWithItsSign)
{
    MapWriter::PakWriter pak(MapWriter::PakWriter::EFormat::ByteNames);
    pak.Add("deu.l2g", "level 2");
    pak.Add("deu.txt", "(C)2019 Packed");
    WriteMapFile("deu.pak", pak.Build());
    auto map = Bind("deu.pak");

    // A file that does not exist still answers true and leaves the caller's text as it was.
    Root::CString copyright("unchanged");
    EXPECT_TRUE(map->GetCopyright(copyright, ".none"));
    EXPECT_STREQ(copyright.GetBuffer(), "unchanged");
    map->GetCopyright(copyright, ".txt");
    EXPECT_STREQ(copyright.GetBuffer(), "\u00A9 2019 Packed");
    // Written after the binding, the loose file is found by the next call and goes before the
    // package entry. Both spellings of the sign are replaced wherever they occur, and a space is
    // added only where none follows.
    WriteMapFile("deu.txt", "(c) 2018 Loose and (C) more");
    map->GetCopyright(copyright, ".txt");
    EXPECT_STREQ(copyright.GetBuffer(), "\u00A9 2018 Loose and \u00A9 more");
}
}  // namespace
