#pragma once

#include "Renderer/Headers/Renderer/Resources/ResourceManager.h"
#include "Renderer/Source/Resources/Fonts/CFont.h"
#include "Renderer/Source/Resources/Fonts/CFontKey.h"

#include "Root/Source/Base/CDeletableBaseObjectSingleton.h"

namespace Library
{
// Makes a font from its key: the platform font exists as soon as the font is loaded.
class CFontLoader : public CResourceLoader<CFontKey>
{
    DECLARE_CLASS(Library::CFontLoader)

public:
    CFontLoader() = default;
    explicit CFontLoader(const CFontKey& key) : CResourceLoader(key) {}

    CResource* Load() override;
    // The name followed by the size: "regular12".
    Root::CString GetKeyStr() const override;
};

// The process-wide fonts by name, size and hinting; every load is synchronous, on the engine thread.
//
//   Library::ResPtr<Library::CFont> font =
//       Library::CFontManager::ref().FindOrCreate(Library::CFontKey(Root::CStringHashKey("bold"), 14, true));
class CFontManager : public CResourceManager<CFontKey, CFont>, public Root::CDeletableBaseObjectSingleton<CFontManager>
{
    DECLARE_CLASS(Library::CFontManager)

public:
    // The font of the key, loaded (again) when it is not; never empty.
    ResPtr<CFont> FindOrCreate(const CFontKey& key);
};
}  // namespace Library
