#include "Position/Source/Logger/PositionLogger.h"

#include "Position/Source/Logger/NmeaSentences.h"

#include "Root/Source/Log/Log.h"

#include <cmath>
#include <string>
#include <utility>

namespace Position
{
namespace
{
// A place on the earth: the replay's reader refuses any other, and one coordinate at the invalid marker is none.
bool OnEarth(const CLocation& fix)
{
    return std::abs(fix.m_position.lY) <= 90.0 * 100000.0 && std::abs(fix.m_position.lX) <= 180.0 * 100000.0;
}
}  // namespace

PositionLogger::PositionLogger(const Root::CFilePath& path, IPositionSignals& producer)
{
    if (!m_file.Create(path, Library::CFile::EAccessMode::Write))
    {
        MORVA_LOG(Error) << "Unable to create gps log file " << path;
        m_failure = "the log could not be created";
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
    if (!m_failure.empty())
        return;
    // A fix without a position written with the marker's coordinates would replay as a real place.
    if (!OnEarth(bundle.m_raw))
    {
        ++m_nSkippedFixes;
        return;
    }
    const std::string lines = NmeaSentences::FixLines(bundle.m_raw);
    unsigned int written = 0;
    if (!m_file.Write(lines.data(), static_cast<unsigned int>(lines.size()), &written) || written != lines.size())
        return Fail("a write to the log failed");
    if (!m_file.Flush())
        return Fail("the log could not be flushed");
    ++m_nWrittenFixes;
}

void PositionLogger::Fail(std::string reason)
{
    MORVA_LOG(Error) << "Unable to write the gps log: " << reason << " after " << m_nWrittenFixes << " fixes";
    m_failure = std::move(reason);
}
}  // namespace Position
