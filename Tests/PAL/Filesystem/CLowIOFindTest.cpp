/*
 * Checks wildcard matching, and searches through CLowIO over files planted in temporary roots.
 * Fixture tests write under "data/" (the writable root) and "bundle/", then pass a relative
 * pattern, so a single search can draw entries from both folders. The first record comes from the
 * find-first call itself, later ones from find-next, and a search that started has to be closed by
 * its caller. A search that finds nothing does not start at all, which the name helper turns into
 * an empty list.
 */
#include "PAL/Filesystem/CLowIO.h"
#include "PAL/Filesystem/CMorvaWritable.h"
#include "PAL/Filesystem/Internal/WildcardMatch.h"

#include "Support/Roots/ScopedMorvaRoots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace
{
class CLowIOFindTest : public ::testing::Test
{
protected:
    const MorvaTest::TempFolder& Files() const { return m_roots.Folder(); }

    // Every name a search reports, in order; empty when the search does not start.
    static std::vector<std::string> Search(const char* path)
    {
        std::vector<std::string> names;
        LowIOFindData data{};
        const LowIOHandle search = CLowIO::LowFileFindFirst(path, data);
        if (search == LowIOInvalidHandle())
            return names;
        // LowFileFindFirst has already filled in the first record, so it is stored before
        // LowFileFindNext overwrites data with the next one.
        do
            names.push_back(data.m_szName);
        while (CLowIO::LowFileFindNext(search, data));
        EXPECT_TRUE(CLowIO::LowFileFindClose(search));
        return names;
    }

    // A search that reports exactly one plain file.
    static void ExpectSingleFile(const char* path, const char* name, uint32_t size)
    {
        LowIOFindData data{};
        const LowIOHandle search = CLowIO::LowFileFindFirst(path, data);
        // Leaves the helper at once when the search did not start, so the invalid handle does not
        // reach the calls below.
        ASSERT_NE(search, LowIOInvalidHandle());
        EXPECT_STREQ(data.m_szName, name);
        EXPECT_EQ(data.m_dwSize, size);
        EXPECT_FALSE(data.m_dwAttributes & CLowIO::AttributeDirectory);
        EXPECT_FALSE(CLowIO::LowFileFindNext(search, data));
        // Asked again after the end, the search must still say false rather than start over.
        EXPECT_FALSE(CLowIO::LowFileFindNext(search, data));
        EXPECT_TRUE(CLowIO::LowFileFindClose(search));
    }

    // The order of entries inside one folder is up to the file system, so lists with several names
    // per folder are sorted before they are compared.
    static std::vector<std::string> Sorted(std::vector<std::string> names)
    {
        std::sort(names.begin(), names.end());
        return names;
    }

    MorvaTest::ScopedMorvaRoots m_roots;
};

using Names = std::vector<std::string>;

TEST(CLowIOWildcard, MatchesWholeNamesCaseSensitively)
{
    struct Case
    {
        const char* pattern;
        const char* name;
        bool matches;
    };
    // In "a*b?c" against "axxbyc" the star takes "xx" and the question mark takes "y". Against
    // "abzc" the star takes nothing. "abc" fails because "?" must take one character, which leaves
    // none for the final "c".
    const Case cases[] = {
        {"a*b?c", "axxbyc", true},
        {"a*b?c", "abzc", true},
        {"a*b?c", "abc", false},
        {"x*", "x", true},
        {"A*", "abc", false},
        {"*", "", true},
        {"?", "", false},
        {"*a*a", "aaa", true},
        {"a**", "a", true},
        {"*.mwm", "x.mwm", true},
        {"*.mwm", "x.mwm.tmp", false},
        {"", "", true},
        {"", "a", false},
        {"ab", "a", false},
        {"*x*y", "axbxcy", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.pattern << " / " << c.name);
        EXPECT_EQ(PAL::Filesystem::MatchesWildcard(c.name, c.pattern), c.matches);
    }
}

TEST_F(CLowIOFindTest, ListsTheWritableFolderThenTheBundleFolder)
{
    Files().WriteFile("data/maps/w1.mwm", "12345");
    Files().WriteFile("bundle/maps/b1.mwm", "x");
    Files().WriteFile("bundle/maps/b2.txt", "x");

    const Names all = Search("maps/*.*");
    // Three records come from the writable folder and four from the bundle folder, counting "."
    // and ".." in both. A wrong total stops the test here, before begin() + 3 could step past the
    // end.
    ASSERT_EQ(all.size(), 7u);
    EXPECT_EQ(Sorted({all.begin(), all.begin() + 3}), (Names{".", "..", "w1.mwm"}));
    EXPECT_EQ(Sorted({all.begin() + 3, all.end()}), (Names{".", "..", "b1.mwm", "b2.txt"}));

    EXPECT_EQ(Search("maps/*.mwm"), (Names{"w1.mwm", "b1.mwm"}));
    EXPECT_EQ(Search("maps/b?.txt"), (Names{"b2.txt"}));
    EXPECT_TRUE(Search("maps/*.xyz").empty());
    EXPECT_TRUE(Search("missing/*").empty());
}

// A host that gives one folder as both roots (a tool over a map folder) sees each entry once, not twice.
TEST_F(CLowIOFindTest, RootsThatAreOneFolderAreListedOnce)
{
    Files().WriteFile("data/maps/w1.mwm", "12345");
    // The second spelling leads to the same folder through different text, so comparing the root
    // strings alone would list w1.mwm twice.
    for (const std::string& bundle : {m_roots.Writable(), m_roots.Writable() + "/../data"})
    {
        SCOPED_TRACE(bundle);
        CMorvaWritable::setupMorvaPaths({.bundle = bundle, .writable = m_roots.Writable(), .override = ""});
        EXPECT_EQ(Search("maps/*.mwm"), (Names{"w1.mwm"}));
    }
}

TEST_F(CLowIOFindTest, RecordsCarrySizeAndKind)
{
    Files().WriteFile("data/maps/w1.mwm", "12345");
    ExpectSingleFile("maps/w?.mwm", "w1.mwm", 5);
    // A search at the top lists both roots themselves.
    EXPECT_EQ(Sorted(Search("*")), (Names{".", ".", "..", "..", "maps"}));
}

TEST_F(CLowIOFindTest, StarDotStarMeansAnyNameAfterTheFixedPart)
{
    // Read literally, "at*.*" would demand a dot and miss "atlas". "de.mwm" stays out because it
    // lacks the fixed part "at".
    Files().WriteFile("data/p/at.mwm", "x");
    Files().WriteFile("data/p/atlas", "x");
    Files().WriteFile("data/p/de.mwm", "x");
    EXPECT_EQ(Sorted(Search("p/at*.*")), (Names{"at.mwm", "atlas"}));
}

TEST_F(CLowIOFindTest, UnreadableEntriesDoNotEndTheSearch)
{
    Files().WriteFile("data/maps/a.mwm", "x");
    Files().WriteFile("bundle/maps/b.mwm", "x");
    // The link's name fits the pattern but its target does not exist. The search has to skip it
    // and still go on to the bundle folder, where b.mwm is.
    std::filesystem::create_symlink(m_roots.Writable("nowhere"), m_roots.Writable("maps/dangling.mwm"));
    EXPECT_EQ(Search("maps/*.mwm"), (Names{"a.mwm", "b.mwm"}));
}

// Names and kinds from the listing; a link takes the kind of what it leads to, and one leading nowhere is passed over.
TEST_F(CLowIOFindTest, KindOnlyRecordsTellFoldersFromFiles)
{
    Files().WriteFile("data/maps/a.mwm", "12345");
    Files().WriteFile("data/maps/deu/d.mwm", "x");
    std::filesystem::create_symlink(m_roots.Writable("maps/deu"), m_roots.Writable("maps/linked"));
    std::filesystem::create_symlink(m_roots.Writable("nowhere"), m_roots.Writable("maps/dangling"));

    std::vector<std::pair<std::string, uint32_t>> records;
    LowIOFindData data{};
    const LowIOHandle search = CLowIO::LowFileFindFirst("maps/*", data, CLowIO::EFindDetail::KindOnly);
    ASSERT_NE(search, LowIOInvalidHandle());
    do
    {
        // The size stays 0 in this mode, even for a.mwm with its five bytes.
        EXPECT_EQ(data.m_dwSize, 0u);
        records.emplace_back(data.m_szName, data.m_dwAttributes);
    } while (CLowIO::LowFileFindNext(search, data));
    EXPECT_TRUE(CLowIO::LowFileFindClose(search));

    std::sort(records.begin(), records.end());
    const uint32_t folder = CLowIO::AttributeDirectory;
    // "." counts as hidden and ".." does not. A plain file has no bits at all here, so neither the
    // writable nor the read-only bit is filled in, and "linked" is a folder because it leads to
    // deu.
    const std::vector<std::pair<std::string, uint32_t>> expected{
        {".", folder | CLowIO::AttributeHidden}, {"..", folder}, {"a.mwm", 0}, {"deu", folder}, {"linked", folder}};
    EXPECT_EQ(records, expected);
}

TEST_F(CLowIOFindTest, SingleItemQuery)
{
    Files().WriteFile("bundle/maps/b1.mwm", "abc");
    ExpectSingleFile("maps/b1.mwm", "b1.mwm", 3);
    LowIOFindData data{};
    // A name without wildcards that exists under no root gives the invalid handle, and closing
    // that handle reports false.
    EXPECT_EQ(CLowIO::LowFileFindFirst("maps/none.mwm", data), LowIOInvalidHandle());
    EXPECT_FALSE(CLowIO::LowFileFindClose(LowIOInvalidHandle()));
}
}  // namespace
