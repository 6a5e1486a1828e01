#import "ObjCRuntime/CatchException.h"

NSException* ObjCRuntimeCatchException(void (*body)(void* context), void* context)
{
    @try
    {
        body(context);
    }
    @catch (NSException* exception)
    {
        return [[exception retain] autorelease];
    }
    return nil;
}
