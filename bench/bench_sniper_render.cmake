find_package(OpenGL REQUIRED)
set(libs vantage_app PkgConfig::GLEW OpenGL::GL)
# The allocation counter the steady-frame test uses.
target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/common/HeapProbe.cpp)
