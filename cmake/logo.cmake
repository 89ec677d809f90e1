# Renders the app's logo at build time with a small painter tool of ours and packages it as
# the resource ":/logo-for-app.png" (registered with Q_INIT_RESOURCE(logo)). The same tool draws
# the app's icon in the hicolor sizes, ${CMAKE_BINARY_DIR}/logo/icons/SIZE.png: the window
# icon takes them from the resources ":/icons/SIZE.png", the install rules from that folder;
# and the phones' icons (caldrano_paint_icon, used by cmake/phone.cmake).
#
# The painter always runs on the build machine: a cross build makes it apart, with the build
# machine's compiler and the Qt in QT_HOST_PATH, so no build step runs a program of the target.

if(CMAKE_CROSSCOMPILING)
    include(ExternalProject)
    set(_painter_dir ${CMAKE_BINARY_DIR}/host-painter)
    ExternalProject_Add(caldrano_host_painter
        SOURCE_DIR ${PROJECT_SOURCE_DIR}/assets/logo
        BINARY_DIR ${_painter_dir}
        CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH=${QT_HOST_PATH}
        INSTALL_COMMAND ""
        BUILD_BYPRODUCTS ${_painter_dir}/caldrano_logo_painter
        BUILD_ALWAYS ON) # the painter's own build decides whether anything changed
    set(_painter ${_painter_dir}/caldrano_logo_painter)
    set(_painter_target caldrano_host_painter)
else()
    add_subdirectory(${PROJECT_SOURCE_DIR}/assets/logo ${CMAKE_BINARY_DIR}/logo-painter)
    set(_painter $<TARGET_FILE:caldrano_logo_painter>)
    set(_painter_target caldrano_logo_painter)
endif()
# Global, for the phone icons painted in other folders.
set(CALDRANO_LOGO_PAINTER ${_painter} CACHE INTERNAL "The logo painter, on the build machine")
set(CALDRANO_LOGO_PAINTER_TARGET ${_painter_target} CACHE INTERNAL "The target that makes it")

# Paints the square app icon of size pixels into output (a PNG) at build time.
function(caldrano_paint_icon size output)
    get_filename_component(dir ${output} DIRECTORY)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${CALDRANO_LOGO_PAINTER} --icon
                ${size} ${output}
        DEPENDS ${CALDRANO_LOGO_PAINTER_TARGET}
        COMMENT "Drawing the ${size} px icon"
        VERBATIM)
endfunction()

set(_logo_dir ${CMAKE_BINARY_DIR}/logo)
add_custom_command(
    OUTPUT ${_logo_dir}/logo-for-app.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_logo_dir}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${CALDRANO_LOGO_PAINTER}
            ${_logo_dir}/logo-for-app.png ${CALDRANO_TEXT_BOLD_FONT}
    DEPENDS ${CALDRANO_LOGO_PAINTER_TARGET} ${CALDRANO_TEXT_BOLD_FONT}
    COMMENT "Drawing logo-for-app.png"
    VERBATIM)

# A cache entry, so that the install rules in another directory see the same list.
set(CALDRANO_ICON_SIZES 16 22 24 32 48 64 128 256 512 CACHE INTERNAL "The icon sizes drawn")
set(_icon_files "")
set(_icon_entries "")
foreach(size ${CALDRANO_ICON_SIZES})
    caldrano_paint_icon(${size} ${_logo_dir}/icons/${size}.png)
    list(APPEND _icon_files ${_logo_dir}/icons/${size}.png)
    string(APPEND _icon_entries "        <file>icons/${size}.png</file>\n")
endforeach()

file(WRITE ${_logo_dir}/logo.qrc.in
     "<RCC>\n    <qresource prefix=\"/\">\n        <file>logo-for-app.png</file>\n"
     "${_icon_entries}    </qresource>\n</RCC>\n")
configure_file(${_logo_dir}/logo.qrc.in ${_logo_dir}/logo.qrc COPYONLY)
# rcc runs here rather than through AUTORCC, so that it waits for the drawn picture.
add_custom_command(
    OUTPUT ${_logo_dir}/qrc_logo.cpp
    COMMAND Qt6::rcc --name logo --no-compress ${_logo_dir}/logo.qrc -o ${_logo_dir}/qrc_logo.cpp
    DEPENDS ${_logo_dir}/logo.qrc ${_logo_dir}/logo-for-app.png ${_icon_files}
    WORKING_DIRECTORY ${_logo_dir}
    VERBATIM)
set_source_files_properties(${_logo_dir}/qrc_logo.cpp PROPERTIES SKIP_AUTOGEN ON GENERATED ON)
target_sources(caldrano_controller PRIVATE ${_logo_dir}/qrc_logo.cpp)
target_compile_definitions(caldrano_controller PRIVATE CALDRANO_LOGO_RESOURCE=1)
