#import "ObjC/PackageInstaller/MVPackageInstallProgress.h"

@implementation MVPackageInstallProgress

- (std::uint64_t)totalSize
{
    return _totalSize;
}

- (void)setTotalSize:(std::uint64_t)totalSize
{
    _totalSize = totalSize;
}

- (std::uint64_t)downloadedSize
{
    return _downloadedSize;
}

- (void)setDownloadedSize:(std::uint64_t)downloadedSize
{
    _downloadedSize = downloadedSize;
}

@end
