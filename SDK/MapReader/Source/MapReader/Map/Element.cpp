/*
 * Supplies the answer for read forms an element does not override: Error, with the file left
 * untouched, so an unsupported read shows up as a read state at run time.
 */
#include "MapReader/Source/MapReader/Map/Element.h"

Library::CReadState CElement::Read(Library::CFile*, uint32_t)
{
    return Library::EReadState::Error;
}

Library::CReadState CElement::Read(Library::CFile*, uint32_t, uint32_t)
{
    return Library::EReadState::Error;
}

Library::CReadState CElement::Read(Library::CFile*, uint32_t, Library::LONGRECT*, const Library::CIso&)
{
    return Library::EReadState::Error;
}

Library::CReadState CElement::Read(Library::CFile*, uint32_t, Library::LONGRECT*, int, int)
{
    return Library::EReadState::Error;
}

Library::CReadState CElement::Read(Library::CFile*, uint32_t, Root::CMap<unsigned int, unsigned int, void*, void*>&)
{
    return Library::EReadState::Error;
}

// Reached from CMMFMap's ReadRoadElement forms after the file has already been positioned.
Library::CReadState CElement::ReadRoad(Library::CFile*, Library::CFile*, Library::CFile*, uint32_t,
                                       Library::LONGRECT*, const Library::CIso&)
{
    return Library::EReadState::Error;
}
