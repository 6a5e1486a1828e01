#include "Support/Roots/FileLayerFixture.h"

#include "Root/Source/FileSystem/CFileStream.h"

#include <gtest/gtest.h>

#include <string>

namespace Fs = Library::Filesystem;
using FilesystemTest = MorvaTest::FileLayerFixture;

TEST_F(FilesystemTest, PlainFilesShareOneLowLevelFile)
{
    const Fs::FileHandle created = Fs::FileCreate("notes/a.txt", 1 | 2);
    ASSERT_NE(created, Fs::InvalidFileHandle());
    uint32_t count = 0;
    EXPECT_TRUE(Fs::FileWrite(created, "hello world", 11, &count));
    EXPECT_EQ(count, 11u);
    EXPECT_EQ(Fs::FileGetPos(created), 11u);
    EXPECT_EQ(m_roots.Folder().ReadFile("data/notes/a.txt"), "hello world");

    // Shared with the creator, which opened it for reading and writing, whatever this mode says.
    const Fs::FileHandle reader = Fs::FileOpen("notes/a.txt", 1);
    EXPECT_EQ(ReadRest(reader), "hello world");
    Fs::FileSetPointer(reader, -5, 4);
    EXPECT_EQ(ReadRest(reader), "world");
    Fs::FileSetPointer(created, 0, 4);
    EXPECT_EQ(Fs::FileGetPos(created), 11u);

    Fs::FileSetSize(created, 5);
    EXPECT_EQ(Fs::FileGetSize(reader), 5u);
    Fs::FileClose(created);
    Fs::FileClose(reader);

    // A later writer shares the read-only file of the first opener and cannot write through it.
    const Fs::FileHandle readOnly = Fs::FileOpen("notes/a.txt", 1);
    const Fs::FileHandle writer = Fs::FileOpen("notes/a.txt", 2);
    EXPECT_FALSE(Fs::FileWrite(writer, "X", 1, &count));
    EXPECT_EQ(count, 0u);
    Fs::FileClose(writer);
    Fs::FileClose(readOnly);
    EXPECT_EQ(m_roots.Folder().ReadFile("data/notes/a.txt"), "hello");

    const Fs::FileHandle appender = Fs::FileOpen("notes/a.txt", 4);
    EXPECT_EQ(Fs::FileGetPos(appender), 5u);
    EXPECT_TRUE(Fs::FileWrite(appender, "!", 1, nullptr));
    Fs::FileClose(appender);
    EXPECT_EQ(m_roots.Folder().ReadFile("data/notes/a.txt"), "hello!");
}

TEST_F(FilesystemTest, PositionsBeyondTheSeekRangeMoveNothing)
{
    WriteFile("big.txt", "abcdef");
    const Fs::FileHandle file = Fs::FileOpen("big.txt", 1 | 2);
    ASSERT_NE(file, Fs::InvalidFileHandle());
    char buffer[4] = {};
    uint32_t count = 0;
    ASSERT_TRUE(Fs::FileRead(file, buffer, 3, &count));

    Fs::FileSetPointer(file, INT32_MIN, 1);
    EXPECT_FALSE(Fs::FileRead(file, buffer, 3, &count));
    EXPECT_EQ(count, 0u);
    EXPECT_FALSE(Fs::FileWrite(file, "XYZ", 3, &count));
    EXPECT_EQ(count, 0u);
    Fs::FileClose(file);
    EXPECT_EQ(ReadWritable("big.txt"), "abcdef");
}

TEST_F(FilesystemTest, InvalidHandlesAndEmptyPathsFail)
{
    EXPECT_EQ(Fs::FileOpen("", 1), Fs::InvalidFileHandle());
    EXPECT_EQ(Fs::FileCreate("", 2), Fs::InvalidFileHandle());
    EXPECT_EQ(Fs::FileOpen("missing.txt", 1), Fs::InvalidFileHandle());
    EXPECT_FALSE(Fs::FileExists(""));
    for (Fs::FileHandle file : {Fs::FileHandle(nullptr), Fs::InvalidFileHandle()})
    {
        char buffer[1];
        uint32_t count = 7;
        EXPECT_FALSE(Fs::FileRead(file, buffer, 1, &count));
        EXPECT_EQ(count, 0u);
        EXPECT_FALSE(Fs::FileWrite(file, buffer, 1, &count));
        EXPECT_EQ(Fs::FileGetSize(file), 0u);
        EXPECT_EQ(Fs::FileGetPos(file), 0u);
    }
}

TEST_F(FilesystemTest, CStreamOpenModes)
{
    EXPECT_EQ(CFileOpen("missing.txt", "rb"), nullptr);
    EXPECT_EQ(CFileOpen(nullptr, "rb"), nullptr);

    void* created = CFileOpen("out/new.txt", "wb");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(CFileWrite("0123456789", 1, 10, created), 10u);
    EXPECT_EQ(CFileClose(created), 0u);
    EXPECT_EQ(m_roots.Folder().ReadFile("data/out/new.txt"), "0123456789");

    void* appended = CFileOpen("out/new.txt", "r+a");
    EXPECT_EQ(CFileGetPos(appended), 10u);
    EXPECT_EQ(CFileWrite("ab", 2, 1, appended), 1u);
    CFileClose(appended);
    EXPECT_EQ(m_roots.Folder().ReadFile("data/out/new.txt"), "0123456789ab");

    void* appendedNew = CFileOpen("out/fresh.txt", "a");
    ASSERT_NE(appendedNew, nullptr);
    EXPECT_EQ(CFileGetPos(appendedNew), 0u);
    CFileClose(appendedNew);

    void* emptied = CFileOpen("out/new.txt", "aw");
    ASSERT_NE(emptied, nullptr);
    CFileClose(emptied);
    EXPECT_EQ(m_roots.Folder().ReadFile("data/out/new.txt"), "");
}

TEST_F(FilesystemTest, CStreamTransfersWholeItems)
{
    WriteFile("ten.bin", "0123456789");
    void* file = CFileOpen("ten.bin", "rb");
    ASSERT_NE(file, nullptr);
    char buffer[16] = {};
    EXPECT_EQ(CFileRead(buffer, 4, 3, file), 2u);
    EXPECT_EQ(CFileGetPos(file), 10u);

    EXPECT_EQ(CFileSetPointer(file, -4, 2), 0);
    EXPECT_EQ(CFileRead(buffer, 2, 1, file), 1u);
    EXPECT_EQ(std::string(buffer, 2), "67");
    CFileSetPointer(file, 1, 1);
    EXPECT_EQ(CFileGetPos(file), 9u);
    CFileSetPointer(file, 3, 0);
    EXPECT_EQ(CFileRead(buffer, 1, 2, file), 2u);
    EXPECT_EQ(std::string(buffer, 2), "34");

    EXPECT_EQ(CFileRead(nullptr, 1, 1, file), 0u);
    EXPECT_EQ(CFileRead(buffer, 0, 1, file), 0u);
    EXPECT_EQ(CFileRead(buffer, 1, 0, file), 0u);
    EXPECT_EQ(CFileRead(buffer, 1, 1, nullptr), 0u);
    EXPECT_EQ(CFileWrite(buffer, 1, 1, nullptr), 0u);
    EXPECT_EQ(CFileGetPos(nullptr), 0xFFFFFFFFu);
    EXPECT_EQ(CFileClose(nullptr), 0xFFFFFFFFu);
    EXPECT_EQ(CFileClose(file), 0u);
}
