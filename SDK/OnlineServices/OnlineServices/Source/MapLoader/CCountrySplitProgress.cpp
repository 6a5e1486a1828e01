#include "OnlineServices/OnlineServices/Source/MapLoader/CCountrySplitProgress.h"

#include <algorithm>

namespace Online
{
std::optional<Root::CString> CCountrySplitProgress::Prepare(const Root::CString& packageId,
                                                            const Root::CString& parentId, bool bSplitCountry,
                                                            uint64_t sizeOnDisk)
{
    std::lock_guard lock(m_mutex);
    if (!parentId.IsEmpty())
    {
        m_countries[parentId][packageId.GetBuffer()] = {Root::CString(), sizeOnDisk, 0};
        return parentId;
    }
    if (!bSplitCountry)
        return std::nullopt;
    m_countries.try_emplace(packageId);
    return packageId;
}

void CCountrySplitProgress::AddRegion(const Root::CString& countryId, const Root::CString& regionId,
                                      uint64_t sizeOnDisk)
{
    std::lock_guard lock(m_mutex);
    if (const auto country = m_countries.find(countryId); country != m_countries.end())
        country->second.try_emplace(regionId.GetBuffer(), InstallProgress{Root::CString(), sizeOnDisk, 0});
}

std::optional<InstallProgress> CCountrySplitProgress::Report(const InstallProgress& region,
                                                             const Root::CString& countryId)
{
    std::lock_guard lock(m_mutex);
    const auto country = m_countries.find(countryId);
    if (country == m_countries.end())
        return std::nullopt;
    country->second[region.mPackageId.GetBuffer()] = region;
    InstallProgress sum{countryId, 0, 0};
    for (const auto& [id, record] : country->second)
    {
        sum.mTotalSize += record.mTotalSize;
        sum.mDownloadedSize += record.mDownloadedSize;
    }
    return sum;
}

bool CCountrySplitProgress::Complete(const Root::CString& regionId, const Root::CString& countryId, bool bFailed)
{
    std::lock_guard lock(m_mutex);
    const auto country = m_countries.find(countryId);
    if (country == m_countries.end())
        return false;
    Regions& regions = country->second;
    const auto record = regions.find(regionId.GetBuffer());
    if (record == regions.end())
        return false;
    if (bFailed)
        regions.erase(record);
    else
        record->second.mDownloadedSize = record->second.mTotalSize;
    if (std::all_of(regions.begin(), regions.end(),
                    [](const auto& entry) { return entry.second.mDownloadedSize == entry.second.mTotalSize; }))
        m_countries.erase(country);
    return true;
}

}  // namespace Online
