#pragma once

#include "Renderer/Source/3D/Gui/CGuiObject.h"

#include "Root/Source/String/CFilePath.h"

#include <cstdint>

namespace Position::Diagnostics
{
class IInterpolationDiagnostics;
}  // namespace Position::Diagnostics

namespace Renderer
{
class CGui;
}  // namespace Renderer

namespace Map
{
// The developer window "Vehicle": the state of the position module's vehicle interpolation, and a check box that
// records the interpolation's fixes into a numbered XML file of the cache folder ("interpolation_1.xml" up to
// "interpolation_19.xml", then "interpolation.xml" again and again). A recording goes on when the window closes;
// the next window that switches recording on and off saves all of it.
class VehicleGuiObject : public Renderer::CGuiObject
{
public:
    // The diagnostics are borrowed: they must outlive every window bound to them.
    explicit VehicleGuiObject(Position::Diagnostics::IInterpolationDiagnostics& diagnostics)
        : m_diagnostics(diagnostics)
    {
    }

    static void Register(Renderer::CGui& gui, Position::Diagnostics::IInterpolationDiagnostics& diagnostics);

    // The cache-folder path for the next recording: the first numbered file that does not exist, whose number the
    // next call starts from.
    Root::CFilePath FindNextLogFilename();
    void Draw() override;

private:
    void StopRecording();

    Position::Diagnostics::IInterpolationDiagnostics& m_diagnostics;
    bool m_bRecording = false;
    Root::CFilePath m_logFile;
    int32_t m_nNextLogNumber = 1;
};
}  // namespace Map
