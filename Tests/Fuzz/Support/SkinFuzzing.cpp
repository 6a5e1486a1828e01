/*
 * Registers the skin classes, completes the class registry and writes the bundle files, all on the
 * first call only; files passed to a later call are not written.
 */
#include "Fuzz/Support/SkinFuzzing.h"

#include "Fuzz/Support/FuzzRoots.h"

#include "Context/Source/ContextResources/SkinClasses.h"
#include "Root/Source/Base/CRTTI.h"

namespace MorvaFuzz
{
void PrepareSkins(std::initializer_list<std::pair<const char*, const char*>> bundleFiles)
{
    static bool s_prepared = false;
    if (s_prepared)
        return;
    s_prepared = true;
    Context::RegisterSkinClasses();
    Root::CRTTI::Init();
    for (const auto& [path, text] : bundleFiles)
        WriteFile(CFuzzRoots::Get().Bundle(path), text);
}
}  // namespace MorvaFuzz
