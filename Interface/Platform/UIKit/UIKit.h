#pragma once

// UIKit's stand-ins, all of them (each header says what it holds).
#import "UIKit/UIApplication.h"
#import "UIKit/UIColor.h"
#import "UIKit/UIFont.h"
#import "UIKit/UIGeometry.h"
#import "UIKit/UIGestureRecognizer.h"
#import "UIKit/UIImage.h"
#import "UIKit/UIPanGestureRecognizer.h"
#import "UIKit/UIPinchGestureRecognizer.h"
#import "UIKit/UIRotationGestureRecognizer.h"
#import "UIKit/UIScreen.h"
#import "UIKit/UITapGestureRecognizer.h"
#import "UIKit/UITouch.h"
#import "UIKit/UIView.h"
