// Feeds arbitrary text to the settings store as its "settings.xml" and loads sections into reflected objects the way
// modules do: an object holding every kind of member, one of optional containers, and the engine's storage folders.
// A section that loads must save to a file that loads again and saves the same.
#include "Fuzz/Support/FuzzRoots.h"
#include "Fuzz/Support/FuzzSettings.h"

#include "Library/Source/App/CSettings.h"
#include "Library/Source/App/CStorageFolders.h"
#include "Support/Reflection/ReflectedTestTypes.h"

#include <cstdlib>

namespace
{
Library::CSettings& Settings()
{
    return Root::CSingleton<Library::CSettings>::ref();
}

// The document is read once per initialisation: a fresh one reads the file as it is now.
void Reinitialize()
{
    Settings().Deinitialize();
    Settings().Initialize(MorvaFuzz::kSettingsRoot);
}

// Saves the object alone, loads it into a fresh one and saves that: both files must be the same.
template <class T> void CheckRoundTrip(const Root::CString& section, T& loaded, const std::string& file)
{
    if (!Settings().Save(section, loaded))
        std::abort();
    const std::string saved = MorvaFuzz::ReadFile(file);
    Reinitialize();
    T reloaded;
    if (!Settings().Load(section, reloaded) || !Settings().Save(section, reloaded) ||
        MorvaFuzz::ReadFile(file) != saved)
        std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string file =
        MorvaFuzz::CFuzzRoots::Get().Writable(std::string(MorvaFuzz::kSettingsRoot) + "/settings.xml");
    MorvaFuzz::WriteFile(file, data, size);
    Reinitialize();
    const Library::CStorageFolders folders;
    TestReflection::CContainers containers;
    const bool containersLoaded = Settings().Load(Root::CString("Containers"), containers);
    TestReflection::CRouting routing;
    if (Settings().Load(Root::CString("Routing"), routing))
        CheckRoundTrip(Root::CString("Routing"), routing, file);
    else if (containersLoaded)
        CheckRoundTrip(Root::CString("Containers"), containers, file);
    Settings().Deinitialize();
    return 0;
}
