package com.inkblade.game;

import android.os.Build;
import android.os.Bundle;
import android.view.DisplayCutout;
import android.view.View;
import android.view.WindowInsets;

import org.libsdl.app.SDLActivity;

/**
 * The game's activity: SDL's, with the game's libraries and the screen's safe
 * area. Pausing, resuming and low memory reach the game through SDL's own
 * application events (SDL_APP_WILLENTERBACKGROUND and the rest).
 */
public class InkbladeActivity extends SDLActivity {

    /** Hands the cut-off edges of the screen (notch, rounded corners, gesture bar) to the game, in pixels. */
    private static native void nativeSafeInsets(int left, int top, int right, int bottom);

    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "main"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        if (mBrokenLibraries) return;  // SDL has shown its error dialog
        View decor = getWindow().getDecorView();
        decor.setOnApplyWindowInsetsListener(new View.OnApplyWindowInsetsListener() {
            @Override
            public WindowInsets onApplyWindowInsets(View view, WindowInsets insets) {
                reportSafeInsets(insets);
                return view.onApplyWindowInsets(insets);
            }
        });
        decor.requestApplyInsets();
    }

    // The edges a thumb should keep away from: the display cutout and, from
    // Android 10, the bar of the home gesture.
    private static void reportSafeInsets(WindowInsets insets) {
        int left = 0, top = 0, right = 0, bottom = 0;
        if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.R) {
            android.graphics.Insets safe = insets.getInsets(
                    WindowInsets.Type.displayCutout() | WindowInsets.Type.mandatorySystemGestures());
            left = safe.left;
            top = safe.top;
            right = safe.right;
            bottom = safe.bottom;
        } else if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.P) {
            DisplayCutout cutout = insets.getDisplayCutout();
            if (cutout != null) {
                left = cutout.getSafeInsetLeft();
                top = cutout.getSafeInsetTop();
                right = cutout.getSafeInsetRight();
                bottom = cutout.getSafeInsetBottom();
            }
        }
        nativeSafeInsets(left, top, right, bottom);
    }
}
