#pragma once

#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/RemoteControlServices.h"

#include <memory>

namespace Online
{
class ISDKOnlineRemoteControl;
}  // namespace Online

namespace Context
{
class CEngineContext;

// The engine's developer remote control, stopped: its commands run on the engine's dispatcher and read and change
// the engine's position, search and traffic modules (traffic continues on the common pool), its route notifications
// follow the engine's routing module, and its file server answers from the resources and maps storage folders as
// they lie on disk. A command over a module the engine does not make answers that it is not available.
//
//   auto remote = Context::CreateEngineRemoteControl(engine, Online::kRemoteControlWebPort,
//                                                    Online::kRemoteControlSocketPort);
//   Online::RemoteControlServiceLocator::Provide(*remote);
//   remote->Run(true);  // on the dispatcher
std::unique_ptr<Online::ISDKOnlineRemoteControl> CreateEngineRemoteControl(CEngineContext& engine, int webPort,
                                                                           int socketPort);

// The resources folder as the file layer reads it (the first root that holds it) and the maps folder under the
// writable root.
Online::RemoteControlFolders StorageFoldersOnDisk();
}  // namespace Context
