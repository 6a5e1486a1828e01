/*
 * These tests check that a live scope makes its own thread skip the bundle and override roots that
 * lacked the named folder when the scope was made. Each test writes files under temporary roots
 * and then asks CLowIO for relative names, so the answer shows which roots were asked. The order
 * of writes and scopes is what is being tested: a file written after the scope began tells a
 * skipped root from an empty one.
 */
#include "PAL/Filesystem/CScopedRootAbsence.h"
#include "PAL/Filesystem/CLowIO.h"

#include "Support/Roots/ScopedMorvaRoots.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
class CScopedRootAbsenceTest : public ::testing::Test
{
protected:
    void Write(std::string_view relative) const { m_roots.Folder().WriteFile(relative, "x"); }

    // The join comes before the return, so the captured references stay valid and found is read
    // after the thread has written it.
    static bool ExistsOnOtherThread(const char* path)
    {
        bool found = false;
        std::thread([&] { found = CLowIO::LowFileExists(path); }).join();
        return found;
    }

    MorvaTest::ScopedMorvaRoots m_roots;
};

TEST_F(CScopedRootAbsenceTest, ReadOnlyRootsWithoutTheFolderAreAskedNoMoreOnTheScopesThread)
{
    Write("data/maps/deu.l2g");
    Write("bundle/shipped/fonts.pak");
    {
        // Only data holds maps at this point. The next two writes create it in bundle and
        // override, too late for this scope.
        const CScopedRootAbsence absence("maps");
        Write("bundle/maps/late.l2g");
        Write("override/maps/late.nam");
        // maps2 begins with the scope's name but is another folder, so comparing bare prefixes
        // would wrongly skip it.
        Write("bundle/maps2/other.l2g");
        Write("data/maps/new.l2g");

        EXPECT_FALSE(CLowIO::LowFileExists("maps/late.l2g"));
        EXPECT_FALSE(CLowIO::LowFileExists("maps/late.nam"));
        EXPECT_TRUE(ExistsOnOtherThread("maps/late.l2g"));
        // The writable root is always asked, and so is every other folder.
        EXPECT_TRUE(CLowIO::LowFileExists("maps/deu.l2g"));
        EXPECT_TRUE(CLowIO::LowFileExists("maps/new.l2g"));
        EXPECT_TRUE(CLowIO::LowFileExists("maps2/other.l2g"));
        EXPECT_TRUE(CLowIO::LowFileExists("shipped/fonts.pak"));
    }
    EXPECT_TRUE(CLowIO::LowFileExists("maps/late.l2g"));
    EXPECT_TRUE(CLowIO::LowFileExists("maps/late.nam"));
}

TEST_F(CScopedRootAbsenceTest, ARootHoldingTheFolderIsAskedAsBeforeAndScopesNest)
{
    Write("bundle/maps/deu.l2g");
    {
        const CScopedRootAbsence maps("maps");
        {
            // The bundle already held maps when the outer scope began, so even its later files are
            // found; no root holds voices yet.
            const CScopedRootAbsence voices("voices");
            Write("bundle/maps/late.l2g");
            Write("bundle/voices/eng.voc");
            EXPECT_TRUE(CLowIO::LowFileExists("maps/deu.l2g"));
            EXPECT_TRUE(CLowIO::LowFileExists("maps/late.l2g"));
            EXPECT_FALSE(CLowIO::LowFileExists("voices/eng.voc"));
        }
        Write("override/maps/late.nam");
        // The inner scope has ended, so voices is looked for in the bundle again, while the outer
        // one still hides override/maps.
        EXPECT_TRUE(CLowIO::LowFileExists("voices/eng.voc"));
        EXPECT_FALSE(CLowIO::LowFileExists("maps/late.nam"));
    }
    EXPECT_TRUE(CLowIO::LowFileExists("maps/late.nam"));
}

// Under the scope the writable root is the only one left to open from: what it lacks or holds as a folder does not
// open, and a folder of an earlier root still hides the file behind it.
TEST_F(CScopedRootAbsenceTest, OpensFromTheOneRootLeftRefuseWhatIsNoFile)
{
    Write("data/maps/deu.l2g");
    Write("data/maps/folder.l2g/x");
    Write("override/voices/eng.voc/x");
    Write("data/voices/eng.voc");
    const CScopedRootAbsence absence("maps");
    const LowIOHandle file = CLowIO::LowFileOpen("maps/deu.l2g", CLowIO::ModeRead);
    ASSERT_NE(file, LowIOInvalidHandle());
    EXPECT_EQ(CLowIO::LowFileOpenedSize(file), 1u);
    CLowIO::LowFileClose(file);
    // In order: a missing name, a folder, a path leading through a plain file, and a file in data
    // hidden by the override folder of the same name.
    for (const char* refused : {"maps/none.l2g", "maps/folder.l2g", "maps/deu.l2g/x", "voices/eng.voc"})
    {
        SCOPED_TRACE(refused);
        EXPECT_EQ(CLowIO::LowFileOpen(refused, CLowIO::ModeRead), LowIOInvalidHandle());
    }
}
}  // namespace
