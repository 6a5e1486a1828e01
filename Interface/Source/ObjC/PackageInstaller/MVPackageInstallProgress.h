#pragma once

// How far an installation of a package (a map or a voice) has come, in bytes.

#import <Foundation/NSObject.h>

#include <cstdint>

@interface MVPackageInstallProgress : NSObject
{
    std::uint64_t _totalSize;
    std::uint64_t _downloadedSize;
}

// The sizes of all the package's files.
- (std::uint64_t)totalSize;
- (void)setTotalSize:(std::uint64_t)totalSize;
- (std::uint64_t)downloadedSize;
- (void)setDownloadedSize:(std::uint64_t)downloadedSize;
@end
