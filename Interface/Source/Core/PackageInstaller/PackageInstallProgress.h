#pragma once

// How far an installation of a package (a map or a voice) has come, in bytes.

#include <cstdint>

namespace Morva::PackageInstaller
{
struct PackageInstallProgress
{
    // The sizes of all the package's files.
    std::uint64_t totalSize = 0;
    // Each file's size times the part of it downloaded.
    std::uint64_t downloadedSize = 0;
};
}  // namespace Morva::PackageInstaller
