find_package(OpenGL REQUIRED)
set(libs vantage_app vantage_game_zombie PkgConfig::GLEW OpenGL::GL)
