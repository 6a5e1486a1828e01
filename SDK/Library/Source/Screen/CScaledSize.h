#pragma once

#include "Library/Source/Screen/CSize.h"

#include "Root/Source/Base/CBaseObject.h"

namespace Library
{
// A size written in points and held in device pixels: skin and settings files state it unscaled, and it is
// multiplied by the device's scale factor once, when it is constructed or loaded.
//
//   Library::CScaledSize icon(Library::CSize{24, 24});   // 48 x 48 on a device of scale 2
class CScaledSize : public Root::CBaseObject, public CSize
{
    DECLARE_CLASS(Library::CScaledSize)

public:
    CScaledSize() = default;
    explicit CScaledSize(const CSize& points);

    // Scales the values just read; always true.
    bool PostDeserialize() override;

private:
    void ScaleToPixels();
};
}  // namespace Library
