/*
 * Loads the whole file into one string, byte for byte, and has the log reader take it apart epoch
 * by epoch until its end, keeping the locations that are valid and dropping the others.
 */
#include "Support/Traces/NmeaLogFixes.h"

#include "Position/Source/PositionDataSource/Log/NmeaLogReader.h"

#include <fstream>
#include <iterator>

namespace MorvaTest::Traces
{
std::vector<Position::CLocation> NmeaLogFixes(const std::string& file)
{
    std::ifstream stream(file, std::ios::binary);
    Position::NmeaLogReader log(std::string{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()});
    std::vector<Position::CLocation> fixes;
    while (!log.AtEnd())
    {
        const Position::NmeaEpoch epoch = log.ReadEpoch(1.0f);
        if (epoch.m_location.IsValid())
            fixes.push_back(epoch.m_location);
    }
    return fixes;
}
}  // namespace MorvaTest::Traces
