// Feeds arbitrary text to an effect's bindings, as a skin's "uniforms" (first byte even) or as its "uniformsList",
// one element a line (first byte odd), against a skin of a colour and a float. The parse ends in bindings or a
// refusal, never in a crash; every binding it keeps has a name and is of one kind, and no shader means nothing is
// built.
#include "Fuzz/Support/FuzzRoots.h"
#include "Fuzz/Support/SkinFuzzing.h"

#include "Renderer/Source/3D/Resources/Effects/CEffect.h"
#include "Renderer/Source/Skin/CSkinManager.h"

#include <cstdlib>
#include <string>

namespace
{
const char* const kConfig = R"(<skin><set name="default" file="default.xml"/></skin>)";
const char* const kSkin = R"(<skin><map>)"
                          R"(<object name="street" type="Library::CColor"><color value="0xffffffff"/></object>)"
                          R"(<object name="width" type="Library::CFloatResource"><float value="2"/></object>)"
                          R"(</map></skin>)";

Library::CSkinManager& Skins()
{
    static Library::CSkinManager* s_skins = [] {
        auto* skins = new Library::CSkinManager();
        if (!skins->Init(Root::CFilePath("res/skin/skin_config.xml")) || !skins->SetActiveSkin({}, false))
            std::abort();
        return skins;
    }();
    return *s_skins;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MorvaFuzz::PrepareSkins({{"res/skin/skin_config.xml", kConfig}, {"res/skin/default.xml", kSkin}});
    if (size == 0)
        return 0;
    Library::CSkinManager::ms_ActiveSkinManager = &Skins();
    Library::CEffect effect;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if ((data[0] & 1) == 0)
    {
        effect.m_strUniforms = Root::CString(text);
    }
    else
    {
        for (size_t start = 0; start <= text.size();)
        {
            const size_t end = std::min(text.find('\n', start), text.size());
            effect.m_vecUniforms.emplace_back(text.substr(start, end - start));
            start = end + 1;
        }
    }
    effect.PostDeserialize();
    for (const Library::CUniformValue& binding : effect.m_vecUniformValues)
    {
        const bool resource = binding.m_resResource.GetHolder() != nullptr;
        if (binding.m_strName.IsEmpty() || (binding.m_bInterface && !resource) ||
            (binding.m_bStatic && (resource || binding.m_strReference.IsEmpty())))
            std::abort();
    }
    // Without a shader nothing is built, whatever the bindings.
    if (effect.IsBuilt())
        std::abort();
    Library::CSkinManager::ms_ActiveSkinManager = nullptr;
    return 0;
}
