#pragma once

// The install progress of countries in regions: while regions of a country install, each region's last progress
// under the country's id, so that after every progress of a region the country's can follow, the sum over its
// regions, a region that finished counting whole. A country's entry goes once, after a region finished or failed,
// every region left in it is complete; a failed region leaves it, and the country's total shrinks by its size.
// Locked inside: prepared on the engine thread, reported to from the threads the install tasks report on.
//
//   Online::CCountrySplitProgress store;
//   store.Prepare("deu", {}, /*bSplitCountry=*/true, 0);    // installing the whole country
//   store.AddRegion("deu", "deu-west", 100);                  // a region whose install starts, not yet reported
//   store.AddRegion("deu", "deu-east", 200);
//   store.Report({"deu-east", 210, 21}, "deu");               // {"deu", 310, 21}
//   store.Complete("deu-west", "deu", /*bFailed=*/false);     // its record counts whole from now on

#include "OnlineServices/OnlineServices/Source/OnlineStructures.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace Online
{
class CCountrySplitProgress
{
public:
    // Before a package's install starts: a region (parentId not empty) gets the record (size, nothing downloaded) in
    // its country's entry, replacing an earlier one, and the entry is made when missing; a country in regions
    // (bSplitCountry) gets an entry when it has none. Returns the id of the entry the package's regions go into, or
    // none for a package that is neither.
    std::optional<Root::CString> Prepare(const Root::CString& packageId, const Root::CString& parentId,
                                         bool bSplitCountry, uint64_t sizeOnDisk);
    // A record (size, nothing downloaded) for the region, unless the country's entry has one; nothing without
    // the country's entry.
    void AddRegion(const Root::CString& countryId, const Root::CString& regionId, uint64_t sizeOnDisk);
    // The region's progress becomes its record; returns the country's, the sums over its regions (wrapping around
    // on overflow), or none when the country has no entry.
    std::optional<InstallProgress> Report(const InstallProgress& region, const Root::CString& countryId);
    // The region ended: a failed one leaves its country's entry, a finished one counts whole; the entry goes when
    // every record left is complete. False when the country has no entry or it no record of the region.
    bool Complete(const Root::CString& regionId, const Root::CString& countryId, bool bFailed);

private:
    // By region id, its last progress.
    using Regions = std::unordered_map<std::string, InstallProgress>;

    std::mutex m_mutex;
    std::unordered_map<Root::CString, Regions> m_countries;
};
}  // namespace Online
