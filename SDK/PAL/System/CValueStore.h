#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

// A small persistent map of string values in one file. Every change rewrites the file atomically (a
// temporary file renamed over it), so a crash leaves either the old or the new content. The file is
// readable by its owner only. A file that cannot be read or is damaged is renamed aside first
// ("<file>.damaged-<UTC time>[-<counter>]", with a message), so that no change ever writes over values it
// could not read; when it cannot be moved, the store keeps its values in memory only. Safe to use from any
// thread.
//
//   CValueStore store("/home/u/.local/share/morva/Preferences/values.json");
//   store.Set("volume", "7");
//   std::optional<std::string> volume = store.Get("volume");
class CValueStore
{
public:
    // An empty path keeps the values in memory only.
    explicit CValueStore(std::string filePath);
    CValueStore(const CValueStore&) = delete;
    CValueStore& operator=(const CValueStore&) = delete;

    std::optional<std::string> Get(const std::string& key) const;
    // False when the file could not be written; the value is kept in memory all the same.
    bool Set(const std::string& key, const std::string& value);
    bool Remove(const std::string& key);

private:
    void Load();
    bool Save() const;

    mutable std::mutex m_mutex;
    const std::string m_strPath;
    // False when a damaged file could not be moved aside.
    bool m_bFileWritable = true;
    std::map<std::string, std::string> m_values;
};
