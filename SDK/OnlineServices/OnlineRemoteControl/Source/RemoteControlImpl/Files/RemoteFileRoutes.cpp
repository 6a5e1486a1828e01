#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/Files/RemoteFileRoutes.h"

#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/Files/Internal/ServedTexts.h"
#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/Files/ServedPath.h"
#include "Root/Source/String/CStringConversion.h"

#include <algorithm>
#include <cstdint>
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
constexpr const char* kForeignPage = "The script form answers the remote control's own pages only";
constexpr const char* kTooLargeForScript = "The file is too large for the script form";
// The script form holds the whole file in one answer: a bound on what it reads.
constexpr uintmax_t kMaxScriptFormBytes = 1024 * 1024;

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
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (stream.bad())
        return std::nullopt;
    return bytes;
}

bool IsRegularFile(const std::filesystem::path& file)
{
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

// Whether the request comes from a page this server served: a browser names the page in the Referer field, and a
// page of another site loading the script form names that site (or nothing).
bool FromOwnPage(CLowHttpConnection& connection)
{
    const std::string referer = connection.Header("Referer");
    const std::string host = connection.Header("Host");
    const std::string own = "http://" + host + "/";
    return !host.empty() && referer.compare(0, own.size(), own) == 0;
}

// Not found, with its status.
void NotFound(CLowHttpConnection& connection, const char* text)
{
    connection.SetStatus(404);
    connection << text;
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

// Whether the file lies in the web client's folder, whose pages and scripts are the remote control's own.
bool InWebClient(const std::filesystem::path& file, const RemoteControlFolders& folders)
{
    const std::optional<std::filesystem::path> webClient = ServedPath(folders.resources, kWebClientFolder);
    return webClient &&
           std::mismatch(webClient->begin(), webClient->end(), file.begin(), file.end()).first == webClient->end();
}

// A browser shows what it is told it may show, runs only the web client's own page and scripts, and offers
// everything else (a map file, a page or script found in the maps) as a download it neither opens nor runs.
void SetServedType(CLowHttpConnection& connection, const std::string& requested, const std::filesystem::path& file,
                   const RemoteControlFolders& folders)
{
    // The name asked for decides, not the name a link leads to.
    const std::string name = std::filesystem::path(requested).filename().string();
    const std::optional<ServedType> type = ContentTypeOf(name);
    if (type && (!type->bActive || InWebClient(file, folders)))
    {
        connection.Set("mimeType", type->mimeType);
        return;
    }
    connection.Set("mimeType", "application/octet-stream");
    connection.AddHeader("Content-Disposition", "attachment");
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
        NotFound(connection, kFolderNotFound);
    else if (path == "/")
        connection << kRedirectToWebClient;
    else if (StartsWith(path, kResourcesPrefix))
        WriteDirectoryListing(connection, folders.resources, std::string_view(path).substr(kResourcesPrefix.size() - 1),
                              path);
    else if (StartsWith(path, kMapsPrefix))
        WriteDirectoryListing(connection, folders.maps, std::string_view(path).substr(kMapsPrefix.size() - 1), path);
    else
        NotFound(connection, kFolderNotFound);
}

void WriteDirectoryListing(CLowHttpConnection& connection, const std::filesystem::path& root, std::string_view relative,
                           std::string_view heading)
{
    const std::optional<std::filesystem::path> folder = ServedPath(root, relative);
    if (!folder)
    {
        NotFound(connection, kFolderNotFound);
        return;
    }
    std::vector<std::string> folders;
    std::vector<std::string> files;
    ListFolder(root, relative, *folder, folders, files);

    connection << "<html><body><h1>" << Root::CStringConversion::EscapeMarkup(heading) << "</h1><pre>\n";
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
    if (!file || !IsRegularFile(*file))
    {
        NotFound(connection, kFileNotFound);
        return;
    }
    if (connection.Get("format") != "jsonp")
    {
        SetServedType(connection, path, *file, folders);
        // Read and sent a piece at a time: a file of any size takes no more memory than a piece.
        connection.SendFile(file->string());
        return;
    }
    const std::string callback = connection.Get("callback");
    if (!IsScriptName(callback))
    {
        connection.SetStatus(400);
        connection << kBadCallback;
        return;
    }
    // A script that any page may load would hand that page the folders' files.
    if (!FromOwnPage(connection))
    {
        connection.SetStatus(403);
        connection << kForeignPage;
        return;
    }
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(*file, error);
    const std::optional<std::string> contents =
        !error && size <= kMaxScriptFormBytes ? ReadWholeFile(*file) : std::nullopt;
    if (!contents)
    {
        connection.SetStatus(error ? 404 : 413);
        connection << (error ? kFileNotFound : kTooLargeForScript);
        return;
    }
    // A script, so that a page that loads it runs it: the type is said as it is meant (nosniff).
    connection.Set("mimeType", "text/javascript");
    connection << callback << "(`" << EscapedTemplateText(*contents) << "`);";
}
}  // namespace Online
