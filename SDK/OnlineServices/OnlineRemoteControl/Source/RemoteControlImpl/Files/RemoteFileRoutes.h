#pragma once

#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/Files/RemoteControlFolders.h"
#include "PAL/Network/CLowHttp.h"

#include <memory>
#include <string_view>

namespace Online
{
// The remote control's file server: folder listings and files of the resources and maps folders, and the web
// client page of "data/web" in the resources folder under short addresses. A file is sent as it is read, typed by
// its name: images and texts to be shown, the web client's own page, scripts and style sheets to be run, anything
// else (a map file, a page found elsewhere) as an inert download. A path outside the folders is not found (404:
// "Folder not found", "File not found") before anything is read. The script form of a file answers only the
// remote control's own pages (by their Referer), so that no other site's page reads the folders through it.
//
//   auto server = CLowHttp::HttpServerStart(7777, CLowHttp::eHttpServerWeb);
//   Online::AddRemoteFileRoutes(server, {.resources = "/srv/res", .maps = "/srv/maps"});
//
//   GET /                        the script that sends the browser to /resources/data/web/
//   GET /resources/data/         the listing of the resources folder's "data" folder
//   GET /maps/deu.x/deu.l2g      the file from the maps folder
//   GET /main.js                 data/web/main.js of the resources folder
//   GET /main.js?format=jsonp&callback=cb   cb(`...`); with the file as one text
void AddRemoteFileRoutes(const std::shared_ptr<CLowHttpServer>& server, const RemoteControlFolders& folders);

// The two routes on their own: the folder route takes every path that ends with "/", the file route the others.
void AnswerFolderRequest(CLowHttpConnection& connection, const RemoteControlFolders& folders);
void AnswerFileRequest(CLowHttpConnection& connection, const RemoteControlFolders& folders);

// Writes the listing page of the folder at relative ("/" or "/data/web/") below root under the heading (the address
// asked for: the device's own paths are no business of the page): its folders first, in bold and in square
// brackets, then its files, each a link relative to the listing's own address.
void WriteDirectoryListing(CLowHttpConnection& connection, const std::filesystem::path& root, std::string_view relative,
                           std::string_view heading);
}  // namespace Online
