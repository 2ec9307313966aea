set(libs vantage_app vantage_game_zombie)
# The allocation counter the steady-frame test uses.
target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/common/HeapProbe.cpp)
