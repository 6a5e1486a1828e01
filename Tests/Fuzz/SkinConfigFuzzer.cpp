// Feeds arbitrary text to the skin manager as its "skin_config.xml" over three small skins of the bundle: every set
// it names is activated, its ancestry listed and an object of each skin looked up, under both policies.
#include "Fuzz/Support/FuzzRoots.h"
#include "Fuzz/Support/SkinFuzzing.h"

#include "Renderer/Source/Skin/CSkinManager.h"

namespace
{
const char* const kSkin = R"(<skin><colors><object name="road" type="Library::CColor"><color value="0x102030ff"/>)"
                          R"(</object></colors><object name="width" type="Library::CFloatResource"/></skin>)";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MorvaFuzz::PrepareSkins({{"res/skin/a.xml", kSkin}, {"res/skin/b.xml", kSkin}, {"res/skin/default.xml", kSkin}});
    MorvaFuzz::CFuzzRoots::Get().ClearWritable();
    MorvaFuzz::WriteFile(MorvaFuzz::CFuzzRoots::Get().Writable("res/skin/skin_config.xml"), data, size);
    Library::CSkinManager skins;
    skins.Init(Root::CFilePath("res/skin/skin_config.xml"));
    for (Library::CSkinManager::SearchingPolicy policy :
         {Library::CSkinManager::DepthFirst, Library::CSkinManager::BreadthFirst})
    {
        skins.SetSearchingPolicy(policy);
        for (const Root::CString& name : skins.EnumerateSkins())
        {
            skins.EnumerateSkinsByPriority(name);
            skins.SetActiveSkin({name}, false);
            skins.Get(Root::CString("colors/road")).Get();
            skins.Get(Root::CString("width")).Get();
        }
    }
    skins.Reset();
    return 0;
}
