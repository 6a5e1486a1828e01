// Feeds arbitrary text to the skin manager as the file of its one skin: every object the file lists is loaded (the
// engine's style classes), then stored back into the document and loaded again.
#include "Fuzz/Support/FuzzRoots.h"
#include "Fuzz/Support/SkinFuzzing.h"

#include "Renderer/Source/Skin/CSkinManager.h"

namespace
{
const char* const kConfig = R"(<skin><set name="default" file="input.xml"/></skin>)";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MorvaFuzz::PrepareSkins({{"res/skin/skin_config.xml", kConfig}});
    MorvaFuzz::CFuzzRoots::Get().ClearWritable();
    MorvaFuzz::WriteFile(MorvaFuzz::CFuzzRoots::Get().Writable("res/skin/input.xml"), data, size);
    Library::CSkinManager skins;
    if (!skins.Init(Root::CFilePath("res/skin/skin_config.xml")) || !skins.SetActiveSkin({}, false))
        return 0;
    Library::CSkinSet* skinSet = skins.GetSkinSet(Root::CString("default"));
    for (const auto& [key, descriptor] : skinSet->GetLoaders())
    {
        const Library::ResPtr<Library::CResource> object = skins.Get(key);
        if (object.Get() != nullptr)
        {
            skinSet->Store(key, object);
            skins.Refresh(key);
            object.Get();
        }
    }
    return 0;
}
