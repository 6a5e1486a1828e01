#include "Library/Source/Async/Internal/WaitSpin.h"

namespace Library::Internal
{
namespace
{
struct TSpinHistory
{
    int m_nLongMisses = 0;  // long spins in a row that ended without the wait
    int m_nBriefWaits = 0;  // brief spins since the last long one
};
thread_local TSpinHistory t_history;
}  // namespace

bool CWaitSpin::LongSpinFirst()
{
    TSpinHistory& history = t_history;
    return history.m_nLongMisses < kMissesToShorten || ++history.m_nBriefWaits >= kWaitsBetweenTries;
}

void CWaitSpin::LearnLongSpin(bool ready)
{
    TSpinHistory& history = t_history;
    history.m_nBriefWaits = 0;
    if (ready)
    {
        history.m_nLongMisses = 0;
    }
    else if (history.m_nLongMisses < kMissesToShorten)
    {
        ++history.m_nLongMisses;
    }
}
}  // namespace Library::Internal
