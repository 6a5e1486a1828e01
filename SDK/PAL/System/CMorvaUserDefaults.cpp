#include "PAL/System/CMorvaUserDefaults.h"

#include "PAL/Filesystem/CMorvaWritable.h"
#include "PAL/System/CLowSystem.h"
#include "PAL/System/CValueStore.h"

#include <mutex>
#include <string>

namespace
{
struct TStores
{
    std::string m_strFolder;
    std::shared_ptr<CValueStore> m_pValues;
    std::shared_ptr<CValueStore> m_pSecrets;
};

std::mutex g_storesMutex;
TStores g_stores;

const TStores& CurrentStores()
{
    const std::string folder = CMorvaWritable::rootPath(EPathDestination::Writable);
    if (g_stores.m_pValues && g_stores.m_strFolder == folder)
        return g_stores;

    if (folder.empty())
        CLowSystem::SysDbg("No writable folder is set: stored values are kept in memory only");
    const auto fileIn = [&folder](const char* name) { return folder.empty() ? folder : folder + "/" + name; };
    g_stores = {folder, std::make_shared<CValueStore>(fileIn(CMorvaUserDefaults::ValuesFile)),
                std::make_shared<CValueStore>(fileIn(CMorvaUserDefaults::SecretsFile))};
    return g_stores;
}
}  // namespace

std::shared_ptr<CValueStore> CMorvaUserDefaults::morvaUserDefaults()
{
    std::lock_guard lock(g_storesMutex);
    return CurrentStores().m_pValues;
}

std::shared_ptr<CValueStore> CMorvaUserDefaults::morvaSecrets()
{
    std::lock_guard lock(g_storesMutex);
    return CurrentStores().m_pSecrets;
}
