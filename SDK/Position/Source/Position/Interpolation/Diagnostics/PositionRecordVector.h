#pragma once

#include "Position/Source/Position/Interpolation/Diagnostics/PositionRecord.h"

#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/String/CFilePath.h"

#include <cstddef>
#include <vector>

namespace Position::Diagnostics
{
// The fixes an interpolator recorded, in recording order, kept in an XML file below the element "diags".
//
//   PositionRecord& record = records.CreateRecord();
//   record.gps = GpsLocation(fix);
//   record.evaluationTimestamp = now;
//   records.Save("interpolation.xml");
//   loaded.Load("interpolation.xml");  // empty after any failure, which is logged at Error
//
// No lock of its own: its owner serialises the calls.
class PositionRecordVector : public Root::CBaseObject
{
    DECLARE_CLASS(Position::Diagnostics::PositionRecordVector)

public:
    // Appended with an empty comment, no evaluation time, a fix without position or course and no path.
    PositionRecord& CreateRecord();
    bool IsEmpty() const { return mData.empty(); }
    size_t GetSize() const { return mData.size(); }
    // Throws std::logic_error for an index from GetSize() on.
    const PositionRecord& operator[](size_t index) const;
    void Clear() { mData.clear(); }

    // An empty vector still writes the element. False, logged at Error, when the file could not be written.
    bool Save(const Root::CFilePath& path);
    // Replaces the records by those of the file.
    void Load(const Root::CFilePath& path);

private:
    std::vector<PositionRecord> mData;
};
}  // namespace Position::Diagnostics
