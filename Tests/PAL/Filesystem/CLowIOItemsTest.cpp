/*
 * Checks what CLowIO reports about single items and how it renames, replaces, deletes and creates
 * them. The attribute and time rules are tested as plain functions with fixed numbers, without
 * touching a file. The fixture tests plant files under "data/" (the writable root) and "bundle/",
 * make a call with a relative name, and then look at the disk as well as the return value. Changes
 * are expected to land in the writable root, while bundle files stay where they are.
 */
#include "PAL/Filesystem/CLowIO.h"
#include "PAL/Filesystem/CMorvaWritable.h"
#include "PAL/Filesystem/Internal/FindData.h"
#include "PAL/System/CLowTime.h"

#include "Support/Environment/ScopedTimeZone.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

namespace
{
using PAL::Filesystem::AttributesOf;

class CLowIOItemsTest : public ::testing::Test
{
protected:
    const MorvaTest::TempFolder& Files() const { return m_roots.Folder(); }

    MorvaTest::ScopedMorvaRoots m_roots;
};

TEST(CLowIOAttributes, WriteBitFollowsTheProcessOwnership)
{
    constexpr uint32_t W = CLowIO::AttributeWritable;
    constexpr uint32_t R = CLowIO::AttributeReadOnly;
    const PAL::Filesystem::TOwnership process{1000, 100};
    struct Case
    {
        uint32_t permissions;
        PAL::Filesystem::TOwnership item;
        uint32_t expected;
    };
    // The first class that fits the process decides alone: owner, then group, then others. Mode
    // 0464 on an item owned by user 1000 is read-only, although the process is also in group 100,
    // whose digit 6 would allow writing. The same mode with owner 5 falls through to the group
    // digit and is writable.
    const Case cases[] = {
        {0644, {1000, 7}, W}, {0444, {1000, 100}, R}, {0464, {1000, 100}, R}, {0464, {5, 100}, W},
        {0446, {5, 100}, R},  {0446, {5, 7}, W},      {0664, {5, 7}, R},
    };
    for (const Case& c : cases)
    {
        // The number base sticks to the stream, so it is set back to decimal before the owner is
        // printed.
        SCOPED_TRACE(testing::Message() << std::oct << c.permissions << " owner " << std::dec << c.item.m_owner);
        EXPECT_EQ(AttributesOf(c.permissions, false, c.item, process, "f"), c.expected);
    }
    // The superuser gets neither bit.
    EXPECT_EQ(AttributesOf(0444, false, {5, 7}, {0, 0}, "f"), 0u);
}

TEST(CLowIOAttributes, HiddenAndDirectoryBits)
{
    // With the superuser as the process no write or read-only bit appears, which leaves the hidden
    // and directory bits to be compared exactly.
    const PAL::Filesystem::TOwnership root{0, 0};
    EXPECT_EQ(AttributesOf(0755, true, root, root, "."), CLowIO::AttributeHidden | CLowIO::AttributeDirectory);
    // ".." is the exception among names that start with a dot: it is not hidden.
    EXPECT_EQ(AttributesOf(0755, true, root, root, ".."), CLowIO::AttributeDirectory);
    EXPECT_EQ(AttributesOf(0644, false, root, root, ".profile"), CLowIO::AttributeHidden);
    EXPECT_EQ(AttributesOf(0644, false, root, root, "a.b"), 0u);
}

TEST(CLowIOAttributes, EngineTimeIsUtcSince2001)
{
    // The offset is the Unix second at which engine time is 0. One day later gives 86400. Unix
    // time 0 lies before the start and gives 0 instead of wrapping around, and 2^33 seconds after
    // it no longer fits 32 bits and stops at UINT32_MAX.
    const int64_t offset = CLowTime::kUnixOffset;
    EXPECT_EQ(PAL::Filesystem::EngineTimeOf(offset), 0u);
    EXPECT_EQ(PAL::Filesystem::EngineTimeOf(offset + 86400), 86400u);
    EXPECT_EQ(PAL::Filesystem::EngineTimeOf(0), 0u);
    EXPECT_EQ(PAL::Filesystem::EngineTimeOf(offset + (int64_t{1} << 33)), UINT32_MAX);
}

TEST_F(CLowIOItemsTest, AttributesOfAnExistingFile)
{
    // A zone far from UTC shows that file times are not shifted by the local offset.
    const MorvaTest::ScopedTimeZone zone("JST-9");
    Files().WriteFile("bundle/res/.hidden.dat", "12345");
    const int64_t written = CLowTime::kUnixOffset + 700000000;
    // utimensat takes the access time first and the write time second. They lie 60 seconds apart
    // so that a mix-up of the two shows.
    const timespec times[2] = {{static_cast<time_t>(written + 60), 0}, {static_cast<time_t>(written), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, m_roots.Bundle("res/.hidden.dat").c_str(), times, 0), 0);

    LowIOFindData data{};
    CLowIO::LowFileGetAttributes("res/.hidden.dat", data);
    EXPECT_EQ(data.m_dwSize, 5u);
    EXPECT_EQ(data.m_dwLastWriteTime, 700000000u);
    EXPECT_EQ(data.m_dwLastAccessTime, 700000060u);
    // The creation time cannot be set through utimensat, so the test just asks that it is filled
    // in.
    EXPECT_NE(data.m_dwCreationTime, 0u);
    EXPECT_STREQ(data.m_szName, ".hidden.dat");
    EXPECT_TRUE(data.m_dwAttributes & CLowIO::AttributeHidden);
    EXPECT_FALSE(data.m_dwAttributes & CLowIO::AttributeDirectory);

    CLowIO::LowFileGetAttributes("res", data);
    EXPECT_TRUE(data.m_dwAttributes & CLowIO::AttributeDirectory);
    EXPECT_STREQ(data.m_szName, "res");
}

TEST_F(CLowIOItemsTest, AttributesOfAMissingPathSetOnlyTheFlagAndName)
{
    LowIOFindData data{};
    // Marker values: a missing path must leave the size and time fields as the caller had them, so
    // the missing flag has to be checked before those fields are used.
    data.m_dwSize = 77;
    data.m_dwLastWriteTime = 88;
    CLowIO::LowFileGetAttributes("maps/gone.mwm", data);
    EXPECT_EQ(data.m_dwAttributes, CLowIO::AttributeMissing);
    EXPECT_STREQ(data.m_szName, "gone.mwm");
    EXPECT_EQ(data.m_dwSize, 77u);
    EXPECT_EQ(data.m_dwLastWriteTime, 88u);
}

TEST_F(CLowIOItemsTest, LongNamesAreCut)
{
    LowIOFindData data{};
    const std::string name(600, 'n');
    CLowIO::LowFileGetAttributes(name.c_str(), data);
    // Of 600 characters 511 are kept, which together with the ending zero makes 512 bytes. The
    // name is filled in although no such file exists.
    EXPECT_EQ(std::strlen(data.m_szName), 511u);
}

TEST_F(CLowIOItemsTest, RenameMovesWithinTheWritableRootAndNeverReplaces)
{
    Files().WriteFile("data/r/a.txt", "a");
    Files().WriteFile("data/r/taken.txt", "taken");
    Files().WriteFile("bundle/r/shipped.txt", "shipped");

    EXPECT_TRUE(CLowIO::LowFileRename("r/a.txt", "r/b.txt"));
    EXPECT_FALSE(Files().Exists("data/r/a.txt"));
    EXPECT_EQ(Files().ReadFile("data/r/b.txt"), "a");

    // A refused rename must change neither side: the target keeps its text and the source keeps
    // its name.
    EXPECT_FALSE(CLowIO::LowFileRename("r/b.txt", "r/taken.txt"));
    EXPECT_EQ(Files().ReadFile("data/r/taken.txt"), "taken");
    EXPECT_EQ(Files().ReadFile("data/r/b.txt"), "a");

    EXPECT_FALSE(CLowIO::LowFileRename("r/missing.txt", "r/c.txt"));
    // The source is looked for in the writable root alone. This file exists just in the bundle, so
    // there is nothing to move.
    EXPECT_FALSE(CLowIO::LowFileRename("r/shipped.txt", "r/c.txt"));
    EXPECT_TRUE(Files().Exists("bundle/r/shipped.txt"));

    // Absolute writable paths map onto themselves.
    EXPECT_TRUE(CLowIO::LowFileRename(m_roots.Writable("r").c_str(), "r2"));
    // The folder moved as a whole, so b.txt, renamed above, is now found under r2.
    EXPECT_EQ(Files().ReadFile("data/r2/b.txt"), "a");
}

TEST_F(CLowIOItemsTest, ReplaceMovesOverAnExistingWritableFile)
{
    Files().WriteFile("data/r/new.txt", "new");
    Files().WriteFile("data/r/old.txt", "old");
    Files().WriteFile("bundle/r/shipped.txt", "shipped");

    EXPECT_TRUE(CLowIO::LowFileReplace("r/new.txt", "r/old.txt"));
    EXPECT_FALSE(Files().Exists("data/r/new.txt"));
    EXPECT_EQ(Files().ReadFile("data/r/old.txt"), "new");

    // With no source to move, the old target must survive, so it may not be removed before the
    // source is known to exist.
    EXPECT_FALSE(CLowIO::LowFileReplace("r/missing.txt", "r/old.txt"));
    EXPECT_EQ(Files().ReadFile("data/r/old.txt"), "new");
    // Only the writable copy moves: a shipped file is never taken away.
    EXPECT_FALSE(CLowIO::LowFileReplace("r/shipped.txt", "r/old.txt"));
    // The target exists in the bundle but not in the writable root. The move therefore creates a
    // new writable file, and the bundle copy keeps its text.
    EXPECT_TRUE(CLowIO::LowFileReplace("r/old.txt", "r/shipped.txt"));
    EXPECT_EQ(Files().ReadFile("data/r/shipped.txt"), "new");
    EXPECT_EQ(Files().ReadFile("bundle/r/shipped.txt"), "shipped");
}

TEST_F(CLowIOItemsTest, DeleteRemovesOnlyWritableItems)
{
    Files().WriteFile("data/d/file.txt", "x");
    Files().WriteFile("data/tree/sub/leaf.txt", "x");
    Files().WriteFile("bundle/d/shipped.txt", "x");

    EXPECT_TRUE(CLowIO::LowFileDelete("d/file.txt"));
    EXPECT_FALSE(Files().Exists("data/d/file.txt"));
    // The second delete has nothing left to remove and reports false.
    EXPECT_FALSE(CLowIO::LowFileDelete("d/file.txt"));
    EXPECT_FALSE(CLowIO::LowFileDelete("d/shipped.txt"));
    EXPECT_TRUE(Files().Exists("bundle/d/shipped.txt"));

    // The folder is not empty: it goes together with sub/leaf.txt below it.
    EXPECT_TRUE(CLowIO::LowFileDeleteDir("tree"));
    EXPECT_FALSE(Files().Exists("data/tree"));
    EXPECT_FALSE(CLowIO::LowFileDeleteDir("tree"));
}

TEST_F(CLowIOItemsTest, DeleteNeverRemovesTheWritableRootItself)
{
    Files().WriteFile("data/kept.txt", "x");
    // All of these come down to the writable root once separators and dots are resolved; "d/.."
    // steps into d and back out. kept.txt shows that a refused call has not emptied the root
    // either.
    for (const char* name : {"", ".", "./", "d/..", "/"})
    {
        SCOPED_TRACE(name);
        EXPECT_FALSE(CLowIO::LowFileDelete(name));
        EXPECT_FALSE(CLowIO::LowFileDeleteDir(name));
    }
    EXPECT_TRUE(Files().Exists("data/kept.txt"));
}

TEST_F(CLowIOItemsTest, CreateFolder)
{
    Files().WriteFile("data/plain", "x");
    Files().WriteFile("data/kept/inner.txt", "x");

    EXPECT_TRUE(CLowIO::LowFileCreateFolder("x/y/z"));
    EXPECT_TRUE(std::filesystem::is_directory(m_roots.Writable("x/y/z")));
    // A folder that already exists counts as success and keeps its content. A plain file in the
    // way is a failure, both at the name itself and as a parent.
    EXPECT_TRUE(CLowIO::LowFileCreateFolder("kept"));
    EXPECT_TRUE(Files().Exists("data/kept/inner.txt"));
    EXPECT_FALSE(CLowIO::LowFileCreateFolder("plain"));
    EXPECT_FALSE(CLowIO::LowFileCreateFolder("plain/below"));
}

TEST_F(CLowIOItemsTest, FreeDiskSpace)
{
    const uint32_t megabytes = CLowIO::LowFileGetFreeDiskSpace(nullptr);
    EXPECT_GT(megabytes, 0u);
    // With no roots set there is no folder to measure, and the call answers with a fixed 4096.
    CMorvaWritable::setupMorvaPaths({});
    EXPECT_EQ(CLowIO::LowFileGetFreeDiskSpace(nullptr), 4096u);
}
}  // namespace
