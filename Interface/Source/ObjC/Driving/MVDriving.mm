#import "ObjC/Driving/MVDriving.h"

#import "ObjC/Private/EngineCall.h"

#include "Core/Private/SignalToLambda.h"

namespace
{
using namespace Morva::Driving;

// The adapter of one signal: the event class made, and the delegate called, only when it answers the selector.
template <class Record, class EventClass>
Morva::PermanentSignals::Slot* Forward(const ObjCRuntime::WeakReference& weakSelf,
                                       Morva::Sigslot::signal<const Record&>& signal, SEL selector, Class eventClass)
{
    return Morva::SignalToLambda<const Record&>::Create(
        [=](const Record& record)
        {
            MVDriving* const driving = weakSelf.Get();
            const id delegate = [driving delegate];
            if (![delegate respondsToSelector:selector])
                return;
            EventClass* const made = static_cast<EventClass*>([eventClass alloc]);
            EventClass* const event = [[made initWithSDKEvent:&record] autorelease];
            [delegate performSelector:selector withObject:driving withObject:event];
        },
        signal);
}
}  // namespace

@interface MVDriving ()
- (void)connectSignals;
@end

@implementation MVDriving

- (instancetype)init
{
    if (!(self = [super init]))
        return nil;
    // An instance variable is not reached from inside a lambda here: the behaviour comes out through a local.
    std::shared_ptr<DriverBehavior> behavior;
    ObjCPrivate::CallEngine("MVDriving init", [&behavior] { behavior = DriverBehavior::CreateDriverBehavior(); });
    _ptrSdkDriverBehavior = std::move(behavior);
    if (_ptrSdkDriverBehavior)
        [self connectSignals];
    return self;
}

- (void)dealloc
{
    Morva::PermanentSignals::RemoveAndDestroySlots(_slots);
    [super dealloc];
}

- (void)connectSignals
{
    const ObjCRuntime::WeakReference weakSelf(self);
    DriverBehavior& behavior = *_ptrSdkDriverBehavior;
    _slots.insert(Forward<BehaviorEventCurving, MVDrivingFastCornering>(weakSelf, behavior.OnCurvingDetected,
                                                                        @selector(driving:didDetectFastCornering:),
                                                                        [MVDrivingFastCornering class]));
    _slots.insert(Forward<BehaviorEventSpeeding, MVDrivingSpeeding>(
        weakSelf, behavior.OnSpeedingDetected, @selector(driving:didDetectSpeeding:), [MVDrivingSpeeding class]));
    _slots.insert(Forward<BehaviorEventDeceleration, MVDrivingHardBraking>(weakSelf, behavior.OnDecelerationDetected,
                                                                           @selector(driving:didDetectHardBraking:),
                                                                           [MVDrivingHardBraking class]));
    _slots.insert(Forward<BehaviorEventAcceleration, MVDrivingHardAccelerating>(
        weakSelf, behavior.OnAccelerationDetected, @selector(driving:didDetectHardAccelerating:),
        [MVDrivingHardAccelerating class]));
}

- (id<MVDrivingDelegate>)delegate
{
    return _delegate.Get();
}

- (void)setDelegate:(id<MVDrivingDelegate>)delegate
{
    _delegate.Reset(delegate);
}

@end
