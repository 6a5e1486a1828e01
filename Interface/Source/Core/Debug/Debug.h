#pragma once

// The framework's development aids: the developer remote control switched on and off, with the command language of
// the debug interface behind it (RemoteCommandsHelper.h) and scripts sent to the page connected to it; the maps the
// engine can show, with their package and header data; and the logging configuration replaced at run time. The one
// object of the process, from first use to its end; its work runs on the engine thread of the running framework
// (nothing happens while none runs). A script reaches the page only while the logging configuration has a socket
// appender that takes Trace messages of this interface ("%msg" as its format).
//
//   Morva::Debug::Debug& debug = Morva::Debug::Debug::SharedDebug();
//   debug.RemoteControlEnableService(true);    // the page at http://127.0.0.1:7777/ sends commands
//   debug.RemoteControlSend("handlers.success();\n");
//   for (const Morva::Debug::Map& map : debug.GetLoadedMaps()) ... map.iso ... map.released ...

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Morva::Map
{
class MapView;
}  // namespace Morva::Map

namespace Morva::Debug
{
// One map the engine can show, or one installed. Texts are UTF-8; dates are "YYYY.MM.DD" in the device's time zone.
struct Map
{
    // The map's code: three lower-case letters or digits, then the two-digit region number of a region ("deu01").
    std::string iso;
    // Of the content server's package of the map; empty when none was found.
    std::string title;
    std::string id;
    // From the map's header; empty when the map is not displayed.
    std::string provider;
    std::string released;
    std::string parsed;
    // The engine holds the map and can show it.
    bool displayed = false;
    // Shown from the online map stream, not from an installed package.
    bool online = false;
    // The package's status (MapLoader::EMapLoadStatus); 0 when no package was found.
    std::uint32_t status = 0;
};

class Debug
{
public:
    // Takes a command text of the remote control that none of its own commands matched; true when it handled it.
    using CommandHandler = std::function<bool(const std::string& command)>;

    static Debug& SharedDebug();

    // Waits for the engine thread (at once there): every installed map, displayed or not, then every other loaded
    // one (streamed). An installed map that is not displayed but loaded is listed twice.
    virtual std::vector<Map> GetLoadedMaps() = 0;
    // Queued: the loggers reset to one console appender at Debug, file appenders then written below sdkRootPath,
    // the configuration file loaded (a file that cannot be read leaves the reset loggers).
    virtual void OverrideLoggerConfig(const std::string& configPath, const std::string& sdkRootPath) = 0;
    // On the engine thread: the view whose camera the camera commands move, not owned; null for none. The map view
    // hands every view it makes here, and null once that view goes.
    virtual void SetMapView(Morva::Map::MapView* view) = 0;
    // On the engine thread: a new command interpreter handed to the remote control (the previous one released).
    virtual void RegisterRemoteControl() = 0;
    // On the engine thread: the remote control hands its commands to nothing, the interpreter is released.
    virtual void UnregisterRemoteControl() = 0;
    // Queued: the remote control's servers started or stopped, and its interpreter registered or released.
    virtual void RemoteControlEnableService(bool enable) = 0;
    // Queued: the remote control's commands go to the handler (empty: to none).
    virtual void RemoteControlSetHandler(CommandHandler handler) = 0;
    // From any thread: the script to the page connected last, as a Trace message "js:" + script.
    virtual void RemoteControlSend(const std::string& script) = 0;

protected:
    ~Debug() = default;
};
}  // namespace Morva::Debug
