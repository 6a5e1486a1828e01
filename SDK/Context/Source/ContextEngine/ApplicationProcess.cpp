/*
 * Brings up the process-wide layers in a fixed order, file roots first, then logging, network and
 * settings, and takes settings, network and files down in the reverse order.
 */
#include "Context/Source/ContextEngine/ApplicationProcess.h"

#include "Context/Source/ContextEngine/EngineOptions.h"

#include "Library/Source/App/CSettings.h"
#include "PAL/Filesystem/CMorvaWritable.h"
#include "PAL/Network/CLowNet.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/FileSystem/Filesystem.h"
#include "Root/Source/Log/CLogManager.h"

namespace Context
{
void OpenApplicationProcess(const ApplicationFolders& folders)
{
    // The writable root is the platform's: where the application may write is not the application's to choose.
    CMorvaWritable::setupMorvaPaths({.bundle = folders.resourceRoot.GetBuffer(),
                                     .writable = CMorvaWritable::rootPath(EPathDestination::Writable),
                                     .override = folders.overrideRoot.GetBuffer()});
    // Logging and settings are set up over the resource folder, so the file layer has to know its
    // roots before either starts.
    Library::Filesystem::FileInitialize(folders.resourceRoot, folders.overrideRoot);
    Root::CSingleton<Root::CLogManager>::ref().Initialize(folders.resourceRoot);
    CLowNet::NetLoad();
    Root::CSingleton<Library::CSettings>::ref().Initialize(folders.resourceRoot);
}

void CloseApplicationProcess()
{
    // The settings go first, while the file layer they were set up over still stands.
    Root::CSingleton<Library::CSettings>::ref().Deinitialize();
    CLowNet::NetUnload();
    Library::Filesystem::FileDeinitialize();
}
}  // namespace Context
