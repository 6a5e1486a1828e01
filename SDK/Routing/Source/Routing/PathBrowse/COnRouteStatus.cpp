/*
 * Puts a place on a route back to a start, clearing position, heading and offsets through Reset
 * first, and prints it as text.
 */
#include "Routing/Source/Routing/PathBrowse/COnRouteStatus.h"

#include "Library/Source/Geo/LongPosition.h"
#include "PAL/System/CLowTime.h"

#include <locale>
#include <sstream>

namespace Routing
{
void COnRouteStatus::ResetToWpPartStart()
{
    // ResetToStart sets the part index to 0, so it is saved and put back.
    const uint64_t wpPart = m_nWPPartIndex;
    ResetToStart();
    m_nWPPartIndex = wpPart;
}

void COnRouteStatus::ResetToStart()
{
    Reset();
    m_nElementIndex = 0;
    m_nSpeedTime = CLowTime::TimeGetTickApp();
}

Root::CString COnRouteStatus::ToString() const
{
    const Library::LONGPOSITION at = m_position.l();
    std::ostringstream text;
    // Keeps the decimal point and ungrouped digits whatever the global locale.
    text.imbue(std::locale::classic());
    text << "wp: " << m_nWPPartIndex << " road:" << m_nElementIndex << " points:" << m_nPointIndex << " +" << m_dOffset
         << "m (" << at.lX << ", " << at.lY << ")";
    return Root::CString(text.str());
}
}  // namespace Routing
