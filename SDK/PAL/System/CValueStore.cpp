#include "PAL/System/CValueStore.h"

#include "PAL/Filesystem/Internal/WriteAll.h"
#include "PAL/System/CLowSystem.h"
#include "PAL/System/JsonPtr.h"

#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
using PAL::Filesystem::WriteAll;
using PAL::JsonPtr;
using PAL::JsonText;

// Writes the whole text to a new file in the target's folder, then renames it over the target.
bool ReplaceFileAtomically(const std::string& path, const char* text, size_t size)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);

    std::string temporary = path + ".XXXXXX";
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0)
        return false;
    bool ok = fchmod(descriptor, S_IRUSR | S_IWUSR) == 0 && WriteAll(descriptor, text, size) && fsync(descriptor) == 0;
    ok = close(descriptor) == 0 && ok;
    ok = ok && rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok)
    {
        unlink(temporary.c_str());
        return false;
    }
    // The rename itself must reach the disk too.
    if (const int folderDescriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        folderDescriptor >= 0)
    {
        fsync(folderDescriptor);
        close(folderDescriptor);
    }
    return true;
}

// The whole file; nothing when it cannot be opened or a read fails (a folder in its place, an I/O error).
std::optional<std::string> ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string text;
    char buffer[4096];
    // The stream turns the file buffer's exceptions into its bad state.
    while (in.read(buffer, sizeof(buffer)) || in.gcount() > 0)
        text.append(buffer, static_cast<size_t>(in.gcount()));
    if (in.bad() || !in.eof())
        return std::nullopt;
    return text;
}

// "values.json.damaged-20240131T235959Z", with "-2", "-3"... after it when one of that name exists.
std::string FreeAsideName(const std::string& path)
{
    const std::time_t now = std::time(nullptr);
    std::tm utc = {};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof(stamp), "%Y%m%dT%H%M%SZ", &utc);
    const std::string first = path + ".damaged-" + stamp;
    std::string name = first;
    std::error_code error;
    for (int counter = 2; std::filesystem::exists(name, error); ++counter)
        name = first + "-" + std::to_string(counter);
    return name;
}

// Renames the file to a free name beside it; false when it stays where it is.
bool KeepAside(const std::string& path)
{
    const std::string aside = FreeAsideName(path);
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error)
    {
        CLowSystem::SysDbg("Stored values file '%s' cannot be kept aside (%s); it will not be written over",
                           path.c_str(), error.message().c_str());
        return false;
    }
    CLowSystem::SysDbg("Stored values file '%s' is kept as '%s'", path.c_str(), aside.c_str());
    return true;
}
}  // namespace

CValueStore::CValueStore(std::string filePath) : m_strPath(std::move(filePath))
{
    Load();
}

std::optional<std::string> CValueStore::Get(const std::string& key) const
{
    std::lock_guard lock(m_mutex);
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::nullopt : std::optional<std::string>(found->second);
}

bool CValueStore::Set(const std::string& key, const std::string& value)
{
    std::lock_guard lock(m_mutex);
    m_values[key] = value;
    return Save();
}

bool CValueStore::Remove(const std::string& key)
{
    std::lock_guard lock(m_mutex);
    return m_values.erase(key) == 0 || Save();
}

void CValueStore::Load()
{
    if (m_strPath.empty())
        return;
    std::error_code error;
    if (!std::filesystem::exists(m_strPath, error) && !error)
        return;
    const std::optional<std::string> text = ReadWholeFile(m_strPath);
    if (!text)
    {
        CLowSystem::SysDbg("Stored values file '%s' cannot be read; starting with no values", m_strPath.c_str());
        m_bFileWritable = KeepAside(m_strPath);
        return;
    }
    // The length takes in the terminating NUL: only whitespace may follow the object.
    const JsonPtr root(
        cJSON_ParseWithLengthOpts(text->c_str(), text->size() + 1, nullptr, /*require_null_terminated=*/1));
    if (!cJSON_IsObject(root.get()))
    {
        CLowSystem::SysDbg("Stored values file '%s' is damaged; starting with no values", m_strPath.c_str());
        m_bFileWritable = KeepAside(m_strPath);
        return;
    }
    size_t dropped = 0;
    for (const cJSON* item = root->child; item; item = item->next)
    {
        if (cJSON_IsString(item) && item->string)
            m_values[item->string] = item->valuestring;
        else
            ++dropped;
    }
    if (dropped)
    {
        CLowSystem::SysDbg("Stored values file '%s' is damaged; %zu entries were dropped", m_strPath.c_str(), dropped);
        m_bFileWritable = KeepAside(m_strPath);
        // The file then holds the values that were read.
        Save();
    }
}

bool CValueStore::Save() const
{
    if (m_strPath.empty())
        return true;
    const JsonPtr root(cJSON_CreateObject());
    bool built = m_bFileWritable && root != nullptr;
    for (const auto& [key, value] : m_values)
        built = built && cJSON_AddStringToObject(root.get(), key.c_str(), value.c_str()) != nullptr;
    const JsonText text(built ? cJSON_Print(root.get()) : nullptr);
    if (text && ReplaceFileAtomically(m_strPath, text.get(), std::strlen(text.get())))
        return true;
    CLowSystem::SysDbg("Stored values file '%s' cannot be written", m_strPath.c_str());
    return false;
}
