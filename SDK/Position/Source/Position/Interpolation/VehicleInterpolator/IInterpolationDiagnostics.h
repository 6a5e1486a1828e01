#pragma once

#include "Position/Source/Position/Interpolation/Diagnostics/PositionRecordVector.h"

#include "Library/Source/Geo/DoublePosition.h"
#include "Root/Source/String/CString.h"

#include <vector>

namespace Position::Diagnostics
{
// What a developer panel reads of the vehicle interpolator: its state, the path it follows, and the fixes it was
// given while recording.
//
//   diagnostics.StartPositionRecording();
//   ...
//   PositionRecordVector recording;
//   diagnostics.StopPositionRecording(recording);
//   if (!recording.IsEmpty())
//       recording.Save("interpolation.xml");
class IInterpolationDiagnostics
{
public:
    virtual ~IInterpolationDiagnostics() = default;

    // "waiting for GPS" or "trajectory interpolation".
    virtual Root::CString GetStateName() const = 0;
    virtual Root::CString GetInfo() const = 0;
    // The vertices of the path being followed; empty while waiting.
    virtual std::vector<Library::DOUBLEPOSITION> GetInterpolatedPoints() const = 0;
    // Records already held stay.
    virtual void StartPositionRecording() = 0;
    // Hands out the recording; the interpolator keeps none.
    virtual void StopPositionRecording(PositionRecordVector& out) = 0;
};
}  // namespace Position::Diagnostics
