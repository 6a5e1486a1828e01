#pragma once

#include "MorvaServices/ContentCatalogue.h"
#include "MorvaServices/ServicesServer.h"

#include <map>
#include <memory>
#include <string>

namespace MorvaServices
{
// The list of the map groups, and with "flat=1&recursive=1" of every package, as the engine's content server client
// names it by default.
inline constexpr const char* kMapGroupsListId = "manage-maps";
// The list of the voice packages, as the engine's voice loader names it by default.
inline constexpr const char* kVoicesListId = "manage-voices-nontts";

// The content server's answers over a catalogue, on the paths its client sends to (below "/c/api"); every POST is
// form-encoded ("application/x-www-form-urlencoded") and answered in the envelope {"result": 0, "data": ...}:
//   "/c/api/list" "id=manage-maps": the map groups, {"list": [{"id", "title"}]}; with "&flat=1&recursive=1" every
//     package; "id=GROUP": the group's packages, {"list": [{"id", "title", "region", "required", "files": [{"path",
//     "size", "crc"}]}]}, a country in regions as {"type": "componentGroup", "id", "title", "data": [its regions]};
//     "id=manage-voices-nontts": the voice packages, {"list": [{"id", "title", "gender", "attributes": {"langCode":
//     {"value"}}, "files": [...]}]};
//   "/c/api/install" "add=ID[,ID...]": for each package (map or voice) {"id", "files": [{"path", "size", "crc", "urls"}]}, each
//     file's address "http://HOST/files/PATH" with the request's own host; "rem=ID": {"id", "files": [],
//     "delete": [{"path"}]}; both {"data": [...]};
//   "/c/api/installDone" "ids=ID[,ID...]" and "/c/api/installSync" "paths=...&sizes=...": confirmed, {};
//   GET and HEAD "/files/PATH": the file, its CRC as its ETag; "Range: bytes=FIRST-" gives the rest (206, or 416 past
//     its end) unless "If-Range" names another ETag.
// A request not as the client sends it is answered 400 with the reason, an unknown list, package or file 404.
//
//   CServicesServer server(8080, ContentAnswers(std::make_shared<ContentCatalogue>(description, maps)));
std::map<std::string, PathHandler> ContentAnswers(std::shared_ptr<const ContentCatalogue> catalogue);
}  // namespace MorvaServices
