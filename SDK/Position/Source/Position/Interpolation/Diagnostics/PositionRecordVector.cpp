#include "Position/Source/Position/Interpolation/Diagnostics/PositionRecordVector.h"

#include "Library/Source/Base/CSerializeXml.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Debug/Check.h"
#include "Root/Source/Log/Log.h"

namespace Position::Diagnostics
{
namespace
{
void LogUnopened(const Root::CFilePath& path)
{
    MORVA_LOG(Error) << "Vehicle Interpolation Diagnostics, Could not open file: " << path;
}

// Opens the file and moves to the element "diags" (made when writing); says which step failed.
bool OpenDiags(Library::CSerializeXml& serializer, const Root::CFilePath& path, Root::CSerialize::EMode mode)
{
    if (!serializer.Open(path, mode))
    {
        LogUnopened(path);
        return false;
    }
    if (!serializer.SetXmlSerializationElement(Library::CSerializeXml::ElementPath{Root::CString("diags")}))
    {
        MORVA_LOG(Error) << "Vehicle Interpolation Diagnostics, SetXmlSerializationElement() failed";
        return false;
    }
    return true;
}
}  // namespace

PositionRecord& PositionRecordVector::CreateRecord()
{
    return mData.emplace_back();
}

const PositionRecord& PositionRecordVector::operator[](size_t index) const
{
    MORVA_CHECK_OR_THROW(index < mData.size(), index, mData.size());
    return mData[index];
}

bool PositionRecordVector::Save(const Root::CFilePath& path)
{
    Library::CSerializeXml serializer(Root::CSerialize::FilterSerializable);
    if (!OpenDiags(serializer, path, Root::CSerialize::ModeWrite) || !serializer.Serialize(*this))
        return false;
    // The file is written here, not when it is opened: a folder that cannot take it shows now.
    if (serializer.Flush())
        return true;
    LogUnopened(path);
    return false;
}

void PositionRecordVector::Load(const Root::CFilePath& path)
{
    Clear();
    Library::CSerializeXml serializer(Root::CSerialize::FilterSerializable);
    if (!OpenDiags(serializer, path, Root::CSerialize::ModeRead))
        return;
    // The serializer logs what it could not read; what it read up to there is not a recording.
    if (!serializer.Serialize(*this))
        Clear();
}
}  // namespace Position::Diagnostics

BEGIN_REGISTER_CLASS(Position::Diagnostics::PositionRecordVector, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(mData, "data", Root::MfSer)
END_REGISTER_CLASS()
