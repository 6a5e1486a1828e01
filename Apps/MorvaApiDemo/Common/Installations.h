#pragma once

// The installations one install call started, followed to their ends through the reports a flavour's listener
// hears: the same tally for both flavours.
//
//   installations.Start(operation, "mco");
//   installations.Progress(operation, "mco", downloaded, total);    // each report
//   if (installations.End(operation, failure)) answer(installations.Ended(), installations.Failure());

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace MorvaApiDemo
{
// An installation's end: its package, and the bytes its last progress had downloaded of how many.
struct InstalledPackage
{
    std::string packageId;
    std::uint64_t downloaded = 0;
    std::uint64_t total = 0;
};

class Installations
{
public:
    void Start(std::uint32_t operation, const std::string& packageId);
    bool Follows(std::uint32_t operation) const { return m_running.contains(operation); }
    bool IsEmpty() const { return m_running.empty(); }
    // A report of the operation's own package; a country's sum, which comes under a region's operation, is not.
    void Progress(std::uint32_t operation, const std::string& packageId, std::uint64_t downloaded, std::uint64_t total);
    // The operation's end, with its failure (none when it went as it should): true once every one has ended.
    bool End(std::uint32_t operation, const std::string& failure);
    // In the order of their operations.
    std::vector<InstalledPackage> Ended() const;
    // The first of the ends'.
    const std::string& Failure() const { return m_failure; }

private:
    std::map<std::uint32_t, InstalledPackage> m_running;
    std::map<std::uint32_t, InstalledPackage> m_ended;
    std::string m_failure;
};
}  // namespace MorvaApiDemo
