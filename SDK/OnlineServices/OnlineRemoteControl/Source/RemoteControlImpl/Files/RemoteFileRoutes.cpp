#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/Files/RemoteFileRoutes.h"

#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/Files/Internal/ServedTexts.h"
#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/Files/ServedPath.h"
#include "Root/Source/String/CStringConversion.h"

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace Online
{
namespace
{
constexpr std::string_view kResourcesPrefix = "/resources/";
constexpr std::string_view kMapsPrefix = "/maps/";
constexpr std::string_view kWebClientFolder = "data/web";
constexpr const char* kRedirectToWebClient = "<script>window.document.location = '/resources/data/web/';</SCRIPT>";
constexpr const char* kFolderNotFound = "Folder not found";
constexpr const char* kFileNotFound = "File not found";
constexpr const char* kBadCallback = "Callback is not a script name";

bool StartsWith(std::string_view path, std::string_view prefix)
{
    return path.substr(0, prefix.size()) == prefix;
}

std::string ItemName(const std::filesystem::path& item)
{
    return item.filename().string();
}

// The folders and the files of the folder at relative below root, in the order the file system gives; items that
// lead out of root (links) are left out, as they would not be served.
void ListFolder(const std::filesystem::path& root, std::string_view relative, const std::filesystem::path& folder,
                std::vector<std::string>& folders, std::vector<std::string>& files)
{
    std::error_code error;
    for (std::filesystem::directory_iterator items(folder, error), end; !error && items != end; items.increment(error))
    {
        const std::string name = ItemName(items->path());
        if (!ServedPath(root, std::string(relative) + "/" + name))
            continue;
        std::error_code kindError;
        if (items->is_directory(kindError))
            folders.push_back(name);
        else
            files.push_back(name);
    }
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (stream.bad())
        return std::nullopt;
    return bytes;
}

// The item a file request names: below the resources folder, below the maps folder, or in the web client's
// folder for a path under neither prefix.
std::optional<std::filesystem::path> RequestedFile(std::string_view path, const RemoteControlFolders& folders)
{
    if (StartsWith(path, kResourcesPrefix))
        return ServedPath(folders.resources, path.substr(kResourcesPrefix.size()));
    if (StartsWith(path, kMapsPrefix))
        return ServedPath(folders.maps, path.substr(kMapsPrefix.size()));
    const std::optional<std::filesystem::path> webClient = ServedPath(folders.resources, kWebClientFolder);
    if (!webClient)
        return std::nullopt;
    return ServedPath(*webClient, path);
}
}  // namespace

void AddRemoteFileRoutes(const std::shared_ptr<CLowHttpServer>& server, const RemoteControlFolders& folders)
{
    CLowHttp::HttpServerAddHandler(server, ".*\\/",
                                   [folders](std::shared_ptr<CLowHttpConnection> connection)
                                   { AnswerFolderRequest(*connection, folders); });
    CLowHttp::HttpServerAddHandler(server, "\\/.*",
                                   [folders](std::shared_ptr<CLowHttpConnection> connection)
                                   { AnswerFileRequest(*connection, folders); });
}

void AnswerFolderRequest(CLowHttpConnection& connection, const RemoteControlFolders& folders)
{
    const std::string path = connection.Get("path");
    if (HasParentComponent(path))
        connection << kFolderNotFound;
    else if (path == "/")
        connection << kRedirectToWebClient;
    else if (StartsWith(path, kResourcesPrefix))
        WriteDirectoryListing(connection, folders.resources,
                              std::string_view(path).substr(kResourcesPrefix.size() - 1));
    else if (StartsWith(path, kMapsPrefix))
        WriteDirectoryListing(connection, folders.maps, std::string_view(path).substr(kMapsPrefix.size() - 1));
    else
        connection << kFolderNotFound;
}

void WriteDirectoryListing(CLowHttpConnection& connection, const std::filesystem::path& root, std::string_view relative)
{
    const std::optional<std::filesystem::path> folder = ServedPath(root, relative);
    if (!folder)
    {
        connection << kFolderNotFound;
        return;
    }
    std::vector<std::string> folders;
    std::vector<std::string> files;
    ListFolder(root, relative, *folder, folders, files);

    connection << "<html><body><h1>" << Root::CStringConversion::EscapeMarkup(folder->generic_string())
               << "</h1><pre>\n";
    for (const std::string& name : folders)
        connection << "<b><a href=\"" << Root::CStringConversion::EscapeMarkup(name) << "/\">["
                   << Root::CStringConversion::EscapeMarkup(name) << "]</a></b>\n";
    for (const std::string& name : files)
        connection << "<a href=\"" << Root::CStringConversion::EscapeMarkup(name) << "\">"
                   << Root::CStringConversion::EscapeMarkup(name) << "</a>\n";
    connection << "</pre></body></html>\n";
}

void AnswerFileRequest(CLowHttpConnection& connection, const RemoteControlFolders& folders)
{
    const std::string path = connection.Get("path");
    const std::optional<std::filesystem::path> file =
        HasParentComponent(path) ? std::nullopt : RequestedFile(path, folders);
    const std::optional<std::string> contents = file ? ReadWholeFile(*file) : std::nullopt;
    if (!contents)
    {
        connection << kFileNotFound;
        return;
    }
    // The name asked for decides, not the name a link leads to.
    if (const char* type = ContentTypeOf(std::filesystem::path(path).filename().string()))
        connection.Set("mimeType", type);

    if (connection.Get("format") != "jsonp")
    {
        connection << *contents;
        return;
    }
    const std::string callback = connection.Get("callback");
    if (!IsScriptName(callback))
    {
        connection << kBadCallback;
        return;
    }
    connection.Set("mimeType", "application/json");
    connection << callback << "(`" << EscapedTemplateText(*contents) << "`);";
}
}  // namespace Online
