#pragma once

#include "OnlineServices/OnlineServices/Source/VoiceLoader/ISDKOnlineVoiceLoader.h"

namespace Library
{
class CDispatcher;
}  // namespace Library

namespace Online
{
class CProductServer;

// The online voice loader: it keeps the content server client it asks, which may be null (its tasks then fail
// without sending) and must outlive it, and the engine thread's dispatcher its installations report on. The online
// session makes it on first use and owns it.
class CSDKOnlineVoiceLoader : public ISDKOnlineVoiceLoader
{
public:
    CSDKOnlineVoiceLoader(CProductServer* productServer, Library::CDispatcher& engine)
        : m_pProductServer(productServer), m_engine(engine)
    {
    }

    // The list named by the content server client's id for all voices.
    Library::CAsyncTaskPtr<std::vector<VoicePackage>> GetVoiceList() override;
    Library::CAsyncTaskPtr<const InstallResult&, const InstallProgress&> InstallVoicePackage(
        const VoicePackage& package) override;
    Library::CAsyncTaskPtr<const InstallResult&> UninstallVoicePackage(const VoicePackage& package) override;
    std::vector<Library::CAsyncTaskPtr<const InstallResult&, const InstallProgress&>> LoadPendingInstallationTasks()
        override;
    EPackageInstallationStatus VoicePackagesStatus(const VoicePackage& package) const override;

private:
    CProductServer* const m_pProductServer;
    Library::CDispatcher& m_engine;
    // Resuming twice would make two tasks around the same downloads.
    bool m_bPendingTasksLoaded = false;
};
}  // namespace Online
