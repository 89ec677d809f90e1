# The picture taker behind `make screenshots` (scripts/screenshots_start.sh).
add_executable(caldrano_shoot ${CMAKE_SOURCE_DIR}/scripts/shoot/shoot_screen.cpp)
target_link_libraries(caldrano_shoot PRIVATE caldrano_app Qt6::Test)
