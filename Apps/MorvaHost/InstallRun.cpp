/*
 * Runs a set of install tasks and turns their callbacks into one progress bar, a printed line per
 * end and a single result. Start counts each task under m_mutex and hands it two callbacks;
 * OnProgress feeds the shared sum, and OnEnd counts the task off and wakes Wait. Wait belongs
 * after Start: before it, the count is zero and looks like a finished run. The callbacks hold a
 * bare pointer to the run, so the run has to outlive them.
 */
#include "MorvaHost/InstallRun.h"

#include "OnlineServices/OnlineServices/Source/MapLoader/MapPackageLookup.h"

#include <cstdio>
#include <numeric>

namespace MorvaHost
{
namespace
{
// A package's downloads end by their stall time-out: this only guards against an end that never comes.
constexpr std::chrono::minutes kEndGuard(10);

// The start value uint64_t(0) sets the type std::accumulate adds in; a plain 0 would sum the bytes
// in an int. A package the catalogue lacks counts as 0 bytes.
uint64_t SizeOf(const Online::MapPackage* package)
{
    if (package == nullptr)
        return 0;
    return std::accumulate(package->mFiles.begin(), package->mFiles.end(), uint64_t(0),
                           [](uint64_t sum, const Online::DownloadableFile& file) { return sum + file.mFileSize; });
}

std::string TitleOf(const Online::MapPackage* package)
{
    return package ? std::string(" (") + package->mTitle.GetBuffer() + ")" : std::string();
}
}  // namespace

// Members are built in the order the header declares them, so m_label has to stay ahead of m_bar,
// which is made from it.
CInstallRun::CInstallRun(const CContentSession& session, const Online::MapPackages& catalogue, std::string label)
    : m_session(session), m_catalogue(catalogue), m_label(std::move(label)), m_bar(m_label)
{
    m_sum.Prepare(m_label.c_str(), {}, /*bSplitCountry=*/true, 0);
}

void CInstallRun::Start(const Online::InstallTasks& tasks)
{
    for (const auto& [id, task] : tasks)
    {
        const Online::MapPackage* package = Online::FindMapPackage(m_catalogue, id);
        std::printf("installing %s%s\n", id.GetBuffer(), TitleOf(package).c_str());
        m_sum.AddRegion(m_label.c_str(), id, SizeOf(package));
        {
            // Counted before the task runs: an end arriving first would take the unsigned
            // m_running below zero.
            std::lock_guard lock(m_mutex);
            ++m_running;
            m_tasks.push_back(task);
        }
        task->SetProgressHandler([this](const Online::InstallProgress& progress) { OnProgress(progress); });
        task->RunWithCompletion([this](const Online::InstallResult& result, const Library::AsyncTaskStatus& status)
                                { OnEnd(result, status); },
                                Library::ECallbackContext::Dispatcher);
    }
}

void CInstallRun::OnProgress(const Online::InstallProgress& progress)
{
    // A task's first report, before it knows its files, tells nothing.
    if (progress.mTotalSize == 0 && progress.mDownloadedSize == 0)
        return;
    const std::optional<Online::InstallProgress> sum = m_sum.Report(progress, m_label.c_str());
    if (sum)
        m_bar.Report(sum->mDownloadedSize, sum->mTotalSize);
}

void CInstallRun::OnEnd(const Online::InstallResult& result, const Library::AsyncTaskStatus& status)
{
    const Online::MapPackage* package = Online::FindMapPackage(m_catalogue, result.mPackageId);
    if (status.IsSuccess())
        std::printf("installed %s%s\n", result.mPackageId.GetBuffer(), TitleOf(package).c_str());
    else
        std::printf("%s not installed: %s\n", result.mPackageId.GetBuffer(), StatusText(status).c_str());
    // Notifying with the lock held keeps Wait from returning, and the run from being destroyed,
    // while m_ended is still in use.
    std::lock_guard lock(m_mutex);
    m_bFailed = m_bFailed || !status.IsSuccess();
    --m_running;
    m_ended.notify_all();
}

bool CInstallRun::Wait()
{
    std::unique_lock lock(m_mutex);
    if (m_ended.wait_for(lock, kEndGuard, [this] { return m_running == 0; }))
        return !m_bFailed;
    // OnEnd takes the same mutex, so an end reported during the cancelling must not find it held
    // here.
    lock.unlock();
    m_session.Engine().OnEngine(
        [this]
        {
            for (const Online::InstallTaskPtr& task : m_tasks)
                task->Cancel();
        });
    throw std::runtime_error("an installation gave no end within 10 minutes");
}
}  // namespace MorvaHost
