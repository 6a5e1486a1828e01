/*
 * Loads fonts on demand and hands out one shared handle per key, reloading a font whose resource
 * was unloaded.
 */
#include "Renderer/Source/Resources/Fonts/CFontManager.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/String/CStringConversion.h"

namespace Library
{
CResource* CFontLoader::Load()
{
    return new CFont(m_Key.m_Name.GetText(), m_Key.m_nSize, m_Key.m_bHinting);
}

Root::CString CFontLoader::GetKeyStr() const
{
    // Hinting is not in the text, so two keys that differ only in it both give "regular12".
    return m_Key.m_Name.GetText() + Root::CStringConversion::ToString(m_Key.m_nSize);
}

ResPtr<CFont> CFontManager::FindOrCreate(const CFontKey& key)
{
    ResPtr<CFont> found = Find(key);
    if (CResourceHolder* holder = found.GetHolder(); holder != nullptr && holder->GetLoader() != nullptr)
    {
        // Stamped before the resource check, so a font found here counts as just used even if it
        // was already loaded.
        holder->SetTimeStamp();
        if (holder->GetResource() == nullptr)
        {
            LoadResource(holder, /*bSync=*/true);
        }
        if (holder->GetResource() != nullptr)
        {
            return found;
        }
    }
    // Reached when the key is unknown, its holder has no loader, or the reload gave no resource.
    return Add(new CFontLoader(key), /*bLoad=*/true, /*bSync=*/true);
}
}  // namespace Library

BEGIN_REGISTER_CLASS(Library::CFontLoader, Library::CResourceLoaderBase)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Library::CFontManager, Library::CResourceManagers)
END_REGISTER_CLASS()
