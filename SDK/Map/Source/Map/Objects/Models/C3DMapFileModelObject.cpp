/*
 * Fills mObjects with marks read from a model file. PostDeserialize calls Load once the keys are
 * read, and the lower-cased extension picks one of two loaders. The marks receive mSettings, and a
 * "3dm" mark also mEffect, during Load, so both have to be set before it runs.
 */
#include "Map/Source/Map/Objects/Models/C3DMapFileModelObject.h"

#include "Map/Source/Map/Utils/ObjModel/ObjModelLoader.h"

#include "Renderer/Source/3D/Utils/CModelLoader.h"
#include "Renderer/Source/Resources/ResPtrSerializer.h"

#include "Library/Source/App/CStorageFolders.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

bool C3DMapFileModelObject::PostDeserialize()
{
    if (mFilename.IsEmpty())
        return true;
    return Load(Library::CStorageFolders::GetPath(Library::CStorageFolders::PathResources, mFilename));
}

int32_t C3DMapFileModelObject::GetSize(EMemTarget target) const
{
    if (target != MtMem)
        return 0;
    // Counts the vector's pointer slots, used or spare, but not the marks they point to.
    return static_cast<int32_t>(static_cast<uint32_t>(sizeof(*this)) +
                                static_cast<uint32_t>(mObjects.capacity() * sizeof(mObjects[0])));
}

bool C3DMapFileModelObject::Load(const Root::CFilePath& path)
{
    Root::CString extension = path.GetFileNameExt();
    extension.MakeLower();
    if (extension == "3dm")
    {
        auto mark = std::make_unique<C3DMapMarkObject>();
        // The mark stays local until its file is read, so a refusal destroys it and leaves
        // mObjects untouched.
        if (!Renderer::CModelLoader::LoadFromFile(mark.get(), path, /*swapYZ=*/false))
            return false;
        mark->SetEffect(mEffect);
        mark->SetSettings(mSettings);
        mObjects.push_back(std::move(mark));
        return true;
    }
    if (extension == "obj")
    {
        // The new marks are loaded before the held ones go, so both sets are in memory for a
        // moment.
        std::vector<std::unique_ptr<C3DMapMarkObject>> marks = Map::ObjModelLoader::LoadObjects(path);
        // The held marks go from the last to the first.
        while (!mObjects.empty())
            mObjects.pop_back();
        mObjects = std::move(marks);
        for (const std::unique_ptr<C3DMapMarkObject>& mark : mObjects)
            mark->SetSettings(mSettings);
        return true;
    }
    MORVA_LOG(Error) << "Unknown model type: " << path.GetBuffer();
    return false;
}

BEGIN_REGISTER_CLASS(C3DMapFileModelObject, Library::CResource)
// Every key may be left out: without a file the model is empty, without settings its marks stand at scale 1.
REGISTER_MEMBER_ALIAS(mFilename, "filename", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(mSettings, "settings", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(mEffect, "effect", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()
