#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <utility>

namespace MorvaHost
{
// A download's progress bar, printed whenever a tenth more is done: "[#####.....]  50% deu: 705536 of 1411072
// bytes". Reports may come from any thread.
//
//   CProgressBar bar("deu");
//   task->SetProgressHandler([&](const Online::InstallProgress& p) { bar.Report(p.mDownloadedSize, p.mTotalSize); });
class CProgressBar
{
public:
    explicit CProgressBar(std::string label) : m_label(std::move(label)) {}

    // A total of 0 tells nothing yet.
    void Report(uint64_t done, uint64_t total);

private:
    const std::string m_label;
    std::mutex m_mutex;
    int m_printedTenths = -1;
};
}  // namespace MorvaHost
