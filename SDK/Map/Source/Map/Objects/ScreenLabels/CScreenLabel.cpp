/*
 * Turns a label back into one for which IsValid is false.
 */
#include "Map/Source/Map/Objects/ScreenLabels/CScreenLabel.h"

namespace Map
{
void CScreenLabel::Invalidate()
{
    m_eType = ELabelType::LtNone;
    m_Position = Library::LONGPOSITION::Invalid;
    m_nViewSelection = 0;
}
}  // namespace Map
