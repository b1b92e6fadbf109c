// corvennel-artgen: draws the game's texture atlas and built-in pictures from
// fixed seeds, so the committed art can be remade byte for byte.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

#include "write_art.h"

int main(int argc, char** argv) {
    CLI::App app{
        "Corvennel art generator: writes textures.bmp, textures-high.bmp and pictures/*.png."};
    // A folder such as "/tmp/art" is an argument, never a "/option".
    app.allow_windows_style_options(false);
    std::filesystem::path outDir;
    app.add_option("--out", outDir, "folder to write into (pictures go to its pictures/ folder)")
        ->required();
    CLI11_PARSE(app, argc, argv);
    if (!corvennel::artgen::WriteArt(outDir)) {
        std::cerr << "corvennel-artgen: could not write the art into " << outDir
                  << " (it needs a writable folder and the DejaVu fonts)\n";
        return 1;
    }
    return 0;
}
