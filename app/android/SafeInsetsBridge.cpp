// Built into the Android library only (android/app/jni/CMakeLists.txt): the
// activity's report of the screen's safe area.
#include "engine/core/Platform.h"
#include <jni.h>

extern "C" JNIEXPORT void JNICALL Java_com_inkblade_game_InkbladeActivity_nativeSafeInsets(JNIEnv*, jclass, jint left,
                                                                                          jint top, jint right,
                                                                                          jint bottom) {
    // Called on the activity's thread; the game reads it on its own.
    engine::platform::setDeviceSafeInsets({int(left), int(top), int(right), int(bottom)});
}
