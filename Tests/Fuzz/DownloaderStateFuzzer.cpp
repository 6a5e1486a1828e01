// Feeds arbitrary text to the download manager as its state file "downloader.xml" and attaches what it lists, as
// after a restart: the groups it lists stay in use, and the file it writes back loads to the same list. The network
// layer is never started here, so the size requests of the tasks it makes finish offline at once.
#include "Fuzz/Support/FuzzRoots.h"

#include "Library/Source/App/CStorageFolders.h"
#include "Library/Source/Http/HttpDownloader/CHttpDownloadTask.h"
#include "Library/Source/Http/HttpDownloader/CHttpDownloader.h"
#include "PAL/Filesystem/CMorvaWritable.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace
{
// A written state file: the download records in list order, and the group ids, whose order is the set's own.
struct TSavedState
{
    std::vector<std::string> downloads;
    std::set<std::string> groups;

    bool operator==(const TSavedState&) const = default;
};

TSavedState ReadState(const std::string& path)
{
    tinyxml2::XMLDocument document;
    if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS)
        std::abort();
    tinyxml2::XMLHandle object =
        tinyxml2::XMLHandle(document).FirstChildElement("Root").FirstChildElement("Downloader").FirstChildElement();
    TSavedState state;
    tinyxml2::XMLPrinter printer;
    for (const tinyxml2::XMLElement* data = object.FirstChildElement("downloads").FirstChildElement().ToElement();
         data != nullptr; data = data->NextSiblingElement())
    {
        printer.ClearBuffer();
        data->Accept(&printer);
        state.downloads.emplace_back(printer.CStr());
    }
    for (const tinyxml2::XMLElement* data = object.FirstChildElement("groups").FirstChildElement().ToElement();
         data != nullptr; data = data->NextSiblingElement())
        state.groups.emplace(data->Attribute("value") ? data->Attribute("value") : "");
    return state;
}

// Loads the state file as a new run does and writes it back, after making a new group when asked; aborts when
// that group is one a listed task has.
void AttachAndSave(bool newGroup)
{
    Library::CHttpDownloader downloader;
    downloader.AttachRunningSystemDownloads();
    if (newGroup)
    {
        std::vector<Library::CHttpDownloadTaskPtr> reused;
        downloader.GetRunningGroupDownloads(downloader.CreateDownloadGroup(), reused);
        if (!reused.empty())
            std::abort();
    }
    if (!downloader.SaveGroupsQueue())
        std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Root::CFilePath stateFile = Library::CStorageFolders::GetPath(Library::CStorageFolders::PathCaches,
                                                                        Library::CHttpDownloader::DOWNLOADER_FILE);
    const std::string path = CMorvaWritable::realMorvaPath(stateFile.GetBuffer(), EPathDestination::Writable);
    if (path.empty())
        std::abort();
    MorvaFuzz::WriteFile(path, data, size);
    AttachAndSave(/*newGroup=*/true);
    const TSavedState saved = ReadState(path);
    AttachAndSave(/*newGroup=*/false);
    if (ReadState(path) != saved)
        std::abort();
    return 0;
}
