#pragma once

// The command interpreter of the developer remote control as the debug interface holds it: it takes the texts that
// none of the remote control's own commands matched and answers the page through Debug::RemoteControlSend. Made and
// used on the engine thread; the debug interface makes a new one at each registration.
//
//   const std::shared_ptr<RemoteCommandsHelper> commands = makeCommands();
//   commands->SetMapView(view);
//   commands->CommandHandler("MapView.SetZoom(14);");   // true: a command of the language

#include <string>

namespace Morva::Map
{
class MapView;
}  // namespace Morva::Map

namespace Morva::Debug
{
class RemoteCommandsHelper
{
public:
    virtual ~RemoteCommandsHelper() = default;

    // The view whose camera the camera commands move; null for none.
    virtual void SetMapView(Morva::Map::MapView* view) = 0;
    // True when the text is a command of the language and was carried out; false for any other text, and for a
    // command whose argument it refused.
    virtual bool CommandHandler(const std::string& command) = 0;
};
}  // namespace Morva::Debug
