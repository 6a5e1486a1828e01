#include "OnlineServices/OnlineServices/Source/MapLoader/MapPackageLookup.h"

namespace Online
{
namespace
{
// The first region, in the map's order and each country's, that the test accepts, with its country.
template <class Test>
std::pair<const MapPackage*, const MapPackage*> FindRegion(const MapPackages& records, Test test)
{
    for (const auto& [id, country] : records)
    {
        for (const MapPackage& region : country.mSubPackages)
        {
            if (test(region))
                return {&region, &country};
        }
    }
    return {nullptr, nullptr};
}
}  // namespace

const MapPackage* FindMapPackage(const MapPackages& records, const Root::CString& id)
{
    if (const auto found = records.find(id); found != records.end())
        return &found->second;
    return FindRegion(records, [&id](const MapPackage& region) { return region.mId == id; }).first;
}

const MapPackage* FindMapPackageOfCode(const MapPackages& records, const Library::CIso& code)
{
    for (const auto& [id, package] : records)
    {
        if (package.mIso == code)
            return &package;
        for (const MapPackage& region : package.mSubPackages)
        {
            if (region.mRegionIso == code)
                return &region;
        }
    }
    return nullptr;
}

Root::CString ParentMapPackageId(const MapPackages& records, const Root::CString& id)
{
    if (records.contains(id))
        return {};
    const MapPackage* country = FindRegion(records, [&id](const MapPackage& region) { return region.mId == id; }).second;
    return country ? country->mId : Root::CString();
}

std::vector<Library::CIso> MapCodesOf(const MapPackage& package)
{
    std::vector<Library::CIso> codes;
    for (const MapPackage& region : package.mSubPackages)
    {
        if (!region.mRegionIso.IsEmpty())
            codes.push_back(region.mRegionIso);
    }
    if (!package.mSubPackages.empty())
        return codes;
    const Library::CIso& code = package.mRegionIso.IsEmpty() ? package.mIso : package.mRegionIso;
    if (!code.IsEmpty())
        codes.push_back(code);
    return codes;
}
}  // namespace Online
