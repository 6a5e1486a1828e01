/*
 * Answers keys from the active skin sets and keeps the loaders of existing holders in step with
 * them. Get looks for a holder first; otherwise the searching policy names the skin set that has
 * the key, and that set makes the loader. SetActiveSkin, SetSearchingPolicy and Invalidate pass
 * holders through Rebind, which swaps the loader while the holder stays, so handles survive.
 * Loaders point into documents owned by the skin sets, so they must be dropped before the sets
 * are.
 */
#include "Renderer/Source/Skin/CSkinManager.h"

#include "Renderer/Source/Skin/CSkinLoader.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>

namespace Library
{
CSkinManager* CSkinManager::ms_ActiveSkinManager = nullptr;

ResPtr<CResource> CSkinSerializeXml::ResolveResource(const Root::CString& key)
{
    // Reading a skin object can thus add holders for the keys it refers to; without a manager such
    // references stay empty.
    return m_pSkinManager != nullptr ? m_pSkinManager->Get(key) : ResPtr<CResource>();
}

// The policy exists from construction on, because lookups use the pointer unchecked.
CSkinManager::CSkinManager()
    : CResourceManager(503, 32), m_pSearchingPolicy(std::make_unique<NSearchingPolicy::DepthFirst>())
{
}

CSkinManager::CSkinManager(const Root::CFilePath& configuration) : CSkinManager()
{
    Init(configuration);
}

CSkinManager::~CSkinManager()
{
    // Another manager may have become the active one, and its pointer must stay.
    if (ms_ActiveSkinManager == this)
    {
        ms_ActiveSkinManager = nullptr;
    }
    // Holders that remain in the map after the clearing lose their loaders here, before the skin
    // sets are destroyed as members.
    ClearAllHolders();
    DropLoaders();
}

void CSkinManager::Reset()
{
    // Read before Init, which leaves no skin active.
    const Names active = GetActiveSkin();
    Init(m_ConfigPath);
    SetActiveSkin(active, true);
    // The empty prefix matches every key, so holders whose key no longer has a skin are removed,
    // which SetActiveSkin does not do.
    Invalidate(Root::CString());
}

bool CSkinManager::SetActiveSkin(const Names& names, bool /*flag*/)
{
    // Collected in a local list first, so that an unknown name can return with the active skins
    // untouched.
    std::vector<CSkinSet*> active;
    for (const Root::CString& name : names)
    {
        CSkinSet* skinSet = GetSkinSet(name);
        if (skinSet == nullptr)
        {
            Root::CString list;
            for (const Root::CString& requested : names)
            {
                list += requested + ", ";
            }
            MORVA_LOG(Error) << "Could not find skin " << name << " from skin set " << list;
            return false;
        }
        active.push_back(skinSet);
    }
    const Root::CString fallback("default");
    // {"night"} becomes night, default; {"default", "night"} keeps its order. A configuration
    // without a "default" skin is no error.
    if (std::find(names.begin(), names.end(), fallback) == names.end())
    {
        if (CSkinSet* skinSet = GetSkinSet(fallback))
        {
            active.push_back(skinSet);
        }
    }
    // The same sets in the same order cause no unloading and no signal.
    if (active == m_vecActiveSkinSets)
    {
        return !m_vecActiveSkinSets.empty();
    }
    m_vecActiveSkinSets = active;
    // Must come before the rebinding, since Rebind asks the policy which set answers each key.
    m_pSearchingPolicy->Init(m_vecActiveSkinSets);
    for (auto& entry : GetHolderMap())
    {
        Rebind(entry.m_value.GetHolder(), entry.m_key);
    }
    // Emitted last, so that listeners asking for a key already get the new skin's object.
    m_sigSkinChanged.emit(names);
    return !m_vecActiveSkinSets.empty();
}

CSkinManager::Names CSkinManager::GetActiveSkin() const
{
    Names names;
    for (const CSkinSet* skinSet : m_vecActiveSkinSets)
    {
        if (!skinSet->IsHidden())
        {
            names.push_back(skinSet->GetName());
        }
    }
    return names;
}

CSkinManager::Names CSkinManager::EnumerateSkins() const
{
    Names names;
    for (const auto& [name, skinSet] : m_mapSkinSets)
    {
        if (!skinSet->IsHidden())
        {
            names.push_back(name);
        }
    }
    return names;
}

CSkinManager::Names CSkinManager::EnumerateSkinsByPriority(const Root::CString& name) const
{
    Names names;
    CSkinSet* skinSet = GetSkinSet(name);
    if (skinSet == nullptr)
    {
        return names;
    }
    std::vector<CSkinSet*> order;
    // The order starts from this one skin whether or not it is active. Hidden sets are filtered
    // out only afterwards, so their visible ancestors are still listed.
    m_pSearchingPolicy->GetPriorityOrderSkinSets({skinSet}, order);
    for (const CSkinSet* ancestor : order)
    {
        if (!ancestor->IsHidden())
        {
            names.push_back(ancestor->GetName());
        }
    }
    return names;
}

ResPtr<CResource> CSkinManager::Get(const Root::CString& key)
{
    if (ResPtr<CResource> found = Find(key))
    {
        return found;
    }
    CSkinLoader* loader = CreateEffectiveLoader(key);
    return loader != nullptr ? Add(loader, /*bLoad=*/false, /*bSync=*/true) : ResPtr<CResource>();
}

CSkinSet* CSkinManager::GetSkinSet(const Root::CString& name) const
{
    const auto found = m_mapSkinSets.find(name);
    return found != m_mapSkinSets.end() ? found->second.get() : nullptr;
}

CSkinSet* CSkinManager::GetEffectiveSkinSet(const Root::CString& key) const
{
    return m_pSearchingPolicy->SearchEffectiveSkinSet(key);
}

CSkinLoader* CSkinManager::CreateEffectiveLoader(const Root::CString& key) const
{
    CSkinSet* skinSet = GetEffectiveSkinSet(key);
    return skinSet != nullptr ? skinSet->CreateLoader(key) : nullptr;
}

void CSkinManager::Invalidate(const Root::CString& prefix)
{
    // Removal waits until the loop is over, so the map is not changed while it is being walked.
    std::vector<Root::CString> unanswered;
    for (auto& entry : GetHolderMap())
    {
        if (entry.m_key.StartsWith(prefix) && !Rebind(entry.m_value.GetHolder(), entry.m_key))
        {
            unanswered.push_back(entry.m_key);
        }
    }
    for (const Root::CString& key : unanswered)
    {
        unsigned int bucket = 0;
        if (auto* entry = GetHolderMap().GetAssocAt(key, bucket))
        {
            GetHolderMap().RemoveAssoc(entry);
        }
    }
}

bool CSkinManager::Reload(const Root::CString& key, const ResPtr<CResource>& handle, bool /*flag*/)
{
    return handle.GetHolder() != nullptr && Rebind(handle.GetHolder(), key);
}

bool CSkinManager::Refresh(const Root::CString& key)
{
    const ResPtr<CResource> found = Find(key);
    if (!found)
    {
        return false;
    }
    // The loader is kept, so the next use reads the same element of the same skin again.
    UnloadResource(found.GetHolder());
    return true;
}

void CSkinManager::SetSearchingPolicy(SearchingPolicy policy)
{
    if (policy == DepthFirst)
    {
        m_pSearchingPolicy = std::make_unique<NSearchingPolicy::DepthFirst>();
    }
    else if (policy == BreadthFirst)
    {
        m_pSearchingPolicy = std::make_unique<NSearchingPolicy::BreadthFirst>();
    }
    else
    {
        // An unknown value keeps the current policy and leaves the holders alone.
        return;
    }
    // A new policy starts with an empty order, in which no key would be found.
    m_pSearchingPolicy->Init(m_vecActiveSkinSets);
    for (auto& entry : GetHolderMap())
    {
        Rebind(entry.m_value.GetHolder(), entry.m_key);
    }
}

void CSkinManager::Destroy()
{
    // Loaders go before the sets, whose serializers and elements they point to.
    ClearAllHolders();
    DropLoaders();
    DiscardSkinSets();
}

bool CSkinManager::Rebind(CResourceHolder* holder, const Root::CString& key)
{
    UnloadResource(holder);
    CSkinLoader* loader = CreateEffectiveLoader(key);
    // A null loader is set too, so that a holder without an answering skin does not keep the
    // previous skin's loader.
    holder->SetLoader(loader);
    return loader != nullptr;
}

void CSkinManager::DropLoaders()
{
    for (auto& entry : GetHolderMap())
    {
        entry.m_value.GetHolder()->SetLoader(nullptr);
    }
}

void CSkinManager::DiscardSkinSets()
{
    // The active list and the policy's order hold plain pointers to the sets, so both are emptied
    // before the map frees them.
    m_vecActiveSkinSets.clear();
    m_pSearchingPolicy->Init({});
    m_mapSkinSets.clear();
}
}  // namespace Library

BEGIN_REGISTER_CLASS(Library::CSkinManager, Library::CResourceManagers)
END_REGISTER_CLASS()
