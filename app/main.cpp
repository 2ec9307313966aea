#include "app/Game.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = vantage::app::ParseOptions(argc, argv, exitCode);
    if (!options) return exitCode;
    vantage::app::Game game(std::move(*options));
    return game.Run();
}
