/*
 * Lists the voice packages of a content server, one row each with its state on this machine, and
 * installs one of them when an id is given. RunVoicesCommand opens a single session and uses it
 * for the list, the status queries and the installation. Status queries and the start of an
 * installation go through Engine().OnEngine, while the waiting is done outside it by
 * session.Await. A failed step prints its reason and ends the command with false.
 */
#include "MorvaHost/VoicesCommand.h"

#include "MorvaHost/ContentSession.h"
#include "MorvaHost/ProgressBar.h"

#include "Library/Source/App/CStorageFolders.h"
#include "OnlineServices/OnlineServices/Source/PackagesLoader/CPackageInstallTask.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <optional>
#include <vector>

namespace MorvaHost
{
namespace
{
// The list ends by its request's time-out and an installation by its downloads' stall time-out: these only guard
// against an end that never comes.
constexpr std::chrono::minutes kInstallGuard(10);

const char* StatusName(Online::EPackageInstallationStatus status)
{
    // There is no default case, so a compiler can warn when an enumerator is added and not named
    // here. A value outside the enumeration reaches the return below the switch.
    switch (status)
    {
    case Online::EPackageInstallationStatus::NotInstalled:
        return "not installed";
    case Online::EPackageInstallationStatus::Installing:
        return "installing";
    case Online::EPackageInstallationStatus::Uninstalling:
        return "uninstalling";
    case Online::EPackageInstallationStatus::Installed:
        return "installed";
    case Online::EPackageInstallationStatus::UpdateAvailable:
        return "update available";
    }
    return "unknown";
}

const char* GenderName(uint32_t gender)
{
    // The gender is a plain number and not an enumeration, so the default case takes whatever is
    // neither of the two constants.
    switch (gender)
    {
    case Online::VoicePackage::GenderMale:
        return "male";
    case Online::VoicePackage::GenderFemale:
        return "female";
    default:
        return "-";
    }
}

uint64_t SizeOf(const Online::VoicePackage& package)
{
    // The start value fixes the type of the sum: with a plain 0 it would be kept in an int and
    // large packages would not fit. A package without files gives 0.
    return std::accumulate(package.mFiles.begin(), package.mFiles.end(), uint64_t(0),
                           [](uint64_t sum, const Online::DownloadableFile& file) { return sum + file.mFileSize; });
}

// The folder the package's files went to: the voices storage folder's folder of its first file.
std::string FolderOf(const Online::VoicePackage& package)
{
    // The empty test must come first, as front() needs at least one file. A package without files
    // and a file without a storage path both end in the general wording below.
    const std::optional<Root::CFilePath> file =
        package.mFiles.empty() ? std::nullopt
                               : Online::CPackageInstallTask::StoragePath(Library::CStorageFolders::PathVoices,
                                                                          package.mFiles.front().mFile);
    if (!file)
        return "the voices storage folder";
    Root::CFilePath folder = *file;
    folder.TruncatePath();
    return folder.GetBuffer();
}

bool Install(const CContentSession& session, const Online::VoicePackage& package)
{
    // The task and the bar are declared outside the lambda because both are used after it: Await
    // needs the task, and the progress handler refers to the bar.
    Library::CAsyncTaskPtr<const Online::InstallResult&, const Online::InstallProgress&> task;
    CProgressBar bar(package.mId.GetBuffer());
    session.Engine().OnEngine(
        [&]
        {
            task = session.VoiceLoader().InstallVoicePackage(package);
            task->SetProgressHandler([&bar](const Online::InstallProgress& progress)
                                     { bar.Report(progress.mDownloadedSize, progress.mTotalSize); });
        });
    std::printf("installing %s (%s)\n", package.mId.GetBuffer(), package.mTitle.GetBuffer());
    // Only the status decides between success and failure; the result itself is not read.
    const auto [result, status] = session.Await(task, kInstallGuard);
    if (!status.IsSuccess())
    {
        std::printf("%s not installed: %s\n", package.mId.GetBuffer(), StatusText(status).c_str());
        return false;
    }
    std::printf("installed %s (%s) in %s\n", package.mId.GetBuffer(), package.mTitle.GetBuffer(),
                FolderOf(package).c_str());
    return true;
}
}  // namespace

bool RunVoicesCommand(const std::string& server, const std::string& installId)
{
    // Listing and installing voices needs no maps, so the session does not load them.
    const CContentSession session(server, /*bLoadMaps=*/false);
    const auto [voices, status] = session.Await(session.VoiceLoader().GetVoiceList(), kAnswerGuard);
    if (!status.IsSuccess())
    {
        std::printf("the voices of %s are not listed: %s\n", server.c_str(), StatusText(status).c_str());
        return false;
    }
    std::printf("voices at %s: %zu\n", server.c_str(), voices.size());
    for (const Online::VoicePackage& voice : voices)
    {
        Online::EPackageInstallationStatus here = Online::EPackageInstallationStatus::NotInstalled;
        // The lambda writes to a local that is read right below, so this relies on OnEngine
        // returning only after the lambda has run. Install relies on the same for its task.
        session.Engine().OnEngine([&] { here = session.VoiceLoader().VoicePackagesStatus(voice); });
        // The cast matches %llu on platforms where uint64_t is another type than unsigned long
        // long.
        std::printf("  %-14s %-8s %-7s %8llu bytes  %-32s %s\n", voice.mId.GetBuffer(), voice.mLangCode.GetBuffer(),
                    GenderName(voice.mGender), static_cast<unsigned long long>(SizeOf(voice)),
                    voice.mTitle.GetBuffer(), StatusName(here));
    }
    if (installId.empty())
        return true;
    // The id must match whole and in the same case; of several packages with one id the first is
    // taken.
    const auto package = std::find_if(voices.begin(), voices.end(), [&installId](const Online::VoicePackage& voice)
                                      { return installId == voice.mId.GetBuffer(); });
    if (package == voices.end())
    {
        std::printf("the server has no voice package \"%s\"\n", installId.c_str());
        return false;
    }
    return Install(session, *package);
}
}  // namespace MorvaHost
