#pragma once

#include "Renderer/Source/3D/Resources/Effects/CEffect.h"

#include "Renderer/Headers/Renderer/Resources/ResourceManager.h"

#include "Root/Source/Base/CDeletableBaseObjectSingleton.h"

#include <functional>

namespace Library
{
// An effect by its name ("runtime_font", "effect.imgui").
struct TEffectKey
{
    Root::CString m_strName;

    bool operator==(const TEffectKey& other) const { return m_strName == other.m_strName; }
};

// An effect made in code: its shader files, flags and ready bindings.
class CEffectSettings : public Root::CBaseObject
{
    DECLARE_CLASS(Library::CEffectSettings)

public:
    CEffectSettings() = default;
    CEffectSettings(const CEffectSettings& other)
        : Root::CBaseObject(), m_shaderFiles(other.m_shaderFiles), m_dwFlags(other.m_dwFlags),
          m_vecUniformValues(other.m_vecUniformValues)
    {
    }

    CShaderFiles m_shaderFiles;
    uint32_t m_dwFlags = 0;
    std::vector<CUniformValue> m_vecUniformValues;
};

// Loads the settings' shader through the file shader manager, then builds and links the effect; none when the
// shader does not load or the effect does not link.
class CEffectLoader : public CResourceLoader<TEffectKey>
{
    DECLARE_CLASS(Library::CEffectLoader)

public:
    CEffectLoader() = default;
    CEffectLoader(const TEffectKey& key, const CEffectSettings& settings) : CResourceLoader(key), m_Settings(settings)
    {
    }

    CResource* Load() override;
    // "effect: NAME"
    Root::CString GetKeyStr() const override;

private:
    CEffectSettings m_Settings;
};

// The effects made in code, by name: an effect already held under a name is returned as it is.
//
//   Library::CEffectSettings settings;
//   settings.m_shaderFiles = Library::CShaderFiles("common.vsh", "common.psh", "VERTEX_COLOR", "", "");
//   settings.m_dwFlags = Library::CEffect::EfAoBlend;
//   Library::ResPtr<Library::CEffect> effect = Root::CDeletableBaseObjectSingleton<Library::CEffectManager>::ref()
//       .Load<Library::CEffectLoader>("effect.debug", settings, /*load=*/false);   // loaded on first use
class CEffectManager : public CResourceManager<TEffectKey, CEffect>,
                       public Root::CDeletableBaseObjectSingleton<CEffectManager>
{
    DECLARE_CLASS(Library::CEffectManager)

public:
    CEffectManager() : CResourceManager(101, 32) {}

    template <class LOADER> ResPtr<CEffect> Load(const Root::CString& name, const CEffectSettings& settings, bool load)
    {
        return Add(new LOADER(TEffectKey{name}, settings), load, /*bSync=*/true);
    }
};
}  // namespace Library

namespace std
{
template <> struct hash<Library::TEffectKey>
{
    size_t operator()(const Library::TEffectKey& key) const { return key.m_strName.GetIntHash(); }
};
}  // namespace std
