// An installation under way when the process ends goes on after the restart: the loader hands its task out once,
// the task takes the handlers it is given, and the package ends installed, whole.
#include "Support/Content/ContentFixture.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Library/AsyncStatusPrinter.h"
#include "Support/Online/OnlineTestSupport.h"
#include "Support/Threads/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>

using Library::AsyncTaskStatus;
using MorvaTest::HttpReply;

namespace
{
// Reads in binary so that no newline translation touches the bytes. A file that cannot be opened
// gives an empty string, not an error.
std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class PackageResumeTest : public MorvaTest::ContentFixture
{
};

TEST_F(PackageResumeTest, AnInstallRunningWhenTheProcessEndedIsTakenUpAndEndsWhole)
{
    const Online::MapPackage andorra = Catalogue().at("and");
    // Slow enough that the restart comes while the files download.
    for (const Online::DownloadableFile& file : andorra.mFiles)
        m_content.SetChange(std::string("/files/") + file.mFile.GetBuffer(),
                            [](HttpReply reply)
                            {
                                // At 16 KiB every 200 ms a reply sends about 80 KiB a second, so a
                                // file of 1 MiB would take some 13 seconds.
                                reply.pieceBytes = 16 * 1024;
                                reply.pieceDelay = std::chrono::milliseconds(200);
                                return reply;
                            });
    // Atomic because the progress handler may write it while this thread polls it. The handler
    // keeps a reference, so it has to live outside the lambda that sets the handler.
    std::atomic<uint64_t> downloaded = 0;
    Online::InstallTasks tasks;
    OnEngine(
        [&]
        {
            tasks = Loader().InstallMapPackage(andorra);
            // A failed assertion leaves only this lambda; the test body goes on to the wait below.
            ASSERT_EQ(tasks.size(), 1u);
            tasks.begin()->second->SetProgressHandler([&](const Online::InstallProgress& progress)
                                                      { downloaded = progress.mDownloadedSize; });
            tasks.begin()->second->RunWithCompletion([](const Online::InstallResult&, const AsyncTaskStatus&) {},
                                                     Library::ECallbackContext::Dispatcher);
        });
    // Some bytes must have arrived before the restart, or there would be no half-done download to
    // take up.
    ASSERT_TRUE(WaitUntil([&] { return downloaded > 0; }, std::chrono::seconds(30)));
    OnEngine([&] { tasks.clear(); });
    Restart();

    // An empty change replaces the slow one, so that the rest of the download fits into the 60
    // seconds allowed below.
    for (const Online::DownloadableFile& file : andorra.mFiles)
        m_content.SetChange(std::string("/files/") + file.mFile.GetBuffer(), {});
    std::vector<Online::InstallTaskPtr> pending;
    OnEngine([&] { pending = Loader().LoadPendingInstallationTasks(); });
    ASSERT_EQ(pending.size(), 1u);
    // Only the first call hands the tasks out.
    OnEngine([&] { EXPECT_TRUE(Loader().LoadPendingInstallationTasks().empty()); });
    CCompletionProbe<const Online::InstallResult&> probe;
    // The completion handler of the first run went with that run, so the resumed task is given a
    // new one.
    OnEngine([&] { Loader().AttachPackageInstallationTask(pending.front(), probe.Handler(), {}); });
    ASSERT_TRUE(probe.WaitFor(1, std::chrono::seconds(60)));
    EXPECT_EQ(probe.Completions().front().first.mPackageId, Root::CString("and"));
    EXPECT_EQ(probe.Completions().front().second, AsyncTaskStatus(AsyncTaskStatus::Success));
    for (const Online::DownloadableFile& file : andorra.mFiles)
    {
        SCOPED_TRACE(file.mFile.GetBuffer());
        // Compared inside EXPECT_TRUE, so that a mismatch reports false and does not print whole
        // map files.
        EXPECT_TRUE(FileBytes(m_roots.Writable("maps") + "/" + file.mFile.GetBuffer()) ==
                    FileBytes(MorvaTest::ContentFolder() / "maps" / file.mFile.GetBuffer()));
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_roots.Writable("maps")))
        EXPECT_NE(entry.path().extension(), ".partial") << entry.path();
    // Files in place are not enough: the manager must list the map too, and no other.
    EXPECT_EQ(m_manager->GetAvailableOfflineMaps(Root::CFilePath()), std::vector{Library::CIso("and")});
}
}  // namespace
