#pragma once

#include "Position/Source/Position/Location/CLocationBundle.h"
#include "Position/Source/Position/Module/Interface/IPositionSignals.h"

#include "Library/Source/File/CFile.h"
#include "PAL/System/Sigslot.h"

#include <cstddef>

namespace Root
{
class CFilePath;
}

namespace Position
{
// Writes every position a producer publishes to an NMEA log ($GPGGA and $GPRMC lines), replacing any file at the
// path. A fix without a position on the earth is left out: the log holds fixes only. A file that cannot be created leaves the
// logger inert, with an error message.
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

private:
    Library::CFile m_file;
    size_t m_nSkippedFixes = 0;
};
}  // namespace Position
