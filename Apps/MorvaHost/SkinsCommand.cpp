/*
 * Loads the skin configuration, prints its sets, makes the asked set active and then resolves each
 * object key once, printing the class and the set that supplies it. Failures of the context, the
 * configuration or the set end the run at once, whereas an object that does not load or a problem
 * among the sets only turns the result false after the listing is complete. A shared static
 * pointer refers to the local manager while the objects are resolved.
 */
#include "MorvaHost/SkinsCommand.h"

#include "MorvaHost/RendererScope.h"

#include "Context/Source/ContextResources/SkinClasses.h"
#include "Renderer/Source/Skin/CSkinManager.h"
#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/CRTTI.h"

#include <cstdio>
#include <set>
#include <string>

namespace MorvaHost
{
namespace
{
std::string Joined(const Library::CSkinManager::Names& names)
{
    std::string text;
    for (const Root::CString& name : names)
        text += (text.empty() ? "" : ", ") + std::string(name.GetBuffer());
    return text.empty() ? "(none)" : text;
}
}  // namespace

bool ListSkins(const std::string& set)
{
    Context::RegisterSkinClasses();
    Root::CRTTI::Init();
    const Root::CFilePath configuration("res/skin/skin_config.xml");
    // Skin shaders compile as they load, so the listing needs a context.
    const CShaderContext context;
    if (!context.Ready())
    {
        std::printf("skins failed: no OpenGL ES context on this machine\n");
        return false;
    }
    // Declared after the context, so it is destroyed first, while the context still exists.
    Library::CSkinManager skins;
    if (!skins.Init(configuration))
    {
        std::printf("skins failed: %s cannot be read\n", configuration.GetBuffer());
        return false;
    }
    std::printf("skins: %s, sets %s\n", configuration.GetBuffer(), Joined(skins.EnumerateSkins()).c_str());
    for (const std::string& problem : skins.GetProblems())
        std::printf("skins: %s\n", problem.c_str());
    for (const Root::CString& name : skins.EnumerateSkins())
        std::printf("  %s: %s\n", name.GetBuffer(), Joined(skins.EnumerateSkinsByPriority(name)).c_str());
    if (!skins.SetActiveSkin({Root::CString(set)}, false))
    {
        std::printf("skins failed: no set \"%s\" is read\n", set.c_str());
        return false;
    }
    std::printf("active: %s\n", Joined(skins.GetActiveSkin()).c_str());
    // Effects bind their colours in the skins being listed.
    Library::CSkinManager::ms_ActiveSkinManager = &skins;

    // The same key can turn up in several of the sets; std::set keeps one of each and puts the
    // listing in key order.
    std::set<Root::CString> keys;
    for (const Root::CString& name : skins.EnumerateSkinsByPriority(Root::CString(set)))
        for (const auto& [key, descriptor] : skins.GetSkinSet(name)->GetLoaders())
            keys.insert(key);
    size_t failed = 0;
    for (const Root::CString& key : keys)
    {
        const Library::CResource* object = skins.Get(key).Get();
        // A null object is counted and printed and the loop goes on, so one run shows every key
        // that fails.
        failed += object == nullptr ? 1 : 0;
        std::printf("  %-36s %-24s %s\n", key.GetBuffer(),
                    object != nullptr ? object->GetClassInfo()->GetClassName().GetBuffer() : "(does not load)",
                    skins.GetEffectiveSkinSet(key)->GetName().GetBuffer());
    }
    std::printf("objects: %zu resolved, %zu failed\n", keys.size() - failed, failed);
    // A set whose parent is not read resolves only part of what it stands for.
    const bool whole = skins.GetProblems().empty();
    if (!whole)
        std::printf("skins failed: %zu skin set problem(s), above\n", skins.GetProblems().size());
    // The static pointer must not outlive the local manager it points to, so it is cleared before
    // the function returns.
    Library::CSkinManager::ms_ActiveSkinManager = nullptr;
    skins.Destroy();
    return failed == 0 && whole;
}
}  // namespace MorvaHost
