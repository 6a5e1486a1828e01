#pragma once

namespace Context
{
struct ApplicationFolders;

// What an application's engine sets up of the process (EngineOptions::application) once its pools run, on the
// dispatcher: the file roots over the application's folders, the logging set-up and the settings store read from
// the resources, and the network layer, which follows the host's interfaces from now on. The stop takes down the
// settings store, the network layer and the file layer again; the logging manager lives until the process ends.
void OpenApplicationProcess(const ApplicationFolders& folders);
void CloseApplicationProcess();
}  // namespace Context
