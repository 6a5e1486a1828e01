#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace PalInternal
{
// The stored record of downloads under "morvaHttpDownloads" in the framework's stored values: a table from key
// (the transfer's number, or "removed-" and a UUID for a record restored at a start) to "path|url".
class CHttpDownloadRecords
{
public:
    using Table = std::map<std::string, std::string>;

    static constexpr const char* StoreKey = "morvaHttpDownloads";

    // An absent or damaged record reads as empty.
    static Table Load();
    static void Save(const Table& records);

    static std::string Value(const std::string& path, const std::string& url) { return path + "|" + url; }
    // (path, url); nothing unless the value splits into exactly two parts at "|".
    static std::optional<std::pair<std::string, std::string>> Split(const std::string& value);
};
}  // namespace PalInternal
