/*
 * Pins down how CFilePath treats a path as text: turning backslashes into slashes, joining,
 * simplifying, splitting, cutting off a root and finding a package inside a path. Most tests run a
 * table of inputs and expected texts, with SCOPED_TRACE naming the row that failed. The tables
 * hold the edge cases on purpose, such as empty paths, lone slashes and leading "..", because the
 * methods differ in how they treat them.
 */
#include "Root/Source/String/CFilePath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Root::CFilePath;
using Root::CString;

namespace
{
// Copies the characters, so the result stays valid after a temporary path is gone, and comparisons
// go by content.
std::string Text(const CString& s)
{
    return s.GetBuffer();
}
}  // namespace

TEST(CFilePath, BackslashesBecomeSlashesOnConstructionAndAssignment)
{
    EXPECT_EQ(Text(CFilePath("a\\b\\c")), "a/b/c");
    EXPECT_EQ(Text(CFilePath(CString("\\\\x"))), "//x");
    EXPECT_EQ(Text(CFilePath(static_cast<const char*>(nullptr))), "");

    CFilePath path;
    path = "d:\\maps\\at.map";
    EXPECT_EQ(Text(path), "d:/maps/at.map");
    path = CString("x\\y");
    EXPECT_EQ(Text(path), "x/y");

    // Appending converts the slash but adds none: the separator in the result comes from the
    // appended text.
    path += "\\z";
    // Assigning null keeps the old text, whereas constructing from null gives an empty path.
    path = static_cast<const char*>(nullptr);
    EXPECT_EQ(Text(path), "x/y/z");
}

TEST(CFilePath, AddPathJoinsWithOneSeparator)
{
    struct Case
    {
        const char* path;
        const char* other;
        const char* expected;
    };
    // At most one slash is dropped on each side of the joint, so "//de" keeps one of its two and
    // gives "maps//de". If either side is empty, the other comes back as it is and no separator is
    // added.
    const Case cases[] = {
        {"maps", "de", "maps/de"}, {"maps/", "/de", "maps/de"}, {"maps", "//de", "maps//de"}, {"maps", "", "maps"},
        {"", "de", "de"},          {"", "/de", "/de"},          {"/", "de", "/de"},           {"a\\", "b\\c", "a/b/c"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << '"' << c.path << "\" + \"" << c.other << '"');
        CFilePath joined(c.path);
        EXPECT_EQ(Text(joined.AddPath(c.other)), c.expected);
        EXPECT_EQ(Text(CFilePath(c.path) / c.other), c.expected);
    }

    // The argument is the object being changed, so its text must be read in full before it is
    // overwritten.
    CFilePath self("a/b");
    EXPECT_EQ(Text(self.AddPath(self)), "a/b/a/b");
}

TEST(CFilePath, SimplifyPath)
{
    struct Case
    {
        const char* path;
        const char* expected;
    };
    // ".." removes the name before it, but stays where there is none or just another ".." or the
    // root. In "a/b/../../c" the first removes b and the second a, leaving c. A leading "." stays
    // unless ".." takes its place, and a leading run of slashes is kept while later ones shrink to
    // one.
    const Case cases[] = {
        {"a/./b/../c", "a/c"},
        {"./a/b/..", "./a"},
        {"../../a", "../../a"},
        {"/x//y/", "/x/y"},
        {"a/..", ""},
        {"", ""},
        {"/", "/"},
        {"///", "///"},
        {"./.", "."},
        {"./..", ".."},
        {"a/../..", ".."},
        {"//a/./b", "//a/b"},
        {"/../a", "/../a"},
        {"a/b/../../c", "c"},
        {"..\\x\\..", ".."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        CFilePath path(c.path);
        EXPECT_EQ(Text(path.SimplifyPath()), c.expected);
    }
}

TEST(CFilePath, SplitsFolderFileNameAndExtension)
{
    struct Case
    {
        const char* path;
        const char* folder;
        const char* name;
        const char* nameNoExt;
        const char* ext;
    };
    // The folder ends before the last slash, so "/x.map" and "x.map" both have an empty one. The
    // extension follows the last dot of the file name: a dot in a folder does not count, and
    // ".profile" is all extension.
    const Case cases[] = {
        {"x.map", "", "x.map", "x", "map"},
        {"/x.map", "", "x.map", "x", "map"},
        {"a/b.tar.gz", "a", "b.tar.gz", "b.tar", "gz"},
        {"a.b/c", "a.b", "c", "c", ""},
        {".profile", "", ".profile", "", "profile"},
        {"a/b/", "a/b", "", "", ""},
        {"a\\b\\c.txt", "a/b", "c.txt", "c", "txt"},
        {"noext", "", "noext", "noext", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        const CFilePath path(c.path);
        EXPECT_EQ(Text(path.GetPath()), c.folder);
        EXPECT_EQ(Text(path.GetFileName()), c.name);
        EXPECT_EQ(Text(path.GetFileNameNoExt()), c.nameNoExt);
        EXPECT_EQ(Text(path.GetFileNameExt()), c.ext);
    }
}

TEST(CFilePath, TruncatePathDropsTheLastItem)
{
    CFilePath path("a/b/c");
    EXPECT_EQ(Text(path.TruncatePath()), "a/b");
    EXPECT_EQ(Text(path.TruncatePath()), "a");
    // A single item without a slash is left alone, so a loop that waits for an empty path would
    // not end here.
    EXPECT_EQ(Text(path.TruncatePath()), "a");

    // Here there is a slash to cut at, and as it is the first character nothing remains.
    CFilePath rooted("/x");
    EXPECT_EQ(Text(rooted.TruncatePath()), "");
}

TEST(CFilePath, ExtractMatchesTheRootAsText)
{
    struct Case
    {
        const char* path;
        const char* root;
        const char* expected;
    };
    // The root is compared as text from the start of the path, not by whole folders, so "res2/x"
    // gives "2/x". The rest is simplified and loses leading slashes and "..". An empty result can
    // mean no match or nothing below the root.
    const Case cases[] = {
        {"res/maps/de/./x.map", "res", "maps/de/x.map"},
        {"maps/de", "res", ""},
        {"res", "res", ""},
        {"res2/x", "res", "2/x"},
        {"a/b", "", "a/b"},
        {"", "", ""},
        {"x/res/y", "res", ""},
        {"res/../../etc/passwd", "res", "etc/passwd"},
        {"res//a/../b/", "res", "b"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << '"' << c.path << "\" below \"" << c.root << '"');
        EXPECT_EQ(Text(CFilePath(c.path).Extract(c.root)), c.expected);
    }
}

TEST(CFilePath, ParsePakPathSplitsAtTheFirstPackage)
{
    struct Case
    {
        const char* path;
        bool inside;
        const char* package;
        const char* entry;
    };
    // The package is the first item ending in .pak, in any case, that has a slash after it.
    // "a.pak/" therefore counts, with an empty entry, while "voices/en.pak" does not. The entry is
    // not simplified, so its ".." stays.
    const Case cases[] = {
        {"res/voices/en.PAK/hello.ogg", true, "res/voices/en.PAK", "hello.ogg"},
        {"a.pak/b.pak/c", true, "a.pak", "b.pak/c"},
        {"res\\en.pak\\x\\y.ogg", true, "res/en.pak", "x/y.ogg"},
        {"a.pak/", true, "a.pak", ""},
        {"a.pak/../x", true, "a.pak", "../x"},
        {"voices/en.pak", false, "", ""},
        {"voices/en.paks/x", false, "", ""},
        {"en.pa\xE2\x84\xAA/x", true, "en.pa\xE2\x84\xAA", "x"},  // U+212A KELVIN SIGN folds to 'k'
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        // Filled beforehand to show that both outputs are left untouched when the path is in no
        // package.
        CFilePath package("untouched");
        CFilePath entry("untouched");
        ASSERT_EQ(CFilePath(c.path).ParsePakPath(package, entry), c.inside);
        EXPECT_EQ(Text(package), c.inside ? c.package : "untouched");
        EXPECT_EQ(Text(entry), c.inside ? c.entry : "untouched");
    }
}

TEST(CFilePath, ItemEnumeratorSkipsRunsOfSeparators)
{
    const CFilePath path("//a//b/");
    CFilePath::CItemEnumerator items = path.GetItemEnumerator();
    std::vector<std::string> seen;
    std::string lastFullPath;
    // GetNext comes before the first item can be read, and returns false once the items run out.
    while (items.GetNext())
    {
        seen.push_back(Text(items.GetItem()));
        lastFullPath = Text(items.GetFullPath());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
    // The full path reaches from the start of the text to the end of the current item, keeping
    // double slashes but not the trailing one.
    EXPECT_EQ(lastFullPath, "//a//b");
    EXPECT_FALSE(items.GetNext());

    const CFilePath empty;
    EXPECT_FALSE(empty.GetItemEnumerator().GetNext());
}
