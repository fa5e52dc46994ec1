// Behaviours that exist only in latchkey-run, so scenario scripts can watch
// the runtime's contracts through input alone. Each writes what happened to
// it as "NAME:WHAT" onto the root's text field `log` (space separated):
//   TestRecorder  press, release, click, outside (released elsewhere), swipe-1 / swipe+1;
//                 field `stop` true stops the bubbling after it has logged
//   TestSequence  made (behaviour attached), and F on entering each frame F
//   TestTweener   a click tweens field `prop` ("x", "y", "rotation"; default x)
//                 to field `to` over field `secs` (default 1) linearly; logs done-PROP
//   TestTimer     a click starts a timer of field `ms` (default 300), repeating when
//                 field `repeat` is true, each firing adding 1 to field `fired`;
//                 a click on a running one cancels it
#pragma once

#include "runtime/classes.h"

namespace lk {

void registerTestClasses(ClassRegistry& registry);

}  // namespace lk
