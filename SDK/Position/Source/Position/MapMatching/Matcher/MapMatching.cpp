/*
 * Logs a matching without result out of line, so the template header needs no logging include.
 */
#include "Position/Source/Position/MapMatching/Matcher/MapMatching.h"

#include "Root/Source/Log/Log.h"

namespace Position::MapMatching::Detail
{
void ReportNoSubMatching()
{
    MORVA_LOG(Debug) << "Position::MapMatching::Match subMatchings vector empty";
}
}  // namespace Position::MapMatching::Detail
