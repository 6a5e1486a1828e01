/*
 * Copies the texts gathered in the engine's string collector, once per arming, and can append such
 * a copy to the collector again. Both directions look the list up afresh through the engine, which
 * must exist by then, and both accept that there is no collector.
 */
#include "Support/MapView/FrameTextsRecorder.h"

#include "Renderer/Source/3D/Engine/CEngine.h"
#include "Renderer/Source/3D/Objects/Fonts/Collector/CFontDrawer.h"
#include "Renderer/Source/3D/Objects/Fonts/Collector/CStringsCollector.h"
#include "Root/Source/Base/RTTIRegistration.h"

namespace MorvaTest
{
namespace
{
std::vector<Renderer::CTextImage>* CollectedTexts()
{
    Renderer::CStringsCollector* collector = Renderer::CEngine::ms_pEngine->GetFontDrawer().GetCollector();
    return collector != nullptr ? collector->GetStringsData() : nullptr;
}
}  // namespace

void CFrameTextsRecorder::Update(float /*frameTime*/)
{
    if (!m_bArmed)
        return;
    // Disarmed by the first update, so later frames leave the copy as it is until Arm is called
    // again.
    m_bArmed = false;
    const std::vector<Renderer::CTextImage>* texts = CollectedTexts();
    // Without a collector the previous copy is emptied, so that it is not taken for this frame's
    // texts.
    m_vecTexts = texts != nullptr ? *texts : std::vector<Renderer::CTextImage>{};
}

void CollectTexts(const std::vector<Renderer::CTextImage>& texts)
{
    if (std::vector<Renderer::CTextImage>* collected = CollectedTexts())
        collected->insert(collected->end(), texts.begin(), texts.end());
}
}  // namespace MorvaTest

BEGIN_REGISTER_CLASS(MorvaTest::CFrameTextsRecorder, C3DMapBaseGroup)
END_REGISTER_CLASS()
