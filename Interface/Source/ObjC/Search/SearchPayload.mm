#import "ObjC/Search/SearchPayload.h"

namespace Morva::Search
{
SearchPayload::SearchPayload(id object) : m_object([object retain]) {}

SearchPayload::~SearchPayload()
{
    [m_object release];
}
}  // namespace Morva::Search
