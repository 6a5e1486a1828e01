#pragma once

#include "MorvaHost/ContentSession.h"
#include "MorvaHost/ProgressBar.h"

#include "OnlineServices/OnlineServices/Source/MapLoader/CCountrySplitProgress.h"

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace MorvaHost
{
// Install tasks of the online map loader run to their ends, their progress summed into one bar that is printed
// whenever a tenth more is done ("[#####.....]  50% deu: 705536 of 1411072 bytes"), each end printed as it comes
// ("installed deu-west (North of Bayreuth, west)", or "deu-west not installed: status 5 (...): 503").
//
//   CInstallRun run(session, catalogue, "deu");
//   session.Engine().OnEngine([&] { run.Start(session.Loader().InstallMapPackage(catalogue.at("deu"))); });
//   const bool bInstalled = run.Wait();
class CInstallRun
{
public:
    CInstallRun(const CContentSession& session, const Online::MapPackages& catalogue, std::string label);

    // On the engine thread: starts the tasks, each package's size counted from the catalogue.
    void Start(const Online::InstallTasks& tasks);
    // True when every task started installed its package; false, once all ended, when one did not. Throws
    // std::runtime_error, the tasks cancelled, when an end does not come.
    bool Wait();

private:
    void OnProgress(const Online::InstallProgress& progress);
    void OnEnd(const Online::InstallResult& result, const Library::AsyncTaskStatus& status);

    const CContentSession& m_session;
    const Online::MapPackages& m_catalogue;
    const std::string m_label;
    // The sum over the run's packages, kept as the sum over a country's regions is.
    Online::CCountrySplitProgress m_sum;
    CProgressBar m_bar;
    std::vector<Online::InstallTaskPtr> m_tasks;
    std::mutex m_mutex;
    std::condition_variable m_ended;
    size_t m_running = 0;
    bool m_bFailed = false;
};
}  // namespace MorvaHost
