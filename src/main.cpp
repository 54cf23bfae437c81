/*
 * Starts the desktop program: it reads the options, opens the window, fills in the devices,
 * creates the App and hands it to the window's loop. Standard exceptions from any of these steps
 * end as a message on the error stream and a failure code.
 */
#include <cstdlib>
#include <iostream>

#include "content/adverts/card_ad_plugin.h"
#include "content/content.h"
#include "desktop/folders.h"
#include "desktop/mixer_speaker.h"
#include "desktop/sdl_microphones.h"
#include "desktop/setup.h"
#include "desktop/system.h"
#include "desktop/window.h"

namespace shop {
namespace {

int Main(int argc, char** argv) {
    Catalog catalog = content::MakeCatalog();
    desktop::Options options;
    bool fullscreen = false;
    const desktop::Program program{
        "shopday", "Shop Day: run a small supermarket.", {{"--fullscreen", "Fill the screen", &fullscreen}}};
    // A status means that the program ends here, before any window opens. The catalog is used now
    // because it is moved away below.
    if (const auto status = ParseOptions(argc, argv, program, catalog, options)) return *status;

    // Declared before the App and therefore destroyed after it, so the window outlives the App's
    // teardown.
    desktop::Window window(desktop::AssetFolder(), options.size, fullscreen);
    AppSetup setup = MakeSetup(options, std::move(catalog));
    setup.devices.graphics = window.Graphics();
    setup.devices.speaker = desktop::OpenSpeaker(setup.devices.assetFolder);
    setup.devices.microphones = std::make_shared<desktop::SdlMicrophones>();
    setup.devices.adPlugin = std::make_shared<content::CardAdPlugin>(options.placeholderAdverts);
    setup.devices.openLink = desktop::OpenLink;
    setup.screenSize = window.PixelSize();

    App app(std::move(setup));
    // The App's constructor installs the catalog and devices, so it has to run before a scene is
    // opened.
    content::OpenFirstScene(options.scene, options.mode);
    window.Run(app);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace shop

int main(int argc, char** argv) {
    try {
        return shop::Main(argc, argv);
    } catch (const std::exception& failure) {
        std::cerr << "shopday: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
