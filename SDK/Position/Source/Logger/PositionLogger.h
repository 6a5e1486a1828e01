#pragma once

#include "Position/Source/Position/Location/CLocationBundle.h"
#include "Position/Source/Position/Module/Interface/IPositionSignals.h"

#include "Library/Source/File/CFile.h"
#include "PAL/System/Sigslot.h"

#include <cstddef>
#include <string>

namespace Root
{
class CFilePath;
}

namespace Position
{
// Writes every position a producer publishes to an NMEA log ($GPGGA and $GPRMC lines), replacing any file at the
// path. A fix without a position on the earth is left out: the log holds fixes only. A file that cannot be created,
// or a write or flush that fails (a full disk), leaves the logger inert with its reason, and an error message.
//
//   auto logger = std::make_unique<PositionLogger>(path, module);   // module: the producer to follow
//   ...
//   logger.reset();                                                   // closes the file, disconnects
class PositionLogger : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    PositionLogger(const Root::CFilePath& path, IPositionSignals& producer);
    ~PositionLogger();
    PositionLogger(const PositionLogger&) = delete;
    PositionLogger& operator=(const PositionLogger&) = delete;

    // On the producer's thread; the lines are written and flushed before it returns.
    void LocationUpdated(const CLocationBundle& bundle);

    // Fixes left out because they had no position on the earth.
    size_t SkippedFixes() const { return m_nSkippedFixes; }
    // Fixes written and flushed.
    size_t WrittenFixes() const { return m_nWrittenFixes; }
    // Why the log holds no more fixes; empty while every one reached it.
    const std::string& Failure() const { return m_failure; }

private:
    void Fail(std::string reason);

    Library::CFile m_file;
    size_t m_nSkippedFixes = 0;
    size_t m_nWrittenFixes = 0;
    std::string m_failure;
};
}  // namespace Position
