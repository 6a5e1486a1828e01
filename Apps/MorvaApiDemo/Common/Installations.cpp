/*
 * Tallies operations by number in two maps. An entry stays in the running map after its end, which
 * copies it into the ended map, so equal sizes mean that nothing is outstanding. Start every
 * operation before the first end is reported, or the tally completes early.
 */
#include "MorvaApiDemo/Common/Installations.h"

namespace MorvaApiDemo
{
void Installations::Start(std::uint32_t operation, const std::string& packageId)
{
    m_running[operation] = {packageId, 0, 0};
}

void Installations::Progress(std::uint32_t operation, const std::string& packageId, std::uint64_t downloaded,
                             std::uint64_t total)
{
    const auto running = m_running.find(operation);
    if (running == m_running.end() || running->second.packageId != packageId)
        return;
    running->second.downloaded = downloaded;
    running->second.total = total;
}

bool Installations::End(std::uint32_t operation, const std::string& failure)
{
    if (!Follows(operation))
        return false;
    // An empty failure leaves the slot open, so the first real one is kept.
    if (m_failure.empty())
        m_failure = failure;
    m_ended.emplace(operation, m_running.at(operation));
    return m_ended.size() == m_running.size();
}

std::vector<InstalledPackage> Installations::Ended() const
{
    std::vector<InstalledPackage> ended;
    for (const auto& [operation, installed] : m_ended)
        ended.push_back(installed);
    return ended;
}
}  // namespace MorvaApiDemo
