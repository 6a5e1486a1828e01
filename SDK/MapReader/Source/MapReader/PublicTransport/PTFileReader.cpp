#include "MapReader/Source/MapReader/PublicTransport/PTFileReader.h"

Library::CReadState CPTFileReader::Open(const Root::CFilePath& path, EAccessMode mode)
{
    Library::CReadState state = CFileMapReaderMT::Open(path, mode);
    if (!state.IsSuccess())
        return state;
    uint32_t magic = 0;
    state = Seek(0, ESeekMode::Begin) ? ReadData(magic) : Library::CReadState(false);
    if (state.IsSuccess() && magic != kMagic)
        state = Library::EReadState::Error;
    if (!state.IsSuccess())
        Close();
    return state;
}
