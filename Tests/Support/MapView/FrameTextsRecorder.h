#pragma once

#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"

#include "Renderer/Source/3D/Objects/Fonts/CTextImage.h"

#include <vector>

namespace MorvaTest
{
// A map layer that keeps a copy of the texts and images the other layers handed to the engine's string collector in
// the frame after it is armed. Made last in a view, it updates after every other layer, just before the collector
// turns the frame's texts into draw calls. CollectTexts hands such a copy to the collector again, so that a frame's
// labels can be drawn without the layers that placed them.
//
//   auto& recorder = static_cast<MorvaTest::CFrameTextsRecorder&>(
//       *view.CreateGeometryGroupByClass(&MorvaTest::CFrameTextsRecorder::m_ClassInfo));
//   recorder.Arm();
//   window.Update(1.0f / 30.0f);   // recorder.Texts(): the frame's texts and images
//
// Engine thread only.
class CFrameTextsRecorder : public C3DMapBaseGroup
{
    DECLARE_CLASS(MorvaTest::CFrameTextsRecorder)

public:
    void Arm() { m_bArmed = true; }
    void Update(float frameTime) override;
    const std::vector<Renderer::CTextImage>& Texts() const { return m_vecTexts; }

private:
    bool m_bArmed = false;
    std::vector<Renderer::CTextImage> m_vecTexts;
};

// Adds the texts to the engine's string collector of the frame being drawn, as the layers that drew them did.
void CollectTexts(const std::vector<Renderer::CTextImage>& texts);
}  // namespace MorvaTest
