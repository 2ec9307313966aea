#include "app/Game.h"
#include "app/Options.h"

#include <csignal>

int main(int argc, char** argv) {
    // A file that hits the size limit is a failed write the store reports, not a killed game.
    std::signal(SIGXFSZ, SIG_IGN);
    int exitCode = 0;
    auto options = vantage::app::ParseOptions(argc, argv, exitCode);
    if (!options) return exitCode;
    vantage::app::Game game(std::move(*options));
    return game.Run();
}
