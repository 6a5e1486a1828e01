#pragma once

namespace Library
{
// A line or segment: the point of parameter t is m_ptStart + t * m_ptDir, so t = 0 is the start and t = 1
// the end. Intersection code reads only the start and the direction.
template <class TPoint> class CLineTemplate
{
public:
    CLineTemplate() = default;
    CLineTemplate(const TPoint& start, const TPoint& end) : m_ptStart(start), m_ptEnd(end), m_ptDir(end - start) {}

    TPoint m_ptStart;
    TPoint m_ptEnd;
    TPoint m_ptDir;
};
}  // namespace Library
