#pragma once

// Lookups in package records by id (the key of the map of packages), as the online map loader keeps them
// (ISDKOnlineMapLoader::CachedMapPackagesData) and as the public map loader and the host look packages up: a package
// or a region of a country by id, the package of a map's code, the country a region belongs to, and the codes of
// the maps a package holds. A region is found below its country, in the map's order and the country's.
//
//   const Online::MapPackages& records = loader.CachedMapPackagesData();
//   if (const Online::MapPackage* region = Online::FindMapPackage(records, "deu-west"))
//       Online::ParentMapPackageId(records, region->mId);  // "deu"

#include "Library/Source/Codes/CIso.h"
#include "OnlineServices/OnlineServices/Source/MapLoader/CMapCatalogueTasks.h"

#include <vector>

namespace Online
{
// The package of the id, or the region of that id of a country; null for none.
const MapPackage* FindMapPackage(const MapPackages& records, const Root::CString& id);
// The package whose country code is the code, or the region whose region code is; null for none.
const MapPackage* FindMapPackageOfCode(const MapPackages& records, const Library::CIso& code);
// The id of the country whose region the id is; empty for a package of its own, an id of none, or no records.
Root::CString ParentMapPackageId(const MapPackages& records, const Root::CString& id);
// The codes under which the package's maps are loaded: each region's of a country in regions, a region's own,
// else the package's country code ("wcl" for the world map). Empty codes are left out.
std::vector<Library::CIso> MapCodesOf(const MapPackage& package);
}  // namespace Online
