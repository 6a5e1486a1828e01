#pragma once

#include "Core/MapLoader/MapPackage.h"
#include "Core/PackageInstaller/PackageInstallProgress.h"

#include <memory>

namespace Morva::MapLoader
{
// How far an installation has come, of a package or, summed over its regions, of a country.
struct MapPackageInstallProgress : PackageInstaller::PackageInstallProgress
{
    std::shared_ptr<MapPackage> package;
};
}  // namespace Morva::MapLoader
