/*
 * Starts the file roots, the class registry and the settings store in that order, since the
 * store's path is relative to the roots.
 */
#include "Fuzz/Support/FuzzSettings.h"

#include "Fuzz/Support/FuzzRoots.h"

#include "Library/Source/App/CSettings.h"
#include "Root/Source/Base/CRTTI.h"

#include <cstdlib>

namespace MorvaFuzz
{
void StartSettings()
{
    CFuzzRoots::Get();
    if (!Root::CRTTI::Init())
        std::abort();
    Root::CSingleton<Library::CSettings>::ref().Initialize(kSettingsRoot);
}
}  // namespace MorvaFuzz
