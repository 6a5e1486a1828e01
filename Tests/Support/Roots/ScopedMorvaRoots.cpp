/*
 * Points the file layer at new folders inside a temporary one and moves the working folder there,
 * then puts both back on destruction.
 */
#include "Support/Roots/ScopedMorvaRoots.h"

#include "PAL/Filesystem/CMorvaWritable.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace MorvaTest
{
ScopedMorvaRoots::ScopedMorvaRoots() : m_strPreviousFolder(std::filesystem::current_path().string())
{
    for (const char* folder : {"bundle", "data", "override", "cwd"})
        std::filesystem::create_directories(m_folder.Path(folder));
    // The folders must exist by now, and the previous working folder was stored in the initializer
    // list before this changes it.
    std::filesystem::current_path(m_folder.Path("cwd"));
    CMorvaWritable::setupMorvaPaths({.bundle = Bundle(), .writable = Writable(), .override = Override()});
}

ScopedMorvaRoots::~ScopedMorvaRoots()
{
    CMorvaWritable::setupMorvaPaths({});
    // The error code overload does not throw on a file system error, which would end the program
    // from a destructor. Leaving "cwd" here comes before m_folder is destroyed.
    std::error_code error;
    std::filesystem::current_path(m_strPreviousFolder, error);
}

std::string ScopedMorvaRoots::Join(std::string_view root, std::string_view relative) const
{
    std::string path = m_folder.Path(root);
    if (!relative.empty())
        path.append("/").append(relative);
    return path;
}
}  // namespace MorvaTest
