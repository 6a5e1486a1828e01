#pragma once

// The application's writable folder, as its platform gives it one: "Documents" in the application's folder, the
// engine's writable root, where the framework keeps what it installs (maps, voices) and what it learns (the session's
// token, its preferences). The demo's run empties it once, at its start, as on the application's first run on a
// device, and keeps it to its end, so that what one step installs every later start finds.
//
//   if (const std::string failure = MorvaApiDemo::OpenDocumentsAsOnFirstRun(folder); !failure.empty()) ...

#include <filesystem>
#include <string>

namespace MorvaApiDemo
{
std::filesystem::path ApplicationDocuments(const std::filesystem::path& applicationFolder);

// The folder emptied (made when missing) and made the engine's writable root; the reason when it could not be made,
// else nothing.
std::string OpenDocumentsAsOnFirstRun(const std::filesystem::path& applicationFolder);

// The folder as an earlier run left it (made when missing) made the engine's writable root; the reason when it could
// not be made, else nothing.
std::string OpenDocumentsAsLeft(const std::filesystem::path& applicationFolder);
}  // namespace MorvaApiDemo
