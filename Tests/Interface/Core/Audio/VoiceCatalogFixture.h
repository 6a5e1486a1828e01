#pragma once

// The project's test voices on the device, an audio module over them, the voice loader over a content server on the
// loopback, and the public voice catalogue over both, answering on the main queue: for the catalogue's tests in both
// languages.

#include "Core/Audio/VoiceCatalogImpl.h"

#include "Audio/Source/Audio/Module/CSDKAudio.h"
#include "Core/Operations/OperationsManagerImpl.h"
#include "Library/Source/App/CStorageFolders.h"
#include "Library/Source/Http/HttpDownloader/CHttpDownloader.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "OnlineServices/OnlineServices/Source/VoiceLoader/CSDKOnlineVoiceLoader.h"
#include "Support/Audio/TestVoices.h"
#include "Support/Interface/MainQueueFixture.h"
#include "Support/Library/ScopedCommonPool.h"
#include "Support/Online/OnlineTestSupport.h"
#include "Support/Samples/OnlineAnswers.h"

#include "Dispatch/MainQueueLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace InterfaceTest
{
using Morva::Audio::VoiceCatalogImpl;
using Morva::Audio::VoicePackage;
using Morva::Audio::VoicePackages;
using Morva::Operations::OperationId;
using Morva::Operations::OperationStatus;

// The speech engine's voice, as the device lists it.
inline constexpr const char* kSpeech = "English (English (America))";

// What the catalogue's signals told, each with whether it came on the main thread.
struct VoiceCatalogHeard : Morva::Sigslot::has_slots<>
{
    void Listed(const OperationId id, const VoicePackages& packages, const OperationStatus& status)
    {
        lists.push_back({id, packages, status});
        bOnMain = bOnMain && Dispatch::IsMainThread();
    }
    void Progress(const OperationId, const std::shared_ptr<VoicePackage>&,
                  const Morva::PackageInstaller::PackageInstallProgress& sizes)
    {
        progress.push_back(sizes);
    }
    void Finished(const OperationId id, const std::shared_ptr<VoicePackage>& package, const OperationStatus& status)
    {
        finished.push_back({id, {package}, status});
        bOnMain = bOnMain && Dispatch::IsMainThread();
    }
    struct Answer
    {
        OperationId id;
        VoicePackages packages;
        OperationStatus status;
    };
    std::vector<Answer> lists;
    std::vector<Answer> finished;
    std::vector<Morva::PackageInstaller::PackageInstallProgress> progress;
    bool bOnMain = true;
};

// The project's test voices on the device, an audio module over them, the voice loader over a content server on the
// loopback that may serve package files over plain http, and the catalogue over both, answering on the main queue.
class VoiceCatalogFixture : public CContentServerTest
{
protected:
    void SetUp() override
    {
        WriteOnlineSettings(R"(<ProductServer><object><connect_url value=")" + m_server.Url("") +
                            R"("/><allow_loopback_http value="true"/></object></ProductServer>)");
        CContentServerTest::SetUp();
        Downloader().Initialize();
        ASSERT_EQ(MorvaTest::Audio::InstallTestVoices(m_roots.Writable(VoicesFolder().GetBuffer())), "");
        m_audio.SetVoicesFolder(VoicesFolder());
        m_audio.Initialize();
        OnDispatcher([this] { m_loader.emplace(m_pProductServer.get(), Dispatcher()); });
        m_ui.emplace();
        m_catalog = std::make_shared<VoiceCatalogImpl>(Morva::Audio::VoiceCatalogServices{
            m_audio, *m_loader, Dispatcher(), Library::CThreadPoolManager::CommonThreadPool()});
        m_catalog->AvailableVoicePackagesLoaded.connect(&m_heard, &VoiceCatalogHeard::Listed);
        m_catalog->InstalledVoicePackagesLoaded.connect(&m_heard, &VoiceCatalogHeard::Listed);
        m_catalog->VoicePackageInstallProgress.connect(&m_heard, &VoiceCatalogHeard::Progress);
        m_catalog->VoicePackageInstallFinished.connect(&m_heard, &VoiceCatalogHeard::Finished);
        m_catalog->VoicePackageUninstallFinished.connect(&m_heard, &VoiceCatalogHeard::Finished);
    }
    void TearDown() override
    {
        OnDispatcher([] { Morva::Operations::OperationsManagerImpl::SharedOperationsManager().RemoveAllOperations(); });
        m_catalog.reset();
        m_ui.reset();
        OnDispatcher([this] { m_loader.reset(); });
        m_audio.Deinitialize();
        Downloader().Deinitialize();
        CContentServerTest::TearDown();
    }

    static Root::CFilePath VoicesFolder()
    {
        return Library::CStorageFolders::GetPath(Library::CStorageFolders::PathVoices, Root::CFilePath());
    }
    static Library::CHttpDownloader& Downloader() { return Root::CSingleton<Library::CHttpDownloader>::ref(); }

    VoicePackages Available()
    {
        const size_t before = m_heard.lists.size();
        const OperationId id = m_catalog->GetAvailableVoicePackages();
        EXPECT_TRUE(
            Dispatch::RunMainQueueUntil([&] { return m_heard.lists.size() > before; }, std::chrono::seconds(20)));
        if (m_heard.lists.size() <= before)
            return {};
        EXPECT_EQ(m_heard.lists.back().id, id);
        EXPECT_EQ(m_heard.lists.back().status.kind, OperationStatus::Success);
        return m_heard.lists.back().packages;
    }
    VoiceCatalogHeard::Answer Finish(OperationId id)
    {
        EXPECT_TRUE(Dispatch::RunMainQueueUntil([&] { return !m_heard.finished.empty(); }, std::chrono::seconds(30)));
        if (m_heard.finished.empty())
            return {};
        EXPECT_EQ(m_heard.finished.back().id, id);
        return m_heard.finished.back();
    }
    static std::vector<std::string> Names(const VoicePackages& packages)
    {
        std::vector<std::string> names;
        for (const auto& package : packages)
            names.push_back(package->packageId);
        return names;
    }
    // The list of "de-rec", which is not on the device, and of the recorded voice, which is (as "eng-rec").
    void ServeVoiceList(const std::string& deRecFiles)
    {
        m_server.Serve("/c/api/list", MorvaTest::HttpReply::Answer(
                                          200, MorvaTest::OnlineAnswers::Reply(
                                                   R"({"list":[{"id":"voice-de","title":"Deutsch","files":[)" +
                                                   deRecFiles +
                                                   R"(]},{"id":"voice-en","title":"English recorded",)"
                                                   R"("files":[{"path":"eng-rec/info2.ini","size":1,"crc":"1"}]}]})")));
    }

    const MorvaTest::ScopedCommonPool m_commonPool;
    Audio::CSDKAudio m_audio{Library::CThreadPoolManager::CommonThreadPool()};
    std::optional<Online::CSDKOnlineVoiceLoader> m_loader;
    std::optional<InterfaceTest::ProvidedUIThreadDispatcher> m_ui;
    std::shared_ptr<VoiceCatalogImpl> m_catalog;
    VoiceCatalogHeard m_heard;
};
}  // namespace InterfaceTest
