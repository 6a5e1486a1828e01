#pragma once

#include "Library/Source/Async/CAsyncTask.h"
#include "OnlineServices/OnlineServices/Source/OnlineStructures.h"
#include "OnlineServices/OnlineServices/Source/PackagesLoader/CPackageInstallTask.h"

#include <vector>

namespace Online
{
// The online side of the voice catalogue: the voice packages the content server offers, their installation in the
// voices storage folder and their removal. Used on the engine thread; the tasks it returns are not started.
//
//   Online::OnlineServiceLocator::Service().VoiceLoader()->GetVoiceList()->RunWithCompletion(handler, context);
class ISDKOnlineVoiceLoader
{
public:
    virtual ~ISDKOnlineVoiceLoader() = default;

    virtual Library::CAsyncTaskPtr<std::vector<VoicePackage>> GetVoiceList() = 0;
    virtual Library::CAsyncTaskPtr<const InstallResult&, const InstallProgress&> InstallVoicePackage(
        const VoicePackage& package) = 0;
    virtual Library::CAsyncTaskPtr<const InstallResult&> UninstallVoicePackage(const VoicePackage& package) = 0;
    // The voice installations under way when the application last ended, taken up again around their downloads;
    // their owner gives them handlers. Only the first call resumes anything.
    virtual std::vector<Library::CAsyncTaskPtr<const InstallResult&, const InstallProgress&>>
    LoadPendingInstallationTasks() = 0;
    // An installed voice whose "info2.ini" cannot be read counts as not installed.
    virtual EPackageInstallationStatus VoicePackagesStatus(const VoicePackage& package) const = 0;
};
}  // namespace Online
