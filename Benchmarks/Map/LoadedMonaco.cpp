/*
 * Copies the built maps into the run's own writable root before the manager starts and loads
 * Monaco; teardown goes in reverse.
 */
#include "LoadedMonaco.h"

#include "Root/Source/FileSystem/Filesystem.h"
#include "Support/Environment/BuildPaths.h"

#include <filesystem>

LoadedMonaco::LoadedMonaco()
{
    Library::Filesystem::FileInitialize("res", "app");
    // Without the recursive option, copy would leave out the subfolders.
    std::filesystem::copy(MorvaTest::DefaultMapsFolder(), roots.Writable("maps"),
                          std::filesystem::copy_options::recursive);
    manager->Initialize();
    if (!manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("mco")}))
        throw std::runtime_error("Monaco did not load");
}

LoadedMonaco::~LoadedMonaco()
{
    // Members are destroyed after this body, so the manager shuts down while roots is still alive.
    manager->Deinitialize();
    Library::Filesystem::FileInitialize("", "");
}
