/*
 * Exercises the static file helpers of CFile against real files in the fixture's folders. Files
 * are put in place through the fixture, the helpers work on them by relative path, and the results
 * are checked through return values, contents read back or the folder on disk. Each fixture test
 * runs as one sequence in which later checks build on files that earlier steps left, so steps
 * can't be reordered freely. Failures are expected as false or an empty result, not as exceptions.
 */
#include "Library/Source/File/CFile.h"

#include "MapWriter/Package/PakWriter.h"
#include "Support/Roots/FileLayerFixture.h"
#include "Support/Threads/ResultWithin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <utility>

namespace
{
using Library::CFile;

class CFileHelpersTest : public MorvaTest::FileLayerFixture
{
};

// Sorts the texts so that the expectations don't depend on the order a listing returns. The order
// is by byte value, so capitals come first: "top/B.PNG" stands before "top/a.txt".
std::vector<std::string> Sorted(const std::vector<Root::CFilePath>& paths)
{
    std::vector<std::string> texts;
    for (const Root::CFilePath& path : paths)
        texts.emplace_back(path.GetBuffer());
    std::sort(texts.begin(), texts.end());
    return texts;
}

TEST_F(CFileHelpersTest, ExistsLooksIntoPackagesWhenThePathNamesOne)
{
    MapWriter::PakWriter pak(MapWriter::PakWriter::EFormat::ByteNames);
    pak.Add("inner.txt", "x");
    WriteFile("res/A.PAK", pak.Build());
    WriteFile("plain.txt", "x");
    // One path holds both the package on disk and the name inside it; the next check shows that an
    // existing package is not enough when the inner name is absent.
    EXPECT_TRUE(CFile::Exists("res/A.PAK/inner.txt"));
    EXPECT_FALSE(CFile::Exists("res/A.PAK/other.txt"));
    EXPECT_TRUE(CFile::Exists("plain.txt"));
    EXPECT_FALSE(CFile::Exists("other.txt"));
}

TEST(CFileHelpers, NamesPackageFindsThePackageExtensionInAnyLetterCase)
{
    // In the control character case the hex escape ends before 'p', which is no hex digit, so the
    // text is "deu", one byte 0x0e, then "pak". Folding case by setting bit 0x20 on every byte
    // would turn 0x0e into '.' (0x2e) and wrongly find ".pak".
    const std::pair<const char*, bool> cases[] = {
        {"maps/deu.pak/deu.nam", true},
        {"maps/DEU.PAK", true},
        {"x.PaK", true},
        {"maps/deu.nam", false},
        {"maps/deu.pa", false},
        {"deu\x0epak", false},  // '.' less its 0x20 bit: only letters are folded
        {"pak", false},
        {"", false},
    };
    for (const auto& [path, package] : cases)
        EXPECT_EQ(CFile::NamesPackage(path), package) << path;
}

TEST_F(CFileHelpersTest, WholeFilesAndCopies)
{
    EXPECT_TRUE(CFile::PutFileContents("whole.bin", {1, 2, 3}));
    EXPECT_EQ(CFile::GetFileContents("whole.bin"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_TRUE(CFile::GetFileContents("missing.bin").empty());

    WriteWritable("big.bin", std::string(40000, 'q'));
    EXPECT_TRUE(CFile::Copy("big.bin", "copy.bin"));
    EXPECT_EQ(ReadWritable("copy.bin"), std::string(40000, 'q'));
    WriteWritable("empty.bin", "");
    // An empty source still has to produce a target, so the target's existence is checked rather
    // than its contents.
    EXPECT_TRUE(CFile::Copy("empty.bin", "empty-copy.bin"));
    EXPECT_TRUE(m_roots.Folder().Exists("data/empty-copy.bin"));
    EXPECT_FALSE(CFile::Copy("missing.bin", "never.bin"));

    EXPECT_TRUE(CFile::Rename("copy.bin", "moved.bin"));
    EXPECT_TRUE(CFile::Remove("moved.bin"));
    EXPECT_FALSE(CFile::Remove("moved.bin"));
}

// Every write to /dev/full is refused as on a full disk; the file layer reaches it through a link in the
// writable root.
TEST_F(CFileHelpersTest, AFullDiskFailsWholeFilesAndCopies)
{
    if (!std::filesystem::exists("/dev/full") || !std::filesystem::exists("/dev/zero"))
        GTEST_SKIP() << "no /dev/full or /dev/zero";
    std::filesystem::create_symlink("/dev/full", m_roots.Writable("full.bin"));
    WriteWritable("source.bin", std::string(40000, 's'));

    // With so few bytes a buffered write would first be refused when the buffer is flushed, so the
    // result has to cover that step too.
    EXPECT_FALSE(CFile::PutFileContents("full.bin", {1, 2, 3}));
    EXPECT_FALSE(CFile::Copy("source.bin", "full.bin"));
    // A copy ends at the first refused write, not only at the end of its source: this one has none.
    std::filesystem::create_symlink("/dev/zero", m_roots.Writable("endless.bin"));
    // The wait is bounded because a copy that went on after a refused write would never come to
    // the end of /dev/zero.
    EXPECT_EQ(MorvaTest::ResultWithin(std::chrono::seconds(20), [] { return CFile::Copy("endless.bin", "full.bin"); }),
              false);
}

TEST_F(CFileHelpersTest, DirectoriesAreCreatedListedMeasuredAndRemoved)
{
    WriteWritable("plain", "a file");
    // A file already holds this name, and the call still reports success.
    EXPECT_TRUE(CFile::CreateDirectory("plain"));
    EXPECT_TRUE(CFile::CreateDirectory("top/empty"));
    // Starts at a value that is not the answer, so the 0 below must have been written by the call.
    uint64_t size = 99;
    EXPECT_TRUE(CFile::GetDirectorySize("top/empty", size));
    EXPECT_EQ(size, 0u);

    // The hidden folder holds one file to show that the listings and the measured size below leave
    // both out.
    WriteWritable("top/.hidden/secret.txt", "s");
    WriteWritable("top/a.txt", "aa");
    WriteWritable("top/B.PNG", "bbb");
    WriteWritable("top/noext", "c");
    WriteWritable("top/one/two/deep.png", "dddd");

    std::vector<Root::CFilePath> files;
    CFile::GetFilesInDirectory("top", files, nullptr, /*recursive=*/false, /*withOverrides=*/false);
    EXPECT_EQ(Sorted(files), (std::vector<std::string>{"top/B.PNG", "top/a.txt", "top/noext"}));
    files.clear();
    // The extension is matched without regard to letter case, so ".png" also finds B.PNG.
    CFile::GetFilesInDirectory("top", files, ".png", /*recursive=*/true, /*withOverrides=*/false);
    EXPECT_EQ(Sorted(files), (std::vector<std::string>{"top/B.PNG", "top/one/two/deep.png"}));
    files.clear();
    CFile::GetFilesInDirectory("top", files, "", /*recursive=*/false, /*withOverrides=*/false);
    EXPECT_EQ(Sorted(files), (std::vector<std::string>{"top/noext"}));

    std::vector<Root::CFilePath> folders;
    CFile::GetDirectoriesInDirectory("top", folders, /*recursive=*/false, /*withOverrides=*/false);
    EXPECT_EQ(Sorted(folders), (std::vector<std::string>{"top/empty", "top/one"}));
    folders.clear();
    CFile::GetDirectoriesInDirectory("top", folders, /*recursive=*/true, /*withOverrides=*/false);
    EXPECT_EQ(Sorted(folders), (std::vector<std::string>{"top/empty", "top/one", "top/one/two"}));

    EXPECT_TRUE(CFile::GetDirectorySize("top", size));
    // These are a.txt, B.PNG, noext and deep.png, 10 bytes in all; the one byte in .hidden is not
    // counted.
    EXPECT_EQ(size, 2u + 3u + 1u + 4u);

    // The folder goes with everything in it, hidden and nested entries included, while its
    // neighbour stays.
    EXPECT_TRUE(CFile::RemoveDirectory("top"));
    EXPECT_FALSE(m_roots.Folder().Exists("data/top"));
    EXPECT_TRUE(m_roots.Folder().Exists("data/plain"));
}
}  // namespace
