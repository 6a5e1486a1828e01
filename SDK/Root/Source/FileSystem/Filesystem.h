#pragma once

#include "Root/Source/String/CFilePath.h"

#include <cstdint>

// The engine's file layer over CLowIO. Every handle opened on one path shares one low-level file, and each
// thread keeps its own position per handle, so threads read one file side by side. A path that runs through a
// ".pak" file ("voices/en.pak/hello.ogg") names an entry of that package, read in place and never written.
// A resource below the SDK root is read from the same place below the application root when a file is there.
//
//   Library::Filesystem::FileInitialize(sdkRoot, appRoot);
//   Library::Filesystem::FileHandle file = Library::Filesystem::FileOpen("res/voices/en.pak/hello.ogg", 1);
//   if (file != Library::Filesystem::InvalidFileHandle())
//   {
//       uint32_t got = 0;
//       Library::Filesystem::FileRead(file, buffer, sizeof(buffer), &got);
//       Library::Filesystem::FileClose(file);
//   }
namespace Library::Filesystem
{
using FileHandle = void*;

// All bits set, as for CLowIO.
FileHandle InvalidFileHandle();

// Mode bits and seek origins of CLowIO: ModeRead 1, ModeWrite 2, ModeAppend 4; SeekCurrent 2, SeekEnd 4, any
// other origin seeks from the start.
bool FileInitialize(const Root::CFilePath& sdkRoot, const Root::CFilePath& appRoot);
// Reports every file still open through the debug output; closes nothing.
void FileDeinitialize();
const Root::CFilePath& GetSdkRootPath();
const Root::CFilePath& GetAppRootPath();

// Does not look into packages.
bool FileExists(const Root::CFilePath& path);
// A package entry opens read-only: a write mode fails, append starts at 0. A package whose table is truncated or
// points past its end has no entries.
FileHandle FileOpen(const Root::CFilePath& path, uint32_t mode);
// The same, with the size FileGetSize would tell: for a file this call opened, the size the open found, which spares
// asking the system again; 0 when nothing opens.
FileHandle FileOpen(const Root::CFilePath& path, uint32_t mode, uint32_t& size);
// Creates or empties a plain file; neither packages nor overrides take part.
FileHandle FileCreate(const Root::CFilePath& path, uint32_t mode);
// Reads at the calling thread's position, never past the end of a package entry. True when a byte was read.
bool FileRead(FileHandle file, void* buffer, uint32_t count, uint32_t* read);
// Reads at offset (of an entry: from its start) without using or moving any position and without the file's
// lock, so that threads read one file side by side; never past the end of a package entry. True when all count
// bytes came; the out count (may be null) tells how many did.
bool FileReadAt(FileHandle file, uint64_t offset, void* buffer, uint32_t count, uint32_t* read);
// False for package entries and invalid handles.
bool FileWrite(FileHandle file, const void* buffer, uint32_t count, uint32_t* written);
uint32_t FileGetPos(FileHandle file);
// Positions may lie past the end; positions of an entry count from its start.
bool FileSetPointer(FileHandle file, int32_t offset, uint32_t origin);
uint32_t FileGetSize(FileHandle file);
// Ignored for package entries.
void FileSetSize(FileHandle file, uint32_t size);
// False when the data could not be brought to storage, and for invalid handles.
bool FileFlush(FileHandle file);
bool FileClose(FileHandle file);

// Where path is read from: the same place below appRoot as path below the SDK root, when a file is there
// (always for a listing path ending in "*"); else path itself. ".." never climbs out of appRoot.
Root::CFilePath FindOverride(const Root::CFilePath& path, const Root::CFilePath& appRoot);
}  // namespace Library::Filesystem
