#include "MapReader/Source/MapReader/CustomContent/ImageProvider.h"

#include <utility>

namespace MapReader::CustomSparsePoi
{
void CImageProvider::ApplyImage(IconImages images)
{
    // A second delivery would throw on the application's thread.
    if (!m_bApplied.exchange(true))
        m_promise.SetValue(std::move(images));
}
}  // namespace MapReader::CustomSparsePoi
