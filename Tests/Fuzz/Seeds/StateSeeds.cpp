// Seeds of the XML files the engine writes itself: settings sections of reflected objects, saved by the settings
// serializer, and the download manager's state file, written by the download manager.
#include "Fuzz/Seeds/SeedFolder.h"
#include "Fuzz/Support/FuzzRoots.h"
#include "Fuzz/Support/FuzzSettings.h"

#include "Library/Source/App/CSettings.h"
#include "Library/Source/App/CStorageFolders.h"
#include "Library/Source/Base/CSerializeXml.h"
#include "Library/Source/Http/HttpDownloader/CHttpDownloader.h"
#include "PAL/Filesystem/CMorvaWritable.h"
#include "Support/Reflection/ReflectedTestTypes.h"

#include <cstdlib>

namespace MorvaFuzz
{
namespace
{
using Root::CString;

// The engine's own path mapping resolves the relative path, so the file is read from where the
// settings serializer or the download manager put it.
std::string ReadWritable(const std::string& relative)
{
    return ReadFile(CMorvaWritable::realMorvaPath(relative, EPathDestination::Writable));
}

// The members set here need differing encodings: a number, an enum, a flag, a negative fraction,
// non-ASCII text, a path, sequences, a map and a set. Members not named keep what construction
// gave them.
TestReflection::CRouting Routing()
{
    TestReflection::CRouting routing;
    routing.m_nVersion = 3;
    routing.m_eKind = TestReflection::ERoadKind::Track;
    routing.m_bAvoidTolls = true;
    routing.m_fFactor = -1.75f;
    // The top bit is set, so the value, 2164203536, does not fit a signed 32-bit number.
    routing.m_nColor = 0x80FF2010;
    routing.m_strLabel = CString("Nábřeží 1");
    routing.m_pathData = "maps/cz";
    routing.m_vecLimits = {50, 90};
    routing.m_arrWeights[1] = 0.5f;
    routing.m_mapTolls = {{CString("D1"), 310}};
    routing.m_setZones = {7, 1};
    routing.m_vecAvoid = {TestReflection::ERoadKind::Motorway};
    // One default-constructed profile, so that the list is not written empty.
    routing.m_vecProfiles.resize(1);
    routing.m_ptOrigin = {100, -200};
    return routing;
}

TestReflection::CContainers Containers()
{
    TestReflection::CContainers containers;
    containers.m_vecValues = {1, -1};
    containers.m_arrMatrix[15] = 1.0f;
    containers.m_mapNames = {{4, CString("four")}};
    containers.m_setTags = {CString("a"), CString("b")};
    containers.m_vecKinds = {TestReflection::ERoadKind::Street};
    containers.m_eKind = TestReflection::ERoadKind::Track;
    containers.m_vecBytes = {0, 255};
    containers.m_vecFlags = {true, false};
    return containers;
}

// The settings file holding the sections, written the way the settings store writes one.
std::string SettingsFile(const std::vector<std::pair<CString, Root::CBaseObject*>>& sections)
{
    // Each call writes this same path, so the text is read back and returned before another call
    // can replace it.
    const Root::CFilePath path = Root::CFilePath(kSettingsRoot) / "settings.xml";
    Library::CSerializeXml serializer(Root::CSerialize::FilterSerializable);
    if (!serializer.Open(path, Root::CSerialize::ModeWrite))
        std::abort();
    for (const auto& [section, object] : sections)
    {
        // The element is chosen first, so that the object goes under its section name. If choosing
        // fails, the object is not serialized and the process aborts, which keeps a partial file
        // from becoming a seed.
        if (!serializer.SetXmlSerializationElement(Library::CSerializeXml::ElementPath{section}) ||
            !serializer.Serialize(*object))
            std::abort();
    }
    // The serializer is still open when the file is read below, so its output has to reach the
    // disk first.
    if (!serializer.Flush())
        std::abort();
    return ReadWritable(path.GetBuffer());
}

void WriteSettings(const CSeedFolder& seeds)
{
    TestReflection::CRouting routing = Routing();
    TestReflection::CContainers containers = Containers();
    Library::CStorageFolders folders;
    seeds.Add("SettingsXmlFuzzer", "routing", SettingsFile({{"Routing", &routing}}));
    seeds.Add("SettingsXmlFuzzer", "containers", SettingsFile({{"Containers", &containers}}));
    seeds.Add("SettingsXmlFuzzer", "all-sections",
              SettingsFile({{"StorageFolders", &folders}, {"Containers", &containers}, {"Routing", &routing}}));
}

void WriteDownloaderState(const CSeedFolder& seeds)
{
    const Root::CFilePath stateFile = Library::CStorageFolders::GetPath(Library::CStorageFolders::PathCaches,
                                                                        Library::CHttpDownloader::DOWNLOADER_FILE);
    Library::CHttpDownloader downloader;
    downloader.AttachRunningSystemDownloads();
    // Both groups exist before the first snapshot, although only one of them has a download by
    // then.
    const Library::HttpDownloadGroup maps = downloader.CreateDownloadGroup();
    const Library::HttpDownloadGroup voices = downloader.CreateDownloadGroup();
    // The address is port 1 of the loopback interface, so the request stays on this machine.
    downloader.CreateDownload("http://127.0.0.1:1/maps/cze.map", "maps/cze.map", maps);
    // No save call comes before this read: the seed is what the manager has stored by the time
    // CreateDownload returns.
    seeds.Add("DownloaderStateFuzzer", "one", ReadWritable(stateFile.GetBuffer()));
    // The same manager carries on, so by the second snapshot three downloads have been created,
    // two for maps and one for voices.
    downloader.CreateDownload("http://127.0.0.1:1/maps/svk.map", "maps/svk.map", maps);
    downloader.CreateDownload("http://127.0.0.1:1/voices/en.zip", "voices/en.zip", voices);
    seeds.Add("DownloaderStateFuzzer", "two-groups", ReadWritable(stateFile.GetBuffer()));
}
}  // namespace

void WriteStateSeeds(const CSeedFolder& seeds)
{
    StartSettings();
    WriteSettings(seeds);
    WriteDownloaderState(seeds);
    // The settings are shut down before the writable folder is emptied, and both come last because
    // the writers above read their files back from that folder.
    Root::CSingleton<Library::CSettings>::ref().Deinitialize();
    CFuzzRoots::Get().ClearWritable();
}
}  // namespace MorvaFuzz
