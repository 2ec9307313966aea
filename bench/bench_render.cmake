find_package(OpenGL REQUIRED)
set(libs vantage_core vantage_render PkgConfig::GLEW OpenGL::GL SDL2::SDL2)
