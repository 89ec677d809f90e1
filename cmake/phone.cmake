# Phone packaging of the app's executable: the Android package folder and the iOS bundle, each
# with app icons painted from the logo on the build machine (caldrano_paint_icon,
# cmake/logo.cmake). A desktop build uses none of it. See docs/building-for-phones.md.

# The package and bundle id is CALDRANO_APP_ID (the top CMakeLists.txt), as on the desktop.

# Android launcher icons, one per screen density: density name and size in pixels.
set(_android_icon_sizes mdpi 48 hdpi 72 xhdpi 96 xxhdpi 144 xxxhdpi 192)

function(_caldrano_android_package target)
    set(dir ${CMAKE_BINARY_DIR}/android-package)
    math(EXPR CALDRANO_VERSION_CODE
         "${PROJECT_VERSION_MAJOR} * 10000 + ${PROJECT_VERSION_MINOR} * 100 + ${PROJECT_VERSION_PATCH}")
    configure_file(${PROJECT_SOURCE_DIR}/android/AndroidManifest.xml.in ${dir}/AndroidManifest.xml
                   @ONLY)
    set(icons "")
    set(pairs ${_android_icon_sizes})
    while(pairs)
        list(POP_FRONT pairs density size)
        caldrano_paint_icon(${size} ${dir}/res/mipmap-${density}/ic_launcher.png)
        list(APPEND icons ${dir}/res/mipmap-${density}/ic_launcher.png)
    endwhile()
    add_custom_target(${target}_android_icons DEPENDS ${icons})
    add_dependencies(${target} ${target}_android_icons)
    set_target_properties(${target} PROPERTIES QT_ANDROID_PACKAGE_SOURCE_DIR ${dir})
endfunction()

function(_caldrano_ios_bundle target)
    set(catalogue ${CMAKE_BINARY_DIR}/ios/Assets.xcassets)
    set(icon_set ${catalogue}/AppIcon.appiconset)
    file(WRITE ${catalogue}/Contents.json "{ \"info\" : { \"author\" : \"xcode\", \"version\" : 1 } }\n")
    configure_file(${PROJECT_SOURCE_DIR}/ios/AppIcon.appiconset/Contents.json
                   ${icon_set}/Contents.json COPYONLY)
    caldrano_paint_icon(1024 ${icon_set}/icon-1024.png)
    set(launch_screen ${PROJECT_SOURCE_DIR}/ios/LaunchScreen.storyboard)
    target_sources(${target} PRIVATE ${catalogue} ${icon_set}/icon-1024.png ${launch_screen})
    set_source_files_properties(${catalogue} ${launch_screen} PROPERTIES
                                MACOSX_PACKAGE_LOCATION Resources)
    set_target_properties(${target} PROPERTIES
        MACOSX_BUNDLE ON
        MACOSX_BUNDLE_INFO_PLIST ${PROJECT_SOURCE_DIR}/ios/Info.plist.in
        MACOSX_BUNDLE_GUI_IDENTIFIER ${CALDRANO_APP_ID}
        MACOSX_BUNDLE_BUNDLE_NAME Caldrano
        MACOSX_BUNDLE_SHORT_VERSION_STRING ${PROJECT_VERSION}
        MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION}
        XCODE_ATTRIBUTE_PRODUCT_BUNDLE_IDENTIFIER ${CALDRANO_APP_ID}
        XCODE_ATTRIBUTE_ASSETCATALOG_COMPILER_APPICON_NAME AppIcon
        XCODE_ATTRIBUTE_TARGETED_DEVICE_FAMILY "1,2") # iPhone and iPad
endfunction()

# Makes target a phone app where the build is for a phone. The result page's QML file imports
# QtWebView; naming its folder lets Qt's deployment (androiddeployqt, the iOS plugin import)
# find that import and ship the module.
function(caldrano_phone_package target)
    set_target_properties(${target} PROPERTIES QT_QML_ROOT_PATH ${PROJECT_SOURCE_DIR}/platform)
    if(ANDROID)
        _caldrano_android_package(${target})
    elseif(IOS)
        _caldrano_ios_bundle(${target})
    endif()
endfunction()
