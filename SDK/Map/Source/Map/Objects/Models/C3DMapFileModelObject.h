#pragma once

#include "Map/Source/Map/Objects/Marks/C3DMapMarkObject.h"
#include "Map/Source/Map/Objects/Marks/C3DMapMarkSettings.h"

#include "Renderer/Source/3D/Resources/Effects/CEffect.h"
#include "Renderer/Source/Resources/CResource.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include "Root/Source/String/CFilePath.h"

#include <cstdint>
#include <memory>
#include <vector>

// A 3D model of the skin, loaded into marks as soon as the skin has read its keys (every key optional):
//
//   <object name="vehicle" type="C3DMapFileModelObject">
//     <filename value="models/car.obj"/>          under the resources folder; ".3dm" or ".obj", in any case
//     <settings value="map/models/vehicle_marks"/>  given to every mark of the model
//     <effect value="map/effects/model"/>          given to the mark of a "3dm" model
//   </object>
//
// A "3dm" model becomes one mark, appended; an OBJ model one Blinn mark per shape and material, replacing the
// marks held. The model's user reads mObjects directly.
class C3DMapFileModelObject : public Library::CResource
{
    DECLARE_CLASS(C3DMapFileModelObject)

public:
    C3DMapFileModelObject() = default;

    // Loads the named file; true without loading when no file is named.
    bool PostDeserialize() override;
    int32_t GetSize(EMemTarget target) const override;

    // False, with an Error, for a "3dm" model the model loader refuses or a file of another kind; the marks held
    // then stay as they were. An OBJ model that yields no mark is loaded, empty.
    bool Load(const Root::CFilePath& path);
    const Root::CFilePath& GetFilename() const { return mFilename; }

    std::vector<std::unique_ptr<C3DMapMarkObject>> mObjects;
    Library::ResPtr<C3DMapMarkSettings> mSettings;
    Library::ResPtr<Library::CEffect> mEffect;
    Root::CFilePath mFilename;
};
