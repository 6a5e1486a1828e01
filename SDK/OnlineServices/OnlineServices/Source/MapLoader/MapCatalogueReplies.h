#pragma once

// The content server's catalogue replies read into records, apart from the requests that fetch them: the map groups,
// and the map packages of a list. Each takes the "data" of a usable reply (null for any other body, which reads as
// unusable) and the body as it came, for the log, and never throws.
//
//   const Library::CJsonResponse reply(body);
//   const auto [packages, status] = Online::ReadMapPackagesReply(Online::UsableReplyData(reply), body, parents,
//                                                                Online::EMapListFilter::AllPackages);

#include "Library/Source/Async/AsyncTaskStatus.h"
#include "OnlineServices/OnlineServices/Source/OnlineStructures.h"
#include "Root/Source/Json/JSONObject.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace Online
{
// Packages by id.
using MapPackages = std::unordered_map<Root::CString, MapPackage>;

enum class EMapListFilter
{
    AllPackages,
    // Packages whose status is UpdateAvailable; of a country in regions, its regions that have an update.
    UpdatesOnly,
};

// The groups of the reply's list (or of the data itself); groups that do not parse are left out.
std::pair<std::vector<MapGroup>, Library::AsyncTaskStatus> ReadMapGroupsReply(const Root::JSONObject* data,
                                                                              const Root::CString& body);
// The packages of the reply's list (or of the data itself); packages that do not parse and repeated ids are left
// out, a reply without any element is unusable. Every country in regions the reply lists replaces its entry in
// parentPackages.
std::pair<std::vector<MapPackage>, Library::AsyncTaskStatus> ReadMapPackagesReply(const Root::JSONObject* data,
                                                                                  const Root::CString& body,
                                                                                  MapPackages& parentPackages,
                                                                                  EMapListFilter filter);
}  // namespace Online
