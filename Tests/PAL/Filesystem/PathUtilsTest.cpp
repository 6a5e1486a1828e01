/*
 * These tests check the path helpers against tables of inputs and expected results. Splitting,
 * simplifying, joining and parsing work on the text alone, while the real-path tests need
 * temporary roots on disk. SimplifyPath and AddPath change the string they are given, so the loops
 * hand them a copy.
 */
#include "PAL/Filesystem/PathUtils.h"

#include "Support/Roots/ScopedMorvaRoots.h"

#include <gtest/gtest.h>

namespace
{
using PAL::Filesystem::AddPath;
using PAL::Filesystem::GetFileName;
using PAL::Filesystem::GetPath;
using PAL::Filesystem::GetRealPath;
using PAL::Filesystem::ParsePath;
using PAL::Filesystem::SimplifyPath;
using PAL::Filesystem::getRealPath;
using Parts = std::vector<std::string>;

TEST(PathUtils, SplitsNameAndFolderAtTheLastSeparator)
{
    struct Case
    {
        const char* path;
        const char* fileName;
        const char* folder;
    };
    // Without a slash both functions return the whole text, as "at.l2g" shows. "/x" has an empty
    // folder, and a backslash is an ordinary character.
    const Case cases[] = {
        {"maps/at/at.l2g", "at.l2g", "maps/at"},
        {"at.l2g", "at.l2g", "at.l2g"},
        {"maps/", "", "maps"},
        {"/x", "x", ""},
        {"", "", ""},
        {"a\\b", "a\\b", "a\\b"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(GetFileName(c.path), c.fileName);
        EXPECT_EQ(GetPath(c.path), c.folder);
    }
}

TEST(PathUtils, SimplifyRemovesOnlyDotParts)
{
    // A dot part goes only when a further part follows it, so "./" and "x/." stay. Double dots are
    // kept, not resolved, and the dot in "a./b" belongs to the name.
    const std::pair<const char*, const char*> cases[] = {
        {"./", "./"},         {"././a", "a"},     {"a/./b", "a/b"}, {"a/././b", "a/b"},
        {"a/../b", "a/../b"}, {"./../a", "../a"}, {"a./b", "a./b"}, {"x/.", "x/."},
    };
    for (const auto& [path, expected] : cases)
    {
        SCOPED_TRACE(path);
        std::string simplified = path;
        SimplifyPath(simplified);
        EXPECT_EQ(simplified, expected);
    }
}

TEST(PathUtils, AddPathJoinsWithOneSeparator)
{
    struct Case
    {
        const char* base;
        const char* addition;
        const char* expected;
    };
    // When the base ends in a slash, one leading slash of the addition is dropped, so "//skin"
    // still leaves two. An empty base adds no separator, and an empty addition changes nothing.
    const Case cases[] = {
        {"res/", "/skin", "res/skin"},   {"res", "skin", "res/skin"},
        {"", "/skin", "/skin"},          {"res", "", "res"},
        {"res/", "//skin", "res//skin"}, {"/", "a", "/a"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.base << " + " << c.addition);
        std::string base = c.base;
        AddPath(base, c.addition);
        EXPECT_EQ(base, c.expected);
    }
}

TEST(PathUtils, ParsePathDropsEmptyAndDotParts)
{
    // The leading slash leaves no trace in the parts, so an absolute and a relative path can give
    // the same list.
    EXPECT_EQ(ParsePath("/a//b/./../c/"), (Parts{"a", "b", "..", "c"}));
    EXPECT_EQ(ParsePath("a"), (Parts{"a"}));
    EXPECT_TRUE(ParsePath("").empty());
    EXPECT_TRUE(ParsePath("/./").empty());
}

TEST(PathUtils, RealPathOfExistingAndNewFiles)
{
    const MorvaTest::ScopedMorvaRoots roots;
    roots.Folder().WriteFile("bundle/db/shipped.sqlite", "x");
    const std::string existing = roots.Bundle("db/shipped.sqlite");

    // An absolute path to a file inside the bundle comes back unchanged.
    EXPECT_EQ(GetRealPath(existing), existing);
    EXPECT_EQ(GetRealPath("db/new.sqlite"), roots.Writable("db/new.sqlite"));
    // A relative name is never looked for in the bundle.
    EXPECT_EQ(GetRealPath("db/shipped.sqlite"), roots.Writable("db/shipped.sqlite"));
    EXPECT_EQ(GetRealPath(""), "");
    // A name that climbs out of the root gives the same empty result as an empty name.
    EXPECT_EQ(GetRealPath("../outside.sqlite"), "");
    // An existing file outside the roots is not used where it lies.
    roots.Folder().WriteFile("outside.sqlite", "x");
    // The whole absolute path is put below the writable root; substr(1) drops its leading slash,
    // since Writable is given a relative name.
    EXPECT_EQ(GetRealPath(roots.Folder().Path("outside.sqlite")),
              roots.Writable(roots.Folder().Path("outside.sqlite").substr(1)));
    roots.Folder().WriteFile("cwd/here.sqlite", "x");
    EXPECT_EQ(GetRealPath("here.sqlite"), roots.Writable("here.sqlite"));
}

TEST(PathUtils, DatabaseNamesEndInTwoNuls)
{
    const MorvaTest::ScopedMorvaRoots roots;
    const std::string real = getRealPath("db/new.sqlite");
    // getRealPath, unlike GetRealPath, puts a NUL inside the string, counted by size(); the
    // terminator of c_str() is the second. A null name gives just the counted one.
    EXPECT_EQ(real, roots.Writable("db/new.sqlite") + '\0');
    EXPECT_EQ(real.c_str()[real.size()], '\0');
    EXPECT_EQ(getRealPath(nullptr), std::string(1, '\0'));
}
}  // namespace
