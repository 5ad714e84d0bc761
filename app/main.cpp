#include "AppOptions.h"
#include "GameApp.h"
#include <SDL_main.h>  // on a phone, main becomes the SDL_main that SDLActivity calls
#include <iostream>

int main(int argc, char** argv) {
    std::string error;
    int exitCode = 0;
    auto options = parseAppOptions(argc, argv, error, exitCode);
    if (!options) {
        if (!error.empty()) std::cerr << "inkblade: " << error << "\n";
        return exitCode;
    }
    GameApp app(std::move(*options));
    return app.run();
}
