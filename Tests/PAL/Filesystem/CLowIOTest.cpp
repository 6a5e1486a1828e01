/*
 * Exercises file handles through CLowIO: opening, creating, reading, writing, seeking and
 * resizing. Tests plant files directly in the temporary folder, use them by relative name, and
 * then read the disk again to see which root was touched. Reading looks in the override, writable
 * and bundle roots in that order, while writing works on a copy in the writable root ("data/"). A
 * handle is compared with the invalid handle before use and closed before the file's final content
 * is checked.
 */
#include "PAL/Filesystem/CLowIO.h"

#include "Support/Roots/ScopedMorvaRoots.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class CLowIOTest : public ::testing::Test
{
protected:
    const MorvaTest::TempFolder& Files() const { return m_roots.Folder(); }

    // The whole content through the file layer, or "<none>" when the file does not open.
    static std::string ReadThrough(const std::string& path, uint32_t mode = CLowIO::ModeRead)
    {
        const LowIOHandle file = CLowIO::LowFileOpen(path.c_str(), mode);
        if (file == LowIOInvalidHandle())
            return "<none>";
        // A single read of at most 4096 bytes is enough for the short texts used here; longer
        // content would come back cut. The count then trims the string, so a four-byte file gives
        // a four-character text.
        std::string text(4096, '\0');
        uint32_t got = 0;
        EXPECT_TRUE(CLowIO::LowFileRead(file, text.data(), static_cast<uint32_t>(text.size()), &got));
        CLowIO::LowFileClose(file);
        text.resize(got);
        return text;
    }

    // Passes the result on instead of demanding success, because some modes are expected to refuse
    // writing. Success must cover the whole text and failure must report 0 bytes, so a partial
    // write fails the test.
    static bool Write(LowIOHandle file, std::string_view text)
    {
        uint32_t written = 0;
        const bool ok = CLowIO::LowFileWrite(file, text.data(), static_cast<uint32_t>(text.size()), &written);
        EXPECT_EQ(written, ok ? text.size() : 0u);
        return ok;
    }

    MorvaTest::ScopedMorvaRoots m_roots;
};

// The working folder lies under no root: a file there is never read.
TEST_F(CLowIOTest, ReadsTryOverrideThenWritableThenBundle)
{
    struct Case
    {
        bool inOverride, inWorkingFolder, inWritable, inBundle;
        const char* expected;
    };
    // The second flag puts a copy in the working folder. With copies there and in the bundle the
    // bundle one is read, and with a copy there alone nothing opens.
    const Case cases[] = {
        {true, true, true, true, "override"},   {false, true, true, true, "data"},
        {false, false, true, true, "data"},     {false, true, false, true, "bundle"},
        {true, false, false, true, "override"}, {false, false, false, false, "<none>"},
        {false, true, false, false, "<none>"},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        // Each row gets its own name, from res/case0.txt on, so a file planted for one row cannot
        // answer for a later one.
        const std::string path = "res/case" + std::to_string(index++) + ".txt";
        SCOPED_TRACE(path);
        const std::pair<bool, const char*> roots[] = {
            {c.inOverride, "override"}, {c.inWorkingFolder, "cwd"}, {c.inWritable, "data"}, {c.inBundle, "bundle"}};
        for (const auto& [present, root] : roots)
        {
            // The content is the name of the folder it lies in, so the text that is read tells
            // which root served it.
            if (present)
                Files().WriteFile(std::string(root) + "/" + path, root);
        }
        EXPECT_EQ(ReadThrough(path), c.expected);
        EXPECT_EQ(CLowIO::LowFileExists(path.c_str()), std::string(c.expected) != "<none>");
    }
}

TEST_F(CLowIOTest, WritingABundleFileCopiesItToTheWritableRootFirst)
{
    Files().WriteFile("bundle/res/deep/b.txt", "bundle text");
    // Opening for writing keeps the existing content. The copy holds all of "bundle text", and
    // writing two bytes at the start turns it into "BUndle text".
    const LowIOHandle file = CLowIO::LowFileOpen("res/deep/b.txt", CLowIO::ModeWrite);
    ASSERT_NE(file, LowIOInvalidHandle());
    EXPECT_TRUE(Write(file, "BU"));
    CLowIO::LowFileClose(file);

    EXPECT_EQ(Files().ReadFile("data/res/deep/b.txt"), "BUndle text");
    EXPECT_EQ(Files().ReadFile("bundle/res/deep/b.txt"), "bundle text");
    EXPECT_EQ(ReadThrough("res/deep/b.txt"), "BUndle text");
}

TEST_F(CLowIOTest, WritingAnOverriddenFileStartsFromTheOverride)
{
    Files().WriteFile("bundle/settings.xml", "bundle");
    Files().WriteFile("override/settings.xml", "override");
    // The copy is taken from the file that reading would have found, here the override and not the
    // bundle one. Appending to it gives "override+".
    const LowIOHandle file = CLowIO::LowFileOpen("settings.xml", CLowIO::ModeAppend);
    ASSERT_NE(file, LowIOInvalidHandle());
    EXPECT_TRUE(Write(file, "+"));
    CLowIO::LowFileClose(file);

    // Checked on the disk, because a read through the file layer would find the override first and
    // not show the new writable copy.
    EXPECT_EQ(Files().ReadFile("data/settings.xml"), "override+");
    EXPECT_EQ(Files().ReadFile("override/settings.xml"), "override");
}

TEST_F(CLowIOTest, ModesChooseAccessAndPosition)
{
    struct Case
    {
        uint32_t mode;
        uint32_t readFirst;  // bytes read before writing
        bool writes;
        const char* expected;
    };
    // Mode 2 writes from the start without emptying the file. Mode 3 reads "01" first, so "ab"
    // lands at position 2. Modes 4 and 5 write at the end, but 6 and 7 end up like 2 and 3: once
    // the 2 bit is set, the 4 bit no longer moves the write.
    const Case cases[] = {
        {1, 0, false, "0123456789"},  {2, 0, true, "ab23456789"},   {3, 2, true, "01ab456789"},
        {4, 0, true, "0123456789ab"}, {5, 0, true, "0123456789ab"}, {6, 0, true, "ab23456789"},
        {7, 2, true, "01ab456789"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        Files().WriteFile("data/m.txt", "0123456789");
        const LowIOHandle file = CLowIO::LowFileOpen("m.txt", c.mode);
        ASSERT_NE(file, LowIOInvalidHandle());
        char buffer[2];
        uint32_t got = 0;
        // readFirst is at most 2, the size of the buffer. A read of 0 bytes succeeds in every mode
        // of the table, including those for writing.
        EXPECT_TRUE(CLowIO::LowFileRead(file, buffer, c.readFirst, &got));
        EXPECT_EQ(got, c.readFirst);
        EXPECT_EQ(Write(file, "ab"), c.writes);
        CLowIO::LowFileClose(file);
        EXPECT_EQ(Files().ReadFile("data/m.txt"), c.expected);
    }
}

TEST_F(CLowIOTest, MissingFilesAndFoldersDoNotOpen)
{
    Files().WriteFile("data/folder/x.txt", "x");
    // Opening for writing or appending does not create a file, which is left to LowFileCreate.
    for (const uint32_t mode : {1u, 2u, 3u, 4u})
    {
        SCOPED_TRACE(mode);
        EXPECT_EQ(CLowIO::LowFileOpen("nope.txt", mode), LowIOInvalidHandle());
        EXPECT_EQ(CLowIO::LowFileOpen("folder", mode), LowIOInvalidHandle());
    }
    EXPECT_FALSE(Files().Exists("data/nope.txt"));
    EXPECT_EQ(CLowIO::LowFileOpen(nullptr, 1), LowIOInvalidHandle());
}

TEST_F(CLowIOTest, CreateEmptiesTheWritableFileAndMakesItsFolders)
{
    Files().WriteFile("bundle/res/c.txt", "shipped");
    Files().WriteFile("data/old.txt", "old content");
    // Three starting points: a file that exists in the bundle alone, one already in the writable
    // root, and one whose folders do not exist yet.
    for (const char* path : {"res/c.txt", "old.txt", "new/deeper/n.txt"})
    {
        SCOPED_TRACE(path);
        const LowIOHandle file = CLowIO::LowFileCreate(path, CLowIO::ModeWrite);
        ASSERT_NE(file, LowIOInvalidHandle());
        // Unlike opening for writing, creating does not bring over the bundle's content; the file
        // is empty from the start.
        EXPECT_EQ(CLowIO::LowFileGetSize(file), 0u);
        EXPECT_TRUE(Write(file, "fresh"));
        CLowIO::LowFileClose(file);
        EXPECT_EQ(Files().ReadFile("data/" + std::string(path)), "fresh");
    }
    EXPECT_EQ(Files().ReadFile("bundle/res/c.txt"), "shipped");
}

TEST_F(CLowIOTest, SeekSizeAndPosition)
{
    const LowIOHandle file = CLowIO::LowFileCreate("s.bin", CLowIO::ModeRead | CLowIO::ModeWrite);
    ASSERT_NE(file, LowIOInvalidHandle());
    EXPECT_TRUE(Write(file, "0123456789"));
    EXPECT_EQ(CLowIO::LowFileGetSize(file), 10u);
    EXPECT_EQ(CLowIO::LowFilePos(file), 10u);

    // Three back from the end of ten bytes is 7, and five back from there is 2.
    EXPECT_TRUE(CLowIO::LowFileSeek(file, -3, CLowIO::SeekEnd));
    EXPECT_EQ(CLowIO::LowFilePos(file), 7u);
    EXPECT_TRUE(CLowIO::LowFileSeek(file, -5, CLowIO::SeekCurrent));
    EXPECT_EQ(CLowIO::LowFilePos(file), 2u);
    EXPECT_TRUE(CLowIO::LowFileSeek(file, 4, /*from the start*/ 0));
    char digit = 0;
    uint32_t got = 0;
    EXPECT_TRUE(CLowIO::LowFileRead(file, &digit, 1, &got));
    EXPECT_EQ(digit, '4');
    // A seek to before the start fails and leaves the position alone. It is 5 here: 4 from the
    // last good seek plus the one byte read.
    EXPECT_FALSE(CLowIO::LowFileSeek(file, -1, 0));
    EXPECT_EQ(CLowIO::LowFilePos(file), 5u);

    EXPECT_TRUE(CLowIO::LowFileSeek(file, 0, CLowIO::SeekEnd));
    // Reading at the end is a success with 0 bytes, so a caller has to look at the count to notice
    // the end.
    EXPECT_TRUE(CLowIO::LowFileRead(file, &digit, 1, &got));
    EXPECT_EQ(got, 0u);

    EXPECT_TRUE(CLowIO::LowFileSetSize(file, 4));
    EXPECT_EQ(CLowIO::LowFileGetSize(file), 4u);
    // Growing the file again does not bring the cut bytes back; the two new ones are zeros.
    EXPECT_TRUE(CLowIO::LowFileSetSize(file, 6));
    EXPECT_EQ(CLowIO::LowFileGetSize(file), 6u);
    EXPECT_TRUE(CLowIO::LowFileFlush(file));
    CLowIO::LowFileClose(file);
    // The length is given because a string built from the literal alone would stop at the first
    // zero byte.
    EXPECT_EQ(Files().ReadFile("data/s.bin"), std::string("0123\0\0", 6));
}

TEST_F(CLowIOTest, PositionalReadsLeaveThePositionAlone)
{
    const LowIOHandle file = CLowIO::LowFileCreate("p.bin", CLowIO::ModeRead | CLowIO::ModeWrite);
    ASSERT_NE(file, LowIOInvalidHandle());
    EXPECT_TRUE(Write(file, "0123456789"));
    EXPECT_TRUE(CLowIO::LowFileSeek(file, 2, /*from the start*/ 0));

    struct Case
    {
        // Offsets need all 64 bits. The low 32 bits of 1 << 33 are zero, so a shortened offset
        // would read the first byte and return "0" instead of nothing.
        uint64_t offset;
        uint32_t count;
        std::string bytes;
    };
    // Past the end a read is short, as a plain read is.
    for (const Case& c : {Case{6, 3, "678"}, Case{8, 5, "89"}, Case{10, 1, ""}, Case{uint64_t(1) << 33, 1, ""}})
    {
        SCOPED_TRACE(c.offset);
        std::string bytes(c.count, '\0');
        // Starts at a count that no row returns. If the call left it alone, the short reads would
        // show extra zero bytes.
        uint32_t got = 7;
        EXPECT_TRUE(CLowIO::LowFileReadAt(file, c.offset, bytes.data(), c.count, &got));
        EXPECT_EQ(bytes.substr(0, got), c.bytes);
    }
    EXPECT_EQ(CLowIO::LowFilePos(file), 2u);
    char digit = 0;
    // The count pointer may be null when the caller does not need it. Reading "2" proves that the
    // position was still where the seek had put it.
    EXPECT_TRUE(CLowIO::LowFileRead(file, &digit, 1, nullptr));
    EXPECT_EQ(digit, '2');
    CLowIO::LowFileClose(file);

    uint32_t got = 7;
    EXPECT_FALSE(CLowIO::LowFileReadAt(LowIOInvalidHandle(), 0, &digit, 1, &got));
    // A failed read clears the count too, so a caller that looks at it does not use stale bytes.
    EXPECT_EQ(got, 0u);
}

TEST_F(CLowIOTest, TheInvalidHandleFailsEveryCall)
{
    const LowIOHandle invalid = LowIOInvalidHandle();
    char byte = 0;
    uint32_t count = 7;
    EXPECT_FALSE(CLowIO::LowFileRead(invalid, &byte, 1, &count));
    EXPECT_EQ(count, 0u);
    EXPECT_FALSE(CLowIO::LowFileWrite(invalid, &byte, 1, nullptr));
    EXPECT_FALSE(CLowIO::LowFileSeek(invalid, 0, 0));
    EXPECT_FALSE(CLowIO::LowFileSetSize(invalid, 0));
    EXPECT_FALSE(CLowIO::LowFileFlush(invalid));
    // The size of the invalid handle is 0, the same as for an empty file, so the size alone cannot
    // tell the two apart.
    EXPECT_EQ(CLowIO::LowFileGetSize(invalid), 0u);
    CLowIO::LowFileClose(invalid);
}

TEST_F(CLowIOTest, NamesNeverReachOutsideTheWritableRoot)
{
    Files().WriteFile("bundle/keep.txt", "keep");
    Files().WriteFile("data/x.txt", "x");
    // The second path enters "a", steps back and then climbs one level too far. The third points
    // at a file that really exists in the bundle root, which must stay as it is.
    for (const char* path : {"../escape.txt", "a/../../escape.txt", "../bundle/keep.txt"})
    {
        SCOPED_TRACE(path);
        EXPECT_EQ(CLowIO::LowFileCreate(path, CLowIO::ModeWrite), LowIOInvalidHandle());
        EXPECT_FALSE(CLowIO::LowFileDelete(path));
        EXPECT_FALSE(CLowIO::LowFileCreateFolder(path));
        // The source exists, so the refusal comes from the target name, and x.txt has to remain in
        // place afterwards.
        EXPECT_FALSE(CLowIO::LowFileRename("x.txt", path));
    }
    EXPECT_FALSE(Files().Exists("escape.txt"));
    EXPECT_EQ(Files().ReadFile("bundle/keep.txt"), "keep");
    EXPECT_TRUE(Files().Exists("data/x.txt"));

    // A ".." that stays inside the root is resolved and not refused: this becomes "inside.txt",
    // although the test makes no folder "a".
    const LowIOHandle inside = CLowIO::LowFileCreate("a/../inside.txt", CLowIO::ModeWrite);
    EXPECT_NE(inside, LowIOInvalidHandle());
    CLowIO::LowFileClose(inside);
    EXPECT_TRUE(Files().Exists("data/inside.txt"));
}
TEST_F(CLowIOTest, ReadsNeverReachOutsideTheRoots)
{
    // Beside the roots, and so outside every one of them.
    Files().WriteFile("outside.txt", "outside");
    // The loop names this one file in five ways: as an absolute path, as a file URL, by climbing
    // out of a root with a relative name, and by climbing out of the bundle and writable roots by
    // their full paths.
    const std::string outside = Files().Path("outside.txt");
    for (const std::string& path : {outside, "file://" + outside, std::string("../outside.txt"),
                                    "file://" + m_roots.Bundle("../outside.txt"), m_roots.Writable("../outside.txt")})
    {
        SCOPED_TRACE(path);
        EXPECT_EQ(ReadThrough(path), "<none>");
        // Opening for writing as well must not copy the outside file into the writable root, where
        // it could then be read.
        EXPECT_EQ(ReadThrough(path, CLowIO::ModeRead | CLowIO::ModeWrite), "<none>");
        EXPECT_FALSE(CLowIO::LowFileExists(path.c_str()));
        LowIOFindData data{};
        EXPECT_EQ(CLowIO::LowFileFindFirst(path.c_str(), data), LowIOInvalidHandle());
    }
    EXPECT_EQ(Files().ReadFile("outside.txt"), "outside");
}

TEST_F(CLowIOTest, FileUrlsUnderARootReadLikeTheirPaths)
{
    // Each file lies in one root and has its own text, so what is read shows where it was found.
    Files().WriteFile("bundle/res/shipped.txt", "shipped");
    Files().WriteFile("data/res/stored.txt", "stored");
    EXPECT_EQ(ReadThrough("file://" + m_roots.Bundle("res/shipped.txt")), "shipped");
    EXPECT_EQ(ReadThrough("file://" + m_roots.Writable("res/stored.txt")), "stored");
    // Like every path under a root, it is looked for under each root.
    EXPECT_EQ(ReadThrough("file://" + m_roots.Bundle("res/stored.txt")), "stored");
}
}  // namespace
