#include "Position/Source/Logger/PositionLogger.h"

#include "Position/Source/Logger/NmeaSentences.h"

#include "Root/Source/Log/Log.h"

#include <string>

namespace Position
{
PositionLogger::PositionLogger(const Root::CFilePath& path, IPositionSignals& producer)
{
    if (!m_file.Create(path, Library::CFile::EAccessMode::Write))
    {
        MORVA_LOG(Error) << "Unable to create gps log file " << path;
        return;
    }
    producer.m_locationUpdated.connect(this, &PositionLogger::LocationUpdated);
}

PositionLogger::~PositionLogger()
{
    disconnect_all();
    m_file.Close();
}

void PositionLogger::LocationUpdated(const CLocationBundle& bundle)
{
    // A fix without a position written with the marker's coordinates would replay as a real place.
    if (!bundle.m_raw.IsValid())
    {
        ++m_nSkippedFixes;
        return;
    }
    const std::string lines = NmeaSentences::FixLines(bundle.m_raw);
    unsigned int written = 0;
    m_file.Write(lines.data(), static_cast<unsigned int>(lines.size()), &written);
    m_file.Flush();
}
}  // namespace Position
