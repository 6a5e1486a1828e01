/*
 * Keeps the download table as one JSON object of strings in the stored values: Load parses the
 * text, Save builds it anew as a whole, and Split takes one value apart. Neither Load nor Save
 * takes a lock, so a caller that loads, changes and saves has to keep others out meanwhile.
 */
#include "PAL/Network/Internal/CHttpDownloadRecords.h"

#include "PAL/System/CMorvaUserDefaults.h"
#include "PAL/System/CValueStore.h"
#include "PAL/System/JsonPtr.h"

namespace PalInternal
{
CHttpDownloadRecords::Table CHttpDownloadRecords::Load()
{
    Table records;
    const std::optional<std::string> text = CMorvaUserDefaults::morvaUserDefaults()->Get(StoreKey);
    if (!text)
        return records;
    const PAL::JsonPtr root(cJSON_Parse(text->c_str()));
    if (!cJSON_IsObject(root.get()))
        return records;
    // Entries that are not strings are skipped and so vanish at the next Save; of two entries with
    // one key the later wins.
    for (const cJSON* item = root->child; item; item = item->next)
    {
        if (cJSON_IsString(item) && item->string)
            records[item->string] = item->valuestring;
    }
    return records;
}

void CHttpDownloadRecords::Save(const Table& records)
{
    const PAL::JsonPtr root(cJSON_CreateObject());
    bool bBuilt = root != nullptr;
    // After one failed addition nothing is printed or stored: the earlier record stays instead of
    // a shortened one.
    for (const auto& [key, value] : records)
        bBuilt = bBuilt && cJSON_AddStringToObject(root.get(), key.c_str(), value.c_str()) != nullptr;
    const PAL::JsonText text(bBuilt ? cJSON_PrintUnformatted(root.get()) : nullptr);
    if (text)
        CMorvaUserDefaults::morvaUserDefaults()->Set(StoreKey, text.get());
}

std::optional<std::pair<std::string, std::string>> CHttpDownloadRecords::Split(const std::string& value)
{
    const size_t bar = value.find('|');
    // "a|b" gives "a" and "b"; "a|b|c" gives nothing, as either bar could end the path.
    if (bar == std::string::npos || value.find('|', bar + 1) != std::string::npos)
        return std::nullopt;
    return std::make_pair(value.substr(0, bar), value.substr(bar + 1));
}
}  // namespace PalInternal
