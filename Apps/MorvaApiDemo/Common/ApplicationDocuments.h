#pragma once

// The application's writable folder, as its platform gives it one: "Documents" in the application's folder, the
// engine's writable root, where the framework keeps what it installs (maps, voices) and what it learns (the session's
// token, its preferences). The demo's run empties it once, at its start, as on the application's first run on a
// device, and keeps it to its end, so that what one step installs every later start finds.
//
//   if (const std::string failure = MorvaApiDemo::OpenDocumentsAsOnFirstRun(folder); !failure.empty()) ...

#include "MorvaApiDemo/Common/DemoSteps.h"

#include <filesystem>
#include <span>
#include <string>

namespace MorvaApiDemo
{
std::filesystem::path ApplicationDocuments(const std::filesystem::path& applicationFolder);

// A recorded drive of the demo's command line (an NMEA log) copied into the folder as "drive.nmea", over an earlier
// copy, where the framework reads files: the copy's path in copy; the reason when there is no such file, it is empty
// or it could not be copied, else nothing.
std::string CopyDriveIntoDocuments(const std::filesystem::path& log, const std::filesystem::path& applicationFolder,
                                   std::filesystem::path& copy);

// The folder emptied (made when missing) and made the engine's writable root; the reason when it could not be made,
// else nothing.
std::string OpenDocumentsAsOnFirstRun(const std::filesystem::path& applicationFolder);

// The folder as an earlier run left it (made when missing) made the engine's writable root; the reason when it could
// not be made, else nothing.
std::string OpenDocumentsAsLeft(const std::filesystem::path& applicationFolder);

// A program's run of the steps in the folder opened as on the first run, or of one step alone in it as an earlier run
// left it: 0 when they went as they should, else 1 (a folder that could not be opened said on the standard error).
int RunStepsOnFirstRun(std::span<const Step> steps, const std::filesystem::path& applicationFolder);
int RunStepAloneAsLeft(const Step& step, const std::filesystem::path& applicationFolder);
}  // namespace MorvaApiDemo
