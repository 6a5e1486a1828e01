#include "OnlineServices/OnlineServices/Source/VoiceLoader/CSDKOnlineVoiceLoader.h"

#include "Support/Log/CLogCapture.h"
#include "Support/Online/OnlineTestSupport.h"
#include "Support/Samples/OnlineAnswers.h"

#include <gtest/gtest.h>

using Library::AsyncTaskStatus;
using MorvaTest::HttpReply;
namespace Answers = MorvaTest::OnlineAnswers;

namespace
{
class CSDKOnlineVoiceLoaderTest : public CContentServerTest
{
protected:
    std::pair<std::vector<Online::VoicePackage>, AsyncTaskStatus> VoiceList(const std::string& reply)
    {
        m_server.Serve("/c/api/list", HttpReply::Answer(200, reply));
        Online::CSDKOnlineVoiceLoader loader(m_pProductServer.get(), Dispatcher());
        Library::CAsyncTaskPtr<std::vector<Online::VoicePackage>> task;
        OnDispatcher([&] { task = loader.GetVoiceList(); });
        CCompletionProbe<std::vector<Online::VoicePackage>> probe;
        probe.Run(*task);
        EXPECT_TRUE(probe.WaitFor(1));
        return probe.Completions().empty() ? std::pair{std::vector<Online::VoicePackage>{}, AsyncTaskStatus()}
                                           : probe.Completions()[0];
    }
};

TEST_F(CSDKOnlineVoiceLoaderTest, VoiceListAnswers)
{
    const std::string voice = R"({"id":"en","title":"Anna","files":[{"path":"en/info2.ini","size":1,"crc":"1"}]})";
    const AsyncTaskStatus unusable(AsyncTaskStatus::HttpResponseError,
                                   "Could not parse install response or result is invalid");
    const struct
    {
        const char* name;
        std::string reply;
        AsyncTaskStatus status;
        size_t voices;
    } cases[] = {
        {"list", Answers::Reply(Answers::VoiceList()), AsyncTaskStatus(AsyncTaskStatus::Success), 1},
        {"empty list", Answers::Reply(R"({"list":[]})"), AsyncTaskStatus(AsyncTaskStatus::Success), 0},
        {"a voice without title", Answers::Reply(R"({"list":[{"id":"de","files":[]},)" + voice + "]}"),
         AsyncTaskStatus(AsyncTaskStatus::Success), 1},
        {"a voice leaving its folder",
         Answers::Reply(R"({"list":[{"id":"de","title":"X","files":[{"path":"../../x","size":1,"crc":"1"}]}]})"),
         AsyncTaskStatus(AsyncTaskStatus::Success), 0},
        {"result 1", Answers::Reply(Answers::VoiceList(), 1), unusable, 0},
        {"no list", Answers::Reply("[" + voice + "]"), unusable, 0},
        {"not JSON", "<html/>", unusable, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CLogCapture log;
        const auto [voices, status] = VoiceList(c.reply);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(voices.size(), c.voices);
        EXPECT_EQ(log.Count("E Could not parse voice response or result is invalid: \r\n" + c.reply),
                  c.status.IsSuccess() ? 0u : 1u);
    }
    for (const auto& request : m_server.Requests())
        EXPECT_EQ(request.body, "id=manage-voices-nontts");
}
}  // namespace

namespace
{
class CSDKOnlineVoicePackagesTest : public CContentServerTest
{
protected:
    static std::string VoicesPath(const std::string& relative)
    {
        return "data/" + std::string(Library::CStorageFolders::GetPath(Library::CStorageFolders::PathVoices,
                                                                       Root::CFilePath(relative.c_str()))
                                         .GetBuffer());
    }
    // A voice "en" of these files, each listed with the size of its content.
    static Online::VoicePackage Voice(const std::vector<std::pair<std::string, std::string>>& files)
    {
        Online::VoicePackage voice;
        voice.mId = "en";
        for (const auto& [path, content] : files)
            voice.mFiles.emplace_back(Root::CFilePath(path.c_str()), content.size(), 1, std::vector<Root::CString>{});
        return voice;
    }

    Online::CSDKOnlineVoiceLoader m_loader{nullptr, Dispatcher()};
};

TEST_F(CSDKOnlineVoicePackagesTest, InstalledVoiceNeedsAReadableDescription)
{
    const std::string description = "[Voice]\nName=Anna\n";
    const std::string broken = "no section here";
    m_roots.Folder().WriteFile(VoicesPath("en/info2.ini"), description);
    m_roots.Folder().WriteFile(VoicesPath("en/broken/info2.ini"), broken);
    m_roots.Folder().WriteFile(VoicesPath("en/navigation.pak"), "pak");
    struct TCase
    {
        const char* name;
        Online::VoicePackage voice;
        Online::EPackageInstallationStatus status;
    };
    const TCase cases[] = {
        {"readable", Voice({{"en/info2.ini", description}, {"en/navigation.pak", "pak"}}),
         Online::EPackageInstallationStatus::Installed},
        {"unreadable", Voice({{"en/broken/info2.ini", broken}}), Online::EPackageInstallationStatus::NotInstalled},
        {"no description", Voice({{"en/navigation.pak", "pak"}}), Online::EPackageInstallationStatus::Installed},
        {"update", Voice({{"en/info2.ini", "other"}}), Online::EPackageInstallationStatus::UpdateAvailable},
    };
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        OnDispatcher([&] { EXPECT_EQ(m_loader.VoicePackagesStatus(test.voice), test.status); });
    }
}

TEST_F(CSDKOnlineVoicePackagesTest, VoiceTasksWorkInTheVoicesFolder)
{
    m_roots.Folder().WriteFile(VoicesPath("en/navigation.pak"), "pak");
    Online::CSDKOnlineVoiceLoader loader(m_pProductServer.get(), Dispatcher());
    SetStatus(Online::ISDKOnline::Offline);
    Library::CAsyncTaskPtr<const Online::InstallResult&> removal;
    OnDispatcher([&] { removal = loader.UninstallVoicePackage(Voice({{"en/navigation.pak", "pak"}})); });
    CCompletionProbe<const Online::InstallResult&> probe;
    probe.Run(*removal);
    ASSERT_TRUE(probe.WaitFor(1));
    EXPECT_EQ(probe.Completions()[0].first.mResultCode, 0);
    EXPECT_FALSE(m_roots.Folder().Exists(VoicesPath("en/navigation.pak")));

    Library::CAsyncTaskPtr<const Online::InstallResult&, const Online::InstallProgress&> install;
    OnDispatcher(
        [&]
        {
            install = loader.InstallVoicePackage(Voice({}));
            EXPECT_EQ(loader.VoicePackagesStatus(Voice({})), Online::EPackageInstallationStatus::Installing);
            EXPECT_TRUE(loader.LoadPendingInstallationTasks().empty());
            install->Cancel();
            install.reset();
            removal.reset();
        });
}
}  // namespace
