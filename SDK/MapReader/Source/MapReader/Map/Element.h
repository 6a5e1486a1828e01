#pragma once

#include "Library/Source/File/CReadState.h"

#include <cstdint>

namespace Library
{
class CFile;
class CIso;
struct LONGRECT;
}  // namespace Library

namespace Root
{
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE> class CMap;
}  // namespace Root

// A map element that reads itself: each form reads length bytes from the file's current position (the calling
// thread's own). An element overrides the forms it is read with; the others answer Error.
class CElement
{
public:
    virtual ~CElement() = default;

    virtual Library::CReadState Read(Library::CFile* file, uint32_t length);
    virtual Library::CReadState Read(Library::CFile* file, uint32_t length, uint32_t value);
    virtual Library::CReadState Read(Library::CFile* file, uint32_t length, Library::LONGRECT* rect,
                                     const Library::CIso& iso);
    virtual Library::CReadState Read(Library::CFile* file, uint32_t length, Library::LONGRECT* rect, int a, int b);
    virtual Library::CReadState Read(Library::CFile* file, uint32_t length,
                                     Root::CMap<unsigned int, unsigned int, void*, void*>& map);
    virtual Library::CReadState ReadRoad(Library::CFile* file, Library::CFile* second, Library::CFile* third,
                                         uint32_t length, Library::LONGRECT* rect, const Library::CIso& iso);
};
