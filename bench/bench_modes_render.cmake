find_package(OpenGL REQUIRED)
set(libs vantage_app PkgConfig::GLEW OpenGL::GL)
