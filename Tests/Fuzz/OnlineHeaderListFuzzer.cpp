// Feeds arbitrary bytes to the header store as the header list "info" of an online-map version, then creates the
// cache file of the first map it lists from the stored header, as registering that map does.
#include "Fuzz/Support/FuzzRoots.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/File/Online/COnlineHeaderStorage.h"
#include "Library/Source/File/Online/COnlineMapCache.h"

#include <cstring>
#include <string>

namespace
{
constexpr const char* kList = "info";
constexpr size_t kCountSize = 4;
constexpr size_t kRecordSize = 24;

// The map file of the list's first record ("abc.lv0"), when the list holds that record whole.
std::string FirstMapName(const uint8_t* data, size_t size)
{
    if (size < kCountSize + kRecordSize || (data[0] | data[1] | data[2] | data[3]) == 0)
        return {};
    // Three characters of each part count, up to a zero byte.
    const auto part = [&](size_t at)
    {
        const char* text = reinterpret_cast<const char*>(data + at);
        return std::string(text, strnlen(text, 3));
    };
    return part(kCountSize) + "." + part(kCountSize + 4);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const MorvaFuzz::CFuzzRoots& roots = MorvaFuzz::CFuzzRoots::Get();
    Library::COnlineHeaderStorage::Clear();
    MorvaFuzz::WriteFile(roots.Writable(kList), data, size);
    Library::CFile list;
    if (!list.Open(kList, Library::CFile::EAccessMode::Read).IsSuccess())
        return 0;
    Library::COnlineHeaderStorage::LoadHeaders(list);
    list.Close();

    const std::string name = FirstMapName(data, size);
    if (!name.empty() && name.find('/') == std::string::npos)
    {
        Library::COnlineMapCache::TOnlineFile file;
        Root::CFilePath cachePath;
        Library::COnlineMapCache::CreateOnlineMap(("maps/" + name).c_str(), cachePath, file);
        Library::COnlineMapCache::Destroy();
    }
    // A cache file left behind would be opened instead of created by the next run.
    roots.ClearWritable();
    return 0;
}
