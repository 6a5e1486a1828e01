#pragma once

#include "Renderer/Source/3D/Resources/CTexture.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include "Library/Source/Math/Point2.h"
#include "Library/Source/Math/Point3.h"
#include "Library/Source/Math/Point4.h"
#include "Root/Source/Base/CBaseObject.h"

#include <cstddef>

namespace Map
{
// The look of one line draw: its colour and width scale.
class CLineInstance : public Root::CBaseObject
{
    DECLARE_CLASS(Map::CLineInstance)

public:
    Library::Point4 m_color{0.0f, 0.0f, 0.0f, 0.0f};
    float m_widthScale = 3.0f;
};

// The look of one kind of path ribbon (a road type, a border kind): colours, the camera distance up to which it is
// drawn, width and mask scales, and its mask textures.
class CPathInstance : public Root::CBaseObject
{
    DECLARE_CLASS(Map::CPathInstance)

public:
    Library::Point4 mColor{1.0f, 1.0f, 1.0f, 1.0f};
    Library::Point4 mBorderColor{0.0f, 0.0f, 0.0f, 1.0f};
    float mMaxDistance = 1.0f;
    Library::Point2 mWidthScales{1.0f, 1.0f};
    Library::Point3 mMasksScales{5.0f, 5.0f, 5.0f};
    Library::ResPtr<Library::CTexture> mMask;
    Library::ResPtr<Library::CTexture> mMaskOneway;
    Library::ResPtr<Library::CTexture> mMaskClosed;
};

// The looks of up to 12 kinds of path packed into parallel arrays, so that one draw serves them all; the masks are
// one set for every slot, those of the slot set last. The road layer fills the slots in code: the members are known
// to the reflection (the developer panels show them) but not serialized, so a skin object keeps these defaults.
//
//   Map::CMultiPathInstance roads;
//   roads.SetPathInstance(motorway, 0);
//   roads.SetPathInstance(street, 5);
class CMultiPathInstance : public Root::CBaseObject
{
    DECLARE_CLASS(Map::CMultiPathInstance)

public:
    static constexpr size_t kSlotCount = 12;

    CMultiPathInstance();

    // An index of 12 or more is logged at Error and changes nothing.
    void SetPathInstance(const CPathInstance& instance, size_t index);

    Library::Point4 mColor[kSlotCount];
    Library::Point4 mBorderColor[kSlotCount];
    float mMaxDistance[kSlotCount];
    Library::Point2 mWidthScales[kSlotCount];
    Library::Point3 mMasksScales[kSlotCount];
    Library::ResPtr<Library::CTexture> mMask;
    Library::ResPtr<Library::CTexture> mMaskOneway;
    Library::ResPtr<Library::CTexture> mMaskClosed;
};
}  // namespace Map
